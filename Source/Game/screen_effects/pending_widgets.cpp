#include "Source/Game/screen_effects/pending_widgets.h"

#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/pending_effects.h"

s32 effect_62_init(WORK*, s16) { return effect_not_built(62); }
// The ranking piece takes its work, so a full pool skips it as it would the
// drawn piece, and keeps it without a move until the pool is reset.
s32 effect_67_init(s16, s16, s16, s16, s16, s16, s16, s16) { return take_effect_work(67) ? 0 : -1; }
s32 effect_80_init(WORK*, s16, s16, s16) { return effect_not_built(80); }
s32 effect_98_init(s16, s16, s16, s16) { return effect_not_built(98); }
s32 effect_43_init(s16, s16) { return effect_not_built(43); }
s32 effect_59_init(WORK*, s16, s16, s16) { return effect_not_built(59); }
s32 effect_99_init(s16, s16, s16, s16, s16, s16) { return effect_not_built(99); }
s32 effect_L1_init(u8) { return effect_not_built(211); }
s32 effect_M3_init(WORK*, s16) { return effect_not_built(223); }
s32 effect_49_init(s16) { return effect_not_built(49); }
s32 effect_95_init(s16) { return effect_not_built(95); }
s32 effect_A9_init(s16, s16, s16, s16) { return effect_not_built(109); }
s32 effect_A6_init(WORK*) { return effect_not_built(106); }
s32 effect_B8_init(s8, s16) { return effect_not_built(118); }
