/*
 * Runs the versus result page and the replay save page reached from it. VS_Result steps through
 * r_no[2]: set-up, build, fade-in, then input, where each side moves its own cursor and a choice
 * selects the closing step. Menu_Cursor_Y holds each side's row, Menu_Cursor_X is 1 once that side
 * has chosen to continue, and IO_Result carries the input from the cursor code to the code that
 * acts on it. Save_Replay returns by pointing the task at the build step, so the page is made
 * again without the full set-up.
 */
#include "Source/Game/frontend/vs_result.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/frontend/card_pages.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_select.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/eff66.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "Source/Game/screen_effects/vs_result_marks.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_stop.h"
#include "Source/PS2/mc/save_screen.h"
#include "Source/PS2/mc/vm_work.h"

namespace {

constexpr u8 kReplaySavePage = 17;
constexpr u8 kFrameSlot = 78, kHeadingSlot = 91, kWindowSlots[2] = {138, 139}, kReplayTitleSlot = 110;
constexpr u16 kDecide = 0x100, kCancel = 0x200;
enum Row : s8 { kContinue, kReplaySave, kExit };
// Values of r_no[2] in VS_Result. kLeaveAtOnce has no case of its own: it reaches the default
// branch, which leaves without the wait of kLeave.
enum Step : u8 { kSetUp, kBuild, kHold, kFadeIn, kInput, kToReplaySave, kContinueBoth, kLeave, kLeaveAtOnce = 99 };
constexpr u8 kChoiceWait = 15;
constexpr u16 kMenuTune = 0x41;

void window66(u8 slot, s16 kind, s16 picture, s16 picture2, s16 option) {
    effect_66_init(slot, kind, 0, 0, picture, picture2, option);
    Order_Command(slot, kOrderSuddenly, Order_Dir[slot], 1);
}

void build(_TASK* task) {
    FadeOut(1, 255, 8);
    task->r_no[2] = kHold;
    task->timer = 5;
    Menu_Common_Init();
    for (s16 s = 0; s < 2; ++s) {
        // The rows come from the stored positions, while clearing Menu_Cursor_X withdraws any
        // continue, so both sides have to choose again after a replay save.
        Menu_Cursor_Y[s] = Cursor_Y_Pos[s][0];
        Menu_Cursor_X[s] = 0;
    }
    Menu_Suicide[0] = 0;
    Menu_Suicide[1] = 1;
    Order_Command(kFrameSlot, 2, 0, 1);
    window66(kHeadingSlot, 12, 71, 9, 0);
    window66(kWindowSlots[0], 24, -1, -1, 0x8007);
    window66(kWindowSlots[1], 25, -1, -1, 0x8007);
    s16 percent[2];
    VS_Win_Percent(VS_Win_Record, percent);
    // Entries 0 and 1 are the win counts of the two sides, 2 and 3 their percentages; the index is
    // also passed on to the effect.
    const u16 numbers[4] = {VS_Win_Record[0], VS_Win_Record[1], static_cast<u16>(percent[0]), static_cast<u16>(percent[1])};
    for (s16 k = 0; k < 4; ++k) effect_A0_init(0, numbers[k], k, 3, 0, 0, 0);
    for (s16 s = 0; s < 2; ++s)
        for (s16 r = 0; r < 3; ++r) effect_91_init(s, r, 0, 71, static_cast<s16>(22 + r), 0);
    Setup_Win_Lose_OBJ();
    Menu_Cursor_Move = 0;
}

// Counts the choice's wait of 15 frames; true in the frames after it.
bool waited(_TASK* task) {
    if (task->r_no[3] != 0) return true;
    // With the timer at 15, the 15th call sets the flag but still returns false, so the caller
    // first acts on the 16th. From then on r_no[3] keeps it true, as Exit_Sub may need several
    // calls.
    if (--task->timer == 0) task->r_no[3] = 1;
    return false;
}

void leave(_TASK* task) {
    // Exit_Sub is called again on each frame until it reports the exit finished; the clearing and
    // the menu tune wait for that.
    if (!Exit_Sub(task, 0, 0)) return;
    System_all_clear_Level_B();
    BGM_Request_Code_Check(kMenuTune);
}

void chooseStep(_TASK* task, u8 step) {
    task->r_no[2] = step;
    task->r_no[3] = 0;
    task->timer = kChoiceWait;
}

}  // namespace

