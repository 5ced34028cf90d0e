#include "Source/Game/effects/pending_effects.h"

NotBuiltCalls not_built_calls;

s32 effect_not_built(s16 id, s16 arg) {
    NotBuiltCalls& c = not_built_calls;
    if (c.count < NotBuiltCalls::kLogged) c.log[c.count] = {id, arg};
    ++c.count;
    c.last_id = id;
    return -1;
}

s32 effect_D0_init(WORK*) { return effect_not_built(130); }
s32 effect_D1_init(WORK*) { return effect_not_built(131); }
s32 effect_34_init(WORK*) { return effect_not_built(34); }
s32 effect_47_init(WORK*) { return effect_not_built(47); }
s32 effect_73_init(WORK*) { return effect_not_built(73); }
s32 effect_F0_init(WORK*) { return effect_not_built(150); }
s32 effect_G4_init(WORK*, s16) { return effect_not_built(164); }
s32 effect_L7_init(WORK*) { return effect_not_built(217); }

s32 effect_G9_init(WORK*) { return effect_not_built(169); }
