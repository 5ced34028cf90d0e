#pragma once
// The boot task of slot 0: from a bare platform to the attract loop.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

void Init_Task(_TASK* task_ptr);
// Caches, resident data, start values and the default settings (one frame).
void Init_Task_1st(_TASK* task_ptr);
// The automatic load of the system save from the memory card.
void Init_Task_Aload(_TASK* task_ptr);
// The boot notice.
void Init_Task_2nd(_TASK* task_ptr);
// Hands over to the game flow, player entry and debug tasks (one frame).
void Init_Task_End(_TASK* task_ptr);
void Setup_Difficult_V();
