#pragma once
// The two fighters.
#include "Source/Game/anim/work.h"

struct PLW {
    WORK wu;
};

extern PLW plw[2];

// Non-zero while either fighter is in the super-art freeze.
s32 sa_stop_check();
