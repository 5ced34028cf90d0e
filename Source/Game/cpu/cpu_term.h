#pragma once
// The exit conditions of the waiting steps.
#include "UlmSDK/common/types.h"

struct WORK;

// Nonzero while a guard must still be held.
s32 Check_Exit_Guard(WORK* wk, s16 Option);
