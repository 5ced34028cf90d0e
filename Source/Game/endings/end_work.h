#pragma once
// The ending work and the swap controls the ending scripts set for the
// ending drawing modes.
#include "UlmSDK/common/types.h"

struct END_WORK {
    s16 r_no_0;    // the ending driver's step
    s16 r_no_1;    // the script's state: 0 set-up, 1 running, 2 finished
    s16 r_no_2;    // the running scene
    s16 type;      // the character whose ending runs: the row of the ending families
    s16 end_flag;  // 1 once the script's last scene is over
    s16 timer;
};
extern END_WORK end_w;

// Character 14's ending: 0 no tile swap, 1 or 2 the swap set of layer 0.
extern u8 nosekae;
// Character 14's ending: the two animated-tile groups on or off, and the
// frame each shows.
extern u8 r_kakikae[2];
extern u8 r_number[2];
// Character 15's ending: 0 off, 1 or 2 the half of the rewrite list drawn
// at frame s_number.
extern u8 s_kakikae;
extern u8 s_number;
