#pragma once
// Game state the menus set before a mode starts.
#include "UlmSDK/common/types.h"

// The side that chose the mode.
extern s8 Decide_ID;
