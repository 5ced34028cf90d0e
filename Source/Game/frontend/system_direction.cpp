/*
 * Runs the system direction menu and the rule pages behind it, and supplies the page-building and
 * page-turning steps that the extra option pages use as well. Both menus are driven by
 * task->r_no[2]. Direction_Menu sets up, builds a page behind a fade, takes input, and goes back
 * to the build step whenever the page turns. Menu_Page, Menu_Max and the cursor row select the
 * cell being edited, and the row at Menu_Max is a selector for previous page, leave or next page.
 * Input travels through IO_Result, which the selector may rewrite before Rule_Page_Turn reads it.
 */
#include "Source/Game/frontend/system_direction.h"

#include <algorithm>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/extra_option.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/eff18.h"
#include "Source/Game/screen_effects/eff40.h"
#include "Source/Game/screen_effects/eff45.h"
#include "Source/Game/screen_effects/eff51.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/screen_effects/eff61.h"
#include "Source/Game/screen_effects/eff66.h"
#include "Source/Game/screen_effects/effC4.h"
#include "Source/Game/screen_effects/value_letters.h"
#include "Source/Game/sound/sound_stop.h"

namespace {

constexpr u8 kTitleSlot = 109, kSwitchSlot = 97, kExtraTitleSlot = 115, kDarkSlot = 138;
constexpr u8 kExtraPage = 14;
constexpr s16 kRows = 4, kFirstLabel = 43;
constexpr u16 kScreenFont = 28743;
constexpr s16 kPageOwner = 2;
constexpr u8 kMessagesPerRulePage = 12, kExtraMessageKind = 4;
constexpr s16 kOneLineY = 54, kTwoLineY = 62;
constexpr u16 kClearedPadBits = 0x1000 | 0x2000 | 0x8000;

bool extraPage(const _TASK* task) { return task->r_no[1] == kExtraPage; }

// --- Page 5 -----------------------------------------------------------------

void systemSetup(_TASK* task) {
    Menu_in_Sub(task);
    Order_Command(kMenuFrameSlot, 2, 3, 1);
    effect_57_init(kTitleSlot, 10, 0, 63, 2);
    Order_Command(kTitleSlot, 1, 8, 1);
    effect_04_init(1, 3, 0, 72);
    // The switch is edited in this copy; System_Dir_Move_Sub writes it back to Direction_Working
    // on each input frame.
    Convert_Buff[3][0][0] = static_cast<s8>(Direction_Working[1]);
    effect_64_init(kSwitchSlot, 0, 1, 10, 0, kScreenFont, 11, 3, 0);
    Order_Command(kSwitchSlot, 1, 4, 20);
    // The labels sit on rows 1 to 4, under the switch; a refused label
    // never counts itself off.
    s8 sliding = 0;
    for (s16 i = 0; i < kRows; ++i) {
        const u8 slot = static_cast<u8>(80 + i);
        if (effect_61_init(0, slot, 0, 1, static_cast<s16>(kFirstLabel + i), static_cast<s16>(i + 1), kScreenFont) >= 0)
            ++sliding;
        Order_Command(slot, 1, 4, static_cast<u8>(21 + i));
    }
    Menu_Cursor_Move = sliding;
    Page_Max = Rule_Page_Max();
}

void systemInput(_TASK* task) {
    System_Dir_Move_Sub(0);
    if (IO_Result == 0) System_Dir_Move_Sub(1);
    if (IO_Result != 0x100 && IO_Result != 0x200) return;
    const s8 row = Menu_Cursor_Y[0];
    // Row 0 is the switch, which only left and right change, so decide does nothing there.
    if (IO_Result == 0x100 && row == 0) return;
    SE_selected();
    Order[kTitleSlot] = 4;
    Order_Timer[kTitleSlot] = 4;
    // Cancel on any row and decide on the last row both lead back to the mode menu; rows 1 to 3 go
    // on to a page of their own.
    if (IO_Result == 0x200 || row == kRows) {
        Leave_To_Mode_Menu(task);
        return;
    }
    // Step 4 reaches the default case of System_Direction, which passes on row + 17: row 1 opens
    // page 18, row 3 page 20.
    task->r_no[2] = 4;
    task->free[0] = 0;
}

// --- Page 18 ----------------------------------------------------------------

s8& ruleCell(s16 row) { return system_dir[1].contents[Menu_Page][row]; }

void directionSetup(_TASK* task) {
    FadeOut(1, 255, 8);
    task->r_no[2] = 1;
    // Rule_Page_Build_Steps counts this down and tests for exactly zero, so it must start above
    // zero.
    task->timer = 5;
    Menu_Suicide[1] = 1;
    Menu_Suicide[2] = 0;
    Menu_Page = Menu_Page_Buff = 0;
    Message_Data[0].kind_req = kSysDirMessageKind;
}

void directionInput(_TASK* task) {
    Rule_Page_Poll(task);
    const bool on_selector = Menu_Cursor_Y[0] == Menu_Max;
    // Entry 1 holds the row from before this frame's input, saved by Direction_Menu, so a
    // difference means that the cursor has just moved.
    if (Menu_Cursor_Y[1] != Menu_Cursor_Y[0]) {
        SE_cursor_move();
        // Any cursor move puts the selector back to its middle choice, 1, which is to leave. It
        // comes before the help is picked, so the selector's message is the one for that choice.
        ruleCell(Menu_Max) = 1;
        const s16 row = Menu_Cursor_Y[0];
        Rule_Page_Help(kSysDirMessageKind,
                       static_cast<u8>(on_selector ? kFirstSelectorHelp + ruleCell(Menu_Max)
                                                   : Menu_Page * kMessagesPerRulePage + 2 * row + 1));
    }
    // A page turn also returns No; it has then already sent the task back to the build step.
    if (Rule_Page_Turn(task, ruleCell(Menu_Max)) == RulePageLeave::No) return;
    task->r_no[2] = 5;
    Menu_Suicide[0] = Menu_Suicide[1] = 0;
    Menu_Suicide[2] = 1;
}

void appearAtOnce(u8 slot) {
    Order[slot] = 3;
    Order_Timer[slot] = 1;
}

void buildRulePage() {
    const s16 page = Menu_Page;
    Menu_Max = static_cast<s8>(Page_Data[page]);
    // The selector's cell sits right after the page's last rule, at index Menu_Max.
    ruleCell(Menu_Max) = 1;
    effect_66_init(91, 20, 2, 0, 71, 10, 0);
    appearAtOnce(91);
    effect_66_init(92, 21, 2, 0, 71, 11, 0);
    appearAtOnce(92);
    effect_66_init(93, 22, 2, 0, 64, static_cast<s16>(page + 1), 0);
    appearAtOnce(93);
    Order[kMenuFrameSlot] = 5;
    Order_Dir[kMenuFrameSlot] = 3;
    effect_57_init(kMenuFrameSlot, 0, 0, 69, 0);
    const u8 help = static_cast<u8>(page * kMessagesPerRulePage + 1);
    // One-line help is placed at 54 and longer help at 62, so the height is worked out again for
    // each message.
    Message_Data[0].pos_y = Message_Line_Count(kSysDirMessageKind, help) == 1 ? kOneLineY : kTwoLineY;
    Message_Data[0].request = help;
}

void buildExtraPage() {
    const s16 page = Menu_Page;
    Menu_Max = static_cast<s8>(Ex_Page_Data[page]);
    save_w[1].extra_option.contents[page][Menu_Max] = 1;
    Order_Dir[kMenuFrameSlot] = 1;
    effect_57_init(kMenuFrameSlot, 1, 0, 69, 0);
    Order_Command(kExtraTitleSlot, 3, 8, 1);
    effect_57_init(kExtraTitleSlot, 6, 0, 63, 2);
    effect_66_init(92, 39, 2, 0, 71, 11, 0);
    appearAtOnce(92);
    effect_66_init(93, 40, 2, 0, 64, static_cast<s16>(page + 1), 0);
    appearAtOnce(93);
    // Setup_Next_Page clears the cursor before calling this, so the sum gives the message of the
    // page's first row.
    const u8 help = static_cast<u8>(Ex_Account_Data[page] + Menu_Cursor_Y[0]);
    Message_Data[0].pos_y = Message_Line_Count(kExtraMessageKind, help) == 1 ? kOneLineY : kTwoLineY;
    Message_Data[0].request = help;
}

}  // namespace