void VS_Win_Percent(const u16 wins[2], s16 percent[2]) {
    const s32 w0 = wins[0], w1 = wins[1];
    // A total of 0 becomes 1 to avoid dividing by zero. Equal counts treat side 0 as the leader,
    // so 0 and 0 give 100 and 0.
    const s32 t = w0 + w1 == 0 ? 1 : w0 + w1;
    const bool lead0 = w0 >= w1;
    const s32 small = lead0 ? w1 : w0;
    // Wins of 1 and 2 give 1 * 100 / 3 = 33 for side 0 and 67 for side 1. Wins of 1 and 200
    // truncate to 0, are raised to 1, and leave 99.
    s32 share = small * 100 / t;
    if (share == 0 && small > 0) share = 1;
    percent[lead0 ? 1 : 0] = static_cast<s16>(share);
    percent[lead0 ? 0 : 1] = static_cast<s16>(100 - share);
}

void VS_Result(_TASK* task) {
    Clear_Flash_Sub();
    switch (task->r_no[2]) {
        case kSetUp:
            System_all_clear_Level_B();
            Menu_Init(task);
            // Written after Menu_Init so that these page and step values are the ones that stand.
            task->r_no[1] = kMenuVersusResult;
            task->r_no[2] = kBuild;
            task->r_no[3] = 0;
            for (s16 s = 0; s < 2; ++s) {
                Sel_PL_Complete[s] = 0;
                Sel_Arts_Complete[s] = 0;
            }
            Clear_Flash_Init(4);
            break;
        case kBuild: build(task); break;
        case kHold: Menu_Sub_case1(task); break;
        case kFadeIn:
            if (!FadeIn(1, 25, 8)) break;
            task->r_no[2] = kInput;
            Suicide[3] = 0;
            break;
        case kInput:
            // Side 0 is handled first, and side 1 is skipped once side 0 has ended the menu, so
            // two choices in one frame cannot overwrite each other.
            if (VS_Result_Select_Sub(task, 0) == 0) VS_Result_Select_Sub(task, 1);
            break;
        case kToReplaySave:
            if (waited(task)) Exit_Sub(task, 0, kReplaySavePage);
            break;
        case kContinueBoth:
            task->r_no[3] = 1;
            // Unlike waited(), this acts on the very call that brings the timer to 0, the 15th.
            if (--task->timer != 0) break;
            Setup_VS_Mode(task);
            G_No[1] = 12;
            G_No[2] = 1;
            Mode_Type = 1;
            break;
        case kLeave:
            if (waited(task)) leave(task);
            break;
        default: leave(task); break;
    }
}

s32 VS_Result_Select_Sub(_TASK* task, s16 side) {
    const u16 sw = Check_Menu_Lever(static_cast<u8>(side), 0);
    // A side that has not chosen continue moves its cursor freely. After that choice it is locked,
    // and only a cancel is still heard.
    if (Menu_Cursor_X[side & 1] == 0) {
        After_VS_Move_Sub(sw, side, 2);
        if (VS_Result_Move_Sub(task, side)) {
            Pause_ID = static_cast<u8>(side);
            return 1;
        }
    } else if (sw == kCancel) {
        // The cursor code was not run for this locked side, so IO_Result may still hold the other
        // side's input and is set by hand.
        IO_Result = kCancel;
        VS_Result_Move_Sub(task, side);
    }
    return 0;
}

u16 After_VS_Move_Sub(u16 sw, s16 side, s16 max) {
    // The replay save is offered only when both fighters are human.
    const s8 skip = plw[0].wu.operator_ == 0 || plw[1].wu.operator_ == 0 ? kReplaySave : -1;
    s8& row = Menu_Cursor_Y[side & 1];
    switch (sw) {
        case 1:
            if (--row < 0) row = static_cast<s8>(max);
            // Coming up from row 2 lands on the skipped row 1 and goes on to 0; coming down from 0
            // goes on to 2. The fixed targets fit a menu of three rows whose middle one is
            // skipped.
            if (row == skip) row = 0;
            SE_cursor_move();
            IO_Result = 1;
            break;
        case 2:
            if (++row > max) row = 0;
            if (row == skip) row = 2;
            SE_cursor_move();
            IO_Result = 2;
            break;
        case 0x10: case 0x20: case 0x40: case 0x80: case 0x100:
        case 0x200: case 0x400: case 0x800: case 0x4000:
            IO_Result = sw;
            break;
        default: IO_Result = 0; break;
    }
    return IO_Result;
}

