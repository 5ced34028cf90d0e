#pragma once
// State of the fighters' control frame.
#include "UlmSDK/common/types.h"

// The fighters' frame counter (15 bits).
extern u16 players_timer;
