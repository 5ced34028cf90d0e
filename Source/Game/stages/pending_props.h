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
// Ambient props: path objects, a parallax list, snow, an object that shows
// now and then, one that rises and sinks, a row of six.
s32 effect_68_init();
s32 effect_21_init(s16 sync_index);
s32 effect_22_init();
s32 effect_29_init();
s32 effect_55_init();
s32 effect_L4_init();
