/*
 * Runs the select screen's countdown as one work that waits, counts, sits at zero and is then
 * over. A unit goes off Select_Timer whenever Unit_Of_Timer runs out, and at zero a short delay
 * passes before Time_Over is raised. Select_Timer may be refilled from outside, and the last two
 * states then return to counting with a full unit.
 */
#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/front_log.h"

namespace {
constexpr s16 kCountdownKind = 105;
constexpr s16 kUnitFrames = 50;
// Frames at 0 before the time is over.
constexpr s16 kOverDelay = 30;
constexpr s8 kTimeStopped = 2;
enum : s16 { kWaiting, kCounting, kAtZero, kOver };
}  // namespace

s32 effect_A5_init() { return select_spawned(take_effect_work(kCountdownKind)); }

void effect_A5_move(WORK* wk) {
    if (Present_Mode == 4 || Present_Mode == 5 || Debug_w[24] || Break_Into) return;
    s16& state = wk->routine_no[0];
    const s16 running = state;
    // Stopped: back to waiting, though this frame's step still runs, and a
    // raise of the state below counts from there.
    if (running >= kCounting && running <= kOver && Time_Stop == kTimeStopped) state = kWaiting;
    switch (running) {
        case kWaiting:
            if (Time_Stop == 0) state = kCounting;
            break;
        case kCounting:
            if (--Unit_Of_Timer != 0) break;
            Unit_Of_Timer = kUnitFrames;
            bcdext = 0;
            // The timer is BCD, so 0x20 is followed by 0x19. bcdext is cleared first so that no
            // borrow left from earlier enters the subtraction.
            Select_Timer = sbcd(1, Select_Timer);
            if (Select_Timer != 0) break;
            ++state;
            wk->dir_timer = kOverDelay;
            break;
        case kAtZero:
            if (Select_Timer != 0) {
                state = kCounting;
                Unit_Of_Timer = kUnitFrames;
                break;
            }
            if (--wk->dir_timer != 0) break;
            Time_Over = 1;
            ++state;
            Front_Log("time-over");
            break;
        case kOver:
            // Raised again on each step, so clearing it elsewhere does not last while the timer
            // stays at 0.
            Time_Over = 1;
            if (Select_Timer == 0) break;
            state = kCounting;
            Unit_Of_Timer = kUnitFrames;
            break;
        default:
            push_effect_work(wk);
            break;
    }
}
