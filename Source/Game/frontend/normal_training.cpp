#include "Source/Game/frontend/normal_training.h"

#include "Source/Game/cpu/cpu.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/frontend/training_menu.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/effA3.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound_stop.h"

namespace {

constexpr u16 kLeft = 4, kRight = 8, kDecide = 0x100, kCancel = 0x200;
constexpr s8 kDummyCpu = 3, kDummyHuman = 4;
constexpr s16 kMainRows = 8, kPageRows = 6, kDefaultRow = 4, kExitRow = 5;
constexpr s16 kMainY[kMainRows] = {56, 76, 92, 112, 128, 144, 160, 180};

s16 dummy() { return New_Challenger & 1; }

bool dummyPadMissing() { return Interface_Type[(Champion ^ 1) & 1] == 0; }

// A settings page's labels (kind `label_kind`) and its four values (kinds
// value_kind..), dying with kill group 1.
void spawnPage(s16 id, s16 type, s16 label_kind, s16 value_kind, s16 label_x, s16 value_x, s16 top) {
    for (s16 row = 0; row < kPageRows; ++row)
        effect_A3_init(id, label_kind, row, row, 1, label_x, static_cast<s16>(top + 16 * row), type);
    for (s16 row = 0; row < 4; ++row)
        effect_A3_init(id, static_cast<s16>(value_kind + row), row, 0, 1, value_x, static_cast<s16>(top + 16 * row),
                       type);
}

void openPage(_TASK* task, u8 index) {
    task->r_no[2] = 1;
    Menu_Common_Init();
    Menu_Cursor_Y[0] = Menu_Cursor_Y[1] = 0;
    Menu_Suicide[0] = 1;
    Training_Index = index;
}

void leavePage(_TASK* task) {
    SE_selected();
    Menu_Suicide[0] = 0;
    Menu_Suicide[1] = 1;
    task->r_no[2] = task->r_no[3] = 0;
    Training_Disp_Sub(task);
}

void startRun(_TASK* task, s8 row) {
    if (dummyPadMissing() && Training[2].option(0) == kDummyHuman) Training[2].option(0) = 0;
    task->r_no[0] = kMenuTrainingWait;
    task->r_no[1] = task->r_no[2] = task->r_no[3] = 0;
    Menu_Suicide[0] = 1;
    Game_pause = 0;
    Pause_Down = 0;
    Training_Disp_Work_Clear();
    CP_No[0][0] = CP_No[1][0] = 0;
    Set_Operator(dummy(), 1);
    Setup_NTr_Data(row);
    count_cont_init(0);
    const s8 action = Training[0].option(0);
    if (action <= 2) {
        control_pl_rno = static_cast<u8>(action);
        control_player = static_cast<u8>(dummy());
    } else {
        control_pl_rno = 99;
        if (action == kDummyCpu) Set_Operator(dummy(), 0);
    }
    All_Clear_Timer();
    Check_Replay();
    Training[0].option(7) = row;
    init_omop();
    set_init_A4_flag();
    for (s16 side = 0; side < 2; ++side) setup_vitality(&plw[side].wu, plw[side].player_number);
    Setup_Training_Difficulty();
    Training_Cursor = row;
}

void mainInput(_TASK* task) {
    if (Appear_end < 2 || Exec_Wipe) return;
    MC_Move_Sub(Check_Menu_Lever(static_cast<u8>(Decide_ID & 1), 0), 0, kMainRows - 1, 0xFF);
    Check_Skip_Recording();
    Check_Skip_Replay(2);
    if (IO_Result != kDecide) return;
    const s8 row = Menu_Cursor_Y[0];
    if (row <= 2) {
        startRun(task, row);
    } else if (row <= 6) {
        task->r_no[1] = static_cast<u8>(row);
        task->r_no[2] = task->r_no[3] = 0;
        Training_Cursor = row;
    } else {
        Training_Cursor = 7;
        Training_Exit_Sub(task);
    }
    SsBgmHalfVolume(0);
    SE_selected();
}

// Moving down, or not moving, goes on down.
bool goingDown() { return Menu_Cursor_Y[0] >= Menu_Cursor_Y[1]; }

}  // namespace

void Normal_Training(_TASK* task) {
    Menu_Cursor_Y[1] = Menu_Cursor_Y[0];
    switch (task->r_no[2]) {
        case 0:
            Training_Init_Sub(task);
            Training_Index = 0;
            Training[0] = Training[2];
            for (s16 row = 0; row < kMainRows; ++row) effect_A3_init(0, 0, row, row, 0, 120, kMainY[row], 0);
            return;
        case 1: mainInput(task); return;
        case 2: Yes_No_Cursor_Exit_Training(task, 7); return;
        default: return;
    }
}

