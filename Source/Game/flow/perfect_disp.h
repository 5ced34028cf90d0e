#pragma once
// The perfect-win notice of the round's tally.
#include "UlmSDK/common/types.h"

// Set while the tally shows its perfect notice; the challenger banner
// clears it when it starts.
extern u8 Disp_PERFECT;
