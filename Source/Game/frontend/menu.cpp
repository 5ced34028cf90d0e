#include "Source/Game/frontend/menu.h"

#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/screens.h"
#include "Source/PS2/mc/save_screen.h"
#include "Host/kernel/host_fatal.h"

u8 M_No[4];

namespace {

constexpr u8 kReplaySet = 3;

void task_entry_running() {
    if (task[kEntrySlot].func_adrs == Entry_Task) task[kEntrySlot].condition = TASK_RUNNING;
}

void chooseMode(_TASK* task) {
    const std::string mode = hostTestOption("mode-menu").value_or("arcade");
    if (mode == "replay") {
        if (!load_data_replay()) hostFatalStop("mode menu: no whole replay file on the card to play back");
        Load_Replay_Sub();
        Set_G_No(2, 0, 0);
        Set_E_No(4);
        cpExitTask(kMenuSlot);
        return;
    }
    if (mode == "versus") {
        Mode_Type = 1;
        Set_Operator(0, 1);
        Set_Operator(1, 1);
    } else {
        Mode_Type = 0;
    }
    G_No[2] = 1;
    Request_E_No = 1;
    task->r_no[0] = 99;  // chosen: wait to be ended
}

}  // namespace

void Start_Menu(u8 step) {
    cpReadyTask(kMenuSlot, Menu_Task);
    task[kMenuSlot].r_no[0] = step;
}

void Menu_Init(_TASK*) {}

void Menu_Task(_TASK* task) {
    if (nowSoftReset()) return;
    if (task->r_no[0] == kMenuAutoSave) {
        // No card yet: the automatic save ends at once and the flow goes on.
        G_No[2] = 6;
        cpExitTask(kMenuSlot);
        task_entry_running();
        return;
    }
    if (task->r_no[0] != kMenuModes) return;
    // The versus result offers the replay save: the stand-in saves at once.
    if (task->r_no[1] == kMenuVersusResult && task->timer == 0) {
        if (!save_data_store_replay()) hostFatalStop("mode menu: the replay file could not be written to the card");
        if (hostTestOption("fight-digest")) hostTestOutput("replay saved");
    }
    Show_Screen_Name("MODE MENU", kModeMenuColour);
    if (++task->timer >= kModeMenuSteps) chooseMode(task);
}

void Load_Replay_Sub() {
    Rep_Game_Infor[10] = Replay_w.game_infor;
    for (s16 side = 0; side < 2; ++side) Set_Operator(side, Replay_w.game_infor.player_infor[side].player_type);
    Copy_Mini_Save(save_w[kReplaySet], Replay_w.mini_save_w);
    system_dir[kReplaySet] = Replay_w.system_dir;
    Play_Type = 1;
    Mode_Type = 5;
    Present_Mode = kReplaySet;
    Play_Mode = 3;
}
