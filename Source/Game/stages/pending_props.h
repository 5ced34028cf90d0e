#pragma once
// The stage props not built yet: each spawner keeps its call and answers as
// the pool-full path does (-1, no work taken), so a stage shows no props.
#include "UlmSDK/common/types.h"

struct WORK;

// A quake-reacting prop of the given type, 0..4.
s32 effect_94_init(u8 type94);
// The seven objects that fall when the screen quakes.
s32 effect_19_init();
// The swallow of background 15.
s32 effect_85_init();
// The two dragonflies of background 7.
s32 effect_J8_init();
