#pragma once
// The reaction test the moving, watching and attacking steps make, and the
// guard decision.
#include "UlmSDK/common/types.h"

struct WORK;

// Non-zero when it has switched the side to a reaction, guard, parry or
// projectile mode; the step then returns at once.
s32 Check_Passive(WORK* wk);
// Non-zero when it has switched the side to the guard or parry mode.
s32 Check_Guard(WORK* wk);
