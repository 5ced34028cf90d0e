/*
 * Spawns and moves three sorts of stage prop that share a start step and a freeze test: flashes
 * and a pair of props that just play their animation, and four hoppers that jump when the screen
 * quakes. A hopper waits in quakeSequence until the quake index reaches 2, keeps the level that
 * index gives for the whole jump, runs middleJump or largeJump by it and goes back to waiting.
 * effect_11_init stores its base position, animation base and table row in old_rno, where the
 * jumps read them.
 */
#include "Source/Game/stages/quake_hoppers.h"

#include <array>

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "Source/Game/stages/stage_props.h"

namespace {

constexpr s16 kBackground1 = 1;

// Makes 16.16 from a constant: -0.375 gives -24576. The values used here are multiples of 1/8, so
// nothing is rounded.
constexpr s32 fx(double v) { return static_cast<s32>(v * 65536.0); }

// By position, as effect_60_init reads them: dead_f, family, colour, x, y, priority, animation,
// hit_stop, sync_suzi, and the start value of both old_rno[0] and old_rno[1].
const s16 kFlash0[kFlashRecordWords] = {0, 2, 300, 431, 80, 82, 1, 0, 0, 3};
const s16 kFlash1[kFlashRecordWords] = {0, 2, 300, 511, 184, 82, 2, 0, 0, 3};
const s16 kFlash2[kFlashRecordWords] = {0, 2, 300, 431, 64, 83, 2, 0, 0, 2};

// The hoppers' private words.
enum HopperWord : s32 { kBounce, kLevel, kBaseY, kRow, kBaseX, kTimer, kAnimBase };

constexpr s32 kGravity = fx(-0.375);
constexpr s16 kHomeSteps = 28;
constexpr s16 kJumpFallStep = 13, kTumbleFallStep = 7;

// Level by the index: 0-2 give 0, 3-4 1, 5-6 2, 7-9 3, 10-11 4, 12-14 5,
// 15-16 6, 17 and above 7.
constexpr s16 kLevelFrom[8] = {0, 3, 5, 7, 10, 12, 15, 17};

// While this holds, animations and jumps stand still but the props are still drawn.
bool frozen() { return EXE_flag || Game_pause; }

// Step 0 of every kind: start the animation, shown from the next step.
bool started(WORK* wk, s16 animation) {
    // Any nonzero step counts as started. The first call answers false, and its caller returns
    // before drawing.
    if (wk->routine_no[0] != 0) return true;
    wk->routine_no[0] = 1;
    set_char_move_init(wk, 0, animation);
    wk->disp_flag = 1;
    return false;
}

// The row belongs to the hopper, the column is the quake level; the masks keep both inside the
// table.
s32 speed(const s32 (&t)[2][8], const WORK* wk) { return t[wk->old_rno[kRow] & 1][wk->old_rno[kLevel] & 7]; }
s32 bounce(const WORK* wk) { return eff11_quake_speed_y_tbl2[wk->old_rno[kRow] & 1][wk->old_rno[kBounce] & 3]; }

// y grows upwards, so a negative speed is a fall; exactly 0 at the top does not count yet.
bool falling(const WORK* wk) { return wk->mvxy.a[1].sp < 0; }
// Strictly below, in whole units: a hopper exactly at its base height has not landed yet.
bool belowBase(const WORK* wk) { return xy_pos(wk->xyz[1]) < wk->old_rno[kBaseY]; }
s16 base(const WORK* wk, s16 plus) { return static_cast<s16>(wk->old_rno[kAnimBase] + plus); }

// Clears the fraction too, so a bounce that starts from here carries no remainder.
void toBaseY(WORK* wk) { wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(wk->old_rno[kBaseY])) << 16); }
void toBaseX(WORK* wk) { wk->xyz[0].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(wk->old_rno[kBaseX])) << 16); }

// Step 2 lasts one frame, in which quakeSequence clears the states; the frame after that looks for
// a new quake.
void land(WORK* wk) {
    wk->routine_no[1] = 2;
    set_char_move_init(wk, 0, base(wk, 0));
}

// Three rises with two bounces between; each rise's turn restarts the
// jump from its falling part and clears the bounce counter, so both
// bounces take entry 1.
void middleJump(WORK* wk) {
    s16& sub = wk->routine_no[2];
    if (sub == 0) {
        set_char_move_init(wk, 0, base(wk, 1));
        // Level 3 in row 0 starts at 4.0: 11 additions of -0.375 bring it to -0.125, the first
        // value that counts as falling.
        wk->mvxy.a[1].sp = speed(eff11_quake_speed_y_tbl, wk);
        wk->mvxy.d[1].sp = kGravity;
        sub = 1;
    }
    char_move(wk);
    add_y_sub(wk);
    switch (sub) {
        case 1:
        case 3:
        case 5:
            if (!falling(wk)) return;
            ++sub;
            // The rise lasts longer at higher speeds, so the falling part is entered at the real
            // turn and not when the animation would get there.
            set_char_move_init2(wk, 0, base(wk, 1), kJumpFallStep, 0);
            wk->old_rno[kBounce] = 0;
            return;
        case 2:
        case 4:
            if (!belowBase(wk)) return;
            ++sub;
            set_char_move_init(wk, 0, base(wk, 1));
            wk->old_rno[kBounce] = static_cast<s16>((wk->old_rno[kBounce] + 1) & 3);
            // Entry 1 is 2.0 in row 0 and 1.5 in row 1, whatever the quake level.
            wk->mvxy.a[1].sp = bounce(wk);
            return;
        default:
            if (belowBase(wk)) land(wk);
            return;
    }
}

