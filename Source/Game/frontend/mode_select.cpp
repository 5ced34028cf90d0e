/*
 * Runs the mode menu and the quit confirmation, each stepped by r_no[2] once per frame. The mode
 * menu builds its widgets under a black screen, fades in, then reads one cursor shared by both
 * pads. Arcade and versus change the game flow at once, while the other rows fade out to a page of
 * their own. The confirmation either returns to page 1 or shuts the sound down and reboots. Both
 * rely on the shared hold, fade and cursor routines, and free[0] carries their exit state or
 * answer between frames.
 */
#include "Source/Game/frontend/mode_select.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/rules/grade_work.h"
#include "Source/Game/screen_effects/eff66.h"
#include "Source/Game/screen_effects/eff45.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/screen_effects/eff61.h"
#include "Source/Game/sound/adx_tunes.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_stop.h"
#include "Source/PS2/ps2reboot.h"

namespace {

constexpr s16 kModeRows = 7;
constexpr u8 kTitleSlot = 100;
constexpr u8 kDarkWindowSlot = 138;

void modeMenuSetup(_TASK* task) {
    FadeOut(1, 255, 8);
    task->r_no[2] = 1;
    task->timer = 5;
    Mode_Type = 0;
    Present_Mode = 1;
    // An entry task that is already running keeps its place; otherwise its step vector is set
    // before it is readied.
    if (::task[kEntrySlot].condition != TASK_RUNNING) {
        Set_E_No(1, 2, 2, 0);
        cpReadyTask(kEntrySlot, Entry_Task);
    }
    Menu_Common_Init();
    // The flags must be down before the new widgets are spawned, since a raised one sends its
    // level's widgets away.
    for (u8& k : Menu_Suicide) k = 0;
    Clear_Personal_Data(0);
    Clear_Personal_Data(1);
    // The mode menu reopens on its remembered row, while the deeper levels are reset to open on
    // their first row.
    Menu_Cursor_Y[0] = static_cast<s8>(Cursor_Y_Pos[0][0]);
    for (int level = 1; level < 4; ++level) Cursor_Y_Pos[0][level] = 0;
    for (auto& set : Vital_Handicap) set[0] = set[1] = 7;
    VS_Stage = 20;
    Order[kDarkWindowSlot] = 4;
    Order_Timer[kDarkWindowSlot] = 1;
    for (MESSAGE_DATA& m : Message_Data) m.order = 3;
    effect_57_init(kTitleSlot, 0, 0, 63, 2);
    Order_Command(kTitleSlot, 1, 8, 1);
    Menu_Suicide[0] = 0;
    effect_04_init(0, 0, 0, 72);
    Menu_Cursor_Move = Spawn_Menu_Labels(0, 0, kModeRows);
}

void modeMenuInput(_TASK* task) {
    // The remembered row may be versus when only one controller is connected. The cursor then
    // moves to row 2 and this frame's input is dropped, in line with the skip row 1 passed below.
    if (Connect_Status == 0 && Menu_Cursor_Y[0] == 1) {
        Menu_Cursor_Y[0] = 2;
        return;
    }
    s16 side = 0;
    if (const s8 forced = Menu_Forced_Mode_Row(); forced >= 0) {
        // The test option decides for side 0.
        Menu_Cursor_Y[0] = forced;
        // The forced choice goes through the cursor routine as button 0x100, so it also waits for
        // the labels to stop sliding.
        MC_Move_Sub(0x100, 0, kModeRows - 1, 1);
    } else {
        side = Poll_Shared_Cursor(kModeRows - 1, 1);
    }
    if (IO_Result != 0x100) return;
    const s8 row = Menu_Cursor_Y[0];
    switch (row) {
        case 0:
            ++G_No[2];
            Mode_Type = 0;
            // Arcade leaves the menu task in its suspend mode, while versus below ends it.
            task->r_no[0] = kMenuSuspend;
            cpExitTask(kSaverSlot);
            Decide_PL(side);
            break;
        case 1:
            Setup_VS_Mode(task);
            G_No[1] = 12;
            G_No[2] = 1;
            Mode_Type = 1;
            cpExitTask(kMenuSlot);
            break;
        default:
            task->r_no[2] = 4;
            task->free[0] = 0;
            // The page must outlast the fade, so it is kept in free[1]: row 2 opens page 4 and row
            // 6 page 8. Clearing free[0] lets Exit_Sub begin its fade.
            task->free[1] = static_cast<u8>(row + 2);
            break;
    }
    SE_selected();
}

}  // namespace

