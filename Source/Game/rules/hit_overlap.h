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
// The horizontal half: 0 <= dx < w1 + w2, so touching counts.
bool hit_check_x_only(const WORK* wk1, const WORK* wk2, const s16* hd1, const s16* hd2);
// The centre of the first of the work's attack boxes 0-2 with a non-zero
// x (x mirrored when facing right), or the work's position without one.
void get_target_att_position(const WORK* wk, s16* x, s16* y);
// The reach of the work's attack: the position x, or, with the first of
// attack boxes 0-2 with a non-zero x, the nearer of x and x + box x.
s16 get_att_head_position(const WORK* wk);
// Puts wk2's hit mark in the middle of the two placed boxes' overlap.
void cal_hit_mark_position(const WORK* wk1, WORK* wk2, const s16* hd1, const s16* hd2);
