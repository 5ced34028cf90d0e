#pragma once
// The training menu over the frozen fight (menu mode 7): its frame (band,
// darkening, page title), the start of each visit, the quit question of
// the main menus and the button configuration page. The pages of normal
// and parry training are in normal_training and parry_training.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

void Training_Menu(_TASK* task);
void Training_Init(_TASK* task);
// The common start of a training main menu: its cursor on Training_Cursor.
void Training_Init_Sub(_TASK* task);
// Opens the quit question of a training main menu.
void Training_Exit_Sub(_TASK* task);
// Runs that question on Decide_ID's pad; `row` is the main menu's EXIT.
void Yes_No_Cursor_Exit_Training(_TASK* task, s8 row);
// From a sub-page back to the current training mode's main menu.
void Training_Disp_Sub(_TASK* task);
void Button_Config_Tr(_TASK* task);
void Button_Exit_Check_in_Tr(_TASK* task, s16 side);
