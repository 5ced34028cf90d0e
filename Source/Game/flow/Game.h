#pragma once
// State of the game-flow task that the drawing code reads.
#include "UlmSDK/common/types.h"

// Fight steps run while not paused.
extern u16 Game_timer;
