/*
 * Runs the main and options pages of parry practice, each a step machine on r_no[2]. The main page
 * starts a recording, starts a run against it, opens another page or ends training. Settings pass
 * between three Training records: 2 holds the current choices, 0 is the working copy for a run,
 * and 1 keeps the choices a recording was started with.
 */
#include "Source/Game/frontend/parry_training.h"

#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/normal_training.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/frontend/training_menu.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/screen_effects/effA3.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound_stop.h"

namespace {

constexpr u16 kDecide = 0x100;
// Both pages have six rows. The default and exit rows belong to the options page, although the
// main page also leaves by row 5.
constexpr s16 kMainRows = 6, kDefaultRow = 4, kExitRow = 5;
constexpr s16 kMainY[kMainRows] = {72, 92, 112, 128, 144, 164};
constexpr s16 kOptionY[kMainRows] = {72, 88, 124, 140, 164, 180};
// Record bytes: the player's stance while recording, auto parrying, the
// player's gauge, the chosen mode.
constexpr s32 kStance = 8, kAutoParry = 10, kPlayerGauge = 11, kMode = 15;

void startRun(_TASK* task, s8 row) {
    if (row == 0) {
        Record_Data_Tr = 1;
        Training[0] = Training[2];
        Training[0].option(kAutoParry) = 1;  // the recording always parries
        // Copied from record 2 and not from record 0, so the forced auto parry does not reach the
        // settings kept for the later run.
        Training[1] = Training[2];
        control_pl_rno = static_cast<u8>(Training[0].option(kStance));
    }
    Play_Mode = row == 0 ? 1 : 3;
    All_Clear_Timer();
    Check_Replay();
    if (row == 1) {
        // The player live against the recording, with today's training half.
        Replay_Status[Training_ID & 1] = 0;
        Replay_Status[(Training_ID & 1) ^ 1] = 3;
        // The run starts from the recording's settings, then takes just auto parry and the
        // player's gauge from the current ones, which may have been edited since.
        Training[0] = Training[1];
        Training[0].option(kAutoParry) = Training[2].option(kAutoParry);
        Training[0].option(kPlayerGauge) = Training[2].option(kPlayerGauge);
        control_pl_rno = 99;
    }
    task->r_no[0] = kMenuTrainingWait;
    task->r_no[1] = task->r_no[2] = task->r_no[3] = 0;
    Menu_Suicide[0] = 1;
    Game_pause = 0;
    Pause_Down = 0;
    save_w[Present_Mode].Time_Limit = 60;
    count_cont_init(0);
    // Must follow the record copies above, which replace the whole of Training[0] and would wipe
    // the mode.
    Training[0].option(kMode) = row;
    init_omop();
    set_init_A4_flag();
    Training_Cursor = row;
}

void mainInput(_TASK* task) {
    // Input is ignored until Appear_end has reached 2 and no wipe is running.
    if (Appear_end < 2 || Exec_Wipe) return;
    MC_Move_Sub(Check_Menu_Lever(static_cast<u8>(Decide_ID & 1), 0), 0, kMainRows - 1, 0xFF);
    Check_Skip_Replay(1);
    // A whole-word test: cancel, or decide combined with another bit, does nothing here.
    if (IO_Result != kDecide) return;
    const s8 row = Menu_Cursor_Y[0];
    switch (row) {
        case 0:
        case 1: startRun(task, row); break;
        case 2:
        case 3:
        case 4:
            // CHARACTER CHANGE keeps the remembered row.
            if (row != 4) Training_Cursor = row;
            // Row 2 opens page 7, row 3 page 5 and row 4 page 6, each from its first step.
            task->r_no[1] = row == 2 ? 7 : row == 3 ? 5 : 6;
            task->r_no[2] = task->r_no[3] = 0;
            break;
        default:
            Training_Cursor = 5;
            Training_Exit_Sub(task);
            break;
    }
    // No case returns early, so every decided row gets the music change and the sound.
    SsBgmHalfVolume(0);
    SE_selected();
}

}  // namespace

void Blocking_Training(_TASK* task) {
    // Copied before this frame's input is read, so cursor 1 holds the row on which the previous
    // frame ended.
    Menu_Cursor_Y[1] = Menu_Cursor_Y[0];
    switch (task->r_no[2]) {
        case 0:
            Training_Init_Sub(task);
            Training_Index = 1;
            Set_Operator(0, 1);
            Set_Operator(1, 1);
            for (s16 row = 0; row < kMainRows; ++row) effect_A3_init(1, 11, row, row, 0, 112, kMainY[row], 0);
            return;
        case 1: mainInput(task); return;
        case 2: Yes_No_Cursor_Exit_Training(task, 5); return;
        default: return;
    }
}

void Blocking_Tr_Option(_TASK* task) {
    switch (task->r_no[2]) {
        case 0:
            // The step moves on first, so the set-up runs once.
            task->r_no[2] = 1;
            Menu_Common_Init();
            Menu_Cursor_Y[0] = Menu_Cursor_Y[1] = 0;
            Menu_Suicide[0] = 1;
            Training_Index = 3;
            effect_A3_init(1, 21, 99, 0, 1, 51, 56, 0);
            effect_A3_init(1, 21, 99, 1, 1, 51, 106, 0);
            for (s16 row = 0; row < kMainRows; ++row) effect_A3_init(1, 16, row, row, 1, 64, kOptionY[row], 0);
            // Only rows 0 to 3 show a value, drawn at the height of their label with texts 17 to
            // 20; rows 4 and 5 are commands.
            for (s16 row = 0; row < 4; ++row)
                effect_A3_init(1, static_cast<s16>(17 + row), row, 0, 1, 264, kOptionY[row], 0);
            return;
        case 1:
            // This step never sets r_no[2] itself; leaving is up to Dummy_Move_Sub, which receives
            // the task and the exit row.
            Dummy_Move_Sub(task, Champion, 1, 0, kExitRow);
            if (Menu_Cursor_Y[0] == kDefaultRow && (IO_Result & kDecide)) {
                Default_Training_Data(1);
                SE_selected();
            }
            return;
        default:
            SE_selected();
            Menu_Suicide[0] = 0;
            Menu_Suicide[1] = 1;
            task->r_no[2] = task->r_no[3] = 0;
            // The working copy is refreshed from the edited record first, because the stance is
            // read from it below.
            Training[0] = Training[2];
            Set_Operator(New_Challenger & 1, 1);
            control_player = static_cast<u8>(Champion & 1);
            control_pl_rno = static_cast<u8>(Training[0].option(kStance));
            Training_Disp_Sub(task);
            return;
    }
}
