#pragma once
// The fighter control of the two bonus games: phases, move order, input,
// round start, push-apart and ending differ from the fight's.
#include "Source/Game/fighters/player_control.h"
#include "UlmSDK/common/types.h"

// Per side {right edge, left edge} of the bonus games' screen-edge
// correction.
extern s16 bs_scrrrl[2][2];