s8 Rule_Page_Max() {
    // A debug value above 3 or below -6 would offer pages outside the ten.
    return static_cast<s8>(std::clamp<s32>(Check_SysDir_Page(), 0, kRulePages - 1));
}

void System_Direction(_TASK* task) {
    switch (task->r_no[2]) {
        case 0: systemSetup(task); break;
        case 1: Menu_Sub_case1(task); break;
        case 2: Menu_Fade_In_Sub(task); break;
        case 3: systemInput(task); break;
        default: Exit_Sub(task, 1, static_cast<s16>(Menu_Cursor_Y[0] + 17)); break;
    }
}

void System_Dir_Move_Sub(s16 side) {
    const u16 sw = Check_Menu_Lever(static_cast<u8>(side), 0);
    MC_Move_Sub(sw, 0, kRows, 0xFF);
    System_Dir_Move_Sub_LR(sw, 0);
    const u8 working = static_cast<u8>(Convert_Buff[3][0][0]);
    // The three entries are kept equal; a change to only one would leave them out of step until
    // the next input frame.
    Direction_Working[1] = Direction_Working[4] = Direction_Working[5] = working;
}

void System_Dir_Move_Sub_LR(u16 sw, s16 cursor) {
    if (Menu_Cursor_Y[cursor & 1] != 0 || (sw != 4 && sw != 8)) return;
    // With two values, left and right do the same thing: each flips the switch.
    Convert_Buff[3][0][0] = static_cast<s8>(Convert_Buff[3][0][0] == 0 ? 1 : 0);
    SE_dir_cursor_move();
}

