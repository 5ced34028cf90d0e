#pragma once
// The round call: ROUND and its numeral (or FINAL ROUND), then the call to
// fight with its outlined letters and colour flash; it sets Next_Step when
// the fight may begin. A challenger's break-in cancels it.
#include "UlmSDK/common/types.h"

struct WORK;

// A child's signal to the controller: the outline's entry is done, the
// vanishing letters have ended.
extern u16 rf_b2_flag;
extern const s16 effb2_sound_tbl[4];
extern const s16 fight_col_move_tbl[18];

// The controller (list 3) with the letter and numeral objects; 0, or -1
// when the pool is full, and then the fight may begin at once.
s32 effect_B2_init();
void effect_B2_move(WORK* wk);
// The letters, numeral, line and outlined letters of the controller
// `parent`; 0, or -1 when the pool is full.
s32 effect_B3_init(WORK* parent);
void effect_B3_move(WORK* wk);
s32 effect_B9_init(WORK* parent);
void effect_B9_move(WORK* wk);
s32 effect_I6_init(WORK* parent);
void effect_I6_move(WORK* wk);
s32 effect_L5_init(WORK* parent);
void effect_L5_move(WORK* wk);
// The controller holds its break-in state while Break_Into is set.
void b3_Break_Into_check(WORK* wk);
