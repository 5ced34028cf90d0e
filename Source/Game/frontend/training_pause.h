#pragma once
// While training runs (menu mode 10): the pause watch and the training
// pause menu; and the round restart behind a wipe (mode 11) on the way
// back to the training menu.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

void Wait_Pause_in_Tr(_TASK* task);
void Reset_Training(_TASK* task);
// Forces the pad word of control_player by control_pl_rno.
void Control_Player_Tr();
// 1 when `side` may pause the training.
s32 Check_Pause_Term_Tr(s16 side);
// 1 for a new start press, 2 for a missing pad (Pause_ID = side), else 0.
s32 Pause_Check_Tr(s16 side);
void Setup_Tr_Pause(_TASK* task);
// The pause text: 59 frames shown, 31 hidden.
void Flash_1P_or_2P(_TASK* task);
// 1 resume, 2 to the training menu, else 0.
s32 Pause_in_Normal_Tr(_TASK* task);
void Next_Be_Tr_Menu(_TASK* task);
// "QUIT TRAINING?" with YES and NO, dying with kill group 1.
void Quit_Training_Labels();
