#include "Source/Game/stages/swallow.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "Source/Game/stages/stage_props.h"

namespace {

constexpr s16 kEffect85 = 85;
constexpr s16 kBackground15 = 15;
constexpr s16 kNestX = 491, kNestY = 44, kPerchX = 400, kPerchY = 81;
constexpr s16 kNestA = 28, kNestB = 44, kFlightDown = 31, kFlightBack = 34, kLand = 35;
constexpr s16 kStartledLeft = 45, kStartledRight = 46;
constexpr s16 kDownFrames = 34, kBackFrames = 110;
constexpr s16 kStartleShake = 4;
constexpr s16 kReturnCameraX = 721;
constexpr s16 kBaseLayer = 1;
constexpr u8 kEndFrame = 0xFF;

constexpr s32 fx(double v) { return static_cast<s32>(v * 65536.0); }

enum SubState : s16 { kStart, kRunning, kHidden };

s16& step(WORK* wk) { return wk->routine_no[1]; }
s16& sub(WORK* wk) { return wk->routine_no[2]; }

void nextStep(WORK* wk) {
    ++step(wk);
    sub(wk) = kStart;
}
// Whole pixels: the fractions a flight left behind are dropped.
s32 whole(s16 v) { return static_cast<s32>(static_cast<u32>(static_cast<u16>(v)) << 16); }
void placeAt(WORK* wk, s16 x, s16 y) {
    wk->xyz[0].cal = whole(x);
    wk->xyz[1].cal = whole(y);
}
bool atEnd(const WORK* wk) { return wk->cg_type == kEndFrame; }
// A step of the table's animation: true once it has started it, on the
// frames after.
bool begun(WORK* wk) {
    if (sub(wk) != kStart) return true;
    sub(wk) = kRunning;
    set_char_move_init(wk, 0, eff85_char_index_tbl[step(wk)]);
    return false;
}

void move(WORK* wk) {
    add_x_sub(wk);
    add_y_sub(wk);
}

// A flight's frame: a move while it lasts, else the next step, put on
// the flight's end.
void flightFrame(WORK* wk, bool flying, s16 x, s16 y) {
    if (flying) {
        move(wk);
        return;
    }
    nextStep(wk);
    placeAt(wk, x, y);
}

// The nest and the perch: a sitting animation, cut short by a startle.
void sit(WORK* wk) {
    if (!swallow_sprize_check(wk)) return;
    char_move(wk);
    if (atEnd(wk)) nextStep(wk);
}

void eff85_1000(WORK* wk) {
    if (sub(wk) == kStart) {
        sub(wk) = kRunning;
        wk->disp_flag = 1;
        set_char_move_init(wk, 0, wk->old_rno[0] == 1 ? kNestB : kNestA);
        wk->old_rno[0] = static_cast<s16>((wk->old_rno[0] + 1) & 1);
        placeAt(wk, kNestX, kNestY);
        return;
    }
    sit(wk);
}

// Steps 1, 3 and 5: one animation played to its end.
void eff85_common(WORK* wk) {
    if (!begun(wk)) return;
    char_move(wk);
    if (atEnd(wk)) nextStep(wk);
}

// Down to the perch on a curve: 33 moves, placed on it in the 34th frame.
void eff85_3000(WORK* wk) {
    if (sub(wk) == kStart) {
        sub(wk) = kRunning;
        set_char_move_init(wk, 0, kFlightDown);
        wk->dir_timer = kDownFrames;
        wk->mvxy.d[0].sp = 0;
        wk->mvxy.d[1].sp = fx(-0.125);
        cal_initial_speed(wk, kDownFrames, kPerchX, kPerchY);
        return;
    }
    char_move(wk);
    flightFrame(wk, --wk->dir_timer > 0, kPerchX, kPerchY);
}

void eff85_5000(WORK* wk) {
    if (begun(wk)) sit(wk);
}

// Back to the nest: 110 moves, placed on it in the 111th frame.
void eff85_7000(WORK* wk) {
    if (sub(wk) == kStart) {
        sub(wk) = kRunning;
        set_char_move_init(wk, 0, kFlightBack);
        wk->dir_timer = kBackFrames;
        cal_all_speed_data(wk, kBackFrames, kNestX, kNestY, 2, 0);
        return;
    }
    char_move(wk);
    flightFrame(wk, --wk->dir_timer >= 0, kNestX, kNestY);
}

void eff85_8000(WORK* wk) {
    if (sub(wk) == kStart) {
        sub(wk) = kRunning;
        set_char_move_init(wk, 0, kLand);
        return;
    }
    char_move(wk);
    if (!atEnd(wk)) return;
    step(wk) = kSwallowNest;
    sub(wk) = kStart;
}

// Off the stage the way its frame faces, hidden once past the farthest x
// the view can reach, back at the nest when the camera is far enough right.
void eff85_9000(WORK* wk) {
    const BG_LAYER& base = bg_w.bgw[kBaseLayer];
    switch (sub(wk)) {
        case kStart: {
            sub(wk) = kRunning;
            wk->mvxy.a[1].sp = fx(0.75);
            wk->mvxy.d[0].sp = wk->mvxy.d[1].sp = 0;
            const bool left = wk->cg_flip == 0;
            wk->mvxy.a[0].sp = left ? fx(-5.0) : fx(5.0);
            set_char_move_init(wk, 0, left ? kStartledLeft : kStartledRight);
            return;
        }
        case kRunning: {
            char_move(wk);
            move(wk);
            const s16 x = xy_pos(wk->xyz[0]);
            const s16 leftmost = static_cast<s16>(base.l_limit2 - bg_w.pos_offset);
            const s16 rightmost = static_cast<s16>(base.r_limit2 + bg_w.pos_offset);
            if (x < leftmost || x > rightmost) {
                sub(wk) = kHidden;
                wk->disp_flag = 0;
            }
            return;
        }
        default:
            if (base.wxy[0].disp.pos >= kReturnCameraX) {
                step(wk) = kSwallowNest;
                sub(wk) = kStart;
            }
            return;
    }
}

using StepFn = void (*)(WORK*);
constexpr StepFn eff85_move_tbl[kSwallowSteps] = {eff85_1000, eff85_common, eff85_3000, eff85_common, eff85_5000,
                                                  eff85_common, eff85_7000, eff85_8000, eff85_9000};

}  // namespace

const s16 eff85_char_index_tbl[kSwallowSteps] = {0, 30, 0, 32, 29, 33, 0, 0, 0};

s32 effect_85_init() {
    WORK* wk = stage_prop_work(kEffect85);
    if (!wk) return -1;
    wk->my_family = 2;
    wk->my_col_code = 8492;
    placeAt(wk, kNestX, kNestY);
    wk->position_z = wk->my_priority = 10;
    wk->sync_suzi = 0;
    wk->char_table[0] = *char_add[kBackground15];
    return 0;
}

s32 swallow_sprize_check(WORK* wk) {
    if (bg_w.quake_y_index < kStartleShake) return 1;
    step(wk) = kSwallowStartled;
    sub(wk) = kStart;
    return 0;
}

// It keeps its program under a full-screen scene; only the drawing stops.
void effect_85_move(WORK* wk) {
    if (wk->routine_no[0] == 0) {
        wk->routine_no[0] = 1;
        step(wk) = kSwallowNest;
        sub(wk) = kStart;
        wk->rl_flag = 0;
        wk->old_rno[0] = 0;
    } else if (effect_logic_runs()) {
        const s16 s = step(wk);
        if (s >= 0 && s < kSwallowSteps) eff85_move_tbl[s](wk);
    }
    disp_pos_trans_entry(wk);
}
