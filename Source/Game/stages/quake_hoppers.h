#pragma once
// The props of the first backgrounds with steps of their own: the looping
// lamps (flash objects), background 1's two stage objects and its four
// hoppers, which jump when the screen quakes.
#include "Source/Game/stages/quake_levels.h"
#include "UlmSDK/common/types.h"

struct WORK;

// Flash object record: dead_f, family, colour code, x, y, priority,
// animation, hit_stop, sync_suzi, frame count.
constexpr s32 kFlashRecordWords = 10;
constexpr s32 kFlashKinds = 3;
extern const s16* const flash_obj_data61[kFlashKinds];

// Stage objects {animation, x, y}; hoppers {colour code, x, y, priority,
// animation base, speed row}.
extern const s16 eff07_data_tbl[2][3];
extern const s16 eff11_data_tbl[4][6];

// The hoppers' quake level by quake_y_index (the read is held to the last
// entry), and their speeds (16.16) by speed row and level or bounce.
extern const QuakeLevels eff11_quake_index_tbl;
extern const s32 eff11_quake_speed_y_tbl[2][8];
extern const s32 eff11_quake_speed_x_tbl[2][8];
extern const s32 eff11_quake_speed_y_tbl2[2][4];
s16 eff11_quake_level(s16 quake_y_index);

// One flash object of kind 0..2: 0, -1 when the pool is full; another
// kind (or no background) spawns nothing and answers -1.
s32 effect_60_init(s16 kind);
// Both stage objects, all four hoppers: 0, or -1 as soon as the pool is
// full (those spawned stay).
s32 effect_07_init();
s32 effect_11_init();

void effect_60_move(WORK* wk);
void effect_07_move(WORK* wk);
void effect_11_move(WORK* wk);
