#pragma once
// Guard and parry decision: the red-parry windows the command set-up builds.
#include "UlmSDK/common/types.h"

// How long a parry tap must still be valid to parry while recoiling from
// a guard: by side, attack class (0 special, 1 normal) and height (0 high,
// 1 low); in the air by side and attack class.
extern s16 grdb[2][2][2];
extern s16 grdb2[2][2];

// Builds a side's red-parry windows from the validity of its parry slot
// 3 (forward), 4 (down) or 5 (air); other slots change nothing.
void make_red_blocking_time(s16 side, s16 slot, s16 validity);
