/*
 * Turns the cameras held in bg_w into layer scroll positions and passes those on to the drawing
 * records. The bg_pos_hosei routines take a camera, subtract pos_offset on x, may add the current
 * shake, and store position_x and position_y; the Bg_Family_Set routines read those two fields.
 * Positions must be refreshed before the families are set, or the records get the previous ones.
 */
#include "Source/Game/stages/bg_pos.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/wrap_math.h"

namespace {

struct QuakeTable {
    s8 v[kQuakeEntries];
};

// 0, then -k, +k: three pairs for each k of 1 to 10, two for 11 to 14,
// then -15, +15 to the end.
constexpr QuakeTable quakeX() {
    QuakeTable t{};
    s32 i = 1;
    for (s32 k = 1; k <= 14; ++k)
        for (s32 p = 0; p < (k <= 10 ? 3 : 2); ++p, i += 2) {
            t.v[i] = static_cast<s8>(-k);
            t.v[i + 1] = static_cast<s8>(k);
        }
    // The pairs fill entries 1 to 76 (60 for k up to 10, 16 for the rest), so i is 77 here and the
    // signs go on alternating.
    for (; i < kQuakeEntries; ++i) t.v[i] = static_cast<s8>(i % 2 ? -15 : 15);
    return t;
}

constexpr s8 kQuakeYHead[] = {0,   -1,  1,   -2,  2,   -2,  2,   -3,  3,   -3,  3,   -4,  4,   -4,  4,   -5,
                              5,   -5,  5,   -6,  6,   -6,  6,   -7,  7,   -7,  7,   -8,  8,   -8,  8,   -9,
                              9,   -9,  9,   -10, 10,  -10, 10,  -10, 10,  -11, 11,  -11, 11,  -12, 12,  -12,
                              12,  -13, 13,  -11, 11,  -11, 11,  -12, 12,  -12, 12,  -13, 13,  -11, 11,  -11,
                              11,  -12, 12,  -12, 12,  -13, 13,  -13, 13,  -14, 14,  -14, 14};
constexpr QuakeTable quakeY() {
    QuakeTable t{};
    s32 i = 0;
    for (s8 v : kQuakeYHead) t.v[i++] = v;
    for (; i < kQuakeEntries; ++i) t.v[i] = static_cast<s8>(i % 2 ? -15 : 15);
    return t;
}
// The tail picks its sign by index parity: 77 head entries end on +14 at index 76, so index 77
// must be odd to follow with -15.
static_assert(sizeof kQuakeYHead == 77);

constexpr QuakeTable kQuakeX = quakeX();
constexpr QuakeTable kQuakeY = quakeY();

// Writers pass a byte: an index past the table reads its last entry.
s16 held(s16 index) { return index < 0 ? 0 : index >= kQuakeEntries ? kQuakeEntries - 1 : index; }

s16 wrap(s32 v) { return add16(v, 0); }

// The scroll position of one layer: camera x - half the view, camera y.
void setPosition(BG_LAYER& l, s16 x, s16 y) {
    l.position_x = l.abs_x = x;
    l.position_y = l.abs_y = y;
}

// Scroll and family get opposite signs: position (320, 0) with raise 8 writes (320, 8) to scroll
// record i and (-320, 760) to family i + 1.
void familySet(s16 i, s16 raise) {
    const BG_LAYER& l = bg_w.bgw[i];
    const s16 y = wrap(l.position_y + raise);
    Scrn_Move_Set(i, l.position_x, y);
    Family_Set_W(static_cast<s16>(i + 1), wrap(-l.position_x), wrap(768 - y));
}

bool isLayer(s16 i) { return i >= 0 && i < kBgLayers; }
s16 scrolling() { return bg_w.scno < kBgLayers ? bg_w.scno : kBgLayers; }

}  // namespace

const s8 (&quake_x_tbl)[kQuakeEntries] = kQuakeX.v;
const s8 (&quake_y_tbl)[kQuakeEntries] = kQuakeY.v;

