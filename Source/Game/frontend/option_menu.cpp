/*
 * Two option pages run as step machines on r_no[2]: step 0 builds the screen, steps 1 and 2 go
 * through shared menu helpers, and later steps handle input. The game options edit Convert_Buff in
 * place and call Save_Game_Data on each input frame. Decisions come from the global IO_Result
 * rather than from an argument, so a side's poll and its exit check belong together. The exit
 * check picks its page by r_no[1] and also serves pages 10 and 13.
 */
#include "Source/Game/frontend/option_menu.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/resources/SYS_sub2.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/screen_effects/eff61.h"
#include "Source/Game/screen_effects/value_letters.h"
#include "Source/Game/sound/sound_stop.h"

namespace {

// Indexes into Order and Order_Timer. A title is dismissed through the slot it was spawned with,
// so set-up and exit code must use the same constant.
constexpr u8 kOptionTitleSlot = 79;
constexpr u8 kGameOptionTitleSlot = 106;
constexpr u8 kButtonConfigTitleSlot = 107;
constexpr u8 kMemoryCardTitleSlot = 105;
constexpr u8 kFirstValueSlot = 93;
// Twelve rows take the cursor but only the first ten carry a value: row 10 restores the defaults
// and row 11 leaves the page.
constexpr s16 kGameOptionRows = 12;
constexpr s16 kGameOptionValues = 10;
constexpr u16 kSmallGlyphs = 28839;
// One entry per value row, handed to effect_64_init; rows 2 and 3 share entry 3, and rows 8 and 9
// share entry 8.
const s16 Setup_Index_64[kGameOptionValues] = {1, 2, 3, 3, 4, 5, 6, 7, 8, 8};

// Decides between the seven-row and the six-row page. Set-up and input both ask it, so the labels
// and the cursor range agree.
bool extraOptions() { return save_w[Present_Mode].Extra_Option != 0; }

// Entering a sub-page starts the screen offsets' delay lines from the
// offsets in use.
void screenAdjustSnapshot() {
    for (int i = 0; i < 3; ++i) {
        X_Adjust_Buff[i] = X_Adjust;
        Y_Adjust_Buff[i] = Y_Adjust;
    }
    // Entry 0 is the source, so the loop starts at 1 and leaves it untouched.
    for (int i = 1; i < 4; ++i) {
        Correct_X[i] = Correct_X[0];
        Correct_Y[i] = Correct_Y[0];
    }
}

void optionSetup(_TASK* task) {
    Menu_in_Sub(task);
    Order_Command(kMenuFrameSlot, 2, 0, 1);
    effect_57_init(kOptionTitleSlot, 1, 0, 63, 2);
    Order_Command(kOptionTitleSlot, 1, 8, 1);
    if (extraOptions()) {
        effect_04_init(1, 1, 0, 72);
        Menu_Cursor_Move = Spawn_Menu_Labels(7, 1, 7);
    } else {
        effect_04_init(1, 4, 0, 72);
        Menu_Cursor_Move = Spawn_Menu_Labels(47, 1, 6);
    }
}

void optionInput(_TASK* task) {
    // The last row is the exit: row 6 of seven labels, or row 5 of six. It must stay one below the
    // count given to Spawn_Menu_Labels in the set-up.
    const s16 last = extraOptions() ? 6 : 5;
    Poll_Shared_Cursor(last, 0xFF);
    if (IO_Result != 0x100 && IO_Result != 0x200) return;
    SE_selected();
    const s8 row = Menu_Cursor_Y[0];
    // Only decide on a row above the last opens a sub-page; cancel, or decide on the last row,
    // goes on to leave the menu.
    if (IO_Result == 0x100 && row != last) {
        task->r_no[2] = 4;
        task->free[0] = 0;
        screenAdjustSnapshot();
        return;
    }
    Leave_To_Mode_Menu(task);
    Order[kOptionTitleSlot] = 4;
    Order_Timer[kOptionTitleSlot] = 4;
    // This comes after Leave_To_Mode_Menu so that the save routine is the final value of r_no[0].
    // It needs both a changed setting and auto save switched on.
    if (Check_Change_Contents() && save_w[Present_Mode].Auto_Save) {
        task->r_no[0] = kMenuOptionSave;
        task->r_no[1] = 0;
        Forbid_Reset = 1;
        Copy_Check_w();
    }
}

void gameOptionSetup(_TASK* task) {
    Menu_Sub_Page_In(task);
    Menu_Cursor_Y[0] = Menu_Cursor_Y[1] = 0;
    Order[kOptionTitleSlot] = 4;
    Order_Timer[kOptionTitleSlot] = 1;
    Order_Command(kMenuFrameSlot, 2, 2, 1);
    effect_57_init(kGameOptionTitleSlot, 7, 0, 63, 2);
    Order_Command(kGameOptionTitleSlot, 1, 8, 1);
    const s8 sliding = Spawn_Menu_Labels(25, 2, kGameOptionRows, kSmallGlyphs);
    // The cursor is free once ten labels have arrived; a refused label
    // lowers the count as it would never count itself off.
    Menu_Cursor_Move = static_cast<s8>(sliding - (kGameOptionRows - kGameOptionValues));
    // The values take slots 93 to 102, clear of the title slots from 105 up, and their last order
    // argument climbs from 20 to 29 row by row.
    for (s16 i = 0; i < kGameOptionValues; ++i) {
        const u8 slot = static_cast<u8>(kFirstValueSlot + i);
        effect_64_init(slot, 0, 2, Setup_Index_64[i], i, static_cast<s16>(kSmallGlyphs), static_cast<s16>(i + 1), 0, 0);
        Order_Command(slot, 1, 4, static_cast<u8>(20 + i));
    }
}

}  // namespace

