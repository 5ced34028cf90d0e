/*
 * Runs the training round while it is played: it waits for the fight to open, watches the pads for
 * a pause, and drives the pause menu until play resumes or the training is left. Wait_Pause_in_Tr
 * dispatches on r_no[1]; inside a pause, r_no[2] is the menu's step, while r_no[3] and free[0]
 * time the flashing text. Leaving goes through Next_Be_Tr_Menu, which clears the steps and hands
 * the task to the reset mode, where Reset_Training restarts the round behind a wipe before the
 * training menu opens.
 */
#include "Source/Game/frontend/training_pause.h"

#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/fight_music.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/pause_menu.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/screen_effects/eff10.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound_stop.h"

namespace {

constexpr u16 kDecide = 0x100, kCancel = 0x200;
constexpr u8 kNormalTraining = 3, kParryTraining = 4;
// Values of r_no[1] in Wait_Pause_in_Tr. Reset_Training uses the same field for its own steps, so
// r_no[1] must be cleared whenever r_no[0] changes.
enum WaitStep : u8 { kWaitFight, kWatch, kPaused, kPadOut };
constexpr s16 kShown = 60, kHidden = 30;
constexpr u8 kColourList = 6;

void setSuicide(u8 v) {
    for (u8& s : Menu_Suicide) s = v;
}

void resume(_TASK* task) {
    // Going back to kWaitFight instead of kWatch makes the next call work out Disp_Attack_Data
    // again with the Present_Mode test; if the fight is open, that same call also watches for a
    // pause.
    task->r_no[1] = kWaitFight;
    SE_selected();
    Game_pause = Pause = Pause_Down = 0;
    Disp_Attack_Data = static_cast<u8>(Training[0].option(5));
    setSuicide(1);
    pulpul_request_again();
    SsBgmHalfVolume(0);
}

// Looks for a pause of side 0, then side 1 when side 0 gave nothing.
void watch(_TASK* task) {
    if (!Allow_a_battle_f || Extra_Break != 0) return;
    for (s16 side = 0; side < 2; ++side) {
        if (!Check_Pause_Term_Tr(side)) continue;
        const s32 r = Pause_Check_Tr(side);
        if (r == 0) continue;
        Setup_Tr_Pause(task);
        // Setup_Tr_Pause has just written kPaused, so the missing-pad step has to be set after it.
        if (r == 2) task->r_no[1] = kPadOut;
        return;
    }
}

void paused(_TASK* task) {
    // The pad of the side that paused is tested before any menu input. Losing it throws the menu's
    // progress away: the pause is set up afresh here, and again when the pad is back.
    if (Interface_Type[Pause_ID & 1] == 0) {
        Setup_Tr_Pause(task);
        task->r_no[1] = kPadOut;
        return;
    }
    if (Pause_Down) Flash_1P_or_2P(task);
    const s32 r = Pause_in_Normal_Tr(task);
    if (r == 1) resume(task);
    if (r == 2) Next_Be_Tr_Menu(task);
}

void buildPauseMenu(_TASK* task) {
    task->r_no[2] = 2;
    Menu_Common_Init();
    Menu_Cursor_Y[0] = static_cast<s8>(Cursor_Y_Pos[0][0]);
    // The flags are cleared before the three rows are created, because Setup_Tr_Pause left groups
    // 0 and 1 marked to die.
    setSuicide(0);
    effect_10_init(0, 6, 0, 0, 0, 20, 12);
    effect_10_init(0, 6, 1, 1, 0, 18, 14);
    effect_10_init(0, 6, 2, 2, 0, 22, 16);
}

s32 pauseMenuInput(_TASK* task) {
    MC_Move_Sub(Check_Menu_Lever(Pause_ID, 0), 0, 2, 0xFF);
    const s8 row = Menu_Cursor_Y[0];
    // Cancel and row 0 both close this menu and go back to step 0, still inside the pause. Row 1
    // returns 2, which leaves for the training menu, and row 2 opens the quit question as step 3.
    if (IO_Result == kCancel || (IO_Result == kDecide && row == 0)) {
        task->r_no[2] = 0;
        Menu_Suicide[0] = 1;
        SE_selected();
    } else if (IO_Result == kDecide && row == 1) {
        Cursor_Y_Pos[0][0] = 0;
        return 2;
    } else if (IO_Result == kDecide && row == 2) {
        task->r_no[2] = 3;
        SE_selected();
        // Group 0 takes the pause rows away; the quit labels made below belong to group 1, so they
        // outlive it.
        Menu_Suicide[0] = 1;
        Menu_Cursor_Y[0] = 1;
        Quit_Training_Labels();
    }
    return 0;
}

}  // namespace

void Quit_Training_Labels() {
    effect_10_init(0, 0, 3, 6, 1, 17, 12);
    effect_10_init(0, 1, 0, 0, 1, 20, 15);
    effect_10_init(0, 1, 1, 1, 1, 26, 15);
}

void Control_Player_Tr() {
    // The whole pad word is replaced, not merged, so real input is lost while control_pl_rno is 0
    // to 2. Other values leave the pad alone. A paused frame calls this twice, which gives the
    // same word.
    u16& word = (control_player & 1) == 0 ? p1sw_0 : p2sw_0;
    switch (control_pl_rno) {
        case 0: word = 0; break;
        case 1: word = 0x2; break;
        case 2: word = 0x1; break;
        default: break;
    }
}

