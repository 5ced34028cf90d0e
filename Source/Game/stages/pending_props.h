#pragma once
// The stage props not built yet: each spawner keeps its call and answers as
// the pool-full path does (-1, no work taken), so a stage shows no props.
#include "UlmSDK/common/types.h"

struct WORK;

// The two dragonflies of background 7.
s32 effect_J8_init();
