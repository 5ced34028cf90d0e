#pragma once
// The judges' decision after a drawn time over: the votes, the three
// judges, their panels and markers, character 6's companion.
#include "UlmSDK/common/types.h"

struct WORK;

void setup_EJG_index();
// A judge of seat k; character 6's companion. Not built yet: refused (-1).
s32 effect_C9_init(WORK* wk, s16 k);
s32 effect_33_init(WORK* wk);
