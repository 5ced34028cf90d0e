#include "Source/Game/frontend/menu_autosave.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/eff66.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/PS2/mc/save_screen.h"

namespace {

constexpr u8 kDarkWindowSlot = 138;
constexpr u16 kMenuTune = 0x41;

}  // namespace

void DAS_1st(_TASK* task) {
    FadeOut(1, 255, 8);
    task->r_no[1] = 1;
    task->timer = 5;
    Order_Command(kMenuFrameSlot, 2, 0, 1);
    // A window with no pictures, see-through shape 3; the window may be
    // refused, and the save goes on without it.
    effect_66_init(kDarkWindowSlot, 8, 0, 0, -1, -1, 0x8003);
    Order[kDarkWindowSlot] = 3;
    Order_Timer[kDarkWindowSlot] = 1;
}

void DAS_2nd(_TASK* task) {
    FadeOut(1, 255, 8);
    if (--task->timer != 0) return;
    task->r_no[1] = 2;
    FadeInit();
    SaveInit(0, 3);
}

void DAS_3rd(_TASK* task) {
    if (FadeIn(1, 25, 8)) task->r_no[1] = 3;
}

// The save screen's end goes the same way whatever it answered: 0 done,
// -1 cancelled or failed.
void DAS_4th(_TASK* task) {
    if (SaveMove() > 0) return;
    task->r_no[0] = 0;
    task->r_no[1] = 1;
    task->r_no[2] = task->r_no[3] = 0;
    Forbid_Reset = 0;
}

void DAS2_4th(_TASK*) {
    if (SaveMove() > 0) return;
    G_No[2] = 6;
    cpExitTask(kMenuSlot);
    // A slot that holds no entry task is not set running.
    if (task[kEntrySlot].func_adrs == Entry_Task) task[kEntrySlot].condition = TASK_RUNNING;
}

void Disp_Auto_Save(_TASK* task) {
    static void (*const steps[])(_TASK*) = {DAS_1st, DAS_2nd, DAS_3rd, DAS_4th};
    Run_Step(steps, task->r_no[1], task);
}

void Disp_Auto_Save2(_TASK* task) {
    static void (*const steps[])(_TASK*) = {DAS_1st, DAS_2nd, DAS_3rd, DAS2_4th};
    Run_Step(steps, task->r_no[1], task);
}

void Back_to_Mode_Select(_TASK* task) {
    FadeOut(1, 255, 8);
    G_No[0] = 2;
    Set_G_No(12, 0, 0);
    Set_E_No(1, 2, 2, 0);
    System_all_clear_Level_B();
    Menu_Init(task);
    for (u8& r : task->r_no) r = 0;
    BGM_Request_Code_Check(kMenuTune);
}
