#pragma once
// Button mashing while a command's move runs.
#include "UlmSDK/common/types.h"

struct WORK;

// The mash mode (0 none, 1 steady, 2 a burst then steady) by the 8-step
// level and a draw 0-7.
extern const s8 Rapid_SA_Data[8][8];

// Sets up (or switches off) the mash for the command about to be entered:
// the bits 0xF00 of Tech_Number name when it ends.
void Check_Rapid(WORK* wk, u16 Tech_Number);
// The end kind and its first end phase.
void Setup_Rapid_End_Term(WORK* wk, u16 Tech_Number);
// The first end phase of end kind 4.
s8 Setup_Rapid_Time();
// Once a frame while the move runs, after the step wrote its word, which a
// mash frame replaces; 1 on the frame the mash ends.
s32 Rapid_Sub(WORK* wk);
// 1, and the mash switched off, when its end condition is met.
s32 Check_Rapid_End(WORK* wk);
