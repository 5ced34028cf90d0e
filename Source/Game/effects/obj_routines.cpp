/*
 * Gives stage props and effects their common services: movement, visibility tests, submission for
 * drawing, contact with the fighters, and layer scrolling. The drawing entries share one order:
 * the global no-display flags, then a range test if the entry has one, then the screen position,
 * then the sort request. Contact results gather in eff_hit_flag until eff_hit_flag_clear empties
 * it. The chase functions leave their speeds in the shared bg_mvxy. Coordinates are added with
 * 16-bit or 32-bit wrapping throughout.
 */
#include "Source/Game/effects/obj_routines.h"

#include <cstring>

#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/pl_poses.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/rules/hit_overlap.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/wrap_math.h"

// Contacts counted per prop type. They add up over calls, so a nonzero value can stem from an
// earlier check.
s16 eff_hit_flag[kPropKinds];

// Rows 4-8 are never a prop's.
const s16 eff_hit_data[kPropKinds][4] = {
    {-67, 59, 13, 29}, {31, 95, 24, 15}, {4, 123, 28, 15}, {20, 15, 67, 37}, {}, {}, {}, {}, {},
    {-32, 64, 0, 40},  {-32, 64, 0, 40},
};

// Rows 20-24 are no character's.
const s16 pl_hit_eff[25][4] = {
    {-11, 56, 33, 38}, {-11, 56, 35, 53}, {-13, 47, 50, 38}, {-18, 42, 36, 32}, {-24, 48, 40, 48},
    {-21, 48, 37, 42}, {-13, 47, 50, 38}, {-22, 38, 36, 36}, {-13, 47, 50, 38}, {-28, 50, 28, 34},
    {-18, 42, 36, 32}, {-13, 47, 50, 38}, {-13, 47, 50, 38}, {-11, 56, 33, 38}, {-13, 47, 50, 38},
    {-13, 47, 50, 38}, {-13, 47, 50, 38}, {-13, 47, 50, 38}, {-21, 48, 37, 42}, {-11, 56, 33, 38},
    {-11, 56, 33, 38}, {-11, 56, 33, 38}, {-11, 56, 33, 38}, {-11, 56, 33, 38}, {-11, 56, 33, 38},
};

