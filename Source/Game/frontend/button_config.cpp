/*
 * Runs the button configuration page, with task->r_no[2] choosing the step: 0 builds the widgets,
 * 1 and 2 are the shared hold and fade-in, and higher values take input. On an input frame each
 * side's lever goes through Button_Config_Sub to its own cursor and then to Button_Move_Sub_LR,
 * which edits that side's column of Convert_Buff[1]. Both sides are handled in the same frame,
 * side 0 first.
 */
#include "Source/Game/frontend/button_config.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/option_menu.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/screen_effects/eff66.h"
#include "Source/Game/screen_effects/value_letters.h"
#include "Source/Game/sound/sound_stop.h"

namespace {

constexpr u8 kTitleSlot = 107;
// A widget's slot is its side's base plus the row: labels fill 80-91 and 92-103, values 120-128
// and 129-137, and the windows follow at 138 and 139. The ranges touch, so one more label or value
// row would run into the next range.
constexpr u8 kLabelSlot[2] = {80, 92};
constexpr u8 kValueSlot[2] = {120, 129};
constexpr u8 kWindowSlot[2] = {138, 139};
constexpr s16 kLabelRows = 12;  // the eleven rows and the column heading
constexpr s16 kValueRows = 9;   // eight buttons and the vibration switch
constexpr s16 kLastRow = 10;
constexpr s16 kVibrationRow = 8;
constexpr s8 kLastAction = 11;
constexpr s16 kOwner = 2;
constexpr s16 kSmallGlyphs = 28839;
// Arrivals that free the cursors: eight of the 42 widgets are still on
// their way then.
constexpr s8 kLateArrivals = 8;

void setup(_TASK* task) {
    Menu_Sub_Page_In(task);
    // The fight's vibration requests stay off while the menus run.
    pp_operator_check_flag(0);
    Menu_Cursor_Y[0] = Menu_Cursor_Y[1] = 0;
    Copy_Key_Disp_Work();
    Order_Command(79, 4, Order_Dir[79], 1);
    Order_Command(78, 2, 2, 1);
    effect_57_init(kTitleSlot, 2, 0, 63, 2);
    Order_Command(kTitleSlot, 1, 8, 1);
    // Counts only the widgets whose init returned 0. With all 24 labels and 18 values made it
    // reaches 42 and Menu_Cursor_Move starts at 34; each refused widget lowers that by one.
    s8 spawned = 0;
    const auto slideIn = [&spawned](s32 result, u8 slot, s16 row) {
        if (result != 0) return;
        ++spawned;
        // The last argument grows with the row, from 20 on row 0 to 31 on row 11, so the rows are
        // ordered in one after another.
        Order_Command(slot, 1, 4, static_cast<u8>(20 + row));
    };
    for (s16 row = 0; row < kLabelRows; ++row) {
        for (s16 side = 0; side < 2; ++side) {
            const u8 slot = static_cast<u8>(kLabelSlot[side] + row);
            slideIn(effect_23_init(side, slot, 0, kOwner, static_cast<s16>(2 + side), row, kSmallGlyphs,
                                   static_cast<s16>(9 + row), 1),
                    slot, row);
        }
    }
    for (s16 row = 0; row < kValueRows; ++row) {
        const s16 kind = row == kVibrationRow ? 1 : 0;
        for (s16 side = 0; side < 2; ++side) {
            const u8 slot = static_cast<u8>(kValueSlot[side] + row);
            slideIn(effect_23_init(side, slot, 0, kOwner, kind, row, kSmallGlyphs, row, 0), slot, row);
        }
    }
    // A refused widget never counts itself off.
    Menu_Cursor_Move = static_cast<s8>(spawned - kLateArrivals);
    for (s16 k = 0; k < 2; ++k) {
        effect_66_init(kWindowSlot[k], static_cast<s16>(7 + k), kOwner, 0, -1, -1, 0x8000 + 1);
        Order_Command(kWindowSlot[k], 1, 4, 20);
    }
}

void input(_TASK* task) {
    Button_Config_Sub(0);
    Button_Exit_Check(task, 0);
    Button_Config_Sub(1);
    Button_Exit_Check(task, 1);
    Save_Game_Data();
}

}  // namespace

void Button_Config(_TASK* task) {
    switch (task->r_no[2]) {
        case 0: setup(task); break;
        case 1: Menu_Sub_case1(task); break;
        case 2: Menu_Fade_In_Sub(task); break;
        default: input(task); break;
    }
}

void Button_Config_Sub(s16 side) {
    const u16 sw = Check_Menu_Lever(static_cast<u8>(side), 0);
    MC_Move_Sub(sw, static_cast<u8>(side), kLastRow, 0xFF);
    // Must come before the loop below: a vibration switch just turned on for a pad whose ok_dev is
    // 0 goes back to 0 within the same call.
    Button_Move_Sub_LR(sw, side);
    // A pad without motors cannot have vibration on.
    for (s16 p = 0; p < 2; ++p)
        if (ppwork[p].ok_dev == 0) Convert_Buff[1][p][kVibrationRow] = 0;
}

void Button_Move_Sub_LR(u16 sw, s16 side) {
    const s8 row = Menu_Cursor_Y[side & 1];
    // Rows 9 and 10 hold no value, so left and right do nothing there and make no sound. The
    // switch word must be exactly 4 or 8; combined bits are ignored.
    if (row < 0 || row > kVibrationRow || (sw != 4 && sw != 8)) return;
    const s8 highest = row == kVibrationRow ? 1 : kLastAction;
    // A reference into the table, so the steps below change the stored assignment directly. Values
    // wrap at both ends: on a button row, left from 0 gives -1 and then 11, and right from 11
    // gives 12 and then 0.
    s8& value = Convert_Buff[1][side & 1][row];
    if (sw == 4) {
        if (--value < 0) value = highest;
    } else if (++value > highest) {
        value = 0;
    }
    if (row == kVibrationRow) {
        if (value != 0)
            pp_vib_on(side);
        else
            pulpul_stop2(side);
    }
    SE_dir_cursor_move();
}
