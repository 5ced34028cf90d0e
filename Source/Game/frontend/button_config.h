#pragma once
// Page 10: both players' button assignments and vibration switches, side
// by side, each column with its own cursor; also the button configuration
// of the fight pause and of training.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

void Button_Config(_TASK* task);
// One frame of `side`'s cursor and value changes.
void Button_Config_Sub(s16 side);
// Left or right on `side`'s current row.
void Button_Move_Sub_LR(u16 sw, s16 side);
