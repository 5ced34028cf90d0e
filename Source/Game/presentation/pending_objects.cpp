#include "Source/Game/presentation/pending_objects.h"

#include "Source/Game/effects/pending_effects.h"

s32 effect_I8_init(WORK*, s16, s16) { return effect_not_built(188); }

s32 effect_C2_init(WORK*, s16) { return effect_not_built(122); }
s32 effect_C3_init(WORK*, s16) { return effect_not_built(123); }
void setup_demojump(WORK*, s16) {}
