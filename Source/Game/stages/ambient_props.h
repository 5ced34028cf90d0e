#pragma once
// The props that give backgrounds 8, 9, 10, 12, 18 and 19 life without
// reacting to the fighters: three objects flying a closed path of four
// points (9), a parallax layer of three objects (8), twelve snowflakes (18),
// an object that shows itself now and then (10), one that rises and sinks
// (12) and a row of six animated objects (19). They live as long as the
// stage; only the snow can be forced off.
#include "UlmSDK/common/types.h"

struct WORK;

// The path objects {family, the four points' x, y, animation 1, animation
// 2, priority, start delay}.
extern const s16 eff68_data_tbl[3][13];
// The parallax objects per list, their records {near-only flag, family,
// colour code, anchor x, anchor y, priority, animation, line-scroll sync,
// factor row}, and the factor rows {x, y} in 16.16.
extern const s16 eff21_num[1];
extern const s16 eff21_data_tbl_00[3][9];
extern const s16 (*const eff21_data_adrs[1])[9];
extern const s32 eff21_sp_tbl[1][2];
// Each flake's start point, and its four falls {speed x, acceleration x,
// speed y, acceleration y} in 16.16, by set and flake.
extern const s16 snow_pos_tbl[12][2];
extern const s32 snow_sp[4][12][4];
// The hidden spells between appearances, by random_16() & 7.
extern const s16 eff29_vanish_time[8];
// The row's objects {x, y, priority, animation}.
extern const s16 effl4_data_tbl[6][4];

// Each answers 0, or -1 as soon as the pool has no work (those spawned
// stay). effect_21_init spawns the given list; there is only list 0, and
// any other spawns nothing and answers 0.
s32 effect_68_init();
s32 effect_21_init(s16 sync_index);
s32 effect_22_init();
s32 effect_29_init();
s32 effect_55_init();
s32 effect_L4_init();

void effect_68_move(WORK* wk);
void effect_21_move(WORK* wk);
void effect_22_move(WORK* wk);
void effect_29_move(WORK* wk);
void effect_55_move(WORK* wk);
void effect_L4_move(WORK* wk);
