/*
 * Runs the menus of a paused fight: In_Game picks the page by r_no[1], and a page's steps are in
 * r_no[2]. The first screen waits for start, which ends the pause, or decide, which builds a
 * three-row menu leading to a mode-dependent entry or the quit question. Screens are cleared by
 * raising Menu_Suicide entries, so a new screen needs its own entry lowered before it spawns
 * anything. The separate pause task is steered by writing its r_no[2]. A lost pad is checked for
 * ahead of the page's own work and diverts to the pad notice.
 */
#include "Source/Game/frontend/pause_menu.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/button_config.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/training_pause.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/eff10.h"
#include "Source/Game/screen_effects/eff66.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_stop.h"

namespace {

constexpr u16 kLeft = 4, kRight = 8, kDecide = 0x100, kBack = 0x200;
constexpr u8 kPanelSlot = 138, kPadPanelSlots[2] = {139, 140};
// These are indexes into Menu_Suicide: raising entry n dismisses whatever was spawned with n. A
// page that replaces another needs a different number, or clearing the old one would take the new
// one too.
constexpr s16 kPanelKill = 2, kLabelKill = 0, kQuestionKill = 1, kButtonKill = 3;
constexpr s16 kPanelLayer = 7;
constexpr u16 kPausePanel = 0xC004, kPadPanel = 0xC005;
constexpr s16 kExitRow = 10, kDefaultRow = 9, kHeadingRow = 99, kNoRow = 3;
constexpr s16 kTextGroup = 0, kYesNoGroup = 1;
constexpr s16 kDecideIcon = 4;
constexpr u8 kNoStep = 99;
constexpr s16 kWaitFrames = 10;
constexpr s8 kCharacterCover = 23;

// The functions here have a parameter called task that hides the global array, so the pause task
// is reached through this helper.
_TASK& pauseTask() { return task[kPauseSlot]; }

// Bits set in plsw_00 but not in plsw_01, for the side that owns the pause. With 0x104 in the
// first and 0x004 in the second, only 0x100 remains.
u16 newPresses() {
    const s16 side = Pause_ID & 1;
    return static_cast<u16>(plsw_00[side] & ~plsw_01[side]);
}

void setSuicide(u8 a, u8 b, u8 c, u8 d) {
    Menu_Suicide[0] = a;
    Menu_Suicide[1] = b;
    Menu_Suicide[2] = c;
    Menu_Suicide[3] = d;
}

void label(s16 owner, s16 group, s16 row, s16 text, s16 kill, s16 x, s16 y) {
    effect_10_init(owner, group, row, text, kill, x, y);
}

void buildMenu(_TASK* task) {
    task->r_no[2] = 2;
    Menu_Common_Init();
    // The row to return to: 0 when coming from the first screen, 1 from the button page, 2 from a
    // declined quit question.
    Menu_Cursor_Y[0] = static_cast<s8>(Cursor_Y_Pos[0][0]);
    // Lowered before the labels are spawned, or they would be dismissed at once. Entry 3 is left
    // alone because Return_Pause_Sub raises it to clear the button page.
    Menu_Suicide[0] = Menu_Suicide[1] = Menu_Suicide[2] = 0;
    label(0, kTextGroup, 0, 0, kLabelKill, 20, 12);
    // The text of row 1 has to match what chooseRowOne does for the same Mode_Type.
    switch (Mode_Type) {
        case 1: label(0, kTextGroup, 1, 5, kLabelKill, 16, 14); break;  // CHARACTER CHANGE
        case 5: label(0, kTextGroup, 1, 4, kLabelKill, 21, 14); break;  // RESTART
        default: label(0, kTextGroup, 1, 1, kLabelKill, 17, 14); break;  // BUTTON CONFIG.
    }
    label(0, kTextGroup, 2, 2, kLabelKill, 22, 16);
}

void toFirstScreen(_TASK* task) {
    task->r_no[2] = 0;
    Menu_Suicide[0] = 1;
    SE_selected();
}

void chooseRowOne(_TASK* task) {
    SE_selected();
    switch (Mode_Type) {
        case 1:
            task->r_no[1] = kInGameCharacter;
            task->r_no[2] = task->r_no[3] = 0;
            setSuicide(1, 1, 1, 1);
            // The pause task ends here while the menu task lives on to run Character_Change, which
            // finally ends it.
            cpExitTask(kSaverSlot);
            cpExitTask(kPauseSlot);
            BGM_Stop();
            break;
        case 5:
            // Changing r_no[0] takes the task out of the in-game menu altogether, not just to
            // another page.
            task->r_no[0] = kMenuReplayRestart;
            task->r_no[1] = 0;
            break;
        default:
            // Entry 3 stays 0 because the button page spawns its labels and panels under that
            // number.
            setSuicide(1, 1, 1, 0);
            task->r_no[1] = kInGameButtons;
            task->r_no[2] = 0;
            pauseTask().r_no[2] = kPauseTextNone;
            break;
    }
}

void askQuit(_TASK* task) {
    task->r_no[2] = 3;
    Menu_Suicide[0] = 1;
    // The cursor starts on row 1, the refusal, so a hasty second decide does not quit. The
    // question itself uses row 3, which this cursor never reaches.
    Menu_Cursor_Y[0] = 1;
    label(0, kTextGroup, kNoRow, 3, kQuestionKill, 19, 12);
    label(0, kYesNoGroup, 0, 0, kQuestionKill, 20, 15);
    label(0, kYesNoGroup, 1, 1, kQuestionKill, 26, 15);
    SE_selected();
}

void runMenu(_TASK* task) {
    MC_Move_Sub(Check_Menu_Lever(Pause_ID, 0), 0, 2, 0xFF);
    if (IO_Result == kBack) {
        toFirstScreen(task);
        return;
    }
    if (IO_Result != kDecide) return;
    switch (Menu_Cursor_Y[0]) {
        case 0: toFirstScreen(task); break;  // CONTINUE: the fight resumes only by start
        case 1: chooseRowOne(task); break;
        default: askQuit(task); break;
    }
}

void pausePanel(u8 slot, s16 kind, s16 owner, u16 option) {
    Order[slot] = kOrderSuddenly;
    Order_Timer[slot] = 1;
    // The cast keeps the 16 bits but turns the value negative: 0xC004 is passed as -16380.
    effect_66_init(slot, kind, owner, kPanelLayer, -1, -1, static_cast<s16>(option));
}

void buttonSetup(_TASK* task) {
    task->r_no[2] = 1;
    Menu_Common_Init();
    Menu_Cursor_Y[0] = Menu_Cursor_Y[1] = 0;
    Copy_Key_Disp_Work();
    // The labels and both pad panels share one kill number, so a single flag clears the whole
    // page.
    Setup_Button_Sub(6, 5, kButtonKill);
    pausePanel(kPadPanelSlots[0], 10, kButtonKill, kPadPanel);
    pausePanel(kPadPanelSlots[1], 11, kButtonKill, kPadPanel);
}

}  // namespace