// A sideways leap, a tumble back home in 28 steps, then three rises with
// two bounces in place.
void largeJump(WORK* wk) {
    s16& sub = wk->routine_no[2];
    if (sub == 0) {
        set_char_move_init(wk, 0, base(wk, 1));
        wk->mvxy.a[1].sp = speed(eff11_quake_speed_y_tbl, wk);
        wk->mvxy.d[1].sp = kGravity;
        wk->mvxy.a[0].sp = speed(eff11_quake_speed_x_tbl, wk);
        // One draw decides the side: an odd number mirrors the leap.
        if (random_16() & 1) wk->mvxy.a[0].sp = -wk->mvxy.a[0].sp;
        sub = 1;
    }
    char_move(wk);
    // From sub-state 5 on the hopper bounces on the spot, so the x speed left from the way home
    // must no longer be added.
    if (sub <= 4) add_x_sub(wk);
    add_y_sub(wk);
    switch (sub) {
        case 1:
            if (!falling(wk)) return;
            sub = 2;
            set_char_move_init2(wk, 0, base(wk, 1), kJumpFallStep, 0);
            return;
        case 2:
            if (!belowBase(wk)) return;
            toBaseY(wk);
            set_char_move_init(wk, 0, base(wk, 3));
            // The counter and the step count given to cal_initial_speed have to agree, or the
            // hopper would be put home before or after it gets there.
            wk->old_rno[kTimer] = kHomeSteps;
            wk->mvxy.d[0].sp = 0;
            wk->mvxy.d[1].sp = wk->old_rno[kRow] ? kGravity : fx(-0.5);
            cal_initial_speed(wk, kHomeSteps, wk->old_rno[kBaseX], wk->old_rno[kBaseY]);
            sub = 3;
            return;
        case 3:
            // Counted here as well, since the 28 steps cover the whole tumble. Only sub-state 4
            // tests for 0, and for exactly 0, so the turn has to come before the last step.
            --wk->old_rno[kTimer];
            if (!falling(wk)) return;
            sub = 4;
            set_char_move_init2(wk, 0, base(wk, 3), kTumbleFallStep, 0);
            return;
        case 4:
            if (--wk->old_rno[kTimer] != 0) return;
            // Puts the hopper exactly on its base, dropping whatever the way back left over.
            toBaseX(wk);
            toBaseY(wk);
            set_char_move_init(wk, 0, base(wk, 3));
            // The counter starts at entry 0 and, unlike in middleJump, is not cleared at the
            // turns, so the three rises weaken: 3.0, 2.0 and 1.5 in row 0.
            wk->old_rno[kBounce] = 0;
            wk->mvxy.a[1].sp = bounce(wk);
            wk->mvxy.d[1].sp = kGravity;
            sub = 5;
            return;
        case 5:
        case 7:
        case 9:
            if (!falling(wk)) return;
            ++sub;
            set_char_move_init2(wk, 0, base(wk, 3), kTumbleFallStep, 0);
            return;
        case 6:
        case 8:
            if (!belowBase(wk)) return;
            toBaseY(wk);
            set_char_move_init(wk, 0, base(wk, 3));
            wk->old_rno[kBounce] = static_cast<s16>((wk->old_rno[kBounce] + 1) & 3);
            wk->mvxy.a[1].sp = bounce(wk);
            wk->mvxy.d[1].sp = kGravity;
            ++sub;
            return;
        default:
            if (belowBase(wk)) land(wk);
            return;
    }
}

void quakeSequence(WORK* wk) {
    switch (wk->routine_no[1]) {
        case 0:
            // The level is read only here, so a quake that dies down does not change a jump under
            // way. Index 2 already starts one, at level 0.
            if (bg_w.quake_y_index < 2) return;
            wk->old_rno[kLevel] = eff11_quake_level(bg_w.quake_y_index);
            wk->routine_no[1] = 1;
            return;
        case 1:
            if (wk->old_rno[kLevel] >= 5)
                largeJump(wk);
            else
                middleJump(wk);
            return;
        default:
            // Both jumps set themselves up in sub-state 0, so it has to be cleared before the next
            // one.
            wk->routine_no[1] = wk->routine_no[2] = 0;
            wk->old_rno[kLevel] = 0;
            return;
    }
}

}  // namespace

