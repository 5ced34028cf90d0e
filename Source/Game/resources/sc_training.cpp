// The training damage readout, the pad-button pictures and the title strip
// of the save and load screens.
#include <algorithm>

#include "Source/Common/PPGFile.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/sa_screen.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/sc_sub.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "UlmSDK/ps2/ps2Quad.h"

TRAINING_DATA tr_data[2];

// Left x of each readout, indexed like tr_data: entry 0 starts at 8, entry 1 at 208.
const s16 Training_combo_pos_tbl[2] = {8, 208};
// Indexed by drawing pass and not by side: pass 0 uses priority 2, pass 1 uses 16.
const s16 Training_combo_prio_tbl[2] = {2, 16};

// u, v, w, h in texels of sheet texture 5 (256 x 128).
const u8 scrnAddTex1UV[9][4] = {
    {96, 0, 32, 32}, {63, 0, 32, 32}, {0, 96, 32, 32}, {0, 64, 32, 32},   {0, 0, 32, 32},
    {31, 0, 32, 32}, {32, 96, 32, 32}, {32, 64, 32, 32}, {128, 0, 96, 128},
};

namespace {

// Largest value that fits the three digits given to the damage figures.
constexpr s16 kDamageMax = 999;
constexpr s32 kButtonTexture = 5;
constexpr s32 kTitleTexture = 6;

// The readout that records the damage of the side not training.
TRAINING_DATA& readout() { return tr_data[Training_ID == 0 ? 1 : 0]; }

// The argument is a clear level, so it runs against alpha: 0 gives 0xFFFFFFFF (opaque), 55 gives
// 0xC8FFFFFF, and 255 or more gives 0x00FFFFFF.
u32 whiteWithAlpha(s32 clear) { return static_cast<u32>(255 - std::clamp(clear, 0, 255)) << 24 | 0xFFFFFFu; }

// Selects the sheet texture with palette 0 of `pal`; false when the sheet lacks the texture.
bool selectPicture(s32 texture, PPG_PALETTE* pal) {
    const u32 tex = ppgGetUsingTextureHandle(&ppgScrTex, texture);
    if (tex == 0) return false;
    setFilterMode(0);
    // The state word packs both handles: texture in the low 16 bits, palette in the high 16.
    flSetRenderState(FLRENDER_TEXSTAGE0, tex | static_cast<u32>(ppgGetUsingPaletteHandle(pal, 0)) << 16);
    return true;
}

// One textured sprite from its top-left and bottom-right corners.
void drawSprite(const NJS_POINT3& a, const NJS_POINT3& b, f32 u0, f32 v0, f32 u1, f32 v1, u32 col) {
    // Only opposite corners 0 and 3 are filled, so the sprite stays upright even if a matrix
    // turned the points.
    seqsQuad q{};
    q.v[0] = {a.x, a.y, a.z};
    q.v[3] = {b.x, b.y, b.z};
    q.t[0][0] = u0;
    q.t[0][1] = v0;
    q.t[3][0] = u1;
    q.t[3][1] = v1;
    q.texCode = flCTH;
    ps2SeqsRenderQuadInit_A();
    ps2SeqsRenderQuad_A2(&q, col);
    ps2SeqsRenderQuadEnd();
}

// Takes the corners by value because it overwrites their z. An ix past the nine table rows, or a
// missing texture, draws nothing.
void buttonImage(NJS_POINT3 a, NJS_POINT3 b, f32 pz, u8 cl, u8 ix) {
    if (ix >= 9 || !selectPicture(kButtonTexture, &ppgScrPalShot)) return;
    const u8* uv = scrnAddTex1UV[ix];
    // pz is a priority number, not a depth. It is cut to a whole number and clamped before it
    // indexes PrioBase.
    a.z = b.z = PrioBase[std::clamp(static_cast<s32>(pz), 0, 127)];
    drawSprite(a, b, uv[0] / 256.0f, uv[1] / 128.0f, (uv[0] + uv[2]) / 256.0f, (uv[1] + uv[3]) / 128.0f,
               whiteWithAlpha(cl));
}

}  // namespace

void Training_Disp_Work_Clear() {
    for (TRAINING_DATA& d : tr_data) {
        d = TRAINING_DATA{};
        // Training_Data_Disp counts this down before testing it, so 2 makes the first flash step
        // fall on the second drawn frame.
        d.frash_switch = 2;
    }
}

// Zero damage leaves the last figures on show. A chip hit shows its own damage and clears the
// running total, so the next normal hit starts a new sum; normal hits add to the total.
void Training_Damage_Set(s16 damage, s16, u8 chip) {
    if (damage == 0) return;
    TRAINING_DATA& d = readout();
    d.damage = std::min(damage, kDamageMax);
    if (chip) {
        d.disp_total_damage = damage;
        d.total_damage = 0;
    } else {
        // Held below the s16 limit so an endless combo cannot wrap negative.
        d.total_damage = static_cast<s16>(std::min<s32>(d.total_damage + damage, 0x7FFF));
        d.disp_total_damage = d.total_damage;
    }
    // Only the shown figure is cut to 999; total_damage keeps the real sum. Hits of 300 and 800
    // store 1100 and show 999.
    d.disp_total_damage = std::min(d.disp_total_damage, kDamageMax);
}