void In_Game(_TASK* task) {
    switch (task->r_no[1]) {
        case kInGameInit: Menu_Init(task); break;
        case kInGameSelect: Menu_Select(task); break;
        case kInGameButtons: Button_Config_in_Game(task); break;
        case kInGameCharacter: Character_Change(task); break;
        case kInGamePadOut: Pad_Come_Out(task); break;
        default: break;
    }
}

void Menu_Select(_TASK* task) {
    // Checked ahead of every step, so a lost pad interrupts the first screen, the menu and the
    // quit question alike.
    if (Check_Pad_in_Pause(task)) return;
    switch (task->r_no[2]) {
        case 0: Pause_1st_Sub(task); break;
        case 1: buildMenu(task); break;
        case 2: runMenu(task); break;
        case 3: Yes_No_Cursor_Move_Sub(task); break;
        default: break;  // the pause is ending
    }
}

s32 Pause_1st_Sub(_TASK* task) {
    // Pause_Down governs only the drawing; the buttons below are read either way.
    if (Pause_Down) {
        SSPutStr2(17, 12, 9, "PRESS   BUTTON");
        dispButtonImage2(178, 91, 1, 19, 15, 0, kDecideIcon);
        SSPutStr2(18, 14, 9, "TO PAUSE MENU");
    }
    const u16 sw = newPresses();
    if (sw & kStartButton) {
        // In training a second human whose pad is out takes the pause over,
        // and its notice follows.
        const s16 other = static_cast<s16>((Pause_ID & 1) ^ 1);
        if ((Mode_Type == 3 || Mode_Type == 4) && Check_Pause_Term_Tr(other) && plw[other].wu.operator_ != 0 &&
            Interface_Type[other] == 0) {
            // The pause stays on. On the next frame Check_Pad_in_Pause looks at the new owner,
            // finds Interface_Type 0 and opens the notice.
            Pause_ID = static_cast<u8>(other);
            return 0;
        }
        // Step 99 matches no case of Menu_Select, so the menu idles while Exit_Menu is up. Start
        // is tested before decide and wins if both are new.
        task->r_no[2] = kNoStep;
        Exit_Menu = 1;
        SE_selected();
        return 1;
    }
    if (sw & kDecide) {
        task->r_no[2] = 1;
        Cursor_Y_Pos[0][0] = 0;
        SE_selected();
    }
    return 0;
}

