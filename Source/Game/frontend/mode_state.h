#pragma once
// Game state the menus and the select screen set before a mode starts.
#include "UlmSDK/common/types.h"

// The side that chose the mode.
extern s8 Decide_ID;
// The computer opponent's character (0 is the final boss).
extern s8 EM_id;
