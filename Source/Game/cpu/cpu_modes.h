#pragma once
// The computer opponent's mode state per side.
#include "UlmSDK/common/types.h"

// [side][0] the mode, [1] to [3] its sub-steps.
extern u8 CP_No[2][4];
// The lever the side holds between steps.
extern u16 Lever_LR[2];