namespace {

// The position takes the old speed before the speed grows. Speed 2 with acceleration 1 moves 2, 3,
// then 4, and chaseData's sum relies on this order.
void move_axis(WORK_XY& pos, MVXY_VALUE& speed, const MVXY_VALUE& accel) {
    pos.cal = wrap_add(pos.cal, speed.sp);
    speed.sp = wrap_add(speed.sp, accel.sp);
}

// The layer a work's family sees, none outside families 1-7.
const BG_LAYER* layerOf(const WORK* wk) {
    // Families count from 1 and layers from 0, so family 1 reads bgw[0].
    const s16 f = wk->my_family;
    return f >= 1 && f <= kBgLayers ? &bg_w.bgw[f - 1] : nullptr;
}
bool chasingX() { return bg_w.chase_flag & 0x0F; }
s16 cameraX(const BG_LAYER& l) { return (chasingX() ? l.chase_xy[0] : l.wxy[0]).disp.pos; }
// The y camera follows the x chase test, not the y chase's.
s16 cameraY(const BG_LAYER& l) { return (chasingX() ? l.chase_xy[1] : l.wxy[1]).disp.pos; }

bool inside(s32 lo, s32 v, s32 hi) { return lo <= v && v <= hi; }

void placeAt(WORK* wk, s16 dx) {
    wk->position_x = add16(xy_pos(wk->xyz[0]), dx);
    wk->position_y = xy_pos(wk->xyz[1]);
}
void placeOnStage(WORK* wk) {
    // The extra pixel goes on after the stage position has been written, or that call would
    // overwrite it.
    suzi_sync_pos_set(wk);
    wk->position_x = add16(wk->position_x, 1);
}

// Only steps 14 to 23 of routine 1 count, both ends included.
bool inDamage(const WORK& f) { return f.routine_no[1] == 1 && f.routine_no[2] >= 14 && f.routine_no[2] <= 23; }

// Kinds 4-8 have no box; a type past the counters has none either.
bool hasBox(u8 type) { return type <= 3 || type == 9 || type == 10; }

// Tests both fighters and returns the running count, so one call can raise it by up to 2. Mode 0
// always tests; other modes need pcon_dp_flag and otherwise just report the count so far.
template <class Sub>
s16 checkProp(WORK* prop, s16 mode, Sub sub) {
    const u8 type = prop->type;
    if (type >= kPropKinds) return 0;
    if (hasBox(type) && (mode == 0 || pcon_dp_flag))
        for (PLW& p : plw) eff_hit_flag[type] = static_cast<s16>(eff_hit_flag[type] + sub(&p.wu));
    return eff_hit_flag[type];
}

// The chase of one axis of layer n: speed and acceleration equal, so that
// t frames of x += a, a += d land on the target.
void chaseData(BG_POS& pos, s16 target, s16 t, MVXY_VALUE& a, MVXY_VALUE& d, s16& kop) {
    pos.disp.low = 0;
    // The steps grow as 1, 2, 3 and so on, so t frames cover t(t+1)/2 of them. For 10 pixels in 4
    // frames s is 10 and the step is one pixel: 1+2+3+4 = 10. A t of 0 gives s 0, and the guards
    // below then leave the layer still instead of dividing.
    const s32 s = t + t * (t - 1) / 2;
    const s32 D = static_cast<s32>(static_cast<u32>(static_cast<s32>(add16(target, -pos.disp.pos))) << 16);
    const s32 step = s == 0 ? 0 : D / s, rest = s == 0 ? 0 : D % s;
    a.sp = d.sp = step;
    // The remainder of the division is added at once, so the last frame lands exactly. One pixel
    // in 2 frames is 65536 / 3 = 21845, rest 1, and 1 + 21845 + 43690 = 65536.
    pos.cal = wrap_add(pos.cal, rest);
    kop = 0;
}

}  // namespace

void add_x_sub(WORK* wk) { move_axis(wk->xyz[0], wk->mvxy.a[0], wk->mvxy.d[0]); }
void add_y_sub(WORK* wk) { move_axis(wk->xyz[1], wk->mvxy.a[1], wk->mvxy.d[1]); }
void add_x_sub2(WORK* wk) { add_x_sub(wk); }
void add_y_sub2(WORK* wk) { add_y_sub(wk); }

s32 range_x_check(const WORK* wk) {
    const BG_LAYER* l = layerOf(wk);
    // A work tied to no layer counts as in range, here and in the other range checks.
    if (!l) return 1;
    const s32 c = cameraX(*l), x = xy_pos(wk->xyz[0]);
    // With the camera at 512 the range is 319 to 705, both included. A work carrying the wide
    // marker in hit_stop stays in range up to 737 on the right only.
    return inside(c - 193, x, c + (wk->hit_stop == kWidePropMarker ? 225 : 193)) ? 1 : 0;
}

s32 range_x_check3(const WORK* wk, s16 margin) {
    const BG_LAYER* l = layerOf(wk);
    if (!l) return 1;
    const s32 c = cameraX(*l), x = xy_pos(wk->xyz[0]);
    // The margin widens both sides: 32 allows 224 pixels either way.
    return inside(c - 192 - margin, x, c + 192 + margin) ? 1 : 0;
}

s32 range_y_check(const WORK* wk) {
    const BG_LAYER* l = layerOf(wk);
    if (!l) return 1;
    const s32 c = cameraY(*l), y = xy_pos(wk->xyz[1]);
    // The range is uneven, 32 below the camera value and 256 above it.
    return inside(c - 32, y, c + 256) ? 1 : 0;
}

bool effect_logic_runs() { return EXE_flag == 0 && Game_pause == 0; }

s32 obr_no_disp_check() { return vandel_flag || sa_pa_flag || akebono_flag || sa_scene_flag ? 1 : 0; }

