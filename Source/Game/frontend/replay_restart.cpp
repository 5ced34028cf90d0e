/*
 * Runs in two phases told by r_no[1]. Below 3 it waits for the wipe to report done, then resets
 * the fight's state in one frame and ends the pause task; from 3 on it only counts down and ends
 * the menu task.
 */
#include "Source/Game/frontend/replay_restart.h"

#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/round_effects.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/pause_menu.h"

namespace {
constexpr s8 kCover = 5;
constexpr s16 kSetUpFrames = 10, kWipeFrames = 2;
constexpr s16 kColourList = 6;
}  // namespace

void Reset_Replay(_TASK* task) {
    if (task->r_no[1] < 3) {
        if (!Wipe_After_Wait(task, task->r_no[1])) return;
        // Covered: the fight is set up again and its words play from the start.
        task->r_no[1] = 3;
        task->timer = kWipeFrames;
        G_No[2] = 2;
        G_No[3] = 0;
        vandel_flag = 0;
        G_Timer = kSetUpFrames;
        Cover_Timer = kCover;
        effect_work_kill_mod_plcol();
        move_effect_work(kColourList);
        Suicide[0] = Suicide[6] = 1;
        judge_flag = 0;
        cpExitTask(kPauseSlot);
        return;
    }
    Switch_Screen(0);
    // The timer is 2 after the set-up frame, so the second call from there ends the task.
    if (--task->timer <= 0) cpExitTask(kMenuSlot);
}