// Returns 1 when going back to the menu, -1 after asking for the soft reset, and 0 otherwise. The
// cursor stops at either end instead of wrapping.
s32 Yes_No_Cursor_Move_Sub(_TASK* task) {
    s8& row = Menu_Cursor_Y[0];
    // Whole words: two new presses together match nothing.
    const u16 sw = newPresses();
    switch (sw) {
        case kRight:
            if (row < 1) {
                ++row;
                SE_dir_cursor_move();
            }
            return 0;
        case kLeft:
            if (row > 0) {
                --row;
                SE_dir_cursor_move();
            }
            return 0;
        case kDecide:
        case kBack:
            SE_selected();
            // Back counts as a refusal whichever row the cursor is on.
            if (row == 1 || sw == kBack) {
                task->r_no[2] = 1;
                Menu_Suicide[0] = 0;
                Menu_Suicide[1] = 1;
                Cursor_Y_Pos[0][0] = 2;
                return 1;
            }
            Soft_Reset_Sub();
            return -1;
        default: return 0;
    }
}

s32 Check_Pad_in_Pause(_TASK* task) {
    if (Interface_Type[Pause_ID & 1] != 0) return 0;
    task->r_no[1] = kInGamePadOut;
    pauseTask().r_no[2] = kPauseTextPadOut;
    // Clears the menu, the question and the button page but keeps entry 2, the pause panel.
    setSuicide(1, 1, 0, 1);
    return 1;
}

void Button_Config_in_Game(_TASK* task) {
    if (Check_Pad_in_Pause(task)) {
        // The configuration had taken the pause panel away.
        Spawn_Pause_Panel();
        return;
    }
    if (task->r_no[2] == 0) {
        buttonSetup(task);
        return;
    }
    // As on the option pages, each side's input is followed directly by its exit check, which
    // reads the shared IO_Result.
    Button_Config_Sub(0);
    Button_Exit_Check_in_Game(task, 0);
    Button_Config_Sub(1);
    Button_Exit_Check_in_Game(task, 1);
    Save_Game_Data();
}

