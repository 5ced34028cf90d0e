#pragma once
// The tables of a hit's damage, stun, combo scaling and score; the built
// ones are made from their rules when compiled.
#include "UlmSDK/common/types.h"

// Base damage by the attack's power: 5 a step, 800 at 180, 999 from 200.
extern const u16 (&Power_Data)[256];
// Damage percentage by Round_Level; entry 3 is the two-player one.
extern const s8 Pow_Control_Data_1[8];
// Stun by the attacker's character and the attack's stun level.
extern const u8 (&_add_piyo_gauge)[20][16];

// Weights in 256ths of the hits counted, 9 groups x 4 strengths, by the
// current attack's kind_of_waza / 2.
extern const s16* const (&_exchange_koa)[33];
// Damage factors in 32nds by weighted hit count, by kind_of_waza / 2; the
// second table is the steep row of character 3's and 10's timed art.
extern const u16* const (&_exchange_pow)[33];
extern const u16* const (&_exchange_pow_pl03_sa3)[33];

// {damage threshold, score index}: the first threshold above the damage.
extern const s16 (&rsix_r_table)[17][2];
// Points by score index.
extern const s32 Score_Data[21];
