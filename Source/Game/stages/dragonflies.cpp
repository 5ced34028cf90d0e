/*
 * Spawns two dragonflies and moves each through a repeating cycle of eight steps. routine_no[0] is
 * the life of the work (start, run, back to the pool), routine_no[1] the step and routine_no[2]
 * the sub-state inside it; going to the next step clears the sub-state, which the step functions
 * take as their start. dir_timer serves in turn as stop time, hover time and glide length, so one
 * sub-state has to load it before the next counts it down.
 */
#include "Source/Game/stages/dragonflies.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "Source/Game/stages/stage_props.h"

namespace {

constexpr s16 kEffect = 198;
constexpr s16 kFlight = 4, kHover = 6;
constexpr s16 kBaseLayer = 1;
constexpr s16 kEnterMargin = 32, kLeaveMargin = 24;
// Added to the sub-state when a dart leaves the stage: base + 2 becomes base + 101, past the
// numbered cases of darts, so its default branch waits out the stop time.
constexpr s16 kEnded = 99;
constexpr s32 kOne = 0x10000;

// The glides: timer, speeds (exact 16.16) and the spot each ends on.
struct Glide {
    s16 frames;
    s32 speed_x, speed_y;
    s16 end_x, end_y;
};
// Timer 150 makes 149 moves: 149 * 6990 / 65536 is about 15.9, which takes y from 107 to about 91,
// the end height. Setting the end spot then drops the leftover fraction.
constexpr Glide kGlideLeft{150, -207967, -6990, 512, 91};
constexpr Glide kGlideRight{180, 222458, -10194, 627, 92};
constexpr s16 kGlideLeftY = 107;

// The stage x the view can show at most, on each side.
s16 leftEdge() { return static_cast<s16>(bg_w.bgw[kBaseLayer].l_limit2 - bg_w.pos_offset); }
s16 rightEdge() { return static_cast<s16>(bg_w.bgw[kBaseLayer].r_limit2 + bg_w.pos_offset); }

// Shifts as unsigned because the value may be negative: -1 becomes 0xFFFF0000, which is -1.0 in
// 16.16.
s32 whole(s16 v) { return static_cast<s32>(static_cast<u32>(static_cast<u16>(v)) << 16); }
void putWhole(WORK* wk, s16 x, s16 y) {
    wk->xyz[0].cal = whole(x);
    wk->xyz[1].cal = whole(y);
}

void advance(WORK* wk) { char_move(wk); }
void startAnim(WORK* wk, s16 n) { set_char_move_init(wk, 0, n); }
void move(WORK* wk) {
    add_x_sub(wk);
    add_y_sub(wk);
}
// Counts down; true once it is 0 or less.
bool runsOut(WORK* wk) { return --wk->dir_timer <= 0; }
s32 speedX(const WORK* wk) { return wk->mvxy.a[0].sp; }

// The mask keeps the index within the eight entries, so a stop is 30 to 220 counts long. Each call
// takes one number from the shared stream; adding or dropping a call shifts what later draws get.
void dragonfly_stop_timer(WORK* wk) { wk->dir_timer = effj8_timer_tbl[random_16() & 7]; }

// Step 7 wraps to 0. The animation is left running, so a glide passes into the darts without a
// restart.
void dragonfly_move_next(WORK* wk) {
    wk->routine_no[1] = static_cast<s16>((wk->routine_no[1] + 1) & 7);
    wk->routine_no[2] = wk->routine_no[3] = 0;
}

void nextStep(WORK* wk) {
    dragonfly_move_next(wk);
    startAnim(wk, kFlight);
}

// A dart: dir_type 1 towards +x, 0 towards -x.
void dragonfly_line_set(WORK* wk, s16 dir_type) {
    // One draw picks the whole row, so speed and braking stay matched. Row 0 leftward gives speed
    // -6.0 and braking +0.25: 12 additions bring it to -3.0 and 12 more to a stand. The y pair is
    // not mirrored.
    const s32* row = effj8_sp_tbl[random_16() & 7];
    const s32 sign = dir_type == 1 ? 1 : -1;
    wk->mvxy.a[0].sp = sign * row[0];
    wk->mvxy.d[0].sp = sign * row[1];
    xy_set_low(wk->xyz[0], 0);
    wk->mvxy.a[1].sp = row[2];
    wk->mvxy.d[1].sp = row[3];
}

// The dart steps, leftward (Right false) or rightward; each answers what
// its caller adds to the sub-state.
template <bool Right>
void dartEnter(WORK* wk) {
    wk->rl_flag = Right ? 0 : 1;
    // The entry spot lies 32 outside the near edge. pastEdge tests only the opposite edge, so
    // entering does not end the run at once.
    xy_set_pos(wk->xyz[0], static_cast<s16>(Right ? leftEdge() - kEnterMargin : rightEdge() + kEnterMargin));
    wk->xyz[1].cal = whole(effj8_y_tbl[random_16() & 7]);
}

template <bool Right>
void dartShoot(WORK* wk) {
    advance(wk);
    dragonfly_line_set(wk, Right ? 1 : 0);
}

template <bool Right>
bool pastEdge(const WORK* wk, bool braking) {
    const s32 x = xy_pos(wk->xyz[0]);
    if (!Right) return x <= leftEdge() - kLeaveMargin;
    const s32 r = rightEdge() + kLeaveMargin;
    // At exactly the mark a braking dart has left the stage, a fast one has not yet.
    return braking ? x >= r : x > r;
}

template <bool Right>
s16 dartFast(WORK* wk) {
    advance(wk);
    move(wk);
    if (pastEdge<Right>(wk, false)) {
        dragonfly_stop_timer(wk);
        return kEnded;
    }
    // At 3.0 or slower the answer 1 takes the sub-state from fast to braking. The edge is tested
    // first, so leaving the stage wins.
    const bool slow = Right ? speedX(wk) <= 3 * kOne : speedX(wk) >= -3 * kOne;
    return slow ? 1 : 0;
}

// Glides without animating until it stands still.
template <bool Right>
s16 dartBrake(WORK* wk) {
    move(wk);
    if (pastEdge<Right>(wk, true)) {
        dragonfly_stop_timer(wk);
        startAnim(wk, kHover);
        return kEnded;
    }
    // An inequality, because the speed can step over zero: 3.0 less five times 0.625 is -0.125.
    if (Right ? speedX(wk) <= 0 : speedX(wk) >= 0) {
        dragonfly_stop_timer(wk);
        startAnim(wk, kHover);
        return 1;
    }
    return 0;
}

s16 dartHover(WORK* wk) {
    advance(wk);
    if (!runsOut(wk)) return 0;
    startAnim(wk, kFlight);
    return 1;
}

// A run of darts on sub-states base + 1 (shoot), + 2 (fast), + 3
// (braking), + 4 (hover, then the next shot) and beyond (after an end,
// the stop time, then the next step).
template <bool Right>
void darts(WORK* wk, s16 base, bool on_after_shot) {
    s16& sub = wk->routine_no[2];
    switch (sub - base) {
        case 1:
            // Set before the shot, so that on falling through dartFast's answer is added to base +
            // 2. With on_after_shot the shot and the first flight share a frame; otherwise the
            // flight begins in the next one.
            sub = static_cast<s16>(base + 2);
            dartShoot<Right>(wk);
            if (!on_after_shot) return;
            [[fallthrough]];
        case 2: sub = static_cast<s16>(sub + dartFast<Right>(wk)); return;
        case 3: sub = static_cast<s16>(sub + dartBrake<Right>(wk)); return;
        case 4:
            // A hover frame advances the animation here and again in dartHover.
            advance(wk);
            // Back to a shot, not on to the next step: a run ends only by leaving the stage.
            if (dartHover(wk) == 1) sub = static_cast<s16>(base + 1);
            return;
        default:
            if (runsOut(wk)) nextStep(wk);
            return;
    }
}

// Enters at the far edge and darts across (steps 2, 3, 6 and 7).
template <bool Right>
void sequence(WORK* wk) {
    if (wk->routine_no[2] == 0) {
        // Sub-state 1 is handled in this same frame, so the entry and the first shot happen
        // together.
        wk->routine_no[2] = 1;
        dartEnter<Right>(wk);
    }
    darts<Right>(wk, 0, false);
}

void dragonfly_l_move(WORK* wk) { sequence<false>(wk); }
void dragonfly_r_move(WORK* wk) { sequence<true>(wk); }

void dragonfly_move_0001(WORK* wk) {
    s16& sub = wk->routine_no[2];
    if (sub == 0) {
        advance(wk);
        sub = 1;
        wk->rl_flag = 1;
        dragonfly_stop_timer(wk);
    } else if (sub == 1) {
        advance(wk);
        if (runsOut(wk)) sub = 2;
    } else {
        // Base 1, because sub-states 0 and 1 are the wait here: 2 is the shot and 5 the hover. The
        // darts start from the glide's end spot instead of entering at an edge.
        darts<false>(wk, 1, true);
    }
}

void dragonfly_move_0005(WORK* wk) {
    s16& sub = wk->routine_no[2];
    // Runs in every sub-state, so in this step the braking dart animates too.
    advance(wk);
    if (sub == 0) {
        sub = 1;
        wk->rl_flag = 0;
        dragonfly_stop_timer(wk);
    } else if (sub == 1) {
        if (runsOut(wk)) sub = 2;
    } else {
        darts<true>(wk, 1, false);
    }
}

// A glide: wait a stop time, then `g.frames` counted frames at its speed
// (one move fewer), then put on its end spot.
void glide(WORK* wk, const Glide& g, bool left) {
    s16& sub = wk->routine_no[2];
    advance(wk);
    switch (sub) {
        case 0:
            sub = 1;
            wk->rl_flag = left ? 1 : 0;
            // Only the left glide is placed here. The right one starts from where the dragonfly
            // already is: its spawn spot, or where step 3 left it.
            if (left) putWhole(wk, static_cast<s16>(rightEdge() + kEnterMargin), kGlideLeftY);
            dragonfly_stop_timer(wk);
            return;
        case 1:
            if (!runsOut(wk)) return;
            sub = 2;
            wk->dir_timer = g.frames;
            wk->mvxy.a[0].sp = g.speed_x;
            wk->mvxy.a[1].sp = g.speed_y;
            // Clears the braking a dart left behind, so the glide keeps a steady speed.
            wk->mvxy.d[0].sp = wk->mvxy.d[1].sp = 0;
            return;
        default:
            if (runsOut(wk)) {
                dragonfly_move_next(wk);
                putWhole(wk, g.end_x, g.end_y);
            } else {
                move(wk);
            }
            return;
    }
}

void dragonfly_move_0000(WORK* wk) { glide(wk, kGlideLeft, true); }
void dragonfly_move_0004(WORK* wk) { glide(wk, kGlideRight, false); }

// The order carries positions over: steps 1 and 5 dart from where the glide before them ended, and
// step 4 glides from the left side, where the darts of step 3 ended. The other steps set their own
// start.
void (*const dragonfly_jp_tbl[8])(WORK*) = {
    dragonfly_move_0000, dragonfly_move_0001, dragonfly_r_move, dragonfly_l_move,
    dragonfly_move_0004, dragonfly_move_0005, dragonfly_l_move, dragonfly_r_move,
};

void dragonfly_move(WORK* wk) { dragonfly_jp_tbl[wk->routine_no[1] & 7](wk); }

}  // namespace

