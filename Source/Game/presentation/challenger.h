#pragma once
// The challenger announcement of a break-in.
#include "UlmSDK/common/types.h"

// Starts the announcement; until it exists nothing is shown.
void effect_A2_init();
