#include "Source/Game/effects/pending_effects.h"

NotBuiltCalls not_built_calls;

s32 effect_not_built(s16 id, s16 arg) {
    NotBuiltCalls& c = not_built_calls;
    if (c.count < NotBuiltCalls::kLogged) c.log[c.count] = {id, arg};
    ++c.count;
    c.last_id = id;
    return -1;
}

s32 effect_09_init(WORK*, s16) { return effect_not_built(9); }
s32 effect_09_init2(WORK*, s16) { return effect_not_built(9); }
s32 effect_D0_init(WORK*) { return effect_not_built(130); }
s32 effect_D1_init(WORK*) { return effect_not_built(131); }
s32 effect_34_init(WORK*) { return effect_not_built(34); }
s32 effect_47_init(WORK*) { return effect_not_built(47); }
s32 effect_73_init(WORK*) { return effect_not_built(73); }
s32 effect_F0_init(WORK*) { return effect_not_built(150); }
s32 effect_G3_init(WORK*, s16) { return effect_not_built(163); }
s32 effect_D5_init(WORK*) { return effect_not_built(135); }
s32 effect_D6_init(WORK*, s16, s16, s16, s16) { return effect_not_built(136); }

s32 effect_B4_init(WORK*) { return effect_not_built(114); }
