/*
 * Refuses a spawn by counting it, logging the first 64 and returning -1.
 */
#include "Source/Game/effects/pending_effects.h"

NotBuiltCalls not_built_calls;

s32 effect_not_built(s16 id, s16 arg) {
    NotBuiltCalls& c = not_built_calls;
    if (c.count < NotBuiltCalls::kLogged) c.log[c.count] = {id, arg};
    ++c.count;
    c.last_id = id;
    return -1;
}
