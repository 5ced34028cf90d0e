#pragma once
// The range test of the normal-attack selection and the scripts.
#include "UlmSDK/common/types.h"

struct WORK;

// Horizontal distance from the fighter to its opponent's body edge: the
// distance of the two x plus the x of the opponent's push-box row 1; for a
// human fighter in the car game, the distance to the car's push box.
s16 get_em_body_range(WORK* wk);
