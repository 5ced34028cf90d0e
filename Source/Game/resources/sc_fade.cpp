// Fades, stripe wipes, tone-down, panels, the red band, the table-driven
// fade controller and the new-challenger banner.
#include <algorithm>
#include <string>

#include "Host/kernel/host_fatal.h"
#include "Source/Common/PPGFile.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/sc_sub.h"

u8 FadeLimit;
u8 WipeLimit;
s16 Hnc_Num;
FADE_DATA fd_dat;

// Larger than the picture so it covers it at every zoom.
const s16 Fade_Pos_tbl[4][2] = {{0, 0}, {640, 0}, {0, 448}, {640, 448}};
const s16 Akaobi_Pos_tbl[4][2] = {{-2, 16}, {386, 16}, {-2, 40}, {386, 40}};

// kind, step, priority by Fade_Number.
const s16 fade_data_tbl[10][3] = {
    {0, 16, 22}, {1, 16, 22}, {2, 8, 22}, {3, 8, 22}, {0, 4, 22},
    {1, 255, 22}, {0, 2, 22}, {1, 16, 18}, {0, 2, 22}, {1, 8, 18},
};

namespace {

constexpr u32 kFilled = 96;  // flat quad of the polygon queue
constexpr u32 kStripe = 32;
constexpr u32 kBlack = 0xFF000000;
constexpr s16 kHncCentre = 184;

f32 depth(s32 priority) { return PrioBase[std::clamp(priority, 0, 127)]; }

void flatQuad(const NJS_POINT2 (&pt)[4], u32 col, f32 z, u32 attr) {
    const u32 cols[4] = {col, col, col, col};
    const NJS_POLYGON2D poly{pt, cols};
    njDrawPolygon2D(&poly, 4, z, attr);
}

void tableQuad(const s16 (&tbl)[4][2], u32 col, f32 z, bool zoom) {
    const f32 zx = zoom ? Frame_Zoom_X : 1.0f, zy = zoom ? Frame_Zoom_Y : 1.0f;
    NJS_POINT2 pt[4];
    for (int i = 0; i < 4; ++i) pt[i] = {tbl[i][0] * zx, tbl[i][1] * zy};
    flatQuad(pt, col, z, kFilled);
}

// A black wipe band from picture pixels: top edge x0..x1 at y0, bottom edge x2..x3 at y1.
void wipeBand(f32 x0, f32 x1, f32 y0, f32 x2, f32 x3, f32 y1) {
    const f32 zx = Frame_Zoom_X, zy = Frame_Zoom_Y;
    const NJS_POINT2 pt[4] = {{x0 * zx, y0 * zy}, {x1 * zx, y0 * zy}, {x2 * zx, y1 * zy}, {x3 * zx, y1 * zy}};
    flatQuad(pt, kBlack, PrioBase[0], kStripe);
}

void fullScreen(u32 col, u8 priority) { tableQuad(Fade_Pos_tbl, col, depth(priority), false); }

// The banner's bracket: sheet texture 1, palette atr & 63, white corners.
void hncBegin(u8 atr) {
    ppgSetupCurrentDataList(&ppgScrList);
    setFilterMode(0);
    njColorBlendingMode(0, 1);
    njSetPaletteBankNumG(0, atr & 63);
}

// Corner k of scrscrntex: picture pixel (x, y) and sheet texel (u, v).
void hncCorner(int k, f32 x, f32 y, f32 u, f32 v) {
    NJS_TEX_VERTEX& c = scrscrntex[k];
    c.x = x * Frame_Zoom_X;
    c.y = y * Frame_Zoom_Y;
    c.z = PrioBase[2];
    c.u = (u + 0.5f) / 256.0f;
    c.v = (v + 0.5f) / 256.0f;
    c.col = 0xFFFFFFFF;
}

}  // namespace

void FadeInit() { FadeLimit = 1; }

s32 FadeOut(u8 type, u8 step, u8 priority) {
    // A step that does not draw does not move the fade either.
    if (No_Trans) return 0;
    const s32 level = FadeLimit * step;
    const bool done = level >= 255;
    const u32 alpha = done ? 255u : static_cast<u32>(level);
    fullScreen(alpha << 24 | (type == 0 ? 0xFFFFFFu : 0u), priority);
    if (done) return 1;
    ++FadeLimit;
    return 0;
}

s32 FadeIn(u8 type, u8 step, u8 priority) {
    if (No_Trans) return 0;
    const s32 level = FadeLimit * step;
    const bool done = level >= 255;
    const u32 alpha = done ? 0u : static_cast<u32>(255 - level);
    fullScreen(alpha << 24 | (type == 0 ? 0xFFFFFFu : 0u), priority);
    if (done) return 1;
    ++FadeLimit;
    return 0;
}

void WipeInit() { WipeLimit = 0; }

s32 WipeOut(u8 type) {
    if (WipeLimit >= 8) overwrite_panel(kBlack, 0);
    if (WipeLimit == 9) return 1;
    if (!No_Trans) {
        const f32 n = static_cast<f32>(std::min<u8>(WipeLimit, 7)) + 1.0f;
        if (type == 0) {
            for (s32 y = 224; y > 0; y -= 8) wipeBand(0, 384, y - n, 0, 384, y);
        } else if (WipeLimit != 8) {
            for (s32 x = -224; x < 384; x += 8) wipeBand(x, x + n, 0, x + 224, x + n + 224, 224);
        }
    }
    // Wipes keep time on steps that do not draw.
    ++WipeLimit;
    return 0;
}

