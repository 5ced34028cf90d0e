#pragma once
// Background 15's hittable stage object, which the fighters' bodies move
// once a fight (pressed down, or lifted if a body holds it up while it
// rises), and its child, which can be broken once the object rests.
#include "UlmSDK/common/types.h"

struct WORK;

// The object, then its child (whose result is ignored): 0, or -1 when the
// pool is full and nothing was spawned.
s32 effect_I4_init();
// The child of `owner`: 0, or -1 when the pool is full.
s32 effect_J6_init(WORK* owner);

void effect_I4_move(WORK* wk);
void effect_J6_move(WORK* wk);

void effect_i4_hit_sub(WORK* wk);
void effi4_up_to_down(WORK* wk);
void effi4_down_to_up(WORK* wk);
void effect_j6_hit_sub(WORK* wk);
