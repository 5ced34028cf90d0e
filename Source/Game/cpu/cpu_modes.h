#pragma once
// The computer opponent's mode state per side.
#include "UlmSDK/common/types.h"

// [side][0] the mode, [1] to [3] its sub-steps.
extern u8 CP_No[2][4];
// The lever the side holds between steps.
extern u16 Lever_LR[2];
// The opponent's distance tables, cleared before the rounds of a replay.
extern s16 Separate_Area[2][3];
extern s16 Shell_Separate_Area[2][3];
// 2 for the special challenger's fight.
extern s8 EM_Rank;
