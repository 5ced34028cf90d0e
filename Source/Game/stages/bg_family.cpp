/*
 * Turns scroll and family positions into the matrices that backgrounds and objects are drawn with.
 * The setters write positions, Irl_Family copies them into buffers, Irl_Scrn makes the view shifts
 * from those buffers, and scr_calc or scr_calc2 builds a matrix from a shift and the current zoom.
 * The steps have to run in that order, or a matrix shows an older position. Screen n belongs to
 * family n + 1.
 */
#include "Source/Game/stages/bg_family.h"

#include "Source/Game/endings/end_work.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_zoom.h"

namespace {

// Object space has y up: screen = (x, 224 - y), no zoom, camera at 0.
MTX neutralMatrix() {
    MTX m{};
    m.m[0][0] = 1.0f;
    m.m[1][1] = -1.0f;
    m.m[2][2] = 1.0f;
    m.m[3][1] = 224.0f;
    m.m[3][3] = 1.0f;
    return m;
}

// Each step acts before the ones already applied: the last one given acts
// first on a point.
void viewMatrix(MTX* m, const BG_PARAM& shift) {
    // A point is scrolled, flipped to y down, then scaled by scr_sc and the frame zoom. Without
    // zoom, x 500 at shift 320 lands on 180, and y 100 at shift 16 on 224 - 84 = 140.
    njUnitMatrix(m);
    njScale(m, Frame_Zoom_X, Frame_Zoom_Y, 1.0f);
    njScale(m, scr_sc, scr_sc, 1.0f);
    njTranslate(m, 0.0f, 224.0f, 0.0f);
    njScale(m, 1.0f, -1.0f, 1.0f);
    // The s16 cast restores negative shifts from their unsigned storage.
    njTranslate(m, -static_cast<f32>(static_cast<s16>(shift.bg_h_shift)),
                -static_cast<f32>(static_cast<s16>(shift.bg_v_shift)), 0.0f);
}

bool inRecords(s16 n) { return n >= 0 && n < kBgRecords; }

}  // namespace

BG_POSITION bg_pos[kBgRecords];
FM_POSITION fm_pos[kBgRecords];
BG_PARAM bg_prm[kBgRecords];
BG_PARAM end_prm[kBgRecords];
MTX BgMATRIX[kBgFamilies] = {neutralMatrix(), neutralMatrix(), neutralMatrix(), neutralMatrix(), neutralMatrix(),
                             neutralMatrix(), neutralMatrix(), neutralMatrix(), neutralMatrix()};
u16 Screen_Switch;
u16 Screen_Switch_Buffer;
u8 bg_disp_off;
s16 base_y_pos;

// Bit 0x80 >> i selects record i: 0xA0 is records 0 and 2, so families 1 and 3.
const u8 use_family[22] = {0,    0xA0, 0x04, 0,    0,    0x20, 0xA0, 0x04, 0x26, 0x26, 0,
                           0xA0, 0x26, 0x20, 0,    0x20, 0x20, 0,    0x20, 0xA0, 0x20, 0xA0};
const u8 ending_use_family[20] = {0x40, 0x00, 0x20, 0x40, 0x60, 0x80, 0x40, 0x80, 0x00, 0x00,
                                  0xE4, 0x80, 0x00, 0x40, 0xE0, 0x80, 0xE0, 0x00, 0x00, 0xC0};

// Leaves the buffers alone, so the move shows only after the next Irl_Family. The 16 is added
// here; callers pass y without it.
void Scrn_Move_Set(s16 n, s16 x, s16 y) {
    if (!inRecords(n)) return;
    bg_pos[n].scr_x.word_pos.h = x;
    bg_pos[n].scr_y.word_pos.h = static_cast<s16>(y + 16);
}

void Family_Set_W(s16 n, s16 x, s16 y) {
    if (!inRecords(n)) return;
    FM_POSITION& f = fm_pos[n];
    // Writes the buffer too, so Irl_Scrn sees the new position without waiting for Irl_Family.
    f.family_x.word_pos.h = f.family_x_buff.word_pos.h = x;
    f.family_y.word_pos.h = f.family_y_buff.word_pos.h = y;
}
void Family_Set_R(s16 n, s16 x, s16 y) { Family_Set_W(n, x, y); }