void Option_Select(_TASK* task) {
    switch (task->r_no[2]) {
        case 0: optionSetup(task); break;
        case 1:
            if (Menu_Sub_case1(task)) checkSelObjFileLoaded();
            break;
        case 2: Menu_Fade_In_Sub(task); break;
        case 3: optionInput(task); break;
        // Step 4, set by optionInput, lands here. The target is the row plus 9, so row 0 asks for
        // page 9, the game options.
        default: Exit_Sub(task, 1, static_cast<s16>(Menu_Cursor_Y[0] + 9)); break;
    }
}

void Game_Option(_TASK* task) {
    switch (task->r_no[2]) {
        case 0: gameOptionSetup(task); break;
        case 1: Menu_Sub_case1(task); break;
        case 2: Menu_Fade_In_Sub(task); break;
        default:
            // Both sides share the one IO_Result, so each side's poll is followed at once by its
            // own check.
            Game_Option_Sub(0);
            Button_Exit_Check(task, 0);
            Game_Option_Sub(1);
            Button_Exit_Check(task, 1);
            // Runs on every input frame, changed or not, after both sides have been handled.
            Save_Game_Data();
            break;
    }
}

u16 Game_Option_Sub(s16 side) {
    const u16 sw = Check_Menu_Lever(static_cast<u8>(side), 0);
    const u16 r = static_cast<u16>(MC_Move_Sub(sw, 0, kGameOptionRows - 1, 0xFF) | GO_Move_Sub_LR(sw, 0));
    // Keeps the four direction bits and 0x200; decide is dropped, so 0x104 would come back as 4.
    return r & 0x20F;
}

u16 GO_Move_Sub_LR(u16 sw, s16 cursor) {
    const s8 row = Menu_Cursor_Y[cursor & 1];
    // Rows 10 and 11 have no value, and this guard also keeps the row inside the tables indexed
    // below.
    if (row < 0 || row >= kGameOptionValues) return 0;
    // A reference, so the change lands directly in the buffer. The index is the row alone: both
    // sides edit the same settings.
    s8& value = Convert_Buff[0][0][row];
    const s8 max = Game_Option_Index_Data[row];
    // The highest permitted value, itself included. With a maximum of 3, left from 0 wraps to 3
    // and right from 3 wraps to 0. The word is compared whole, so left together with another bit
    // changes nothing.
    if (sw == 4) {
        if (--value < 0) value = max;
    } else if (sw == 8) {
        if (++value > max) value = 0;
    } else {
        return 0;
    }
    SE_dir_cursor_move();
    return sw;
}

void Button_Exit_Check(_TASK* task, s16 side) {
    if (IO_Result != 0x100 && IO_Result != 0x200) return;
    const bool cancel = IO_Result == 0x200;
    switch (task->r_no[1]) {
        case 9: {
            // This page reads cursor 0 whichever side pressed, while page 10 reads the pressing
            // side's own cursor.
            const s8 row = Menu_Cursor_Y[0];
            if (cancel || row == 11) {
                SE_selected();
                Return_Option_Mode_Sub(task);
                Order[kGameOptionTitleSlot] = 4;
                Order_Timer[kGameOptionTitleSlot] = 4;
            } else if (row == 10) {
                SE_selected();
                // The defaults go in field by field, so other members of the record, such as
                // Auto_Save, keep their values. The target is record 1 whatever Present_Mode says.
                _SAVE_W& set = save_w[1];
                const _SAVE_W& d = Game_Default_Data;
                set.Difficulty = d.Difficulty;
                set.Time_Limit = d.Time_Limit;
                set.Battle_Number[0] = d.Battle_Number[0];
                set.Battle_Number[1] = d.Battle_Number[1];
                set.Damage_Level = d.Damage_Level;
                set.GuardCheck = d.GuardCheck;
                set.AnalogStick = d.AnalogStick;
                set.Handicap = d.Handicap;
                set.Partner_Type[0] = d.Partner_Type[0];
                set.Partner_Type[1] = d.Partner_Type[1];
                Copy_Save_w();
            }
            break;
        }
        case 10: {
            const s8 row = Menu_Cursor_Y[side & 1];
            if (cancel || row == 10) {
                SE_selected();
                Return_Option_Mode_Sub(task);
                Order[kButtonConfigTitleSlot] = 4;
                Order_Timer[kButtonConfigTitleSlot] = 4;
            } else if (row == 9) {
                SE_selected();
                Setup_IO_ConvDataDefault(side);
                Save_Game_Data();
            }
            break;
        }
        case 13: {
            const s8 row = Menu_Cursor_Y[0];
            if (cancel || row == 3) {
                SE_selected();
                Return_Option_Mode_Sub(task);
                Order[kMemoryCardTitleSlot] = 4;
                Order_Timer[kMemoryCardTitleSlot] = 4;
            } else if (row == 2) {
                task->r_no[2] = 6;
                task->r_no[3] = 0;
            } else {
                SE_selected();
                task->r_no[2] = static_cast<u8>(row == 0 ? 4 : 5);
                task->r_no[3] = 0;
            }
            break;
        }
        default: break;
    }
}
