/*
 * Draws the fight display: vitality, stun and super-art gauges, faces, names, grade and combo
 * lines. Bars, frames, faces and text are drawn at once, through bar, cells and the font routines,
 * with translucent flat quads from base as their backing. The super-art stock, number and max mark
 * instead write cells into the head-up map, which Sa_frame_Write draws. Side 0 is the left half
 * and side 1 the right, with the gauges laid out as mirror images about x 192.
 */
#include <algorithm>

#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/effects/sa_screen.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/name_rule.h"

// Sheet cell where each name strip of 5 x 1 cells starts, on texture 1.
const u8 Player_Name_Pos_TBL[21][2] = {
    {8, 0},  {0, 1}, {5, 1}, {10, 1}, {0, 2}, {5, 2}, {10, 2}, {0, 3}, {5, 3}, {10, 3}, {0, 4},
    {5, 4},  {10, 4}, {0, 5}, {5, 5}, {0, 6}, {5, 6}, {10, 6}, {0, 7}, {5, 7},
    {10, 7},  // the alias name of character 14
};

// Top left sheet cell of each 5 x 3 face. Characters use their own number as index, except
// character 0 on the right, which takes entry 20.
const u8 Face_Pos_TBL[21][2] = {
    {16, 0},  {21, 0},  {26, 0},  {16, 3},  {21, 3},  {26, 3},  {16, 6},  {21, 6},  {26, 6},  {16, 9},  {21, 9},
    {26, 9},  {16, 12}, {21, 12}, {26, 12}, {21, 15}, {26, 15}, {16, 18}, {21, 18}, {26, 18},
    {16, 21},  // character 0 on the right side
};

// Sheet cell of each 5 x 1 grade strip, indexed by the kept grade less one.
const u8 Grade_Pos_TBL[32][2] = {
    {0, 9},   {5, 9},   {10, 9},  {0, 10},  {5, 10},  {10, 10}, {0, 11},  {5, 11},  {10, 11}, {0, 12},  {5, 12},
    {10, 12}, {0, 13},  {5, 13},  {10, 13}, {0, 14},  {5, 14},  {10, 14}, {0, 15},  {5, 15},  {10, 15}, {0, 16},
    {5, 16},  {10, 16}, {0, 17},  {5, 17},  {10, 17}, {15, 9},  {20, 9},  {25, 9},  {15, 10}, {20, 10},
};

// Screen column of the stun mark by gauge length 7, 8 or 9, then by side. smark_kind_tbl takes the
// same first index and picks the narrow mark (0) or the wide one (1).
const u8 smark_pos_tbl[3][2] = {{15, 28}, {15, 29}, {14, 29}};
const u8 smark_kind_tbl[3] = {1, 0, 1};
const u8 Max_Pos_TBL[2][2] = {{0, 3}, {10, 2}};
const u8 sa_color_data_tbl[3] = {13, 12, 13};
// Sheet column, sheet row and width in cells of each message. Kinds 0 to 2 are preceded by a hit
// count; the others are words alone.
const u8 combo_mtbl[7][3] = {{6, 18, 8}, {0, 20, 11}, {0, 22, 16}, {0, 24, 14}, {0, 26, 11}, {0, 28, 8}, {0, 30, 11}};

namespace {

// The faces and their frames are cut from texture 0.
constexpr u8 kFacePage = 0;
constexpr u32 kFilled = 0x60;  // flat quad of the polygon queue

// One sprite of the main list over picture pixels (x0, y0)-(x1, y1), zoomed,
// with texture coordinates in texels of a 256-texel side.
void bar(f32 x0, f32 y0, f32 x1, f32 y1, f32 u0, f32 v0, f32 u1, f32 v1, s32 page, s32 palette, u16 priority) {
    ppgSetupCurrentDataList(&ppgScrList);
    setFilterMode(0);
    njColorBlendingMode(0, 1);
    njSetPaletteBankNumG(0, palette);
    // The mask keeps the index within the 128 entries of PrioBase. base below indexes without one,
    // so its callers must pass a priority under 128.
    const f32 z = PrioBase[priority & 127];
    const f32 xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    const f32 us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        scrscrntex[i] =
            NJS_TEX_VERTEX{xs[i] * Frame_Zoom_X, ys[i] * Frame_Zoom_Y, z, us[i] / 256.0f, vs[i] / 256.0f, 0xFFFFFFFFu};
    njDrawSprite(scrscrntex, 4, page);
}

// A translucent flat quad on the 2-D polygon queue.
void base(f32 x0, f32 y0, f32 x1, f32 y1, u32 col, u16 priority) {
    const f32 zx = Frame_Zoom_X, zy = Frame_Zoom_Y;
    const NJS_POINT2 pt[4] = {{x0 * zx, y0 * zy}, {x1 * zx, y0 * zy}, {x0 * zx, y1 * zy}, {x1 * zx, y1 * zy}};
    const u32 cols[4] = {col, col, col, col};
    const NJS_POLYGON2D poly{pt, cols};
    njDrawPolygon2D(&poly, 4, PrioBase[priority], kFilled);
}

// A block of no cells draws nothing.
void cells(s32 x, s32 y, u8 atr, u8 page, s32 cx, s32 cy, s32 w, s32 h, u16 priority) {
    if (w <= 0 || h <= 0) return;
    scfont_sqput(static_cast<u16>(x), static_cast<u16>(y), atr, page, static_cast<u8>(cx), static_cast<u8>(cy),
                 static_cast<u8>(w), static_cast<u8>(h), priority);
}

constexpr u8 kComboAtr = 8;

}  // namespace

