/*
 * Runs the page on r_no[2]: set-up, two entry steps, input at step 3, and the card screen from
 * step 4 up, which has its own steps on r_no[3]. The card screen slides the layers away, waits for
 * Next_Step, calls SaveMove until it returns 0 or less, and slides the layers back before step 3
 * takes input again.
 */
#include "Source/Game/frontend/save_load.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/card_pages.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/option_menu.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/screen_effects/eff45.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/screen_effects/eff61.h"
#include "Source/Game/screen_effects/eff66.h"
#include "Source/Game/screen_effects/slide_targets.h"
#include "Source/Game/screen_effects/value_letters.h"
#include "Source/Game/sound/sound_stop.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/PS2/mc/save_screen.h"

namespace {
constexpr u8 kOptionTitleSlot = 79;
constexpr u8 kTitleSlot = 105;
constexpr u8 kAutoSaveSlot = 97;
constexpr u8 kWindowSlot = 138;
constexpr s16 kRows = 4;
constexpr s8 kAutoSaveRow = 2;
constexpr u8 kLoadStep = 5;
// Layer 1 slides 384 pixels and layer 2 512, both in 10 steps (16.16).
constexpr s16 kLayer1Slide = 384, kLayer2Slide = 512;
// 0x266666 is 38.4 pixels a step and 0x333333 is 51.2; ten steps give 384 and 512. A changed
// distance needs its speed changed with it.
constexpr s32 kLayer1Speed = 0x266666, kLayer2Speed = 0x333333;

// Refers to the page's working copy, not to save_w.
s8& autoSave() { return Convert_Buff[3][0][2]; }

void setup(_TASK* task) {
    Menu_Sub_Page_In(task);
    Menu_Cursor_Y[0] = 0;
    Order[kOptionTitleSlot] = 4;
    Order_Timer[kOptionTitleSlot] = 1;
    Order_Command(kMenuFrameSlot, 2, 4, 1);
    effect_57_init(kTitleSlot, 5, 0, kMenuTitle, 2);
    Order_Command(kTitleSlot, 1, 8, 1);
    Menu_Cursor_Move = Spawn_Menu_Labels(21, 2, kRows, 28743, 1);
    effect_64_init(kAutoSaveSlot, 1, 2, 0, kAutoSaveRow, 28743, 0, 3, 0);
    Order_Command(kAutoSaveSlot, 1, 4, 24);
    effect_66_init(kWindowSlot, 8, 2, 1, -1, -1, 0x8000 + 11);
    Order[kWindowSlot] = 3;
    Order_Timer[kWindowSlot] = 1;
    effect_04_init(2, 2, 2, 72);
}

// Layers 1 and 2 slide by their distances times `sign` (1 away, -1 back);
// Next_Step tells when they have arrived.
void slide(s16 sign) {
    BG_LAYER& l1 = bg_w.bgw[1];
    BG_LAYER& l2 = bg_w.bgw[2];
    Target_BG_X[1] = static_cast<s16>(l1.wxy[0].disp.pos + sign * kLayer1Slide);
    Offset_BG_X[1] = 0;
    Target_BG_X[2] = static_cast<s16>(l2.wxy[0].disp.pos + sign * kLayer2Slide);
    Offset_BG_X[2] = 0;
    // Layer 2 takes its speed from its own speed_x and layer 1 from the shared bg_mvxy, which is
    // why the two slides below use different kinds.
    l2.speed_x = sign * kLayer2Speed;
    Next_Step = 0;
    bg_mvxy.a[0].sp = sign * kLayer1Speed;
    bg_mvxy.d[0].sp = 0;
    effect_58_init(kSceneSharedSlide, 1, 1);
    effect_58_init(kSceneSlide, 1, 2);
}
}  // namespace

void Memory_Card(_TASK* task) {
    switch (task->r_no[2]) {
    case 0: setup(task); break;
    case 1: Menu_Sub_case1(task); break;
    case 2: Menu_Fade_In_Sub(task); break;
    case 3:
        Memory_Card_Sub(0);
        Button_Exit_Check(task, 0);
        // Side 1 is read only when side 0 gave no result, so one frame does not act on two.
        if (IO_Result != 0) break;
        Memory_Card_Sub(1);
        Button_Exit_Check(task, 0);
        break;
    default: Save_Load_Menu(task); break;
    }
}

void Memory_Card_Sub(s16 side) {
    const u16 sw = Check_Menu_Lever(static_cast<u8>(side), 0);
    MC_Move_Sub(sw, 0, kRows - 1, 0xFF);
    // Must come before the left and right handling, which may set IO_Result to 0x100 on this same
    // row; clearing afterwards would lose that request.
    if (Menu_Cursor_Y[0] == kAutoSaveRow && !(IO_Result & 0x200)) IO_Result = 0;
    Memory_Card_Move_Sub_LR(sw, 0);
    // Off is copied to the settings on every call, without a card screen.
    if (autoSave() == 0) save_w[Present_Mode].Auto_Save = 0;
}

u16 Memory_Card_Move_Sub_LR(u16 sw, s16 cursor) {
    if (Menu_Cursor_Y[cursor & 1] != kAutoSaveRow) return 0;
    s8& value = autoSave();
    // With two values both directions toggle: left from 0 gives -1 and wraps to 1, right from 1
    // gives 2 and wraps to 0.
    if (sw == 4) {
        if (--value < 0) value = 1;
    } else if (sw == 8) {
        if (++value >= 2) value = 0;
    } else {
        return 0;
    }
    SE_dir_cursor_move();
    if (value == 1) {
        // ON sticks only once the save has stored it.
        IO_Result = 0x100;
        Forbid_Reset = 1;
    }
    return sw;
}

void Save_Load_Menu(_TASK* task) {
    Menu_Cursor_X[1] = Menu_Cursor_X[0];
    switch (task->r_no[3]) {
    case 0:
        task->r_no[3] = 1;
        task->timer = 5;
        SaveInit(0, task->r_no[2] == kLoadStep ? 0 : 1);
        Menu_Common_Init();
        Menu_Suicide[3] = 0;
        slide(1);
        Menu_Cursor_X[0] = Setup_Final_Cursor_Pos(0, 8);
        Message_Data[0].kind_req = kMenuMessageKind;
        break;
    case 1:
        if (Next_Step == 0) break;
        task->r_no[3] = 2;
        task->free[3] = 0;
        break;
    case 2:
        task->r_no[3] = 3;
        Menu_Cursor_X[1] = static_cast<s8>(Menu_Cursor_X[0] + 8);
        // SaveMove gets its first call in the same frame.
        [[fallthrough]];
    case 3:
        if (SaveMove() <= 0) Go_Back_MC(task);
        break;
    default:
        // Reached through Go_Back_MC, whose slide cleared Next_Step; input stays off until the
        // layers are back.
        if (Next_Step == 0) break;
        task->r_no[2] = 3;
        task->r_no[3] = 0;
        for (MESSAGE_DATA& m : Message_Data) m.order = kMessageClose;
        Order[120] = 3;
        Order_Timer[120] = 1;
        break;
    }
}

void Go_Back_MC(_TASK* task) {
    task->r_no[3] = 4;
    // Steps 4 to 6 belong to rows 0 to 2, so leaving step 5 puts the cursor on row 1.
    Menu_Cursor_Y[0] = static_cast<s8>(task->r_no[2] - 4);
    slide(-1);
}
