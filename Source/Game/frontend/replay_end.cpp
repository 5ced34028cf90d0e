/*
 * Runs two menus as step machines on the menu task's r_no bytes. After_Replay offers its entries
 * over the darkened picture; a choice restarts through Load_Replay_Sub, opens the save page and
 * comes back, or leaves for mode select. End_Replay_Menu pauses the fight, offers restart or exit,
 * and asks a question before the exit. Both share the menu cursor and the Menu_Suicide flags,
 * which are raised to drop old pieces and lowered before new ones are made.
 */
#include "Source/Game/frontend/replay_end.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/frontend/card_pages.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_autosave.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/pause_menu.h"
#include "Source/Game/frontend/replay_load.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/screen_effects/eff10.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/screen_effects/eff61.h"
#include "Source/Game/screen_effects/eff66.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "Source/Game/screen_effects/effA3.h"
#include "Source/Game/sound/sound_stop.h"
#include "Source/PS2/mc/save_screen.h"
#include "Source/PS2/mc/vm_work.h"

namespace {

constexpr u16 kDecide = 0x100, kCancel = 0x200;
constexpr u8 kWindowSlot = 138, kTitleSlot = 110, kFirstLabelSlot = 80;
constexpr u8 kTone = 192, kSaveTone = 232, kTonePriority = 32;
// kRestart, kSave and kExit must stay consecutive and in the order of the rows, because input()
// adds the cursor row to kRestart: row 1 gives 2 + 1 = 3, which is kSave.
enum AfterStep : u8 {
    kBuild, kInput, kRestart, kSave, kExit, kToSaveScreen, kSaveScreen, kSaveClose, kRebuild, kFadeBack,
    kRestarting = 12,
};

// RESTART, SAVE and EXIT over their dark window.
void spawnEntries() {
    for (s16 r = 0; r < 3; ++r) {
        const u8 slot = static_cast<u8>(kFirstLabelSlot + r);
        effect_61_init(0, slot, 0, 0, static_cast<s16>(56 + r), r, 28743);
        Order_Command(slot, kOrderSuddenly, Order_Dir[slot], 1);
    }
    // The save page puts its own window on this same slot, so the window has to be made again with
    // the entries when that page closes.
    effect_66_init(kWindowSlot, 38, 0, 0, -1, -1, static_cast<s16>(0x8009));
    Order_Command(kWindowSlot, kOrderSuddenly, Order_Dir[kWindowSlot], 1);
}

void input(_TASK* task) {
    ToneDown(kTone, kTonePriority);
    Pause_ID = static_cast<u8>(Poll_Shared_Cursor(2, 0xFF));
    if (IO_Result == kDecide) {
        SE_selected();
        task->r_no[1] = static_cast<u8>(Menu_Cursor_Y[0] + kRestart);
    } else if (IO_Result == kCancel) {
        // Cancel takes the same way out as the EXIT entry, whatever row the cursor is on.
        SE_selected();
        task->r_no[1] = kExit;
    }
}

void openSaveScreen(_TASK* task) {
    FadeOut(1, 255, 8);
    // Moves the sub-step on at once, so the page is built in a single frame and Menu_Sub_case1
    // takes over in the next.
    task->r_no[2] = 1;
    task->timer = 5;
    // After_Replay raised this flag to drop the entries; it is lowered before the page's own
    // pieces are made.
    Menu_Suicide[0] = 0;
    Menu_Common_Init();
    Menu_Cursor_X[0] = 0;
    Setup_BG(1, 512, 0);
    effect_57_init(kTitleSlot, 9, 0, 63, 999);
    Order_Command(kTitleSlot, 3, 8, 1);
    Setup_File_Property(1, 255);
    SaveInit(2, 1);
    effect_66_init(kWindowSlot, 41, 0, 0, -1, -1, static_cast<s16>(0x800D));
    Order_Command(kWindowSlot, kOrderSuddenly, Order_Dir[kWindowSlot], 1);
}

void saveScreen(_TASK* task) {
    ToneDown(kSaveTone, kTonePriority);
    switch (task->r_no[2]) {
        case 0: openSaveScreen(task); break;
        case 1: Menu_Sub_case1(task); break;
        case 2: Setup_Save_Replay_2nd(task, 1); break;
        case 3:
            // A positive result means the save page is still at work. Zero and negative results
            // leave the same way, and the fall-through starts the exit in this frame.
            if (SaveMove() > 0) break;
            task->r_no[2] = 4;
            [[fallthrough]];
        default: Exit_Sub(task, 0, kSaveClose); break;
    }
}

void fadeBack(_TASK* task) {
    ToneDown(kTone, kTonePriority);
    // Input stays closed until the fade reports that it is done.
    if (!FadeIn(1, 25, 8)) return;
    task->r_no[2] = 0;
    task->r_no[1] = kInput;
}

// The two entries of the replay's end, the cursor on RESTART.
void endEntries(_TASK* task) {
    // Replaces the 1 that step 0 of End_Replay_Menu has just set, so input starts in the next
    // frame, both on first opening and on the way back from the question.
    task->r_no[1] = 2;
    Menu_Common_Init();
    Menu_Cursor_Y[0] = 0;
    // Flag 0 is still up when the question is left, so the flags are lowered before the two pieces
    // are made again.
    for (u8& s : Menu_Suicide) s = 0;
    effect_10_init(0, 0, 0, 4, 0, 20, 14);
    effect_10_init(0, 6, 1, 2, 0, 22, 16);
}

void endInput(_TASK* task) {
    // Reads the pad in Pause_ID, which End_Replay_Menu took from Decide_ID when it paused the
    // fight.
    MC_Move_Sub(Check_Menu_Lever(Pause_ID, 0), 0, 1, 0xFF);
    if (IO_Result != kDecide) return;  // back cannot resume the frozen fight
    SE_selected();
    if (Menu_Cursor_Y[0] == 0) {
        // Changing r_no[0] hands the task to another menu mode; the lower bytes are cleared so
        // that it begins at its first step.
        task->r_no[0] = kMenuReplayRestart;
        task->r_no[1] = task->r_no[2] = task->r_no[3] = 0;
        for (u8& s : Menu_Suicide) s = 1;
        return;
    }
    task->r_no[1] = 3;
    Menu_Suicide[0] = 1;
    Menu_Cursor_Y[0] = 1;
    effect_10_init(0, 0, 3, 3, 1, 19, 14);
    effect_10_init(0, 1, 0, 0, 1, 20, 16);
    effect_10_init(0, 1, 1, 1, 1, 26, 16);
}

}  // namespace

