/*
 * Blinks a pair of signs and makes a row of bystanders hop with the quake. Effect 53 is a
 * controller that draws nothing and only turns its disp_flag on and off; each effect 54 sign keeps
 * a pointer to it and copies that flag before drawing. Effect 24 works alone: from rest it hops,
 * returns to its base point and, for record 0 after a strong quake, runs on to a new base.
 * EXE_flag or Game_pause holds the timing and the movement while the signs and bystanders are
 * still drawn.
 */
#include "Source/Game/stages/signs_crowd.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "Source/Game/stages/stage_props.h"

namespace {

constexpr s16 kBackground4 = 4, kBackground6 = 6;
constexpr s16 kSigns = 2, kBystanders = 8;

constexpr s32 fx(double v) { return static_cast<s32>(v * 65536.0); }

bool frozen() { return EXE_flag || Game_pause; }

// The controller's words.
enum BlinkWord : s32 { kPhase, kCycles, kPause };
constexpr s16 kBlinkSteps = 30, kBlinkCycles = 6;

// The bystanders' words.
enum CrowdWord : s32 { kHopPhase, kLevel, kBaseY, kRow, kBaseX, kCountdown, kDogHeading, kRangeFlag };
enum CrowdRecord : s32 { kColour, kX, kY, kPriority, kAnimation, kSpeedRow, kRange };
constexpr s16 kDog = 0;
constexpr s16 kReturnSteps = 12, kRunSteps = 40, kRunLevel = 3;
constexpr s16 kRunLeft = 13, kRunRight = 14;
constexpr s32 kHopGravity = fx(-0.375);

// Level by the index: 0-2 give 0, 3-5 1, 6-7 2, 8-10 3, 11-12 4, 13-14 5,
// 15-16 6, 17 and above 7.
constexpr s16 kLevelFrom[8] = {0, 3, 6, 8, 11, 13, 15, 17};

WORK* controllerOf(WORK* wk) { return reinterpret_cast<EFF_WORK*>(wk)->my_master; }

void place(WORK* wk, s16 family, s16 colour, s16 x, s16 y, s16 priority, s16 animation, s16 background) {
    place_stage_prop(wk, family, colour, x, y, priority, animation);
    // The records here have no words for dead_f and sync_suzi, so both are fixed at 0.
    wk->dead_f = 0;
    wk->sync_suzi = 0;
    wk->char_table[0] = *char_add[background];
}

// Going through u16 and u32 avoids shifting a negative signed value: -2 becomes 0xFFFE0000, which
// is -2.0 in 16.16.
s32 whole(s16 v) { return static_cast<s32>(static_cast<u32>(static_cast<u16>(v)) << 16); }

void toBase(WORK* wk) {
    wk->xyz[0].cal = whole(wk->old_rno[kBaseX]);
    wk->xyz[1].cal = whole(wk->old_rno[kBaseY]);
}

// The masks here and in level keep both indices inside the 4 by 8 speed tables whatever the words
// hold.
s16 row(const WORK* wk) { return static_cast<s16>(wk->old_rno[kRow] & 3); }
s16 level(const WORK* wk) { return static_cast<s16>(wk->old_rno[kLevel] & 7); }

// A hop's start, or its way back to the base: the phase alternates.
void eff24_sp_data_set(WORK* wk) {
    if (wk->old_rno[kHopPhase] == 0) {
        // The level is taken once and kept for the way back and the dog's run, so a quake that
        // fades during the hop does not alter them. Index 9 gives level 3, which in row 1 means
        // 2.25 up and 0.078125 to one side.
        wk->old_rno[kLevel] = eff24_quake_level(bg_w.quake_y_index);
        wk->mvxy.a[0].sp = eff24_quake_speed_x_tbl[row(wk)][level(wk)];
        if (random_16() & 1) wk->mvxy.a[0].sp = -wk->mvxy.a[0].sp;
        wk->mvxy.d[0].sp = 0;
        wk->mvxy.a[1].sp = eff24_quake_speed_y_tbl[row(wk)][level(wk)];
        wk->mvxy.d[1].sp = kHopGravity;
    } else {
        wk->old_rno[kCountdown] = kReturnSteps;
        wk->mvxy.d[0].sp = 0;
        const s16 l = level(wk);
        wk->mvxy.d[1].sp = l <= 1 ? fx(-0.125) : l <= 3 ? fx(-0.25) : fx(-0.3125);
        // The accelerations must be in place before this call, because the speed that reaches the
        // base in 12 steps depends on them. Level 3, for example, returns under -0.25.
        cal_initial_speed(wk, kReturnSteps, wk->old_rno[kBaseX], wk->old_rno[kBaseY]);
    }
    // Each hop calls this twice: the first call leaves 1, the second 0, ready for the next quake.
    wk->old_rno[kHopPhase] ^= 1;
}

void dog24_data_set(WORK* wk) {
    wk->old_rno[kCountdown] = kRunSteps;
    // The run is measured from where the dog stands: level 5 means 16 pixels, so from x 480 with
    // heading 0 it aims for 464.
    const s16 run = dog24_x_data[level(wk)];
    const s16 x = xy_pos(wk->xyz[0]);
    const s16 to = static_cast<s16>(wk->old_rno[kDogHeading] ? x + run : x - run);
    cal_all_speed_data(wk, kRunSteps, to, xy_pos(wk->xyz[1]), 2, 0);
}

void rest(WORK* wk) {
    wk->routine_no[1] = 0;
    wk->old_rno[kLevel] = 0;
    wk->old_rno[kHopPhase] = 0;
}

// The dog keeps running along x until its animation reaches a frame with a non-zero cg_type, so it
// can pass the target. The place where it stops becomes its new base.
void runEnd(WORK* wk) {
    char_move(wk);
    add_x_sub(wk);
    if (wk->cg_type == 0) return;
    rest(wk);
    // The base words hold whole pixels only. Without clearing the fractions, the next return to
    // the base would shift the dog slightly.
    xy_set_low(wk->xyz[0], 0);
    xy_set_low(wk->xyz[1], 0);
    wk->old_rno[kBaseX] = xy_pos(wk->xyz[0]);
    wk->old_rno[kBaseY] = xy_pos(wk->xyz[1]);
}

void quakeSequence(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0:
            // An index of 1 is enough: it gives level 0, still a small hop. Every sequence ends
            // back here, so a lasting quake starts another one.
            if (bg_w.quake_y_index <= 0) return;
            wk->routine_no[1] = 1;
            eff24_sp_data_set(wk);
            return;
        case 1:
            add_x_sub(wk);
            add_y_sub(wk);
            // At the base height itself the hop still counts as in the air. Once below it, the
            // prop is put back on the base height and begins its way back to the base x.
            if (xy_pos(wk->xyz[1]) >= wk->old_rno[kBaseY]) return;
            wk->xyz[1].cal = whole(wk->old_rno[kBaseY]);
            wk->routine_no[1] = 2;
            eff24_sp_data_set(wk);
            return;
        case 2:
            add_x_sub(wk);
            add_y_sub(wk);
            if (--wk->old_rno[kCountdown] > 0) return;
            // Removes what rounding is left after the 12 steps, so repeated hops do not add up to
            // a drift.
            toBase(wk);
            // Levels 0 to 2 have a run of 0 in dog24_x_data, so after those the dog rests like the
            // others.
            if (wk->type != kDog || level(wk) < kRunLevel) {
                rest(wk);
                return;
            }
            wk->routine_no[1] = 3;
            dog24_data_set(wk);
            set_char_move_init(wk, 0, wk->old_rno[kDogHeading] ? kRunRight : kRunLeft);
            // Flipped last, since the target and the animation above must both see the same
            // heading.
            wk->old_rno[kDogHeading] ^= 1;
            return;
        case 3:
            char_move(wk);
            add_x_sub(wk);
            if (--wk->old_rno[kCountdown] > 0) return;
            wk->routine_no[1] = 4;
            runEnd(wk);
            return;
        default:
            runEnd(wk);
            return;
    }
}

}  // namespace

