#pragma once
// The two fighters.
#include "Source/Game/anim/work.h"

struct PLW {
    WORK wu;
    // Full and remaining vitality; vital_new drops below 0 on a knockout.
    s16 vitality;
    s16 vital_new;
    s16 player_number;  // character number 0..19
};

extern PLW plw[2];

// Non-zero while either fighter is in the super-art freeze.
s32 sa_stop_check();
