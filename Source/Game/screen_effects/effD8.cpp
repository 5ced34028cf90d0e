/*
 * Turns a side's pick on the select screen into a confirmed one. The work waits for the faces,
 * lets a short delay pass, watches Sel_PL_Complete for its side, and after the confirmation frames
 * writes kConfirmed back there and restarts the timer's unit.
 */
#include "Source/Game/screen_effects/select_widgets.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"

namespace {
constexpr s16 kCursorKind = 138;
// Frames from the last face's entrance to the cursor, and of the
// confirmation.
constexpr s16 kShowDelay = 10, kConfirm = 20;
// Bit 15 alone: still non-zero, so a plain test for a pick holds after the confirmation too.
constexpr s16 kConfirmed = -32768;
constexpr u8 kRestartTime = 0x20;
constexpr s16 kUnitFrames = 50;

enum : s16 { kWaitFaces, kShowing, kFollowing, kConfirming, kConfirmedStep };
}  // namespace

s32 effect_D8_init(s16 pl_id, s16 type) {
    WORK* wk = take_select_widget(kCursorKind, 0, pl_id);
    if (wk != nullptr) wk->direction = type;
    return select_spawned(wk);
}

void effect_D8_move(WORK* wk) {
    const s16 side = eff(wk).master_id & 1;
    s16& state = wk->routine_no[0];
    switch (state) {
        case kWaitFaces:
            // In training the dummy's cursor waits until the human has chosen.
            if (Training_Mode() && side == New_Challenger && S_No[3] < 2) break;
            // Counts the faces still to come in; the cursor goes on at 0 or below.
            if (Complete_Face > 0) break;
            state = kShowing;
            wk->dir_timer = kShowDelay;
            break;
        case kShowing:
            if (--wk->dir_timer == 0) state = kFollowing;
            break;
        case kFollowing:
            if (Sel_PL_Complete[side] == 0) break;
            state = kConfirming;
            wk->dir_timer = kConfirm;
            break;
        case kConfirming:
            if (--wk->dir_timer != 0) break;
            state = kConfirmedStep;
            Sel_PL_Complete[side] = kConfirmed;
            // BCD 20. The timer is refilled only when this side's Select_Start has run down to 0,
            // while the unit restarts in either case.
            if (Select_Start[side] == 0) Select_Timer = kRestartTime;
            Unit_Of_Timer = kUnitFrames;
            break;
        case kConfirmedStep:
            // One idle step; the next one reaches the default case and frees the work.
            ++state;
            break;
        default:
            push_effect_work(wk);
            break;
    }
}
