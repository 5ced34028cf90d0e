#pragma once
// The computer opponent's level thresholds over the difficulty clock.
#include "UlmSDK/common/types.h"

struct WORK;

// Rows 0 to 7 by difficulty; row 8 for the attack delay.
extern const u16 Level_18_Data[9][17];
extern const u16 Level_10_Data[9];

// The ten-step level 0-9: how many of Level_10_Data's thresholds, from
// entry xx on, Control_Time exceeds (equal does not count).
s16 Setup_Lv10(s16 xx);
// The computer opponent's difficulty values.
extern u8 CC_Value[2];

// The level's wait and watch times, for a Wait or Look of time 0.
s16 Setup_WT_Data(WORK* wk);
s16 Setup_LP_Data(WORK* wk);