const s16 effj8_timer_tbl[8] = {60, 120, 180, 90, 150, 30, 220, 160};
const s16 effj8_y_tbl[8] = {128, 80, 96, 160, 176, 112, 144, 168};
// Row 4 reaches 3.0, where braking begins, after eight frames (8.0 less 8 * 0.625); row 2 loses
// only 0.0625 a frame and needs 48 from 6.0.
const s32 effj8_sp_tbl[8][4] = {
    {0x60000, -0x4000, 0x4000, 0},  {0x60000, -0x4800, -0x4000, 0}, {0x60000, -0x1000, 0x4000, 0},
    {0x60000, -0x2000, -0x4000, 0}, {0x80000, -0xA000, 0x4000, 0},  {0x80000, -0x2000, -0x4000, 0},
    {0x80000, -0x6000, 0x4000, 0},  {0x80000, -0x4000, -0x4000, 0},
};

s32 effect_J8_init() {
    // Guards the char_add index below.
    if (bg_w.bg_index < 0 || bg_w.bg_index >= kPropBackgrounds) return 0;
    // Dragonfly 0 starts gliding right, dragonfly 1 gliding left.
    constexpr struct {
        s16 step, x, y;
    } kStarts[2] = {{4, 16, 120}, {0, -1, 104}};
    for (s16 i = 0; i < 2; ++i) {
        WORK* wk = stage_prop_work(kEffect);
        if (!wk) return -1;
        wk->type = static_cast<u8>(i);
        wk->dead_f = 1;
        wk->my_family = 2;
        wk->my_col_code = 8492;
        wk->position_z = wk->my_priority = 83;
        wk->char_index = kFlight;
        wk->sync_suzi = 0;
        wk->char_table[0] = *char_add[bg_w.bg_index];
        wk->routine_no[1] = kStarts[i].step;
        // Dragonfly 1's spot is replaced in its first moving frame, when glide puts it outside the
        // right edge.
        putWhole(wk, kStarts[i].x, kStarts[i].y);
        suzi_offset_set(wk);
    }
    return 0;
}

void effect_J8_move(WORK* wk) {
    if (obr_no_disp_check()) return;
    switch (wk->routine_no[0]) {
        case 0:
            wk->routine_no[0] = 1;
            wk->disp_flag = 1;
            startAnim(wk, kFlight);
            return;
        case 1:
            // A work told to end is hidden at once and goes back to the pool on a later call,
            // through the default branch.
            if (compel_dead_check(wk)) {
                wk->routine_no[0] = 2;
                wk->disp_flag = 0;
                return;
            }
            // Drawing goes on while the logic is held, so the dragonfly stands still instead of
            // vanishing.
            if (effect_logic_runs()) dragonfly_move(wk);
            disp_pos_trans_entry(wk);
            return;
        default: push_effect_work(wk); return;
    }
}
