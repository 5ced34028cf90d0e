#include "Source/Game/endings/pending_endings.h"

#include "Source/Game/effects/pending_effects.h"

s32 effect_G7_init() { return effect_not_built(167); }