// ---------------------------------------------------------------------------
// Vitality

void vital_put(u8 side, s8 atr, s16 len, u8 kind, u16 priority) {
    // Length 0 leaves here, while -1 gets through and becomes a bar of zero width, so the two
    // tests must stay in this order.
    if (No_Trans || len == 0) return;
    if (len == -1) len = 0;
    // The bar is anchored at the inner end and grows outwards: length 160 covers x 8-168 on side 0
    // and 216-376 on side 1. The same 8 texels are stretched over whatever width results.
    const f32 x0 = side ? 216.0f : 168.0f - len, x1 = side ? 216.0f + len : 168.0f;
    const f32 v = kind ? 64.5f : 72.5f;
    bar(x0, 16, x1, 24, 0, v, 8, v + 8, 0, atr & 0x3F, priority);
}

void silver_vital_put(u8 side) {
    if (No_Trans) return;
    bar(side ? 216 : 8, 16, side ? 376 : 168, 24, 224, 176.5f, 232, 184.5f, 0, 9, 2);
}

void vital_base_put(u8 side) {
    if (No_Trans || SA_shadow_on) return;
    base(side ? 216 : 8, 18, side ? 376 : 168, 23, 0x40000000u, 4);
}

// ---------------------------------------------------------------------------
// Stun gauge

void stun_put(u8 side, u8 len) {
    if (No_Trans || !omop_st_bar_disp[side & 1] || len == 0) return;
    bar(side ? 216.0f : 168.0f - len, 24, side ? 216.0f + len : 168.0f, 32, 0, 96.5f, 8, 104.5f, 0, 10, 4);
}

// The length counts cells of 8 pixels, unlike stun_put, whose length is in pixels: 8 here backs x
// 104-168 on side 0.
void stun_base_put(u8 side, s16 len) {
    if (No_Trans || SA_shadow_on) return;
    const f32 w = 8.0f * len;
    base(side ? 216.0f : 168.0f - w, 25, side ? 216.0f + w : 168.0f, 31, 0x90000000u, 4);
}

void silver_stun_put(u8 side, s16 len) {
    if (No_Trans) return;
    // Lengths are cells again. With len 8 side 0 spans 8 * 13 = 104 to 168 and side 1 spans 216 to
    // 8 * 35 = 280, the same cells the normal frame would take.
    const f32 x0 = side ? 216.0f : 8.0f * (21 - len), x1 = side ? 8.0f * (len + 27) : 168.0f;
    bar(x0, 24, x1, 32, 240, 176.5f, 248, 184.5f, 0, 1, 3);
}

// Each side fills ten cells: the frame takes len of them from the inner end and a plain strip
// takes the rest. With len0 8 the frame covers columns 13-20 and the strip 11-12; at 10 the strip
// has no width and cells drops it. The sheet holds one row per length, from row len0 + 1 for side
// 0 and len1 + 12 for side 1.
void stun_gauge_waku_write(s16 len0, s16 len1) {
    if (No_Trans || !omop_cockpit) return;
    if (omop_st_bar_disp[0])
        cells(21 - len0, 3, 10, 0, 12 - len0, len0 + 1, len0, 1, 3);
    else
        silver_stun_put(0, len0);
    cells(11, 3, 1, 0, 2, len0 + 1, 10 - len0, 1, 3);
    if (omop_st_bar_disp[1])
        cells(27, 3, 10, 0, 2, len1 + 12, len1, 1, 3);
    else
        silver_stun_put(1, len1);
    cells(27 + len1, 3, 1, 0, len1 + 2, len1 + 12, 10 - len1, 1, 3);
}

