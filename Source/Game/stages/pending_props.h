#pragma once
// The stage props not built yet: each spawner keeps its call and answers as
// the pool-full path does (-1, no work taken), so a stage shows no props.
#include "UlmSDK/common/types.h"

struct WORK;

// The crows of background 2.
s32 effect_78_init();
// The invisible controller of background 3's flicker pair, and one of the pair.
s32 effect_71_init();
s32 effect_72_init(WORK* master, s16 part);
// The companion figure of background 3 (refused when the fight has no place).
s32 effect_L2_init();
// The blink controller of background 4, and its signs.
s32 effect_53_init();
s32 effect_54_init(WORK* controller);
// The eight bystanders of background 6.
s32 effect_24_init();
// The hittable stage object of background 15, and its breakable child.
s32 effect_I4_init();
s32 effect_J6_init(WORK* owner);
// A quake-reacting prop of the given type, 0..4.
s32 effect_94_init(u8 type94);
// The seven objects that fall when the screen quakes.
s32 effect_19_init();
// The swallow of background 15.
s32 effect_85_init();
// The two dragonflies of background 7.
s32 effect_J8_init();
// Ambient props: path objects, a parallax list, snow, an object that shows
// now and then, one that rises and sinks, a row of six.
s32 effect_68_init();
s32 effect_21_init(s16 sync_index);
s32 effect_22_init();
s32 effect_29_init();
s32 effect_55_init();
s32 effect_L4_init();
