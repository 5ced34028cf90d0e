#pragma once
// Background 4's blinking signs, shown and hidden together by an unseen
// controller, and background 6's street crowd: seven bystanders and a dog
// that hop when the screen quakes; after strong quakes the dog runs a
// little way, alternately left and right, and stays there.
#include "Source/Game/stages/quake_levels.h"
#include "UlmSDK/common/types.h"

struct WORK;

// The controller's pauses between blinking spells, in steps.
extern const s16 eff53_vanish_time[8];
// The signs {x, y, priority, animation}.
extern const s16 eff29_data_tbl[2][4];

// The bystanders {colour code, x, y, priority, animation, speed row,
// range flag}; record 0 is the dog, on the front layer.
extern const s16 eff24_data_tbl[8][7];
// Their quake level by quake_y_index (the read is held to the last entry),
// hop speeds (16.16) by speed row and level, the dog's run by level.
extern const QuakeLevels eff24_quake_index_tbl;
extern const s32 eff24_quake_speed_y_tbl[4][8];
extern const s32 eff24_quake_speed_x_tbl[4][8];
extern const s16 dog24_x_data[8];
s16 eff24_quake_level(s16 quake_y_index);

// The controller and its two signs: 0, or -1 when the pool has no work
// for the controller (the signs' own refusal is not reported).
s32 effect_53_init();
// Both signs of the controller: 0, or -1 once the pool is full (or with
// no controller, spawning nothing).
s32 effect_54_init(WORK* controller);
// All eight bystanders: 0, or -1 once the pool is full (those spawned stay).
s32 effect_24_init();

void effect_53_move(WORK* wk);
void effect_54_move(WORK* wk);
void effect_24_move(WORK* wk);
