#pragma once
// The computer opponent's level thresholds over the difficulty clock.
#include "UlmSDK/common/types.h"

// Rows 0 to 7 by difficulty; row 8 for the attack delay.
extern const u16 Level_18_Data[9][17];
// The computer opponent's difficulty values.
extern u8 CC_Value[2];
