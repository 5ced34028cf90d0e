/*
 * Brings the game up as one task whose r_no[0] picks the current step. Init_Task runs that step on
 * each call, and the step itself moves r_no[0] on when its work is done, so a step that has to
 * wait simply returns and is called again. The order runs from set-up through the save load and
 * the notice to the hand-over, which readies the game, entry and debug tasks and gives up the boot
 * slot. Picture output stays off from the end of set-up until the notice is over.
 */
#include "Source/Game/flow/boot.h"

#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/frontend/warning.h"
#include "Source/Game/resources/SYS_sub2.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/cmd_tables.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/PS2/mc/save_screen.h"
#include "Source/PS2/ps2Draw.h"

namespace {

// The CPU's difficulty values by region: row 0 for region 1, row 1 for the others.
const u8 Difficult_V_Data[2][2] = {{0, 0}, {1, 2}};

void startValues() {
    Max_vitality = 160;
    Break_Into = 0;
    Forbid_Break = 0;
    Extra_Break = 0;
    Request_Break[0] = Request_Break[1] = 0;
    Demo_Flag = 0;
    Random_ix16 = 0;
    Random_ix32 = 0;
    PB_Music_Off = 0;
    No_Death = 0;
    Pause_Down = 0;
    Disp_Attack_Data = 0;
    vandel_flag = 0;
    No_Trans = 0;
    Replay_Status[0] = Replay_Status[1] = 0;
    Play_Game = 0;
    Switch_Type = 0;
    Reset_Status[0] = Reset_Status[1] = 0;
    // Clears all four levels of each step counter; Init_Task_End later sets G_No[0] to 1 for the
    // game task.
    for (s32 i = 0; i < 4; ++i) G_No[i] = E_No[i] = S_No[i] = Unsubstantial_BG[i] = 0;
    Present_Mode = 1;
}

}  // namespace

// r_no[0] indexes the table: 0 set-up, 1 save load, 2 notice, 3 hand-over.
void Init_Task(_TASK* task_ptr) {
    static const TaskFunc steps[] = {Init_Task_1st, Init_Task_Aload, Init_Task_2nd, Init_Task_End};
    // After the hand-over the slot is free; nothing runs a fifth step.
    Run_Step(steps, task_ptr->r_no[0], task_ptr);
}

void Init_Task_1st(_TASK* task_ptr) {
    task_ptr->r_no[0] = 1;
    init_texcash_1st();
    Init_texgrplds_work();
    Init_load_on_memory_data();
    Pause_Family_On();
    Bg_TexInit();
    Scrscreen_Init();
    effect_work_init();

    startValues();
    init_pulpul_work();
    Init_Load_Request_Queue_1st();
    Game_Data_Init();
    check_command_tables();

    // Every set: rule set, selectable characters and cursor starts, extra
    // options of set 0, handicaps; set 2's rule set on; no training clock.
    Init_Settings_Tables();
    Setup_Difficult_V();
    Setup_Limit_Time();
    // Kept here because Init_Task_2nd puts this zoom back after its Setup_Disp_Size call.
    Keep_Zoom_X = Screen_Zoom_X;
    Reset_Bootrom = 1;

    cpReadyTask(kResetSlot, Reset_Task);
    Switch_Type = 0;
    Reset_Status[0] = Reset_Status[1] = 0;
    pulpul_stop();
    Warning_Init();
    // Nothing of the game picture shows until the notice is over.
    VX9toPS2DrawOff();
}

// r_no[1] is the sub-step. It becomes 2 before SaveInit, so the load is started once and later
// calls only poll it.
void Init_Task_Aload(_TASK* task_ptr) {
    switch (task_ptr->r_no[1]) {
        case 0:
        case 1:
            task_ptr->r_no[1] = 2;
            SaveInit(0, 2);
            [[fallthrough]];
        case 2:
            // A positive result means still busy; zero and negative results both let the boot go
            // on.
            if (SaveMove() > 0) return;
            task_ptr->r_no[0] += 1;
            task_ptr->r_no[1] = 0;
            mpp_w.cutAnalogStickData = 0;
            // Stays set through the notice until Init_Task_End clears it.
            Forbid_Reset = 1;
            return;
    }
}

void Init_Task_2nd(_TASK* task_ptr) {
    if (Warning() == 0) return;
    task_ptr->r_no[0] += 1;
    Setup_Disp_Size();
    // Must follow Setup_Disp_Size, so that the zoom kept at set-up is the one left standing.
    Screen_Zoom_X = Keep_Zoom_X;
    VX9toPS2DrawOn();
}

void Init_Task_End(_TASK* task_ptr) {
    cpReadyTask(kGameSlot, Game_Task);
    task_ptr->r_no[0] += 1;
    task_ptr->r_no[1] = 0;
    G_No[0] = 1;
    cpReadyTask(kEntrySlot, Entry_Task);
    cpReadyTask(kDebugSlot, Debug_Task);
    cpExitTask(kBootSlot);
    Forbid_Reset = 0;
}

// Reads Country, so that must be set first. Country 1 gives CC_Value 0, 0; any other value, 0
// included, gives 1, 2.
void Setup_Difficult_V() {
    const u8* row = Difficult_V_Data[Country == 1 ? 0 : 1];
    CC_Value[0] = row[0];
    CC_Value[1] = row[1];
}
