/*
 * Passes each spawner's effect number, and its argument if it has one, to effect_not_built and
 * returns the answer.
 */
#include "Source/Game/stages/pending_props.h"

#include "Source/Game/effects/pending_effects.h"

s32 effect_94_init(u8 type94) { return effect_not_built(94, type94); }
s32 effect_19_init() { return effect_not_built(19); }
s32 effect_85_init() { return effect_not_built(85); }
s32 effect_68_init() { return effect_not_built(68); }
s32 effect_21_init(s16 sync_index) { return effect_not_built(21, sync_index); }
s32 effect_22_init() { return effect_not_built(22); }
s32 effect_29_init() { return effect_not_built(29); }
s32 effect_55_init() { return effect_not_built(55); }
// The letters carry the tens on past 9: J8 is 198, L4 is 214.
s32 effect_L4_init() { return effect_not_built(214); }