s32 Check_Pause_Term_Tr(s16 side) {
    side &= 1;
    if (side == (Champion & 1)) return 1;
    if (Mode_Type == kParryTraining) return 0;
    // The dummy's pad pauses only while a second player plays it, and not
    // in a replay of the recording.
    return Training[0].option(7) != 2 && Training[0].option(0) == 4 ? 1 : 0;
}

s32 Pause_Check_Tr(s16 side) {
    side &= 1;
    if (plw[side].wu.operator_ == 0) return 0;
    // Bits down now but not in the previous word, so a held start button pauses once. This is
    // tested before the missing pad, so a fresh press returns 1 even when both hold.
    if (PLsw[side][0] & ~PLsw[side][1] & kStartButton) {
        Pause_ID = static_cast<u8>(side);
        return 1;
    }
    if (Interface_Type[side] == 0) {
        Pause_ID = static_cast<u8>(side);
        return 2;
    }
    return 0;
}

void Setup_Tr_Pause(_TASK* task) {
    task->r_no[1] = kPaused;
    task->r_no[2] = task->r_no[3] = 0;
    task->free[0] = kShown;
    Cursor_Y_Pos[0][0] = 0;
    Disp_Attack_Data = 0;
    Game_pause = kGamePaused;
    Pause_Down = 1;
    Menu_Suicide[0] = Menu_Suicide[1] = 1;
    Menu_Suicide[2] = 0;
    Spawn_Pause_Panel();
    SsBgmHalfVolume(1);
    spu_all_off();
}

void Flash_1P_or_2P(_TASK* task) {
    if (task->r_no[3] == 0) {
        // The text is drawn while the lowered count is above 0: from 60 that is 59 calls. The call
        // that reaches 0 draws nothing and starts the 30 hidden ones, which makes 31 without text.
        if (--task->free[0] > 0) {
            SSPutStr2(20, 9, 9, (Pause_ID & 1) == 0 ? "1P PAUSE" : "2P PAUSE");
            return;
        }
        task->r_no[3] = 1;
        task->free[0] = kHidden;
        return;
    }
    if (--task->free[0] > 0) return;
    task->r_no[3] = 0;
    task->free[0] = kShown;
}

s32 Pause_in_Normal_Tr(_TASK* task) {
    Control_Player_Tr();
    switch (task->r_no[2]) {
        case 0: return Pause_1st_Sub(task);
        case 1: buildPauseMenu(task); return 0;
        // Input is read only while Pause_Down is set; otherwise the step idles and the menu stays
        // as it is.
        case 2: return Pause_Down ? pauseMenuInput(task) : 0;
        case 3:
            if (Pause_Down) Yes_No_Cursor_Move_Sub(task);
            return 0;
        default: return 0;
    }
}

void Next_Be_Tr_Menu(_TASK* task) {
    task->r_no[0] = kMenuTrainingReset;
    task->r_no[1] = task->r_no[2] = task->r_no[3] = 0;
    Allow_a_battle_f = 0;
    setSuicide(1);
    SsBgmHalfVolume(0);
}

void Wait_Pause_in_Tr(_TASK* task) {
    Training_Data_Disp();
    Control_Player_Tr();
    // Tested ahead of the step, so the end of training also takes effect during a pause or while a
    // pad is missing.
    if (End_Training) {
        Next_Be_Tr_Menu(task);
        return;
    }
    switch (task->r_no[1]) {
        case kWaitFight:
            if (!Allow_a_battle_f) {
                Disp_Attack_Data = 0;
                return;
            }
            task->r_no[1] = kWatch;
            Disp_Attack_Data = Present_Mode == 4 ? static_cast<u8>(Training[0].option(5)) : 0;
            watch(task);
            return;
        case kWatch: watch(task); return;
        case kPaused: paused(task); return;
        case kPadOut:
            if (Interface_Type[Pause_ID & 1] == 0) {
                dispControllerWasRemovedMessage(132, 82, 16);
                return;
            }
            Setup_Tr_Pause(task);
            return;
        default: return;
    }
}

void Reset_Training(_TASK* task) {
    // Values below 3 belong to the wipe. Writing 3 once the screen is covered makes the restart
    // below run a single time.
    if (task->r_no[1] < 3) {
        if (!Wipe_After_Wait(task, task->r_no[1])) return;
        // Covered: the round starts again from the training's restart.
        task->r_no[1] = 3;
        task->timer = 2;
        effect_work_kill(kColourList, -1);
        move_effect_work(kColourList);
        C_No[0] = 1;
        C_No[1] = C_No[2] = C_No[3] = 0;
        G_No[2] = 5;
        G_No[3] = 0;
        vandel_flag = 0;
        BGM_No[0] = 1;
        BGM_Timer[0] = 1;
        G_Timer = 10;
        Cover_Timer = 5;
        Suicide[0] = Suicide[6] = 1;
        judge_flag = 0;
        Lever_LR[0] = Lever_LR[1] = 0;
        return;
    }
    Switch_Screen(0);
    // With the timer at 2, the first call after the restart lowers it to 1 and returns; the second
    // reaches 0 and opens the training menu.
    if (--task->timer > 0) return;
    task->r_no[0] = kMenuTraining;
    task->r_no[1] = task->r_no[2] = task->r_no[3] = 0;
}