s32 disp_pos_trans_entry(WORK* wk) {
    // While display is barred this returns 1 without queueing anything or updating the position,
    // so 1 does not prove that the work was drawn.
    if (const s32 r = obr_no_disp_check()) return r;
    placeAt(wk, 0);
    return sort_push_request4(wk);
}
s32 disp_pos_trans_entry5(WORK* wk) { return disp_pos_trans_entry(wk); }

s32 disp_pos_trans_entry_r(WORK* wk) {
    if (const s32 r = obr_no_disp_check()) return r;
    // Out of range returns 0 and leaves the old screen position in place.
    if (!range_x_check(wk)) return 0;
    placeAt(wk, 1);
    return sort_push_request4(wk);
}

s32 disp_pos_trans_entry_r4(WORK* wk) {
    if (const s32 r = obr_no_disp_check()) return r;
    if (!range_y_check(wk)) return 0;
    placeAt(wk, 0);
    return sort_push_request4(wk);
}

s32 disp_pos_trans_entry_s(WORK* wk) {
    if (const s32 r = obr_no_disp_check()) return r;
    placeOnStage(wk);
    return sort_push_request4(wk);
}

s32 disp_pos_trans_entry_rs(WORK* wk) {
    if (const s32 r = obr_no_disp_check()) return r;
    if (!range_x_check(wk)) return 0;
    placeOnStage(wk);
    return sort_push_request4(wk);
}

s32 pl_eff_trans_entry(WORK* wk) {
    if (const s32 r = obr_no_disp_check()) return r;
    placeAt(wk, 0);
    return sort_push_request(wk);
}

s16 eff_hit_check(WORK* prop, s16 mode) {
    return checkProp(prop, mode, [prop](WORK* f) { return eff_hit_check_sub(prop, f); });
}

s16 eff_hit_check_sub(WORK* prop, WORK* fighter) {
    // This variant wants a fighter in its damage steps and uses one fixed box per character.
    if (!inDamage(*fighter) || prop->type >= kPropKinds) return 0;
    const s16 c = plw[fighter->id & 1].player_number;
    if (c < 0 || c >= 25) return 0;
    return hit_check_subroutine(prop, fighter, eff_hit_data[prop->type], pl_hit_eff[c]) ? 1 : 0;
}

s16 eff_hit_check2(WORK* prop, s16 mode, s16 box) {
    return checkProp(prop, mode, [prop, box](WORK* f) { return eff_hit_check_sub2(prop, f, box); });
}

s16 eff_hit_check_sub2(WORK* prop, WORK* fighter, s16 box) {
    // This variant takes one of the fighter's own four body boxes and has no damage-step test.
    // Without a box set there is no contact.
    if (!fighter->h_bod || box < 0 || box > 3 || prop->type >= kPropKinds) return 0;
    // The set's tables carry no alignment promise.
    s16 b[4];
    std::memcpy(b, (*fighter->h_bod)[box], sizeof b);
    return hit_check_subroutine_yu(prop, fighter, eff_hit_data[prop->type], b) ? 1 : 0;
}

s16 hit_check_subroutine_yu(const WORK* a, const WORK* b, const s16* ba, const s16* bb) {
    // A box is {x, width, y, height}. Mirroring needs the width too, to find the left edge again:
    // {-67, 59} spans -67 to -8, and mirrored it starts at 67 - 59 = 8.
    const s16 ax = add16(a->rl_flag ? add16(-ba[0], -ba[1]) : ba[0], xy_pos(a->xyz[0]));
    const s16 bx = add16(b->rl_flag ? add16(-bb[0], -bb[1]) : bb[0], xy_pos(b->xyz[0]));
    const s16 w = add16(ba[1], bb[1]);
    const s16 d = add16(add16(bx, bb[1]), -ax);
    // The unsigned comparison tests both sides at once, as a negative d turns into a large number.
    // With a at 100 and 50 wide, b at 130 and 40 wide, d is 70 and w is 90, so they overlap.
    if (static_cast<u16>(d) >= static_cast<u16>(w)) return 0;
    const s16 top = add16(add16(xy_pos(a->xyz[1]), ba[2]), ba[3]);
    // The second box is taken 40 pixels lower than its data says. The height test then works like
    // the width test.
    const s16 e = add16(top, -add16(add16(xy_pos(b->xyz[1]), bb[2]), -40));
    if (static_cast<u16>(e) >= static_cast<u16>(add16(ba[3], bb[3]))) return 0;
    // The result is the overlap depth seen from the side where b lies: in the example above, 90 -
    // 70 = 20. Boxes that merely touch give 0, the same as a miss.
    return ax >= bx ? d : add16(w, -d);
}

