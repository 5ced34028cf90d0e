#pragma once
// The challenger banner of a break-in and the special challenger's picture.
#include "UlmSDK/common/types.h"

// Starts the banner; until it exists nothing is shown.
void effect_A2_init();
// The special challenger's entrance.
void effect_81_init(s16 timer);