void After_Replay(_TASK* task) {
    switch (task->r_no[1]) {
        case kBuild:
            task->r_no[1] = kInput;
            ToneDown(kTone, kTonePriority);
            Menu_Common_Init();
            Menu_Suicide[0] = 0;
            Menu_Cursor_Y[0] = 0;
            spawnEntries();
            break;
        case kInput: input(task); break;
        case kRestart:
            ToneDown(kTone, kTonePriority);
            task->r_no[1] = kRestarting;
            // Load_Replay_Sub steps on r_no[3], so it has to start from 0. Its first step runs in
            // this frame and kRestarting carries on from there, using Replay_w as it stands
            // without another read of the card.
            task->r_no[2] = task->r_no[3] = 0;
            Load_Replay_Sub(task);
            break;
        case kSave:
            // These are cleared once, here. kToSaveScreen runs in every frame of the exit, so
            // clearing them there would start it over each time.
            task->free[0] = 0;
            task->r_no[1] = kToSaveScreen;
            task->r_no[2] = 0;
            [[fallthrough]];
        case kToSaveScreen:
            ToneDown(kTone, kTonePriority);
            if (Exit_Sub(task, 0, kSaveScreen)) {
                Menu_Suicide[0] = 1;
                Menu_Suicide[1] = Menu_Suicide[2] = Menu_Suicide[3] = 0;
            }
            break;
        case kExit:
            ToneDown(kTone, kTonePriority);
            Back_to_Mode_Select(task);
            break;
        case kSaveScreen: saveScreen(task); break;
        case kSaveClose:
            FadeOut(1, 255, 8);
            Order[kTitleSlot] = 4;
            Order_Timer[kTitleSlot] = 1;
            // Raised here and lowered one step later in kRebuild, just before spawnEntries. Doing
            // both in one step would leave the old pieces no frame in which to see the flag.
            Menu_Suicide[0] = 1;
            task->r_no[1] = kRebuild;
            break;
        case kRebuild:
            FadeOut(1, 255, 8);
            Menu_Suicide[0] = 0;
            spawnEntries();
            task->r_no[1] = kFadeBack;
            FadeInit();
            // Runs the first frame of the fade at once, after FadeInit.
            fadeBack(task);
            break;
        case kFadeBack: fadeBack(task); break;
        case kRestarting: Load_Replay_Sub(task); break;
        default: break;
    }
}

void End_Replay_Menu(_TASK* task) {
    switch (task->r_no[1]) {
        case 0:
            // Nothing is paused or drawn until this flag is set; the menu waits in step 0.
            if (!Allow_a_battle_f) return;
            task->r_no[1] = 1;
            Pause_ID = static_cast<u8>(Decide_ID);
            Pause_Down = 1;
            Game_pause = kGamePaused;
            effect_A3_init(1, 22, 99, 0, 3, 130, 72, 1);
            effect_A3_init(1, 22, 99, 1, 3, 136, 88, 1);
            Order_Command(kWindowSlot, kOrderSuddenly, Order_Dir[kWindowSlot], 1);
            effect_66_init(kWindowSlot, 10, 2, 7, -1, -1, static_cast<s16>(0xC00A));
            endEntries(task);
            break;
        case 1: endEntries(task); break;
        case 2: endInput(task); break;
        case 3: {
            const s32 r = Yes_No_Cursor_Move_Sub(task);
            if (r < 0) Menu_Suicide[3] = 1;
            // NO goes back to step 1, which builds the entries again in the next frame. After YES
            // the step stays at 3.
            if (r > 0) task->r_no[1] = 1;
            break;
        }
        default: break;
    }
}