const s16 eff53_vanish_time[8] = {480, 600, 900, 1440, 480, 1080, 1500, 600};
const s16 eff29_data_tbl[kSigns][4] = {{687, 128, 82, 7}, {415, 152, 79, 8}};

const s16 eff24_data_tbl[kBystanders][7] = {
    {8492, 480, 6, 10, 12, 2, 0}, {300, 224, 43, 81, 3, 1, 1}, {300, 288, 44, 80, 4, 2, 1},
    {300, 512, 48, 80, 5, 1, 0},  {8492, 512, 48, 80, 6, 2, 0}, {300, 644, 48, 80, 7, 1, 1},
    {300, 752, 48, 81, 8, 3, 1},  {300, 800, 32, 80, 9, 3, 1},
};
// Built by a constexpr call on constant data, so the table is filled before any dynamic
// initialisation runs.
const QuakeLevels eff24_quake_index_tbl = quake_levels(kLevelFrom);
// At equal level a higher row never starts faster than a lower one: level 3 gives 4, 2.25, 1.5 and
// 1.
const s32 eff24_quake_speed_y_tbl[4][8] = {
    {fx(1), fx(2), fx(3), fx(4), fx(5), fx(6), fx(7), fx(12)},
    {fx(0.875), fx(1), fx(1.75), fx(2.25), fx(3), fx(4.5), fx(6), fx(8)},
    {fx(0.75), fx(0.875), fx(1), fx(1.5), fx(2), fx(3), fx(4.5), fx(6)},
    {fx(0.125), fx(0.5), fx(0.75), fx(1), fx(1.5), fx(2), fx(3), fx(6)}};
