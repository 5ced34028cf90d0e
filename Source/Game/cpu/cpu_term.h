#pragma once
// The range code of the waiting and jump steps and the exit conditions of
// the waiting steps.
#include "UlmSDK/common/types.h"

struct WORK;

// A range code: -1 always; bit 0x8000 set, at most the low 15 bits; clear,
// at least the value. 1 when the value satisfies it.
s32 Check_Term_Sub(WORK* wk, s16 Distance, s16 Range);
// Within ranges also want the opponent not rising.
s32 Check_Term_Sub_Y(WORK* wk, s16 Distance, s16 Range);
// Within ranges also want the side's own fighter falling.
s32 Check_Com_Add_Y(WORK* wk, s16 Pos_Y, s16 Range);
// Within ranges reach further by the human side's correction.
s32 Check_Term_Sub_Air(WORK* wk, s16 Distance, s16 Range);
// The correction of the character of the side Player_id names.
s16 Correct_Unit_PL();
extern const s16 Correct_VS_Air_Data[20];

// Nonzero while a guard must still be held.
s32 Check_Exit_Guard(WORK* wk, s16 Option);

// The exit code of a waiting step (cpu_exit.cpp): 0 none, 1 branch, 2 keep
// waiting, 3 a reaction, any other a counter and a reaction. em is the
// opponent, or the projectile answered; Exit_No 0-8.
s32 Check_Exit_Term(WORK* wk, WORK* em, s16 Exit_No);
// An opponent's jump-in: 0, or 2 or 3, also stored through xx.
s32 VS_Jump_Term(WORK* wk, WORK* em, s16* xx);
// Exit_Term_0000 .. Exit_Term_0008 by number.
using CpuCondition = s32 (*)(WORK* wk, WORK* em);
extern const CpuCondition Exit_Term_Tbl[9];
// 1 when em falls below height Y.
s32 Check_Drop_Term(WORK* em, s16 Y);
// 1 when the opponent is character 11 with its art 1 ready.
s32 Check_SHINTAZ(WORK* wk);

// The situational conditions ETC_Term_0000 .. ETC_Term_0009 of ETC_Term
// (cpu_conditions.cpp): -1 keep waiting, 0 branch, any other advance.
extern const CpuCondition ETC_Term_Tbl[10];
