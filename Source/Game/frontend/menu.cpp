/*
 * Runs the menu task, which serves the mode menus as well as the pause, training and replay menus.
 * Start_Menu readies the task with a mode in r_no[0]; each frame Menu_Task dispatches on it
 * through Menu_Jmp_Tbl, and After_Title dispatches again on the page in r_no[1]. Menu_Init puts
 * the state shared by the menus back to its start and picks the first page. The task's end hook
 * doubles as the mark of a new life, which times the test option and the trace.
 */
#include "Source/Game/frontend/menu.h"

#include <cstring>
#include <iterator>
#include <string>

#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_test_options.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/button_config.h"
#include "Source/Game/frontend/card_pages.h"
#include "Source/Game/frontend/extra_option.h"
#include "Source/Game/frontend/menu_autosave.h"
#include "Source/Game/frontend/menu_log.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_select.h"
#include "Source/Game/frontend/option_menu.h"
#include "Source/Game/frontend/pause_menu.h"
#include "Source/Game/frontend/replay_load.h"
#include "Source/Game/frontend/replay_end.h"
#include "Source/Game/frontend/replay_restart.h"
#include "Source/Game/frontend/save_load.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/screen_adjust.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/frontend/sound_test.h"
#include "Source/Game/frontend/system_direction.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/frontend/training_choice.h"
#include "Source/Game/frontend/training_menu.h"
#include "Source/Game/frontend/training_pause.h"
#include "Source/Game/frontend/vs_result.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/sound/adx_tunes.h"
#include "Source/Game/sound/sound_stop.h"
#include "Source/Game/stages/bg_etc.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/PS2/mc/save_screen.h"
#include "UlmSDK/ps2/flps2debug.h"

namespace {

// The frame of a life of the task on which the test option decides.
constexpr u64 kForcedModeFrame = 90;

// This life of the task: the VSync of its first frame, and whether the test
// option has decided in it. A life begins where cpReadyTask cleared the
// record's end hook.
u64 life_start;
bool forced_done;

// A page that ends the task from its own step has its end traced after
// the step's other lines.
bool in_step;
bool end_pending;

// Installed as the task's end hook. When a page ends the task from inside its own step, the trace
// is only marked as due and Menu_Task writes it after the frame's line; an end from elsewhere is
// traced at once.
void lifeEnded() {
    if (in_step)
        end_pending = true;
    else
        Menu_Log_End();
}

// Page numbers are fixed by these cases, and other code sets r_no[1] to them directly. A number
// without a case does nothing that frame.
void After_Title(_TASK* task) {
    switch (task->r_no[1]) {
        case 0: Menu_Init(task); return;
        case 1: Mode_Select(task); return;
        case 4: Training_Mode(task); return;
        case 5: System_Direction(task); return;
        case 6: Load_Replay(task); return;
        case 7: Option_Select(task); return;
        case 8: toSelectGame(task); return;
        case 9: Game_Option(task); return;
        case 10: Button_Config(task); return;
        case 11: Screen_Adjust(task); return;
        case 12: Sound_Test(task); return;
        case 13: Memory_Card(task); return;
        case 14: Extra_Option(task); return;
        case kMenuVersusResult: VS_Result(task); return;
        case 17: Save_Replay(task); return;
        case 18: Direction_Menu(task); return;
        case 19: Save_Direction(task); return;
        case 20: Load_Direction(task); return;
        default: return;
    }
}

void Suspend_Menu(_TASK*) {}

using MenuMode = void (*)(_TASK*);
// Indexed by r_no[0], so an entry's position is its mode number and inserting one in the middle
// renumbers those after it. Suspend_Menu fills the modes in which the task stays alive but idle.
constexpr MenuMode Menu_Jmp_Tbl[14] = {
    After_Title,  In_Game,     Suspend_Menu,    Suspend_Menu, Disp_Auto_Save, Suspend_Menu, Suspend_Menu,
    Training_Menu, After_Replay, Disp_Auto_Save2, Wait_Pause_in_Tr, Reset_Training, Reset_Replay, End_Replay_Menu,
};

}  // namespace

