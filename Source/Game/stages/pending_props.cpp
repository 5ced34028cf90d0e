#include "Source/Game/stages/pending_props.h"

#include "Source/Game/effects/pending_effects.h"

s32 effect_J8_init() { return effect_not_built(198); }
