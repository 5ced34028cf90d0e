#pragma once
// Per-frame flags of the computer opponent.
#include "UlmSDK/common/types.h"

extern u8 CPU_Time_Lag[2];
// Set when the computer side wrote its pad word this frame.
extern u8 CPU_Rec[2];