void Scrn_Pos_Init() {
    for (s32 i = 0; i < kBgRecords; ++i) {
        bg_pos[i] = BG_POSITION{};
        bg_prm[i] = end_prm[i] = BG_PARAM{};
    }
}
void Family_Init() {
    for (FM_POSITION& f : fm_pos) f = FM_POSITION{};
}

void Bg_On_R(u16 mask) {
    Screen_Switch |= mask;
    // The buffer follows at once here and in Bg_Off_R; only a direct write to Screen_Switch needs
    // Scrn_Renew.
    Screen_Switch_Buffer = Screen_Switch;
}
void Bg_On_W(u16 mask) { Bg_On_R(mask); }
void Bg_Off_R(u16 mask) {
    Screen_Switch &= static_cast<u16>(~mask);
    Screen_Switch_Buffer = Screen_Switch;
}
void Bg_Off_W(u16 mask) { Bg_Off_R(mask); }
void Bg_Disp_Switch(u8 v) { bg_disp_off = v; }

void Scrn_Renew() { Screen_Switch_Buffer = Screen_Switch; }

void Irl_Family() {
    for (s32 i = 0; i < kBgRecords; ++i) {
        fm_pos[i].family_x_buff = fm_pos[i].family_x;
        fm_pos[i].family_y_buff = fm_pos[i].family_y;
        bg_pos[i].scr_x_buff = bg_pos[i].scr_x;
        bg_pos[i].scr_y_buff = bg_pos[i].scr_y;
    }
}

void Irl_Scrn() {
    for (s32 i = 0; i < kBgRecords; ++i) {
        // The x adjustment is added and the y one subtracted. A negative sum wraps in the unsigned
        // field and is recovered by the cast in viewMatrix.
        bg_prm[i].bg_h_shift = static_cast<u16>(bg_pos[i].scr_x_buff.word_pos.h + scrn_adgjust_x);
        bg_prm[i].bg_v_shift = static_cast<u16>(bg_pos[i].scr_y_buff.word_pos.h - scrn_adgjust_y);
        end_prm[i].bg_h_shift = static_cast<u16>(fm_pos[i].family_x_buff.word_pos.h + scrn_adgjust_x);
        end_prm[i].bg_v_shift = static_cast<u16>(fm_pos[i].family_y_buff.word_pos.h - scrn_adgjust_y);
    }
}

void scr_calc(s16 n) {
    if (n < 0 || n + 1 >= kBgFamilies) return;
    viewMatrix(&BgMATRIX[n + 1], bg_prm[n]);
}

// Record 8 does not exist: family 8 is the overlays' own.
void scr_calc2(s16 n) {
    // Reads record n + 1, so the last n allowed is one lower than in scr_calc.
    if (n < 0 || n + 1 >= kBgRecords) return;
    viewMatrix(&BgMATRIX[n + 1], end_prm[n + 1]);
}

void Pause_Family_On() {
    MTX* m = &BgMATRIX[8];
    njUnitMatrix(m);
    // Frame zoom only: without scr_sc and scroll, the overlays stay put while the camera moves or
    // zooms.
    njScale(m, Frame_Zoom_X, Frame_Zoom_Y, 1.0f);
    njTranslate(m, 0.0f, 224.0f, 0.0f);
    njScale(m, 1.0f, -1.0f, 1.0f);
}

void Family_Move() {
    const s8 stage = bg_w.stage;
    // An unknown stage leaves the matrices as they were.
    if (stage < 0 || stage >= kStages) return;
    for (s16 i = 0; i < kBgRecords; ++i)
        if (use_family[stage] & (0x80 >> i)) scr_calc(i);
}

void Ending_Family_Move() {
    const s16 type = end_w.type;
    if (type >= 0 && type < 20)
        for (s16 i = 0; i < kBgRecords; ++i)
            if (ending_use_family[type] & (0x80 >> i)) scr_calc2(i);
    // Runs for any type, even one outside the table, and after the loop, so family 4 ends up with
    // screen 3's scroll.
    scr_calc(3);
}
