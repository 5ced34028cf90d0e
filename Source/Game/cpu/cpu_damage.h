#pragma once
// Leaving the damage modes; entering the float mode.
#include "UlmSDK/common/types.h"

struct WORK;

// Clear the flags, then the reaction test, else the free mode.
void Exit_Damage_Sub(WORK* wk);
void Next_Be_Float(WORK* wk);