const s32 eff24_quake_speed_x_tbl[4][8] = {
    {fx(0.0703125), fx(0.0703125), fx(0.078125), fx(0.078125), fx(0.0625), fx(0.0703125), fx(0.0703125),
     fx(0.078125)},
    {fx(0.09375), fx(0.09375), fx(0.078125), fx(0.078125), fx(0.0625), fx(0.09375), fx(0.078125), fx(0.078125)},
    {fx(0.0625), fx(0.0625), fx(0.03125), fx(0.03125), fx(0.03125), fx(0.03125), fx(0.015625), fx(0.015625)},
    {fx(0.015625), fx(0.015625), fx(0.03125), fx(0.03125), fx(0.015625), fx(0.015625), fx(0.015625),
     fx(0.015625)}};
const s16 dog24_x_data[8] = {0, 0, 0, 6, 10, 16, 32, 40};

s16 eff24_quake_level(s16 index) { return quake_level_at(eff24_quake_index_tbl, index); }

s32 effect_53_init() {
    WORK* wk = stage_prop_work(53);
    if (!wk) return -1;
    wk->disp_flag = 0;
    // The result is dropped: if the pool runs out here, the controller still runs with one sign or
    // none.
    effect_54_init(wk);
    return 0;
}

s32 effect_54_init(WORK* controller) {
    if (!controller) return -1;  // the signs read it every step
    for (s16 i = 0; i < kSigns; ++i) {
        WORK* wk = stage_prop_work(54);
        if (!wk) return -1;
        const s16* r = eff29_data_tbl[i];
        wk->type = static_cast<u8>(i);
        // The sign keeps a bare pointer, so the controller's work must stay taken for as long as
        // its signs move.
        reinterpret_cast<EFF_WORK*>(wk)->my_master = controller;
        place(wk, 2, 8492, r[0], r[1], r[2], r[3], kBackground4);
    }
    return 0;
}

s32 effect_24_init() {
    for (s16 i = 0; i < kBystanders; ++i) {
        WORK* wk = stage_prop_work(24);
        if (!wk) return -1;
        const s16* r = eff24_data_tbl[i];
        wk->type = static_cast<u8>(i);
        place(wk, i == kDog ? 3 : 2, r[kColour], r[kX], r[kY], r[kPriority], r[kAnimation], kBackground6);
        // The start point doubles as the base that hops return to; only the dog's base changes
        // later.
        wk->old_rno[kBaseY] = r[kY];
        wk->old_rno[kRow] = r[kSpeedRow];
        wk->old_rno[kBaseX] = r[kX];
        wk->old_rno[kRangeFlag] = r[kRange];
    }
    return 0;
}

// Shown 30 steps and hidden 30, six times, then hidden for a drawn pause;
// the countdown starts at 0, so the first spell begins on the first step.
void effect_53_move(WORK* wk) {
    if (obr_no_disp_check() || frozen()) return;
    s16* w = wk->old_rno;
    if (wk->routine_no[0] == 0) {
        if (--w[kPause] > 0) return;
        wk->routine_no[0] = 1;
        w[kPhase] = kBlinkSteps;
        w[kCycles] = 0;
        wk->disp_flag = 1;
        return;
    }
    // Set to 30, the counter lets the code below run on the 30th step after each change.
    if (--w[kPhase] > 0) return;
    wk->disp_flag = wk->disp_flag ? 0 : 1;
    w[kPhase] = kBlinkSteps;
    // Cycles are counted only when the signs have just been hidden. The sixth hiding comes 330
    // steps after the first showing and runs straight into the pause.
    if (wk->disp_flag || ++w[kCycles] < kBlinkCycles) return;
    wk->routine_no[0] = 0;
    w[kPause] = eff53_vanish_time[random_16() & 7];
    wk->disp_flag = 0;
}

// A sign shows its first frame for good, seen while its controller is.
void effect_54_move(WORK* wk) {
    if (wk->routine_no[0] == 0) {
        wk->routine_no[0] = 1;
        set_char_move_init(wk, 0, wk->char_index);
        return;
    }
    // Copied on every step, also in a pause, when the controller holds its last state.
    wk->disp_flag = controllerOf(wk)->disp_flag;
    disp_pos_trans_entry_rs(wk);
}

void effect_24_move(WORK* wk) {
    if (wk->routine_no[0] == 0) {
        wk->routine_no[0] = 1;
        wk->disp_flag = 1;
        wk->old_rno[kHopPhase] = 0;
        set_char_move_init(wk, 0, wk->char_index);
        return;
    }
    if (!frozen()) quakeSequence(wk);
    if (wk->old_rno[kRangeFlag])
        disp_pos_trans_entry_r(wk);
    else
        disp_pos_trans_entry(wk);
}