void Start_Menu(u8 step) {
    cpReadyTask(kMenuSlot, Menu_Task);
    // Set after cpReadyTask has readied the record, so that the task's first frame already
    // dispatches on this mode.
    task[kMenuSlot].r_no[0] = step;
}

void Menu_Init(_TASK* task) {
    // A pause opened for a removed pad leads its menu to the pad's step;
    // the mode menu always opens on its first page.
    task->r_no[1] = (task->r_no[0] != kMenuModes && Pause_Type == 2) ? 4 : 1;
    task->r_no[2] = task->r_no[3] = 0;
    Menu_Cursor_Y[0] = Menu_Cursor_Y[1] = 0;
    for (int i = 0; i < 4; ++i) {
        Menu_Suicide[i] = 0;
        Unsubstantial_BG[i] = 0;
        Cursor_Y_Pos[0][i] = 0;
    }
    All_Clear_Suicide();
    pulpul_stop();
    // Only the mode menu blacks the screen and sets up its own backgrounds and frame. Menus in
    // other modes skip this and keep the layers as they are.
    if (task->r_no[0] == kMenuModes) {
        FadeOut(1, 255, 8);
        bg_etc_write_ex(2);
        Setup_Virtual_BG(0, 512, 0);
        Setup_BG(1, 512, 0);
        Setup_BG(2, 512, 0);
        base_y_pos = 0;
        Order[kMenuFrameSlot] = 5;
        Order_Timer[kMenuFrameSlot] = 1;
        effect_57_init(kMenuFrameSlot, 0, 0, 69, 0);
        load_any_texture_patnum(32560, 12);
    }
    cpReadyTask(kSaverSlot, Saver_Task);
}

s8 Menu_Forced_Mode_Row() {
    // Gives -1 for "no forced row" until the life is old enough. With life_start 1000 the first
    // count that passes is 1089, since 1089 + 1 equals 1000 + 90.
    if (forced_done || eeVSyncCount() + 1 < life_start + kForcedModeFrame) return -1;
    const auto mode = hostTestOption("mode-menu");
    if (!mode) return -1;
    // Set only once the option is found, so a row is forced at most once in a life. Any value
    // other than versus or replay gives row 0.
    forced_done = true;
    if (*mode == "versus") return 1;
    if (*mode == "replay") return 4;
    return 0;
}

void Menu_Task(_TASK* task) {
    // During a soft reset the whole frame is skipped, including the detection of a new life, which
    // then waits for the first frame after it.
    if (nowSoftReset()) return;
    const bool new_life = task->callback_adrs == nullptr;
    if (new_life) {
        // Filling the hook is also what stops the next frame from counting as a new life, so it
        // must stay set while the task runs.
        task->callback_adrs = lifeEnded;
        life_start = eeVSyncCount();
        forced_done = false;
    }
    Menu_Log_Before(new_life);
    Connect_Status = (Interface_Type[0] != 0 && Interface_Type[1] != 0) ? 1 : 0;
    Setup_Pad_or_Stick();
    // Cleared before the page runs, so a result from an earlier frame cannot be acted on twice.
    IO_Result = 0;
    in_step = true;
    // The bound check makes a mode number past the table's 14 entries an idle frame instead of a
    // jump through a stray pointer.
    if (task->r_no[0] < std::size(Menu_Jmp_Tbl)) Menu_Jmp_Tbl[task->r_no[0]](task);
    in_step = false;
    Menu_Log_Frame(*task);
    // Comes after Menu_Log_Frame so that the end is the last line of the life's trace. The flag is
    // cleared here, or the next life would log an end on its first frame.
    if (end_pending) {
        end_pending = false;
        Menu_Log_End();
    }
}
