#pragma once
// The ending and opening objects not built yet: each spawner keeps its call
// and answers as the pool-full path does (-1, no work taken).
#include "UlmSDK/common/types.h"

// An ending decoration object, started by an animation frame.
s32 effect_G7_init();
