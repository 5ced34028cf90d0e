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