s8 VS_Stage;

void Mode_Select(_TASK* task) {
    switch (task->r_no[2]) {
        case 0: modeMenuSetup(task); break;
        case 1:
            // What follows runs once, in the frame the hold ends and before the fade-in starts.
            if (!Menu_Sub_case1(task)) break;
            Order_Command(kMenuFrameSlot, 2, 0, 1);
            checkAdxFileLoaded();
            checkSelObjFileLoaded();
            break;
        case 2:
            Menu_Fade_In_Sub(task);
            break;
        case 3: modeMenuInput(task); break;
        default: Exit_Sub(task, 0, task->free[1]); break;
    }
}

void Setup_VS_Mode(_TASK* task) {
    task->r_no[0] = kMenuSuspend;
    cpExitTask(kSaverSlot);
    Set_Operator(0, 1);
    Set_Operator(1, 1);
    for (s16 p = 0; p < 2; ++p)
        for (s16 t = 0; t < 2; ++t) grade_check_work_1st_init(p, t);
    Setup_Training_Difficulty();
}

void imgSelectGameButton() {
    dispButtonImage2(116, 107, 24, 32, 26, 0, 4);
    dispButtonImage2(178, 107, 24, 32, 26, 0, 5);
}

void jmpRebootProgram() { Reboot_Program("cdrom0:\\XKRT_604.18;1"); }

// Steps 0 to 3 build, fade in and wait for an answer, and step 8 fades out. Step 9 then goes back
// to the mode menu, or steps 10 and 11 leave the game.
void toSelectGame(_TASK* task) {
    switch (task->r_no[2]) {
        case 0:
            // Reset stays forbidden from here until step 9 lifts it; the reboot path never does.
            Forbid_Reset = 1;
            Menu_in_Sub(task);
            Setup_BG(1, 512, 0);
            effect_66_init(kDarkWindowSlot, 8, 1, 0, -1, -1, static_cast<s16>(0x8000 + 14));
            Order[kDarkWindowSlot] = 3;
            Order_Timer[kDarkWindowSlot] = 1;
            task->free[0] = 0;
            // Replaces the 5 that Menu_in_Sub set, so the black hold lasts 16 calls. It has to
            // come after that call.
            task->timer = 16;
            break;
        case 1:
            if (!Menu_Sub_case1(task)) break;
            Message_Data[0].order = 1;
            Message_Data[0].kind_req = 5;
            Message_Data[0].request = 0;
            Message_Data[0].timer = 2;
            Message_Data[0].pos_x = 0;
            Message_Data[0].pos_y = 160;
            Message_Data[0].pos_z = 24;
            effect_45_init(0, 0, 2);
            break;
        case 2:
            // The pictures are requested in each frame of steps 2, 3 and 8, so they stay up
            // through both fades.
            if (FadeIn(1, 25, 8)) task->r_no[2] = 3;
            imgSelectGameButton();
            break;
        case 3: {
            imgSelectGameButton();
            // New presses of both pads are joined, so either side can answer. 0x100 and 0x200
            // together give 0x300, which is ignored.
            const u16 fresh = static_cast<u16>(((plsw_00[0] & ~plsw_01[0]) | (plsw_00[1] & ~plsw_01[1])) & 0x300);
            if (fresh != 0x100 && fresh != 0x200) break;
            // free[0] is the answer: 1 leaves the game, and the 0 from step 0 means go back.
            if (fresh == 0x100) task->free[0] = 1;
            SE_selected();
            FadeInit();
            task->r_no[2] = 8;
            break;
        }
        case 8:
            imgSelectGameButton();
            if (!FadeOut(1, 25, 8)) break;
            if (task->free[0] == 1) {
                sound_all_off();
                task->r_no[2] = 10;
            } else {
                task->r_no[2] = 9;
            }
            break;
        case 9:
            Menu_Suicide[0] = 0;
            Menu_Suicide[1] = 1;
            task->r_no[1] = 1;
            task->r_no[2] = task->r_no[3] = 0;
            task->free[0] = 0;
            // Holds the screen black until the mode menu's first step takes over in the next
            // frame.
            FadeOut(1, 255, 8);
            Forbid_Reset = 0;
            break;
        case 10:
            // Sound was silenced in an earlier frame, and the reboot waits for the next one, so
            // the three stages never share a frame.
            Exit_sound_system();
            task->r_no[2] = 11;
            break;
        // Control cannot fall into the next label, since the call is declared noreturn.
        case 11: jmpRebootProgram();
        default: break;
    }
}
