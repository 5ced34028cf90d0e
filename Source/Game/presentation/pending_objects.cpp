#include "Source/Game/presentation/pending_objects.h"

#include "Source/Game/effects/pending_effects.h"

s32 effect_37_init(WORK*, s16, s16) { return effect_not_built(37); }
s32 effect_M8_init(WORK*, s16) { return effect_not_built(228); }
