#include "Source/Game/stages/pending_props.h"

#include "Source/Game/effects/pending_effects.h"

s32 effect_94_init(u8 type94) { return effect_not_built(94, type94); }
s32 effect_19_init() { return effect_not_built(19); }
s32 effect_85_init() { return effect_not_built(85); }
s32 effect_J8_init() { return effect_not_built(198); }
