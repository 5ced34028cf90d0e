#include "Source/Game/stages/pending_props.h"

#include "Source/Game/effects/pending_effects.h"

s32 effect_J8_init() { return effect_not_built(198); }
s32 effect_68_init() { return effect_not_built(68); }
s32 effect_21_init(s16 sync_index) { return effect_not_built(21, sync_index); }
s32 effect_22_init() { return effect_not_built(22); }
s32 effect_29_init() { return effect_not_built(29); }
s32 effect_55_init() { return effect_not_built(55); }
s32 effect_L4_init() { return effect_not_built(214); }