void Check_Skip_Recording() {
    if (Menu_Cursor_Y[0] != 1 || Training[0].option(0) != kDummyCpu) return;
    if (goingDown()) {
        Menu_Cursor_Y[0] = 2;
        Check_Skip_Replay(2);
    } else {
        Menu_Cursor_Y[0] = 0;
    }
}

void Check_Skip_Replay(s8 row) {
    if (Menu_Cursor_Y[0] != row || Record_Data_Tr != 0) return;
    if (goingDown()) {
        Menu_Cursor_Y[0] = static_cast<s8>(row + 1);
    } else {
        Menu_Cursor_Y[0] = static_cast<s8>(row - 1);
        Check_Skip_Recording();
    }
}

void Setup_NTr_Data(s16 mode) {
    _SAVE_W& set = save_w[Present_Mode];
    switch (mode) {
        case 1:
            Record_Data_Tr = 1;
            Play_Mode = 1;
            Replay_Status[0] = Replay_Status[1] = 1;
            set.Time_Limit = 60;
            set.Damage_Level = static_cast<u8>(Training[2].option(6));
            Training[0] = Training[2];
            Training[1] = Training[2];
            return;
        case 2:
            // The recording's damage level, not today's.
            Play_Mode = 3;
            Replay_Status[0] = Replay_Status[1] = 3;
            set.Time_Limit = 60;
            set.Damage_Level = static_cast<u8>(Training[1].option(6));
            Training[0] = Training[1];
            return;
        default:
            Play_Mode = 0;
            Replay_Status[0] = Replay_Status[1] = 0;
            set.Time_Limit = -1;
            set.Damage_Level = static_cast<u8>(Training[2].option(6));
            Training[0] = Training[2];
            return;
    }
}

void Dummy_Setting(_TASK* task) {
    switch (task->r_no[2]) {
        case 0:
            openPage(task, 2);
            spawnPage(0, 0, 1, 2, 48, 230, 80);
            return;
        case 1:
            Dummy_Move_Sub(task, Champion, 0, 0, kExitRow);
            if (Menu_Cursor_Y[0] == kDefaultRow && (IO_Result & kDecide)) {
                for (int b = 0; b < 4; ++b) Training[2].option(b) = 0;
                SE_selected();
            }
            return;
        default: leavePage(task); return;
    }
}

void Training_Option(_TASK* task) {
    switch (task->r_no[2]) {
        case 0:
            openPage(task, 3);
            spawnPage(0, 1, 6, 7, 48, 230, 72);
            return;
        case 1:
            Dummy_Move_Sub(task, Champion, 0, 1, kExitRow);
            if (Menu_Cursor_Y[0] == kDefaultRow && (IO_Result & kDecide)) {
                Default_Training_Option();
                SE_selected();
            } else {
                // In force at once, before the page is left.
                save_w[Present_Mode].Damage_Level = static_cast<u8>(Training[2].option(6));
                save_w[Present_Mode].Difficulty = static_cast<u8>(Training[2].option(7));
            }
            return;
        default:
            leavePage(task);
            Training[0] = Training[2];
            return;
    }
}

void Dummy_Move_Sub(_TASK* task, s16 side, s16 id, s16 type, s16 max) {
    const u16 sw = Check_Menu_Lever(static_cast<u8>(side & 1), 0);
    MC_Move_Sub(sw, 0, max, 0xFF);
    Dummy_Move_Sub_LR(sw, id, type, 0);
    if ((IO_Result & kCancel) || ((IO_Result & kDecide) && Menu_Cursor_Y[0] == max)) ++task->r_no[2];
}

void Dummy_Move_Sub_LR(u16 sw, s16 id, s16 type, s16 cursor) {
    const s8 r = Menu_Cursor_Y[cursor & 1];
    if (r < 0 || r > 5) return;
    const s8 m = static_cast<s8>(Menu_Max_Data_Tr[id & 1][type & 1][r]);
    if (m == 0) return;
    s8& v = Training[2].contents[id & 1][type & 1][r & 3];
    if (sw == kLeft) {
        if (--v < 0) v = m;
        SE_dir_cursor_move();
    } else if (sw == kRight) {
        if (++v > m) v = 0;
        SE_dir_cursor_move();
    }
    // HUMAN only while a second pad is connected.
    if (dummyPadMissing() && id == 0 && type == 0 && r == 0 && v == kDummyHuman) v = sw == kLeft ? kDummyCpu : 0;
}