void Button_Exit_Check_in_Game(_TASK* task, s16 side) {
    const s8 row = Menu_Cursor_Y[side & 1];
    // Bits are tested here, not the whole word, so decide still counts with a direction held. Back
    // leaves from any row, and either side can leave for both.
    if ((IO_Result & kBack) || ((IO_Result & kDecide) && row == kExitRow)) {
        SE_selected();
        Return_Pause_Sub(task);
    } else if ((IO_Result & kDecide) && row == kDefaultRow) {
        SE_selected();
        Setup_IO_ConvDataDefault(side);
    }
}

void Return_Pause_Sub(_TASK* task) {
    // Entries 0 to 2 go down before the panel is spawned under entry 2; entry 3 goes up to remove
    // the button page.
    setSuicide(0, 0, 0, 1);
    pauseTask().r_no[2] = kPauseTextFlash;
    pauseTask().free[0] = 1;
    task->r_no[1] = kInGameSelect;
    // Step 1 rebuilds the menu on the next pass, with the cursor on row 1, the entry the player
    // came from.
    task->r_no[2] = 1;
    Cursor_Y_Pos[0][0] = 1;
    Spawn_Pause_Panel();
}

void Spawn_Pause_Panel() { pausePanel(kPanelSlot, 9, kPanelKill, kPausePanel); }

void Setup_Button_Sub(s16 x, s16 y, s16 owner) {
    for (s16 pad = 0; pad < 2; ++pad) {
        // The second pad's column sits 22 further right: with x = 6 the two start at 6 and 28.
        const s16 cx = static_cast<s16>(x + 22 * pad);
        label(pad, 7, kHeadingRow, pad, owner, static_cast<s16>(cx + 7), static_cast<s16>(y + 20));
        // Rows 0 to 7 are two lines apart, so y = 5 gives 5 to 19; rows 8, 9 and 10 follow at 21,
        // 23 and 25. Rows 9 and 10 must keep their numbers because the exit check tests for them.
        for (s16 r = 0; r < 8; ++r) {
            const s16 cy = static_cast<s16>(y + 2 * r);
            label(pad, 5, r, r, owner, cx, cy);
            label(pad, 2, r, 0, owner, static_cast<s16>(cx + 3), cy);
        }
        label(pad, 3, 8, 0, owner, cx, static_cast<s16>(y + 16));
        label(pad, 4, kDefaultRow, 0, owner, cx, static_cast<s16>(y + 18));
        label(pad, kTextGroup, kExitRow, 2, owner, cx, static_cast<s16>(y + 20));
    }
}

// The step is a reference, so the caller decides where the progress is kept. It returns 1 only
// once the wipe has finished, and 0 on every frame before that.
s32 Wipe_After_Wait(_TASK* task, u8& step) {
    switch (step) {
        case 0:
            step = 1;
            task->timer = kWaitFrames;
            Game_pause = kGamePaused;
            return 0;
        case 1:
            // From 10, nine calls return here and the tenth goes on.
            if (--task->timer > 0) return 0;
            if (Check_LDREQ_Break() != 0) {
                // With loading still busy, a timer of 1 makes the next call drop to 0 and ask
                // again, so the check repeats every frame without another full wait.
                task->timer = 1;
                return 0;
            }
            step = 2;
            Switch_Screen_Init();
            return 0;
        default: return Switch_Screen(0) ? 1 : 0;
    }
}

void Character_Change(_TASK* task) {
    // Nothing below runs until the screen is covered, and it then runs once because the menu task
    // is ended last.
    if (!Wipe_After_Wait(task, task->r_no[2])) return;
    Cover_Timer = kCharacterCover;
    G_No[1] = 1;
    G_No[2] = G_No[3] = 0;
    for (s16 side = 0; side < 2; ++side) {
        // Both sides lose their finished selections and count as operated, so each has to choose
        // again.
        Sel_PL_Complete[side] = 0;
        Sel_Arts_Complete[side] = 0;
        plw[side].wu.operator_ = 1;
        Operator_Status[side] = 1;
    }
    cpExitTask(kMenuSlot);
}

// Takes no action, so the page holds until r_no[1] is set from outside this function.
void Pad_Come_Out(_TASK*) {}
