/*
 * Runs the page that picks normal training, parrying training or exit, stepping on the task's
 * r_no[2] from set-up through the fade to input. A choice sets the mode and the players' sides,
 * then suspends the menu task and moves the game on.
 */
#include "Source/Game/frontend/training_choice.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_select.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/screen_effects/eff61.h"
#include "Source/Game/sound/sound_stop.h"

namespace {

constexpr u8 kTitleSlot = 111;
constexpr s16 kRows = 3;
constexpr s16 kFirstLabel = 53;
// Mode_Type and Present_Mode of rows 0 and 1.
constexpr u8 kModes[2][2] = {{3, 4}, {4, 5}};

void setup(_TASK* task) {
    Menu_in_Sub(task);
    // Arms the one reset that Default_Training_Data(0) carries out.
    mpp_w.initTrainingData = 1;
    effect_57_init(kTitleSlot, 11, 0, 63, 2);
    Order_Command(kTitleSlot, 1, 8, 1);
    effect_04_init(1, 5, 0, 72);
    Menu_Cursor_Move = Spawn_Menu_Labels(kFirstLabel, 1, kRows);
    // Sets 4 and 5 are the Present_Mode values of the two training rows; both take over set 1's
    // switch.
    system_dir[4] = system_dir[1];
    system_dir[5] = system_dir[1];
}

void input(_TASK* task) {
    const s16 side = Poll_Shared_Cursor(kRows - 1, 0xFF);
    if (IO_Result != 0x100 && IO_Result != 0x200) return;
    SE_selected();
    const s8 row = Menu_Cursor_Y[0];
    // Cancel leaves from any row. Row 2 must return here, as kModes has entries for rows 0 and 1
    // only.
    if (IO_Result == 0x200 || row == 2) {
        Leave_To_Mode_Menu(task);
        Order[kTitleSlot] = 4;
        Order_Timer[kTitleSlot] = 4;
        return;
    }
    Decide_ID = static_cast<s8>(side);
    Mode_Type = kModes[row][0];
    Present_Mode = kModes[row][1];
    Setup_VS_Mode(task);
    ++G_No[2];
    task->r_no[0] = kMenuSuspend;
    cpExitTask(kSaverSlot);
    Champion = static_cast<s8>(side);
    Pause_ID = static_cast<u8>(side);
    Training_ID = static_cast<u8>(side);
    // The side that decided plays and the other becomes the challenger: 0 ^ 1 = 1, 1 ^ 1 = 0.
    New_Challenger = static_cast<s8>(side ^ 1);
    cpExitTask(kEntrySlot);
}

}  // namespace

void Training_Mode(_TASK* task) {
    switch (task->r_no[2]) {
        case 0: setup(task); break;
        case 1: Menu_Sub_case1(task); break;
        case 2:
            Menu_Fade_In_Sub(task);
            break;
        default: input(task); break;
    }
}
