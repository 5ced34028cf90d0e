#pragma once
// The two fighters.
#include "Source/Game/anim/work.h"

struct PLW {
    WORK wu;
};

extern PLW plw[2];
