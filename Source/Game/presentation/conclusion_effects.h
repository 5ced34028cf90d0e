#pragma once
// A centre message: its colour flash, then its colour held until its end
// flag is set.
#include "UlmSDK/common/types.h"

struct WORK;

// The flash's sequences, pairs {colour, frames}; 255 frames ends one and
// keeps its colour.
extern const u8 ci_color_tbl[26];
extern const u8 bonus_ci_color_tbl[6];
// The running flash, which every message shares (one shows at a time).
extern const u8* ci_pointer;
extern u8 ci_col;
extern u8 ci_timer;

// Kinds 0-6 a text block of the centre-message table (0 knockout, 1 double
// knockout, 2 time over, 3 the judges' call, 4 perfect, 5 the human won, 6
// the computer won), 7 + character that character's name with its word;
// it ends once Message_Suicide[end_index] is set. 0, or -1 when the pool
// is full or end_index is outside 0-3.
s32 effect_56_init(s16 kind, s16 end_index);
void effect_56_move(WORK* wk);
