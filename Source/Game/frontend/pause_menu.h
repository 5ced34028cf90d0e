#pragma once
// The menu of a paused fight (menu mode 1, steps by r_no[1]): the first
// pause screen, the three-entry menu with its quit question, the button
// configuration of both pads, the switch to character select in versus
// and the wait while the pausing pad is out. The pause task owns the pause
// itself; the menu asks it to end through Exit_Menu and steers its text
// through its sub-step r_no[2] and free[0].
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

// The steps of the mode (r_no[1]).
enum InGameStep : u8 { kInGameInit = 0, kInGameSelect = 1, kInGameButtons = 2, kInGameCharacter = 3, kInGamePadOut = 4 };
// The pause task's sub-steps the menu sets.
enum PauseText : u8 { kPauseTextFlash = 2, kPauseTextNone = 3, kPauseTextPadOut = 4 };

void In_Game(_TASK* task);
void Menu_Select(_TASK* task);
void Button_Config_in_Game(_TASK* task);
void Character_Change(_TASK* task);
void Pad_Come_Out(_TASK* task);
// The first pause screen: 1 when start ended the pause this frame.
s32 Pause_1st_Sub(_TASK* task);
// The quit question: 1 answered NO or cancelled (the menu rebuilt on row
// 2), -1 YES (the soft reset ran), else 0.
s32 Yes_No_Cursor_Move_Sub(_TASK* task);
// 1 when the pausing side's pad is out: the menu waits in step 4 with the
// pause task's notice up.
s32 Check_Pad_in_Pause(_TASK* task);
// The labels of both pads' button configuration, top left at cell (x, y),
// pad 1's column 22 cells right, dying with kill group `owner`.
void Setup_Button_Sub(s16 x, s16 y, s16 owner);
void Button_Exit_Check_in_Game(_TASK* task, s16 side);
// From the button configuration back to the menu, on row 1.
void Return_Pause_Sub(_TASK* task);
// The pause panel on slot 138, shown from the next step.
void Spawn_Pause_Panel();
// Steps 0 to 2 of a leave behind a wipe, on routine byte `step`: ten
// frames, then the wipe once the disc is idle; 1 in each frame the wipe
// reports complete.
s32 Wipe_After_Wait(_TASK* task, u8& step);
