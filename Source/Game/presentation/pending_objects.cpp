#include "Source/Game/presentation/pending_objects.h"

#include "Source/Game/effects/pending_effects.h"

s32 effect_I8_init(WORK*, s16, s16) { return effect_not_built(188); }
