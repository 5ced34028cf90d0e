/*
 * Drives two props that fall and then lie on the floor until a screen wipe has passed. Both are
 * filled in by take, and both move functions first ask wipeOver whether the prop must end, before
 * they run the state in routine_no[0]. The first prop plays a cast-off animation, sways down
 * through a table of timed segments and lands when its height drops below zero. The second follows
 * one arc computed at its first move and changes depth on the way. old_rno[0] counts frames for
 * both, while old_rno[1] holds the next segment for one and the landing x for the other.
 */
#include "Source/Game/effects/wipe_props.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"

namespace {

constexpr s16 kFluttering = 130, kDropped = 131;
constexpr s16 kPropSlot = 14;
constexpr s16 kCastOff = 14, kFlutter = 15, kLanding = 16, kDrop = 17;
constexpr s16 kEnd = 99;
constexpr s16 kDropFrames = 44, kBehindFrom = 36, kBehindPriority = 20;
constexpr s16 kDropNear = 32, kDropFloor = -8, kDropAbove = 138;

s16& state(WORK* wk) { return wk->routine_no[0]; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }

// The side a spawner belongs to: a fighter's own, an effect's master's.
s16 sideOf(WORK* wk) { return wk->work_id == 1 ? wk->id : eff(wk).master_id; }

WORK_XY shifted(const WORK_XY& v, s16 d) {
    return {static_cast<s32>(static_cast<u32>(v.cal) + (static_cast<u32>(static_cast<u16>(d)) << 16))};
}

// Fills in what both props share. Null means that no slot was free and nothing was changed, so the
// caller must stop there.
WORK* take(s16 number, WORK* master, s16 side) {
    const s16 slot = pull_effect_kind(number);
    if (slot < 0) return nullptr;
    WORK* wk = effect_work(slot);
    EFF_WORK& e = eff(wk);
    e.my_master = master;
    // Only a fighter's side has a fighter to measure from.
    e.master_id = static_cast<s16>(side & 1);
    wk->cgromtype = 1;
    wk->my_family = 2;
    wk->my_col_mode = 0x4200;
    // The colour tells the sides apart: 22 for side 1 and 6 for side 0.
    wk->my_col_code = e.master_id ? 22 : 6;
    wk->my_mts = kPropSlot;
    wk->my_trans_mode = get_my_trans_mode(kPropSlot);
    wk->sync_suzi = 0;
    // In this file the field records that a wipe has been seen, so it must start at zero.
    wk->no_death_attack = 0;
    wk->rl_flag = master->rl_flag;
    return wk;
}

// A wipe seen running and then over ends the prop; true when it has.
bool wipeOver(WORK* wk) {
    if (Exec_Wipe) wk->no_death_attack = 1;
    // A prop already at kEnd must get false here. The move functions return on true, so otherwise
    // they would never reach the step that frees the work.
    if (state(wk) == kEnd || !wk->no_death_attack || Exec_Wipe) return false;
    state(wk) = kEnd;
    wk->disp_flag = 0;
    return true;
}

void move(WORK* wk) {
    add_x_sub(wk);
    add_y_sub(wk);
}

}  // namespace

// In 16.16, so 16384 is a quarter of a pixel a frame. The first segment loses 2048 a frame
// sideways and turns back after 8 of its 32 frames, which makes the sway.
const s32 effd0_data_tbl[kFlutterSegments][4] = {
    {16384, -2048, -24576, -1024}, {-16384, 1536, -16384, -1536}, {16384, -3072, -12288, -1024},
    {2048, -768, -24576, -1536},   {0, -256, -20480, -1280},      {24576, -2560, -12288, -1536},
    {24576, 2560, -8192, -1280},   {-24576, 2560, -4096, -1280},  {-16384, 1536, -16384, -1536}};
const s16 effd0_conter[kFlutterSegments] = {32, 40, 30, 48, 64, 16, 32, 36, 72};

s32 effect_D0_init(WORK* fighter) {
    WORK* wk = take(kFluttering, fighter, sideOf(fighter));
    if (!wk) return -1;
    wk->xyz[0] = fighter->xyz[0];
    wk->xyz[1] = fighter->xyz[1];
    wk->my_priority = wk->position_z = static_cast<s16>(fighter->my_priority + 1);
    wk->char_index = kCastOff;
    wk->char_table[0] = _etc_char_table;
    return 0;
}

s32 effect_D1_init(WORK* spawner) {
    WORK* wk = take(kDropped, spawner, sideOf(spawner));
    if (!wk) return -1;
    wk->xyz[0] = spawner->xyz[0];
    // Starts 138 pixels above the spawner's own y.
    wk->xyz[1] = shifted(spawner->xyz[1], kDropAbove);
    wk->my_priority = wk->position_z = spawner->position_z;
    wk->char_index = kDrop;
    wk->char_table[0] = _etc_char_table;
    return 0;
}

