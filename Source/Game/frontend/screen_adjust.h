#pragma once
// Page 11: the picture's position, its size and the display filter, edited
// live and kept in settings set 1.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

void Screen_Adjust(_TASK* task);
// One side's input and the copy of the values into the working copy and
// set 1.
void Screen_Adjust_Sub(s16 side);
// Decide and cancel: leaving, and DEFAULT SETTING.
void Screen_Exit_Check(_TASK* task, s16 side);
// Left or right on the current row.
void Screen_Move_Sub_LR(u16 sw);