void stun_mark_write(u8 side, s16 len) {
    // Only levels 7 to 9 have a mark.
    if (No_Trans || !omop_st_bar_disp[side & 1] || len < 7 || len > 9) return;
    // Length 8 gives kind 0, four cells from sheet column 1; lengths 7 and 9 give kind 1, five
    // cells from column 5.
    const s32 k = smark_kind_tbl[len - 7];
    cells(smark_pos_tbl[len - 7][side & 1], 3, 10, 0, 4 * k + 1, 2, k + 4, 1, 2);
}

// ---------------------------------------------------------------------------
// Super-art gauge

void spgauge_base_put(u8 side, s16 len) {
    // This gauge is anchored at its outer end, x 48 or 336, and grows towards the middle: len 8
    // covers 48-112 on side 0 and 272-336 on side 1.
    if (No_Trans || !omop_cockpit || !omop_sa_bar_disp[side & 1] || SA_shadow_on) return;
    const f32 w = 8.0f * len;
    base(side ? 336.0f - w : 48.0f, 210, side ? 336.0f : 48.0f + w, 217, 0x80000000u, 4);
}

// Writes the upper and lower half of the digit as two map cells, so stock 2 takes column 23 of
// rows 4 and 5. The colour indexes a table of three and must be 0 to 2.
void sa_stock_trans(s16 stock, s16 colour, s8 side) {
    const u8 atr = sa_color_data_tbl[colour];
    const u8 x = side ? 44 : 3, cx = static_cast<u8>(stock + 21);
    scfont_put2(x, 25, atr, 2, cx, 4);
    scfont_put2(x, 26, atr, 2, cx, 5);
}

void sa_fullstock_trans(s16 stock, s16 colour, s8 side) {
    const u8 atr = sa_color_data_tbl[colour], cx = static_cast<u8>(stock + 21);
    if (side)
        scfont_put2(46, 26, atr, 2, cx, 7);
    else
        scfont_put2(1, 26, atr, 2, cx, 6);
}

// The number is a 2 x 2 block at column 21, 23 or 25 for arts 0 to 2, and character 0 has its own
// at 27. Side 1 needs both halves of the mirroring: bit 0x80 in 142 flips each cell, and the
// inverse argument swaps the cell order.
void sa_number_write(u8 side, u16 x) {
    side &= 1;
    const u8 cx = My_char[side] == 0 ? 27 : static_cast<u8>(2 * Super_Arts[side] + 21);
    if (side)
        scfont_sqput2(static_cast<u8>(x), 26, 142, 1, 2, cx, 2, 2, 2);
    else
        scfont_sqput2(static_cast<u8>(x), 26, 14, 0, 2, cx, 2, 2, 2);
}

void max_mark_write(s8 side, u8 gauge_len, u8 m, u8 mass_len) {
    // The mark is 5 or 6 cells wide; no other width has one.
    if (m < 5 || m > 6) return;
    // Columns 6 and 42 are the outer ends of the two gauges. With gauge_len 16 and mass_len 4 the
    // mark starts at column 10 on side 0 and at 42 - 16 + 4 = 30 on side 1.
    const s32 x = side ? 42 - gauge_len + mass_len : mass_len + 6;
    scfont_sqput2(static_cast<u8>(x), 26, 17, 0, 0, Max_Pos_TBL[m - 5][0], Max_Pos_TBL[m - 5][1], m, 1);
}

// ---------------------------------------------------------------------------
// Faces and names

void player_name() {
    if (No_Trans || !omop_cockpit) return;
    for (s32 side = 0; side < 2; ++side) {
        // chkNameNokta's shift can move a character to another strip, so it is the sum that must
        // stay within 0-20.
        const s32 n = My_char[side] + chkNameNokta(My_char[side], 6);
        cells(side ? 37 : 6, 3, 1, 1, Player_Name_Pos_TBL[n][0], Player_Name_Pos_TBL[n][1], 5, 1, 2);
    }
}

void face_base_put() {
    if (No_Trans || SA_shadow_on) return;
    base(5.6f, 25, 34.4f, 45, 0x50000000u, 4);
    base(348.8f, 25, 377.6f, 45, 0x50000000u, 4);
}

