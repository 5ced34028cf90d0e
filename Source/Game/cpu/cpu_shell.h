#pragma once
// Answers to the opponent's projectiles.
#include "UlmSDK/common/types.h"

struct WORK;

// 1 when it has switched the side to a projectile answer.
s32 Check_Shell(WORK* wk);
// 1 when a projectile comes down at the fighter: its jump is given up.
s32 Check_Diagonal_Shell(WORK* wk);
// The frames until the next projectile that may be parried arrives, kept
// in Shell_Address; 0 for none.
s32 Check_Shell_Another_in_Flip(WORK* wk);
