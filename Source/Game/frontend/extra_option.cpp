/*
 * Runs the extra options page: a set-up step under black, three build steps shared with the rule
 * pages, then input. Input frames poll the cursor, refresh the help text when the row changed, and
 * handle the default row or a page turn. Ex_Move_Sub_LR writes value changes into set 1, and
 * leaving the page copies that set's extra options to sets 4 and 5.
 */
#include "Source/Game/frontend/extra_option.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/system_direction.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/eff45.h"
#include "Source/Game/sound/sound_stop.h"

namespace {

constexpr u8 kTitleSlot = 115, kMessageKind = 4, kExtraSelectorHelp = 32;
constexpr s8 kPages = 4;
// Page 0's RAPID FIRE changes silently; its DEFAULT SETTING has no value.
constexpr s16 kRapidFireRow = 4, kDefaultRow = 6;

_EXTRA_OPTION& active() { return save_w[Present_Mode].extra_option; }
// The page selector is stored as one more row, at index Menu_Max, after the page's own options.
s8& selectorCell() { return active().contents[Menu_Page][Menu_Max]; }

void setup(_TASK* task) {
    FadeOut(1, 255, 8);
    task->r_no[2] = 1;
    task->r_no[3] = 0;
    task->timer = 5;
    Menu_Suicide[1] = 1;
    Menu_Suicide[2] = 0;
    Menu_Page = 0;
    // The highest page index, 3, not the number of pages.
    Page_Max = kPages - 1;
    Menu_Page_Buff = Menu_Page;
    Message_Data[0].kind_req = kMessageKind;
}

void leave(_TASK* task) {
    Return_Option_Mode_Sub(task);
    save_w[4].extra_option = save_w[1].extra_option;
    save_w[5].extra_option = save_w[1].extra_option;
    Order[kTitleSlot] = 4;
    Order_Timer[kTitleSlot] = 4;
}

void input(_TASK* task) {
    Rule_Page_Poll(task);
    const s16 row = Menu_Cursor_Y[0];
    if (Menu_Cursor_Y[1] != row) {
        SE_cursor_move();
        // Reset before the help is chosen, so arriving on the selector row shows help 32 + 1 = 33.
        // Other rows use the page's base from Ex_Account_Data plus the row.
        selectorCell() = 1;
        Rule_Page_Help(kMessageKind, static_cast<u8>(row == Menu_Max ? kExtraSelectorHelp + selectorCell()
                                                                     : Ex_Account_Data[Menu_Page] + row));
    }
    if (IO_Result == 0x100 && Menu_Page == 0 && row == kDefaultRow) {
        SE_selected();
        active() = save_w[0].extra_option;
        // Returning here keeps the press that restored set 0's options from also reaching
        // Rule_Page_Turn.
        return;
    }
    if (Rule_Page_Turn(task, selectorCell()) != RulePageLeave::No) leave(task);
}

}  // namespace

void Extra_Option(_TASK* task) {
    // Saves the row before the step runs; input() compares it with the row after polling to notice
    // a move.
    Menu_Cursor_Y[1] = Menu_Cursor_Y[0];
    switch (task->r_no[2]) {
        case 0: setup(task); break;
        case 1: case 2: case 3: Rule_Page_Build_Steps(task); break;
        default: input(task); break;
    }
}

void Ex_Move_Sub_LR(u16 sw, s16) {
    if (sw != 4 && sw != 8 && sw != 0x100) return;
    // The u8 cast makes a page count below zero wrap properly: -1 becomes 255, and 255 % 4 is page
    // 3. A count of 4 gives page 0.
    const s16 p = static_cast<s16>(static_cast<u8>(Menu_Page_Buff) % kPages), r = Menu_Cursor_Y[0];
    s8& v = save_w[1].extra_option.contents[p][r];
    const s8 h = static_cast<s8>(Ex_Menu_Max_Data[Menu_Page][r]);
    // Read before `v` changes, because with Present_Mode 1 both name the same cell.
    const s8 old = active().contents[p][r];
    if (Menu_Page != 0 || r != kRapidFireRow) SE_dir_cursor_move();
    const bool selector = r == Menu_Max;
    if (sw == 0x100) {
        // On an option row 0x100 steps forward just as right does; on the selector row it leaves
        // the value alone.
        if (!selector) Rule_Page_Cycle(v, h, 1);
        return;
    }
    const s8 delta = sw == 4 ? -1 : 1;
    if (selector) {
        Rule_Page_Selector_Step(v, old, delta, kExtraSelectorHelp);
    } else {
        Rule_Page_Cycle(v, h, delta);
    }
}
