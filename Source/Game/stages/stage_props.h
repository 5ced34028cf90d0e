#pragma once
// The generic stage props: still or animated pictures placed from a list
// of records, each standing in stage coordinates on one layer's family.
#include "UlmSDK/common/types.h"

struct WORK;

// Every record of the background's still list, and of its list drawn only
// near the camera: 0, or -1 once the pool is full (those spawned stay).
s32 effect_05_init();
s32 effect_06_init();
// The same for an animated list (0..5), and one drawn near the camera
// (0..9); -1 also for a list outside them.
s32 effect_12_init(s16 list);
s32 effect_44_init(s16 list);

// A stage-prop work of run list 4 for `effect`, drawn through the props'
// texture slot; null when the pool is full.
WORK* stage_prop_work(s16 effect);
// Its family, colour code, stage position (fractions kept), priority and
// animation.
void place_stage_prop(WORK* wk, s16 family, s16 colour, s16 x, s16 y, s16 priority, s16 animation);

void effect_05_move(WORK* wk);
void effect_06_move(WORK* wk);
void effect_12_move(WORK* wk);
void effect_44_move(WORK* wk);
