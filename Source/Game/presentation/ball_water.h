#pragma once
// Where a bouncing ball splashes: everywhere on stage 10; in the ball game
// where the water of its floor lies; elsewhere nowhere.
#include "UlmSDK/common/types.h"

// The ball game's water: 8 rows of 80 bits (five words each, most
// significant bit first), a bit 4 pixels of x from 400, a row 2 pixels of
// height from -18, row 0 lowest.
extern const u16 cbm_table[8][5];

// 2 on stage 10, 1 on the ball game's water, else 0.
s16 check_ball_mizushtavel(s16 x, s16 y);
