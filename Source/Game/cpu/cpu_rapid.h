#pragma once
// Button mashing while a command's move runs.
#include "UlmSDK/common/types.h"

struct WORK;

// Sets up (or switches off) the mash for the command about to be entered.
void Check_Rapid(WORK* wk, u16 Tech_Number);
// Once a frame while the move runs, after the step wrote its word, which a
// mash frame replaces; 1 on the frame the mash ends.
s32 Rapid_Sub(WORK* wk);