void player_face() {
    if (No_Trans || !omop_cockpit) return;
    face_base_put();
    // scfont_sqput_face draws with whatever list is current, so the face list must be set here,
    // before both faces. The scfont_put calls for the frames switch back to the main list and
    // therefore have to come after them.
    ppgSetupCurrentDataList(&ppgScrListFace);
    setFilterMode(0);
    const u8 c0 = My_char[0], c1 = My_char[1];
    // Each character owns 13 consecutive palettes: colour 2 of character 3 is palette 41. Bit
    // 0x8000 on the right face mirrors it.
    scfont_sqput_face(0, 3, static_cast<u16>(Player_Color[0] + 13 * c0), kFacePage, Face_Pos_TBL[c0][0],
                      Face_Pos_TBL[c0][1], 5, 3, 2);
    const u8 f1 = c1 == 0 ? 20 : c1;
    scfont_sqput_face(43, 3, static_cast<u16>(0x8000 | (Player_Color[1] + 13 * c1)), kFacePage, Face_Pos_TBL[f1][0],
                      Face_Pos_TBL[f1][1], 5, 3, 2);
    scfont_put(5, 3, 1, kFacePage, 0, 19, 2);
    scfont_put(5, 4, 1, kFacePage, 0, 20, 2);
    scfont_put(42, 3, 129, kFacePage, 0, 19, 2);
    scfont_put(42, 4, 129, kFacePage, 0, 20, 2);
    if (Play_Type != 1) return;
    const s32 champ = Champion & 1;
    if (Keep_Grade[champ] == 0) return;
    // Kept grade 0 means nothing to show. Grade 25 gives index 24, cell (0, 17), which is the
    // first to use palette 28; higher values stop at the last entry.
    const s32 g = std::min<s32>(Keep_Grade[champ] - 1, 31);
    cells(41 * champ + 1, 1, g < 24 ? 27 : 28, 2, Grade_Pos_TBL[g][0], Grade_Pos_TBL[g][1], 5, 1, 2);
}

void player_face_init() {}

// ---------------------------------------------------------------------------
// Combo window lines

void combo_message_set(u8 side, u8 kind, u8 x, u8 num, u8 hi, u8 low) {
    if (No_Trans) return;
    const s32 cx = combo_mtbl[kind][0], cy = combo_mtbl[kind][1], w = combo_mtbl[kind][2];
    // num is how many cells of the line are revealed. xw is the part that falls on the label and
    // xw2 what is left over for the digits on side 1.
    const s32 xw = std::min<s32>(w, num), xw2 = num > w ? num - w : 0;
    const bool count = kind <= 2;
    if (side == 0) {
        if (!count) {
            cells(x, 7, kComboAtr, 2, cx, cy, xw, 2, 2);
            return;
        }
        if (hi != 0) score8x16_put(x, 7, kComboAtr, hi);
        if (num >= 2) score8x16_put(static_cast<u16>(x + 1), 7, kComboAtr, low);
        if (num >= 4) cells(x + 3, 7, kComboAtr, 2, cx, cy, xw, 2, 2);
        return;
    }
    // Side 1 slides in from the left screen edge, label end first, and ignores x. For kind 0, num
    // 5 shows the label's last five cells at column 0; num 11 puts the whole label at column 3,
    // the low digit at 1 and the high digit at 0.
    cells(xw2, 7, kComboAtr, 2, cx + w - xw, cy, xw, 2, 2);
    if (!count) return;
    if (xw2 >= 2) score8x16_put(static_cast<u16>(xw2 - 2), 7, kComboAtr, low);
    if (xw2 >= 3 && hi != 0) score8x16_put(static_cast<u16>(xw2 - 3), 7, kComboAtr, hi);
}

// pts holds the digits lowest first and digits is the index of the highest. Two zeros are always
// added, so pts {5, 2} with digits 1 reads 2500. Side 0 builds the line left to right from x; side
// 1 builds it reversed and walks left from x, so a partial num reveals it from its starting end on
// either side.
void combo_pts_set(u8 side, u8 x, u8 num, const s8* pts, s8 digits) {
    if (No_Trans || digits < 0) return;
    // The line in the order it is built: -1 and -2 the label's cells, else a digit.
    s32 line[16];
    s32 n = 0;
    // At most 11 digits plus two zeros and two label cells make 15 entries, which fit the 16 of
    // line.
    const s32 count = std::min<s32>(digits + 1, 11);
    if (side == 0) {
        for (s32 i = count - 1; i >= 0; --i) line[n++] = pts[i];
        line[n++] = 0;
        line[n++] = 0;
        line[n++] = -1;
        line[n++] = -2;
    } else {
        line[n++] = -2;
        line[n++] = -1;
        line[n++] = 0;
        line[n++] = 0;
        for (s32 i = 0; i < count; ++i) line[n++] = pts[i];
    }
    const s32 shown = std::min<s32>(num, n);
    for (s32 k = 0; k < shown; ++k) {
        const s32 cx = side == 0 ? x + k : x - k;
        // Digits are two cells high from row 10, so the one-cell label on row 11 lines up with
        // their lower half.
        if (line[k] < 0)
            scfont_put(static_cast<u16>(cx), 11, kComboAtr, 0, line[k] == -1 ? 6 : 7, 13, 2);
        else
            score8x16_put(static_cast<u16>(cx), 10, kComboAtr, static_cast<u8>(line[k]));
    }
}