void eff_hit_flag_clear() {
    for (s16& c : eff_hit_flag) c = 0;
}

s32 compel_dead_check(const WORK* wk) { return bg_w.compel_flag && wk->dead_f ? 1 : 0; }

void sync_fam_set3(s16 n) {
    if (n < 0 || n >= kBgLayers) return;
    BG_LAYER& l = bg_w.bgw[n];
    // Each axis has its own chase bits here, the low four for x and the high four for y. Without a
    // chase, x comes from wxy but y from xy.
    s16 x = (bg_w.chase_flag & 0x0F ? l.chase_xy[0] : l.wxy[0]).disp.pos;
    s16 y = (bg_w.chase_flag & 0xF0 ? l.chase_xy[1] : l.xy[1]).disp.pos;
    x = add16(x, -bg_w.pos_offset);
    // The shake goes into the local copies, so the layer's scroll values stay unshaken and nothing
    // has to be undone next frame.
    if (bg_w.quake_x_index > 0) x = add16(x, quake_x_at(bg_w.quake_x_index));
    y = add16(y, quake_y_at(bg_w.quake_y_index));
    l.position_x = l.abs_x = x;
    l.position_y = l.abs_y = y;
    Bg_Family_Set_appoint(n);
}

void cal_bg_speed_data_x(s16 n, s16 t) {
    if (n < 0 || n >= kBgLayers) return;
    // The speeds go to one shared slot per axis, so a call for another layer replaces those of the
    // first.
    chaseData(bg_w.bgw[n].chase_xy[0], chase_x, t, bg_mvxy.a[0], bg_mvxy.d[0], bg_mvxy.kop[0]);
}

void cal_bg_speed_data_y(s16 n, s16 t) {
    if (n < 0 || n >= kBgLayers) return;
    chaseData(bg_w.bgw[n].chase_xy[1], chase_y, t, bg_mvxy.a[1], bg_mvxy.d[1], bg_mvxy.kop[1]);
}

void win_lose_work_clear() {
    a_rno = 0;
    win_rno[0] = win_rno[1] = 0;
    win_free[0] = win_free[1] = 0;
    lose_rno[0] = lose_rno[1] = lose_rno[2] = 0;
    lose_free[0] = lose_free[1] = 0;
}

void setup_shadow_of_the_Effy(WORK* wk) { shadow_on(wk, 0, -10, 71, 12); }

void shadow_on(WORK* wk, s16 hx, s16 hy, s16 prio, s16 kind) {
    wk->kage_flag = 1;
    wk->kage_hx = hx;
    wk->kage_hy = hy;
    wk->kage_prio = prio;
    wk->kage_char = kind;
}

// Leaves a gap of one in the character numbers. In mode 0 character 14 becomes 15, but stays 14
// when Country is 1 or 8; in mode 1 the shift starts at 15 whatever the country. Other modes
// return the number unchanged.
s16 old_my_char_check(s16 character, s16 mode) {
    s16 from;
    if (mode == 1)
        from = 15;
    else if (mode == 0)
        from = Country == 1 || Country == 8 ? 15 : 14;
    else
        return character;
    return character >= from ? static_cast<s16>(character + 1) : character;
}

void set_init_A4_flag() {
    for (PLW& p : plw) p.init_E3_flag = p.init_E4_flag = 1;
}