s16 quake_x_at(s16 index) { return quake_x_tbl[held(index)]; }
s16 quake_y_at(s16 index) { return quake_y_tbl[held(index)]; }

s16 get_center_position() {
    if (Bonus_Game_Flag == 21) return 512;
    return bg_w.bgw[1].wxy[0].disp.pos;
}

s16 get_height_position() { return bg_w.bgw[1].xy[1].disp.pos; }

// The distance loses its sign before the margin comes off: with margin 32, 224 pixels is still in
// range and 225 is out. An unknown layer counts as in range.
s32 Ck_Range_Out_S(const WORK* wk, s16 layer, s16 margin) {
    if (!isLayer(layer)) return 0;
    s16 d = wrap(xy_pos(wk->xyz[0]) - bg_w.bgw[layer].wxy[0].disp.pos);
    if (d < 0) d = wrap(-d);
    return wrap(d - margin) >= 193 ? 1 : 0;
}

void suzi_sync_pos_set(WORK* wk) {
    // A work marked as line-scrolled without a line to follow stays put.
    const s16 d = wk->sync_suzi && wk->suzi_offset ? wrap(static_cast<s16>(*wk->suzi_offset) - 512) : 0;
    // A line offset of 520 gives d = 8, so a work at x 600 lands at 592; y takes no line shift.
    wk->position_x = wrap(xy_pos(wk->xyz[0]) - d);
    wk->position_y = xy_pos(wk->xyz[1]);
}

void suzi_offset_set(WORK*) {}

// Each axis picks its camera on its own: chase_flag 0x01 takes x from the chase and y from the
// layer.
void bg_pos_hosei2() {
    const bool chase_x = bg_w.chase_flag & 0x0F, chase_y = bg_w.chase_flag & 0xF0;
    const s16 qx = quake_x_at(bg_w.quake_x_index), qy = quake_y_at(bg_w.quake_y_index);
    for (s16 i = 0; i < scrolling(); ++i) {
        BG_LAYER& l = bg_w.bgw[i];
        const s16 x = (chase_x ? l.chase_xy[0] : l.wxy[0]).disp.pos;
        const s16 y = (chase_y ? l.chase_xy[1] : l.xy[1]).disp.pos;
        setPosition(l, wrap(x - bg_w.pos_offset + qx), wrap(y + qy));
    }
}

void bg_pos_hosei_sub2(s16 layer) {
    if (!isLayer(layer)) return;
    BG_LAYER& l = bg_w.bgw[layer];
    setPosition(l, wrap(l.wxy[0].disp.pos - bg_w.pos_offset + quake_x_at(bg_w.quake_x_index)),
                wrap(l.xy[1].disp.pos + quake_y_at(bg_w.quake_y_index)));
}

void bg_pos_hosei_sub3(s16 layer) {
    if (!isLayer(layer)) return;
    BG_LAYER& l = bg_w.bgw[layer];
    setPosition(l, wrap(l.wxy[0].disp.pos - bg_w.pos_offset), l.xy[1].disp.pos);
}

void Bg_Family_Set() {
    for (s16 i = 0; i < scrolling(); ++i) familySet(i, 0);
}
void Bg_Family_Set_appoint(s16 layer) {
    if (isLayer(layer)) familySet(layer, 0);
}
void Bg_Family_Set_2() {
    for (s16 i = 0; i < scrolling(); ++i) familySet(i, 8);
}
void Bg_Family_Set_2_appoint(s16 layer) {
    if (isLayer(layer)) familySet(layer, 8);
}

void ake_Family_Set2() {
    const BG_LAYER& l = bg_w.bgw[3];
    Scrn_Move_Set(3, l.position_x, l.position_y);
    // The family ignores the layer's position: a pos_offset of 192 gives x -320.
    Family_Set_W(4, wrap(bg_w.pos_offset - 512), 768);
}
