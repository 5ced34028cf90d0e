#pragma once
// Background 7's two dragonflies: an endless program of eight steps, long
// glides across the stage and runs of darts (shoot, brake, hover) until
// one has left the stage on a side. Heights, darts and hovers come from
// small tables through the shared random stream.
#include "UlmSDK/common/types.h"

struct WORK;

// Hover times; heights a run of darts enters at.
extern const s16 effj8_timer_tbl[8];
extern const s16 effj8_y_tbl[8];
// Dart rows {speed x, braking x, speed y, acceleration y}, 16.16; the x
// signs are a dart towards +x.
extern const s32 effj8_sp_tbl[8][4];

// Both dragonflies: 0, or -1 as soon as the pool is full (one spawned
// before stays). Nothing on a background without a prop set.
s32 effect_J8_init();

void effect_J8_move(WORK* wk);