void Direction_Menu(_TASK* task) {
    // Saved before any step runs, so directionInput can tell whether the cursor moved during this
    // frame.
    Menu_Cursor_Y[1] = Menu_Cursor_Y[0];
    switch (task->r_no[2]) {
        case 0: directionSetup(task); break;
        case 1: case 2: case 3: Rule_Page_Build_Steps(task); break;
        case 4: directionInput(task); break;
        default: Exit_Sub(task, 2, 5); break;
    }
}

void Setup_Next_Page(_TASK* task, s16) {
    Menu_Page_Buff = Menu_Page;
    effect_work_init();
    // Has to precede the calls below that create the new page's effects, so that those start from
    // freshly initialised effect work.
    Menu_Common_Init();
    Menu_Cursor_Y[0] = 0;
    Order[kMenuFrameSlot] = 5;
    Order_Timer[kMenuFrameSlot] = 1;
    const bool extra = extraPage(task);
    if (extra) {
        buildExtraPage();
    } else {
        buildRulePage();
    }
    Menu_Cursor_Y[0] = 0;
    effect_66_init(kDarkSlot, 19, kPageOwner, 0, -1, -1, static_cast<s16>(0x8000));
    appearAtOnce(kDarkSlot);
    MESSAGE_DATA& help = Message_Data[0];
    help.order = kMessageShow;
    help.timer = 1;
    help.pos_x = 0;
    help.pos_z = 69;
    effect_45_init(0, 0, kPageOwner);
    // Menu_Max is set by the page builder above, so this loop must come after it. The selector row
    // is not included.
    for (s16 r = 0; r < Menu_Max; ++r) {
        if (extra) {
            effect_C4_init(0, r, r, kPageOwner);
            // DEFAULT SETTING, page 0's last row, has no value.
            if (Menu_Page != 0 || r != Menu_Max - 1) effect_C4_init(1, r, r, kPageOwner);
        } else {
            // The row's first message number; on page 1, row 2 this is 16, and the matching help
            // is 17.
            effect_18_init(static_cast<s16>(Menu_Page * kMessagesPerRulePage + 2 * r), r, 0, kPageOwner);
            effect_51_init(r, r, kPageOwner);
        }
    }
    const s16 k = extra ? 1 : 0;
    effect_40_init(k, 0, 72, 0, kPageOwner, 1);
    effect_40_init(k, 1, 73, 0, kPageOwner, 1);
    effect_40_init(k, 2, 74, 0, kPageOwner, 0);
    effect_40_init(k, 3, 75, 0, kPageOwner, 2);
}

void Dir_Move_Sub(_TASK* task, s16 side) {
    // The stick presses and select take no part in these pages.
    for (int s = 0; s < 2; ++s) {
        // Both words of both pads are rebuilt on each call, whichever side is being polled, before
        // Check_Menu_Lever runs.
        plsw_00[s] = static_cast<u16>(PLsw[s][0] & ~kClearedPadBits);
        plsw_01[s] = static_cast<u16>(PLsw[s][1] & ~kClearedPadBits);
    }
    const u16 sw = Check_Menu_Lever(static_cast<u8>(side), 0);
    Dir_Move_Sub2(sw);
    if (extraPage(task)) {
        Ex_Move_Sub_LR(sw, side);
    } else {
        Dir_Move_Sub_LR(sw, side);
    }
}

// The upper limit includes Menu_Max itself, so the cursor can reach the selector below the rules.
u16 Dir_Move_Sub2(u16 sw) { return MC_Move_Sub(sw, 0, Menu_Max, 0xFF); }