s32 VS_Result_Move_Sub(_TASK* task, s16 side) {
    side &= 1;
    if (IO_Result == kDecide) {
        SE_selected();
        switch (Menu_Cursor_Y[side]) {
            case kContinue:
                Menu_Cursor_X[side] = 1;
                // The first side to continue just waits. The second finds the other's flag set and
                // starts the closing step, whichever side came first.
                if (Menu_Cursor_X[side ^ 1] == 0) return 0;
                chooseStep(task, kContinueBoth);
                return 1;
            case kReplaySave: chooseStep(task, kToReplaySave); return 1;
            case kExit: chooseStep(task, kLeave); return 1;
            default: return 0;
        }
    }
    if (IO_Result != kCancel) return 0;
    SE_selected();
    // Cancel works in stages: it withdraws a continue, else moves the cursor to the exit row, and
    // on that row leaves without the 15-frame wait.
    if (Menu_Cursor_X[side] != 0) {
        Menu_Cursor_X[side] = 0;
    } else if (Menu_Cursor_Y[side] == kExit) {
        chooseStep(task, kLeaveAtOnce);
        return 1;
    } else {
        Menu_Cursor_Y[side] = kExit;
    }
    return 0;
}

void Setup_Win_Lose_OBJ() {
    // The kinds swap with the winner while the pictures stay: picture 12 takes kind 26 when side 0
    // won and 27 otherwise, and picture 13 takes the other one.
    const s16 a = WINNER == 0 ? 26 : 27;
    const s16 b = WINNER == 0 ? 27 : 26;
    window66(140, a, 71, 12, 0);
    window66(141, b, 71, 13, 0);
    window66(142, 26, 71, 14, 1);
    window66(143, 27, 71, 14, 1);
}

void Setup_Save_Replay_1st(_TASK* task) {
    FadeOut(1, 255, 8);
    task->r_no[2] = 1;
    task->timer = 5;
    Menu_Common_Init();
    Menu_Cursor_X[0] = 0;
    Menu_Suicide[0] = 1;
    Menu_Suicide[1] = Menu_Suicide[2] = Menu_Suicide[3] = 0;
    Setup_BG(1, 512, 0);
    Setup_Replay_Sub(1, kReplayTitleSlot, 9, 1);
    Setup_File_Property(1, 255);
    Clear_Flash_Init(4);
}

void Save_Replay(_TASK* task) {
    Menu_Cursor_X[1] = Menu_Cursor_X[0];
    Clear_Flash_Sub();
    switch (task->r_no[2]) {
        case 0: Setup_Save_Replay_1st(task); break;
        case 1:
            Order_Command(kFrameSlot, 2, 0, 1);
            Card_Page_Hold(task, 2, 1);
            break;
        case 2: Setup_Save_Replay_2nd(task, 1); break;
        default:
            // A result above 0 means the save screen is still running. At 0 or below, finished or
            // not, the page goes back to the versus result.
            if (SaveMove() > 0) break;
            IO_Result = kCancel;
            Save_Replay_MC_Sub(task, 0);
            break;
    }
}

void Save_Replay_MC_Sub(_TASK* task, s16) { Exit_Replay_Save(task); }

void Exit_Replay_Save(_TASK* task) { Return_VS_Result_Sub(task); }

void Return_VS_Result_Sub(_TASK* task) {
    Menu_Suicide[0] = 0;
    Menu_Suicide[1] = 1;
    task->r_no[1] = kMenuVersusResult;
    // kBuild, not kSetUp: the level clear, Menu_Init and the selection flags are not run a second
    // time.
    task->r_no[2] = kBuild;
    task->r_no[3] = 0;
    task->free[0] = 0;
    Order[kReplayTitleSlot] = 4;
    Order_Timer[kReplayTitleSlot] = 1;
}
