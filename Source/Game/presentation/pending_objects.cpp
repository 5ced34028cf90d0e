/*
 * Gives six spawners one-line bodies that ignore their arguments, hand effect_not_built the
 * effect's number (B1 is 111, H0 is 170) and return its answer.
 */
#include "Source/Game/presentation/pending_objects.h"

#include "Source/Game/effects/pending_effects.h"

s32 effect_16_init(WORK*, s16) { return effect_not_built(16); }
s32 effect_B1_init(WORK*, s16) { return effect_not_built(111); }
s32 effect_H0_init(WORK*) { return effect_not_built(170); }
s32 effect_H9_init(WORK*) { return effect_not_built(179); }

s32 effect_C2_init(WORK*, s16) { return effect_not_built(122); }
s32 effect_C3_init(WORK*, s16) { return effect_not_built(123); }
