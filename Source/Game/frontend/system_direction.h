#pragma once
// The system direction: page 5 switches between the normal rules and the
// edited rule set and opens the rule pages; page 18 edits set 1's rule set
// page by page. The page builder, the per-side input and the page turns
// serve the extra options (page 14) too.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

// The system-direction menu, one frame.
void System_Direction(_TASK* task);
// One side's input on page 5; the switch goes to the menu set and both
// training sets.
void System_Dir_Move_Sub(s16 side);
// Left or right on row 0 toggles the switch.
void System_Dir_Move_Sub_LR(u16 sw, s16 cursor);
// The rule pages, one frame.
void Direction_Menu(_TASK* task);
// Builds page Menu_Page of the rule pages, or of the extra options on page
// 14, after removing every effect; `n` has no effect.
void Setup_Next_Page(_TASK* task, s16 n);
// One side's input on a rule or extra-option page.
void Dir_Move_Sub(_TASK* task, s16 side);
// The pages' cursor over rows 0..Menu_Max; the result also goes to
// IO_Result.
u16 Dir_Move_Sub2(u16 sw);
// Value change on the rule page's row under the cursor.
void Dir_Move_Sub_LR(u16 sw, s16 side);

// The last rule page offered: Check_SysDir_Page kept inside the ten pages.
s8 Rule_Page_Max();

// --- What the rule and extra-option pages share ----------------------------

// Steps 1 to 3 of either page: the build, the black hold, the fade-in.
void Rule_Page_Build_Steps(_TASK* task);
// Both sides' input of step 4, side 1 only when side 0 gave nothing.
void Rule_Page_Poll(_TASK* task);
// The help window changes to message `request` (of `kind`'s table), placed
// by its line count.
void Rule_Page_Help(u8 kind, u8 request);
// One step of a row's value by `delta` over 0..h, wrapping at both ends.
void Rule_Page_Cycle(s8& v, s8 h, s8 delta);
// One step of selector value `v` (0 previous, 1 exit, 2 next) by `delta`:
// past either end it stays and asks for the page turn through IO_Result;
// otherwise a change from `old` shows help `first_help` + v.
void Rule_Page_Selector_Step(s8& v, s8 old, s8 delta, u8 first_help);
// What the frame's IO_Result asks of the page, given its selector value:
// a page turn is carried out here (back to step 1), leaving is only
// reported, by back or by decide on the selector's exit; both with their
// sound.
enum class RulePageLeave : u8 { No, ByBack, ByDecide };
RulePageLeave Rule_Page_Turn(_TASK* task, s8 selector);
