#pragma once
// The presentation objects not built yet: each spawner keeps its call and
// answers as the pool-full path does (-1, no work taken).
#include "UlmSDK/common/types.h"

struct WORK;

// A judge's panel showing its vote.
s32 effect_37_init(WORK* judge, s16 appearance, s16 vote);
// The animal run: the entrance run (parameter 0) or the victory run.
s32 effect_M8_init(WORK* fighter, s16 parameter);
