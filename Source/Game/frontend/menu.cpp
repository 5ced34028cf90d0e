#include "Source/Game/frontend/menu.h"

#include <string>

#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_test_options.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_autosave.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/resources/MMTMCNT.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/adx_tunes.h"
#include "Source/Game/sound/sound_stop.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/PS2/mc/save_screen.h"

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
        // The pad that works the replay's menus: the first, or the second
        // when the first port is empty.
        Decide_ID = Interface_Type[0] == 0 ? 1 : 0;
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

namespace {

void modeMenu(_TASK* task) {
    // The resident files of the chosen sets are in memory before any mode
    // starts; the select-screen objects (the tally's digits, the special
    // challenger's picture) are read here when the maker logo was skipped.
    if (task->timer == 0) {
        checkAdxFileLoaded();
        checkSelObjFileLoaded();
        if (::task[kEntrySlot].condition != TASK_RUNNING) {
            // Back from a replay or a training: the entry task watches the pads again.
            Set_E_No(1, 2, 2, 0);
            cpReadyTask(kEntrySlot, Entry_Task);
        }
    }
    // The versus result offers the replay save: the stand-in saves at once.
    if (task->r_no[1] == kMenuVersusResult && task->timer == 0) {
        if (!save_data_store_replay()) hostFatalStop("mode menu: the replay file could not be written to the card");
        if (hostTestOption("fight-digest")) hostTestOutput("replay saved");
    }
    Show_Screen_Name("MODE MENU", kModeMenuColour);
    if (++task->timer >= kModeMenuSteps) chooseMode(task);
}

// The pause menu's first screen: a new start press of the pausing side asks
// the pause task to end the pause.
void pauseMenu(_TASK* task) {
    const s16 side = Pause_ID & 1;
    if (!Pause_Down || (PLsw[side][0] & ~PLsw[side][1] & kStartButton) == 0) return;
    task->r_no[2] = 99;
    Exit_Menu = 1;
    SE_selected();
}

// After a replayed match: the menu's "EXIT", back to the mode menu.
void afterReplay(_TASK* task) {
    Show_Screen_Name("AFTER THE REPLAY", kResultColour);
    if (++task->timer < kResultSteps) return;
    FadeOut(1, 255, 8);
    Set_G_No(12, 0, 0);
    G_No[0] = 2;
    Set_E_No(1, 2, 2, 0);
    System_all_clear_Level_B();
    Menu_Init(task);
    for (u8& r : task->r_no) r = 0;
    task->timer = 0;
}

// The recorded words ran out before the match ended: the fight freezes,
// and "EXIT", "YES" quits by the soft reset.
void replayEnd(_TASK* task) {
    if (task->r_no[1] == 0) {
        if (!Allow_a_battle_f) return;
        task->r_no[1] = 1;
        Pause_ID = static_cast<u8>(Decide_ID);
        Pause_Down = 1;
        Game_pause = kGamePaused;
    }
    Show_Screen_Name("REPLAY DATA FINISHED", kResultColour);
    if (++task->timer >= kResultSteps) Soft_Reset_Sub();
}

}  // namespace

void Menu_Task(_TASK* task) {
    if (nowSoftReset()) return;
    switch (task->r_no[0]) {
        case kMenuModes: modeMenu(task); break;
        case kMenuPause: pauseMenu(task); break;
        case kMenuTraining:
            // No training menu yet: training starts at once.
            task->r_no[0] = kMenuTrainingWait;
            task->r_no[1] = 0;
            break;
        case kMenuAfterReplay: afterReplay(task); break;
        case 4: Disp_Auto_Save(task); break;
        case kMenuAutoSave: Disp_Auto_Save2(task); break;
        case kMenuReplayEnd: replayEnd(task); break;
        default: break;
    }
}

// The playback's start, all at once: the fight that follows is the
// recorded one, with its fighters, stage, rules and rule set.
void Load_Replay_Sub() {
    const _REP_GAME_INFOR& g = Replay_w.game_infor;
    Rep_Game_Infor[10] = g;
    cpExitTask(kEntrySlot);  // nobody breaks in during playback
    Play_Mode = 3;
    Play_Type = 1;
    Mode_Type = 5;
    Present_Mode = kReplaySet;
    Bonus_Game_Flag = 0;
    for (s16 side = 0; side < 2; ++side) {
        const _PLAYER_INFOR& pi = g.player_infor[side];
        Set_Operator(side, pi.player_type);
        My_char[side] = pi.my_char;
        Super_Arts[side] = pi.sa;
        Player_Color[side] = pi.color;
        Vital_Handicap[kReplaySet][side] = g.Vital_Handicap[side];
    }
    Direction_Working[kReplaySet] = g.Direction_Working;
    bg_w.stage = g.stage;
    bg_w.area = 0;
    Copy_Mini_Save(save_w[kReplaySet], Replay_w.mini_save_w);
    for (PAD_INFOR& pad : save_w[kReplaySet].Pad_Infor) pad.Vibration = 0;
    system_dir[kReplaySet] = Replay_w.system_dir;
    cpExitTask(kSaverSlot);
    init_omop();
    for (s16 side = 0; side < 2; ++side)
        if (plw[side].wu.operator_) Sel_Arts_Complete[side] = 0xFFFF;
    // Into the fight as from character select: the set-up before a fight
    // (the round clock among it), its covered phase and the first round's
    // entrance, so the playback's fight starts on the recording's frame.
    Game01_Sub();
    Cover_Timer = 5;
    appear_type = 1;
    // The fight's texture caches and hit-mark colours, as for any fight.
    set_hitmark_color();
    Purge_texcash_of_list(3);
    Make_texcash_of_list(3);
    // The recorded fighters' and stage's files, as the select and versus
    // screens queue them.
    for (s16 side = 0; side < 2; ++side) {
        purge_player_texture(side);
        if (My_char[side] < 20) Push_LDREQ_Queue_Player(side, My_char[side]);
    }
    queue_stage_files(bg_w.stage);
}