void Dir_Move_Sub_LR(u16 sw, s16) {
    const s16 row = Menu_Cursor_Y[0];
    s8& v = ruleCell(row);
    const s8 h = Dir_Menu_Max_Data[Menu_Page][row];
    const bool selector = row == Menu_Max;
    if (sw == 0x100) {
        // Decide on the selector is left for Rule_Page_Turn; on a rule it steps the value forward
        // like right.
        if (selector) return;
        SE_dir_cursor_move();
        Rule_Page_Cycle(v, h, 1);
        return;
    }
    if (sw != 4 && sw != 8) return;
    SE_dir_cursor_move();
    const s8 delta = sw == 4 ? -1 : 1;
    if (selector) {
        // The first argument is a reference and the second a copy, so the function still has the
        // old value after changing the cell.
        Rule_Page_Selector_Step(v, v, delta, kFirstSelectorHelp);
    } else {
        Rule_Page_Cycle(v, h, delta);
    }
}

void Rule_Page_Cycle(s8& v, s8 h, s8 delta) {
    v = static_cast<s8>(v + delta);
    // The highest value h is included in the cycle: with h = 3, going up from 3 gives 0 and down
    // from 0 gives 3.
    if (v < 0) v = h;
    if (v > h) v = 0;
}

void Rule_Page_Build_Steps(_TASK* task) {
    if (task->r_no[2] == 3) {
        // Input starts only when the fade-in reports that it has finished.
        if (FadeIn(1, 25, 8)) task->r_no[2] = 4;
        return;
    }
    FadeOut(1, 255, 8);
    if (task->r_no[2] == 1) {
        // Moving to step 2 first makes the page get built once, while the following frames only
        // fade and count.
        task->r_no[2] = 2;
        Setup_Next_Page(task, task->r_no[3]);
    }
    // The building frame counts too: with a timer of 5, the page is built on the first call and
    // the fade-in is prepared on the fifth.
    if (--task->timer != 0) return;
    task->r_no[2] = 3;
    if (extraPage(task)) task->r_no[3] = 1;
    FadeInit();
}

void Rule_Page_Poll(_TASK* task) {
    Pause_ID = 0;
    Dir_Move_Sub(task, 0);
    // Pause_ID stays on the pad that gave input; it ends at 1 if the first pad gave none.
    if (IO_Result != 0) return;
    Pause_ID = 1;
    Dir_Move_Sub(task, 1);
}

void Rule_Page_Help(u8 kind, u8 request) {
    MESSAGE_DATA& m = Message_Data[0];
    m.order = kMessageChange;
    m.request = request;
    m.timer = 2;
    m.pos_y = Message_Line_Count(kind, request) == 1 ? kOneLineY : kTwoLineY;
}

void Rule_Page_Selector_Step(s8& v, s8 old, s8 delta, u8 first_help) {
    // A step past either end stays on the end choice and becomes a page turn: right from 2 gives
    // 3, which is set back to 2 with IO_Result 0x400. No new message is requested, since the page
    // is about to be replaced.
    v = static_cast<s8>(v + delta);
    if (v < 0) {
        v = 0;
        IO_Result = 0x80;
        return;
    }
    if (v > 2) {
        v = 2;
        IO_Result = 0x400;
        return;
    }
    if (v == old) return;
    MESSAGE_DATA& m = Message_Data[0];
    m.order = kMessageChange;
    m.request = static_cast<u8>(first_help + v);
    m.timer = 2;
}

RulePageLeave Rule_Page_Turn(_TASK* task, s8 selector) {
    s8 turn = 0;
    bool decided = false;
    switch (IO_Result) {
        case 0x200: SE_dir_selected(); return RulePageLeave::ByBack;
        case 0x80: case 0x800: turn = -1; break;
        case 0x40: case 0x400: turn = 1; break;
        case 0x100:
            // Decide on a rule has already changed its value in the move functions, so there is
            // nothing to turn or leave here.
            if (Menu_Cursor_Y[0] != Menu_Max) return RulePageLeave::No;
            SE_selected();
            if (selector == 1) return RulePageLeave::ByDecide;
            decided = true;
            // Choice 0 goes to the previous page and choice 2 to the next; choice 1 has already
            // returned.
            turn = selector == 0 ? -1 : 1;
            break;
        default: return RulePageLeave::No;
    }
    // The decide path has played its own sound above, so this keeps a turn to a single sound.
    if (!decided) SE_dir_selected();
    Menu_Page = static_cast<s8>(Menu_Page + turn);
    // Pages wrap at both ends: with Page_Max 9, going on from page 9 gives 0 and going back from 0
    // gives 9.
    if (Menu_Page < 0) Menu_Page = Page_Max;
    if (Menu_Page > Page_Max) Menu_Page = 0;
    // Back to the build step with a fresh countdown; No tells the caller that the menu stays open.
    task->r_no[2] = 1;
    task->timer = 5;
    return RulePageLeave::No;
}