void d0_speed_set(WORK* wk, s16 segment) {
    // A prop cast from high up outlasts the table: it sways on as the last.
    const s16 n = segment < 0 ? 0 : segment < kFlutterSegments ? segment : static_cast<s16>(kFlutterSegments - 1);
    const s32* row = effd0_data_tbl[n];
    wk->old_rno[0] = effd0_conter[n];
    // Leaves the number of the next segment for the caller to pass in. It goes on counting past
    // the table, where the clamp above keeps the last row.
    ++wk->old_rno[1];
    const s32 mirror = wk->rl_flag ? -1 : 1;
    wk->mvxy.a[0].sp = row[0] * mirror;
    wk->mvxy.d[0].sp = row[1] * mirror;
    wk->mvxy.a[1].sp = row[2];
    wk->mvxy.d[1].sp = row[3];
}

// With rl_flag set, a prop taken at x 200 starts at 232. If its fighter stands 100 pixels left of
// the opponent, d is -100 and the target is 300; at 20 pixels, or with the opponent on the other
// side, the target is 232. Without rl_flag the signs are reversed.
void fall_data_set(WORK* wk) {
    wk->old_rno[0] = kDropFrames;
    const s16 side = eff(wk).master_id;
    const s16 d = static_cast<s16>(X(&plw[side].wu) - X(&plw[side ^ 1].wu));
    // The spawner's x, as the prop took it.
    const s16 from = X(wk);
    s16 target;
    if (wk->rl_flag) {
        wk->xyz[0] = shifted(wk->xyz[0], kDropNear);
        target = static_cast<s16>(from + (d <= -kDropNear ? -d : kDropNear));
    } else {
        wk->xyz[0] = shifted(wk->xyz[0], -kDropNear);
        target = static_cast<s16>(from - (d >= kDropNear ? d : kDropNear));
    }
    wk->old_rno[1] = target;
    wk->old_rno[2] = kDropFloor;
    cal_all_speed_data(wk, kDropFrames, target, kDropFloor, 2, 1);
}

// State 0 sets up without drawing, 1 plays the cast-off, 2 flutters, 3 plays the landing, and 4
// only draws the prop until wipeOver ends it.
void effect_D0_move(WORK* wk) {
    if (wipeOver(wk)) return;
    switch (state(wk)) {
    case 0:
        state(wk) = 1;
        wk->disp_flag = 1;
        wk->old_rno[1] = 0;
        set_char_move_init(wk, 0, kCastOff);
        return;
    case 1:
        char_move(wk);
        if (wk->cg_type != 0) {
            state(wk) = 2;
            set_char_move_init(wk, 0, kFlutter);
            // old_rno[1] was cleared in state 0, so this loads segment 0 and leaves 1 for the next
            // change.
            d0_speed_set(wk, wk->old_rno[1]);
            wk->xyz[1] = shifted(wk->xyz[1], 96);
            wk->xyz[0] = shifted(wk->xyz[0], wk->rl_flag ? 22 : -22);
        }
        break;
    case 2:
        // The call that loads a new segment moves the prop at the new speeds but does not step the
        // animation.
        if (--wk->old_rno[0] < 0) d0_speed_set(wk, wk->old_rno[1]);
        else char_move(wk);
        move(wk);
        // The floor is height zero, and reaching it ends the flutter whichever segment is running.
        if (wk->xyz[1].cal < 0) {
            state(wk) = 3;
            set_char_move_init(wk, 0, kLanding);
        }
        break;
    case 3:
        char_move(wk);
        if (wk->cg_type != 0) state(wk) = 4;
        break;
    case 4:
        break;
    default:
        push_effect_work(wk);
        return;
    }
    pl_eff_trans_entry(wk);
}

void effect_D1_move(WORK* wk) {
    if (wipeOver(wk)) return;
    switch (state(wk)) {
    case 0:
        state(wk) = 1;
        wk->disp_flag = 1;
        set_char_move_init(wk, 0, kDrop);
        fall_data_set(wk);
        break;
    case 1:
        // The animation holds once cg_type is set, while the flight goes on; state 3 steps it
        // again after the landing.
        if (wk->cg_type == 0) char_move(wk);
        // From 44 the counter falls to 35 on the ninth call, and the prop takes its new depth
        // there, early in the arc.
        if (--wk->old_rno[0] < kBehindFrom) {
            state(wk) = 2;
            wk->position_z = wk->my_priority = kBehindPriority;
        }
        move(wk);
        break;
    case 2:
        if (wk->cg_type == 0) char_move(wk);
        // The call that brings the counter to 0 no longer moves the prop, so it rests where the
        // previous call left it.
        if (--wk->old_rno[0] == 0) state(wk) = 3;
        else move(wk);
        break;
    case 3:
        char_move(wk);
        break;
    default:
        all_cgps_put_back();
        push_effect_work(wk);
        return;
    }
    pl_eff_trans_entry(wk);
}
