/*
 * Runs the training menu by calling the page in the task's r_no[1], then draws the band, the
 * darkening and the title over the fight. Each page keeps its own step in r_no[2]. Pages return to
 * the main menu by resetting those steps, with Training_Cursor and Training_Index carrying the row
 * and the title across.
 */
#include "Source/Game/frontend/training_menu.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/button_config.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/normal_training.h"
#include "Source/Game/frontend/parry_training.h"
#include "Source/Game/frontend/pause_menu.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/frontend/training_pause.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/sound/sound_stop.h"

namespace {

constexpr u16 kRight = 8, kLeft = 4, kDecide = 0x100, kCancel = 0x200;
constexpr u8 kParryTraining = 4;
constexpr s8 kDefaultRow = 9, kExitRow = 10;

bool parry() { return Mode_Type == kParryTraining; }

// The main menu's step of the training mode being played.
u8 mainStep() { return parry() ? 2 : 1; }

// Leaves r_no[1] alone: a caller on another page must set it to mainStep() itself, as
// Button_Exit_Check_in_Tr does.
void backToMain(_TASK* task) {
    task->r_no[2] = task->r_no[3] = 0;
    Menu_Suicide[0] = 0;
    Menu_Suicide[1] = 1;
}

using Step = void (*)(_TASK*);
// Indexed by r_no[1], so the order matters: mainStep's 1 and 2 must stay the two main menus.
constexpr Step kSteps[8] = {
    Training_Init, Normal_Training,  Blocking_Training, Dummy_Setting,
    Training_Option, Button_Config_Tr, Character_Change, Blocking_Tr_Option,
};

}  // namespace

void Training_Menu(_TASK* task) {
    // A page number of 8 or more runs no page, but the frame and title are still drawn.
    if (task->r_no[1] < 8) kSteps[task->r_no[1]](task);
    Akaobi();
    ToneDown(170, 2);
    const TRAINING_LETTER& title = training_letter_data[Training_Index < 6 ? Training_Index : 0];
    SSPutStr_Bigger(title.x, 22, 9, title.text, 1.5f, 2, 1);
}

void Training_Init(_TASK* task) {
    ToneDown(128, 2);
    Menu_Init(task);
    task->r_no[1] = mainStep();
    Pause_Down = 1;
    End_Training = 0;
    Demo_Time_Stop = 0;
    Disp_Cockpit = 0;
    control_player = static_cast<u8>(Champion & 1);
    // Parrying training starts with stance 0 (stand) forced, normal training with none.
    control_pl_rno = parry() ? 0 : 99;
    Round_num = 0;
    PL_Wins[0] = PL_Wins[1] = 0;
    Play_Mode = 0;
    Replay_Status[0] = Replay_Status[1] = 0;
}

void Training_Init_Sub(_TASK* task) {
    ++task->r_no[2];
    Menu_Common_Init();
    Menu_Cursor_Y[0] = Training_Cursor;
    for (u8& s : Menu_Suicide) s = 0;
}

void Training_Exit_Sub(_TASK* task) {
    ++task->r_no[2];
    Menu_Suicide[0] = 1;
    // The question opens on answer 1, which stays in training, so a decide pressed at once does
    // not quit.
    Menu_Cursor_Y[0] = 1;
    Quit_Training_Labels();
}

void Yes_No_Cursor_Exit_Training(_TASK* task, s8 row) {
    s8& cursor = Menu_Cursor_Y[0];
    const u16 sw = Check_Menu_Lever(static_cast<u8>(Decide_ID & 1), 0);
    if (sw == kRight || sw == kLeft) {
        const s8 to = sw == kRight ? 1 : 0;
        // Right goes to 1 and left to 0 without wrapping, and the sound plays only when the cursor
        // really moves.
        if (cursor != to) {
            cursor = to;
            SE_dir_cursor_move();
        }
        return;
    }
    if (sw != kDecide && sw != kCancel) return;
    SE_selected();
    // Cancel counts as the answer to stay, whatever the cursor shows. Only decide on 0 reaches the
    // reset below.
    if (cursor == 1 || sw == kCancel) {
        // The main menu comes back on its EXIT row.
        Training_Cursor = row;
        backToMain(task);
        return;
    }
    Soft_Reset_Sub();
}

void Training_Disp_Sub(_TASK* task) {
    task->r_no[1] = mainStep();
    Training_Index = parry() ? 1 : 0;
}

void Button_Config_Tr(_TASK* task) {
    // The first frame only builds the page; input is read from the next one. Both cursors are
    // cleared because each side has its own.
    if (task->r_no[2] == 0) {
        task->r_no[2] = 1;
        Menu_Common_Init();
        Menu_Cursor_Y[0] = Menu_Cursor_Y[1] = 0;
        Menu_Suicide[0] = 1;
        Training_Index = 5;
        Copy_Key_Disp_Work();
        Setup_Button_Sub(6, 5, 1);
        pp_operator_check_flag(0);
        return;
    }
    Button_Config_Sub(0);
    // The exit check reads the shared IO_Result, so it must directly follow its own side's
    // Button_Config_Sub, before the other side's input is handled.
    Button_Exit_Check_in_Tr(task, 0);
    Button_Config_Sub(1);
    Button_Exit_Check_in_Tr(task, 1);
    Save_Game_Data();
}

void Button_Exit_Check_in_Tr(_TASK* task, s16 side) {
    const s8 row = Menu_Cursor_Y[side & 1];
    // Cancel leaves from any row, decide only from row 10. Decide on row 9 restores this side's
    // buttons alone and stays on the page.
    if ((IO_Result & kCancel) || ((IO_Result & kDecide) && row == kExitRow)) {
        SE_selected();
        backToMain(task);
        task->r_no[1] = mainStep();
        pp_operator_check_flag(1);
    } else if ((IO_Result & kDecide) && row == kDefaultRow) {
        SE_selected();
        Setup_IO_ConvDataDefault(side);
    }
}