s32 WipeIn(u8 type) {
    if (WipeLimit == 9) return 1;
    if (WipeLimit != 8 && !No_Trans) {
        const f32 m = static_cast<f32>(8 - (WipeLimit + 1));
        if (type == 0) {
            for (s32 y = 0; y <= 216; y += 8) wipeBand(0, 384, y, 0, 384, y + m);
        } else {
            for (s32 x = -224; x <= 376; x += 8) wipeBand(x, x + m, 0, x + 224, x + m + 224, 224);
        }
    }
    ++WipeLimit;
    return 0;
}

void ToneDown(u8 tone, u8 priority) {
    if (No_Trans) return;
    fullScreen(static_cast<u32>(tone) << 24, priority);
}

void overwrite_panel(u32 color, u8 priority) {
    if (No_Trans) return;
    ppgSetupCurrentDataList(&ppgScrList);
    setFilterMode(0);
    fullScreen(color, priority);
}

void Akaobi() {
    if (No_Trans) return;
    tableQuad(Akaobi_Pos_tbl, 0xA0D00000, PrioBase[2], true);
}

void fade_cont_init() {
    if (Fade_Number >= 10) hostFatalStop(("fade_cont_init: no fade number " + std::to_string(Fade_Number)).c_str());
    FadeInit();
    fd_dat.fade_kind = fade_data_tbl[Fade_Number][0];
    fd_dat.fade = fade_data_tbl[Fade_Number][1];
    fd_dat.fade_prio = static_cast<u8>(fade_data_tbl[Fade_Number][2]);
}

void fade_cont_main() {
    const u8 step = static_cast<u8>(fd_dat.fade);
    s32 done;
    switch (fd_dat.fade_kind) {
        case 3: done = FadeOut(0, step, fd_dat.fade_prio); break;
        case 2: done = FadeIn(0, step, fd_dat.fade_prio); break;
        case 1: done = FadeOut(1, step, fd_dat.fade_prio); break;
        case 0: done = FadeIn(1, step, fd_dat.fade_prio); break;
        // A kind no table holds ends at once rather than holding the flow for ever.
        default: done = 1; break;
    }
    if (done) Fade_Flag = 0;
}

void hnc_set(u8 num, u8 atr) {
    if (No_Trans) return;
    hncBegin(atr);
    const f32 c = kHncCentre, w = 8.0f * num;
    // Left half: the sheet row from v 72, ending at the centre.
    hncCorner(0, c - w, 88, c - w, 72);
    hncCorner(1, c, 88, c, 72);
    hncCorner(2, c - w, 112, c - w, 96);
    hncCorner(3, c, 112, c, 96);
    njDrawSprite(scrscrntex, 4, 1);
    // Right half: the sheet row from v 96, starting at the centre.
    hncCorner(0, c, 88, 0, 96);
    hncCorner(1, c + w, 88, w, 96);
    hncCorner(2, c, 112, 0, 120);
    hncCorner(3, c + w, 112, w, 120);
    njDrawSprite(scrscrntex, 4, 1);
}

void hnc_wipeinit(u8 atr) {
    Hnc_Num = 0;
    if (No_Trans) return;
    hncBegin(atr);
    for (int h = 0; h < 2; ++h) {
        for (const auto& row : hnc_wipe_tbl1) {
            for (int k = 0; k < 4; ++k) {
                const f32 tx = row[k * 2], ty = row[k * 2 + 1];
                hncCorner(k, tx + kHncCentre * h, ty + 16, tx, ty + 24 * h);
            }
            njDrawTexture(scrscrntex, 4, 1);
        }
    }
}

s32 hnc_wipeout(u8 atr) {
    const f32 s = static_cast<f32>(8 - Hnc_Num);
    if (!No_Trans && s > 0) {
        hncBegin(atr);
        for (int h = 0; h < 2; ++h) {
            // Each half's slices lie over that half, as the banner is drawn whole.
            const f32 ox = static_cast<f32>(kHncCentre * h), v0 = static_cast<f32>(72 + 24 * h);
            for (int k = 0; k < 23; ++k) {
                const f32 top = static_cast<f32>(8 + 8 * k), bottom = top + 16.0f;
                hncCorner(0, top + ox, 88, top, v0);
                hncCorner(1, top - s + ox, 88, top - s, v0);
                hncCorner(2, bottom + ox, 112, bottom, v0 + 24);
                hncCorner(3, bottom - s + ox, 112, bottom - s, v0 + 24);
                njDrawTexture(scrscrntex, 4, 1);
            }
        }
        // The two wedges that close the right half's slanted left edge.
        for (int j = 0; j < 2; ++j) {
            const f32 t = static_cast<f32>(88 + 12 * j), w = static_cast<f32>(96 + 12 * j);
            const f32 height = static_cast<f32>(24 - 12 * j), base = static_cast<f32>(16 - 8 * j);
            const f32 c = kHncCentre;
            hncCorner(0, c, t, 0, w);
            hncCorner(1, c, t + 1.5f * s, 0, w + 1.5f * s);
            hncCorner(2, c + base, t + height, base, w + height);
            hncCorner(3, c + base - s, t + height, base - s, w + height);
            njDrawTexture(scrscrntex, 4, 1);
        }
    }
    // Counts on steps that do not draw; held at the end so further calls stay finished.
    if (Hnc_Num < 8) ++Hnc_Num;
    return Hnc_Num >= 8 ? 1 : 0;
}
