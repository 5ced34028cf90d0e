#pragma once
// Fight-rule state read by the game flow and the head-up display.
#include "UlmSDK/common/types.h"

// 0 on steps on which the fight logic runs; non-zero on the steps the
// knockout slow motion skips.
extern s16 EXE_flag;
// The fight may start; the fighters stay in their entrance until then.
extern s8 Allow_a_battle_f;
// The match result is decided.
extern s8 Conclusion_Flag;
// Per side and play type; index 0 is the one-player score.
extern u32 Score[2][3];