const s16* const flash_obj_data61[kFlashKinds] = {kFlash0, kFlash1, kFlash2};
// Animation, x and y.
const s16 eff07_data_tbl[2][3] = {{4, 742, 28}, {5, 806, 28}};
// Colour, x, y, priority, animation base and speed row. Counted from the base, +0 is rest, +1 the
// jump and +3 the tumble.
const s16 eff11_data_tbl[4][6] = {
    {8492, 816, 51, 80, 6, 0}, {8492, 176, 51, 80, 6, 0}, {8492, 720, 55, 80, 12, 1}, {8492, 240, 55, 80, 12, 1}};

// Index 11 gives level 4, still a middle jump; index 12 gives level 5, the first large one.
const QuakeLevels eff11_quake_index_tbl = quake_levels(kLevelFrom);
const s32 eff11_quake_speed_y_tbl[2][8] = {
    {fx(1.5), fx(2.25), fx(3.0), fx(4.0), fx(5.0), fx(7.5), fx(8.0), fx(9.5)},
    {fx(1.0), fx(2.0), fx(2.0), fx(3.0), fx(4.0), fx(5.5), fx(6.0), fx(7.5)}};
const s32 eff11_quake_speed_x_tbl[2][8] = {
    {fx(0.75), fx(0.75), fx(0.625), fx(0.625), fx(0.5), fx(0.375), fx(0.625), fx(0.75)},
    {fx(0.625), fx(0.625), fx(0.75), fx(0.75), fx(1.0), fx(0.625), fx(0.625), fx(0.5)}};
// The column is the bounce counter, not the quake level. Entry 0 is the first rise after the
// tumble home.
const s32 eff11_quake_speed_y_tbl2[2][4] = {{fx(3.0), fx(2.0), fx(1.5), fx(1.0)},
                                            {fx(2.5), fx(1.5), fx(0.75), fx(0.625)}};

s16 eff11_quake_level(s16 index) { return quake_level_at(eff11_quake_index_tbl, index); }

s32 effect_60_init(s16 kind) {
    if (kind < 0 || kind >= kFlashKinds) return -1;
    // Tested before a work is taken, so a refused call uses none; bg_index picks the char_add
    // entry below.
    if (bg_w.bg_index < 0 || bg_w.bg_index >= kPropBackgrounds) return -1;
    WORK* wk = stage_prop_work(60);
    if (!wk) return -1;
    const s16* r = flash_obj_data61[kind];
    wk->type = static_cast<u8>(kind);
    wk->dead_f = r[0];
    place_stage_prop(wk, r[1], r[2], r[3], r[4], r[5], r[6]);
    wk->hit_stop = r[7];
    wk->sync_suzi = r[8];
    wk->old_rno[0] = wk->old_rno[1] = r[9];
    wk->char_table[0] = *char_add[bg_w.bg_index];
    return 0;
}

s32 effect_07_init() {
    for (s16 i = 0; i < 2; ++i) {
        WORK* wk = stage_prop_work(7);
        // Props spawned before the pool ran out stay.
        if (!wk) return -1;
        const s16* r = eff07_data_tbl[i];
        wk->type = static_cast<u8>(i);
        place_stage_prop(wk, 3, 8492, r[1], r[2], 98, r[0]);
        // Background 1's set whatever bg_index is, whereas the flashes take the current
        // background's.
        wk->char_table[0] = *char_add[kBackground1];
    }
    return 0;
}

s32 effect_11_init() {
    for (s16 i = 0; i < 4; ++i) {
        WORK* wk = stage_prop_work(11);
        if (!wk) return -1;
        const s16* r = eff11_data_tbl[i];
        wk->type = static_cast<u8>(i);
        place_stage_prop(wk, 2, r[0], r[1], r[2], r[3], r[4]);
        wk->sync_suzi = 0;
        // These must match the position given to place_stage_prop, since the jumps land and return
        // here.
        wk->old_rno[kBaseY] = r[2];
        wk->old_rno[kRow] = r[5];
        wk->old_rno[kBaseX] = r[1];
        wk->old_rno[kAnimBase] = r[4];
        wk->char_table[0] = *char_add[kBackground1];
    }
    return 0;
}

// It animates under a full-screen scene too; only its drawing stops.
void effect_60_move(WORK* wk) {
    if (!started(wk, wk->char_index)) return;
    if (!frozen()) {
        wk->disp_flag = 1;
        char_move(wk);
    }
    disp_pos_trans_entry_rs(wk);
}

void effect_07_move(WORK* wk) {
    // Comes before the start step, so under a full-screen scene the animation neither starts nor
    // advances.
    if (obr_no_disp_check()) return;
    if (!started(wk, wk->char_index)) return;
    if (!frozen()) char_move(wk);
    disp_pos_trans_entry_r(wk);
}

void effect_11_move(WORK* wk) {
    if (obr_no_disp_check()) return;
    if (!started(wk, wk->old_rno[kAnimBase])) return;
    // A frozen hopper hangs in mid-jump, still drawn, and later goes on from the same sub-state.
    if (!frozen()) quakeSequence(wk);
    disp_pos_trans_entry_r(wk);
}