// Draws three lines (last damage, total damage, best combo), each in two passes set one pixel
// apart. It also advances the flash of the combo figure, so the flash stands still while the
// readout is hidden.
void Training_Data_Disp() {
    if (No_Trans) return;
    // Made current before the Disp_Attack_Data test, so the sheet is selected even when no readout
    // is drawn.
    ppgSetupCurrentDataList(&ppgScrList);
    if (!Disp_Attack_Data) return;
    const s32 r = Training_ID == 0 ? 1 : 0;
    TRAINING_DATA& d = tr_data[r];
    const s16 x = Training_combo_pos_tbl[r];
    // The shadow pass goes behind the super-art scene while it is shown.
    auto prio = [](s16 i) { return static_cast<u16>(Training_combo_prio_tbl[i] + (sa_pa_flag != 0 ? 14 * i : 0)); };

    for (s16 i = 0; i < 2; ++i) {
        scfont_sqput3(x + i, 48 + i, 13, 4, 0, 176, 76, 8, 5 + i, prio(i));
        SSPutDec3(x + 158 + i, 48 + i, 13, d.damage, 3, 7 + i, prio(i));
    }
    for (s16 i = 0; i < 2; ++i) {
        scfont_sqput3(x + 1 + i, 58 + i, 13, 4, 0, 184, 134, 8, 5 + i, prio(i));
        SSPutDec3(x + 158 + i, 58 + i, 13, d.disp_total_damage, 3, 7 + i, prio(i));
    }

    s16 atr = d.frash_flag ? 30 : 13;
    s16 set = d.frash_flag ? 9 : 7;
    // Counts on every drawn frame, whether or not new_max_flag is set; the block below acts only
    // on the frame that reaches 0.
    --d.frash_switch;
    // Every second frame uses up one step of new_max_flag and toggles the flash, so a value of 4
    // gives four toggles and ends in the starting state.
    if (d.new_max_flag != 0 && d.frash_switch == 0) {
        d.frash_switch = 2;
        --d.new_max_flag;
        d.frash_flag ^= 1;
        // The frame that turns the flash on uses colour set 0, and later lit frames use 9. The
        // frame that turns it off still draws with the lit values picked above.
        if (d.frash_flag) {
            atr = 30;
            set = 0;
        }
    }
    for (s16 i = 0; i < 2; ++i) {
        scfont_sqput3(x + 1 + i, 68 + i, 13, 4, 0, 192, 98, 8, 3 + i, prio(i));
        SSPutDec3(x + 158 + i, 68 + i, atr, d.max_hitcombo, 2, set + i, prio(i));
    }
}

// Works in model space, where y grows upward, hence py - sy for the lower edge. The null matrix
// makes njCalcPoints use the current one, which the caller must have set.
void dispButtonImage(f32 px, f32 py, f32 pz, f32 sx, f32 sy, u8 cl, u8 ix) {
    if (No_Trans) return;
    const NJS_POINT3 ps[2] = {{px, py, 0.0f}, {px + sx, py - sy, 0.0f}};
    NJS_POINT3 pd[2];
    njCalcPoints(nullptr, ps, pd, 2);
    buttonImage(pd[0], pd[1], pz, cl, ix);
}

// Same picture placed directly in picture pixels with y growing downward; only the frame zoom is
// applied, no matrix.
void dispButtonImage2(f32 px, f32 py, f32 pz, f32 sx, f32 sy, u8 cl, u8 ix) {
    if (No_Trans) return;
    buttonImage({px * Frame_Zoom_X, py * Frame_Zoom_Y, 0.0f},
                {(px + sx) * Frame_Zoom_X, (py + sy) * Frame_Zoom_Y, 0.0f}, pz, cl, ix);
}

// Position and depth come from the object's matrix, so z is kept here instead of being replaced
// from PrioBase.
void dispSaveLoadTitle(WORK* ewk) {
    if (No_Trans || !selectPicture(kTitleTexture, &ppgScrPalOpt)) return;
    mlt_obj_matrix(ewk, 0);
    const u32 col = whiteWithAlpha(ewk->my_clear_level);
    // Three 256 x 36 strips of the sheet, side by side as one 384 x 36 line.
    for (s32 k = 0; k < 3; ++k) {
        // Left edges are -192, -64 and 64, which centres the line on the object.
        const f32 x0 = static_cast<f32>(-192 + 128 * k);
        const NJS_POINT3 ps[2] = {{x0, -12.0f, 0.0f}, {x0 + 128.0f, -48.0f, 0.0f}};
        NJS_POINT3 pd[2];
        njCalcPoints(nullptr, ps, pd, 2);
        // Each strip starts 36 texels lower with a half-texel offset: strip 1 runs from v 36.5/128
        // to 72.5/128.
        drawSprite(pd[0], pd[1], 0.0f, (0.5f + 36.0f * k) / 128.0f, 1.0f, (36.5f + 36.0f * k) / 128.0f, col);
    }
}
