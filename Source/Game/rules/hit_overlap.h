#pragma once
// The overlap test of two placed boxes, shared by the hit judgement, the
// fighters' push-apart and the object collisions.
#include "UlmSDK/common/types.h"

struct WORK;

// Boxes are {x, w, y, h} relative to the owner's integer position, given
// for a work facing left; facing right mirrors x to -x - w. All sums wrap
// in 16 bits. 0 when the boxes do not overlap (or only touch
// horizontally), else the horizontal overlap measure min(dx, W - dx).
s16 hit_check_subroutine(const WORK* wk1, const WORK* wk2, const s16* hd1, const s16* hd2);
