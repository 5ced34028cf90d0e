#include "Source/Game/screen_effects/pending_widgets.h"

#include "Source/Game/effects/pending_effects.h"

s32 effect_62_init(WORK*, s16) { return effect_not_built(62); }
s32 effect_67_init(s16, s16, s16, s16, s16, s16, s16, s16) { return effect_not_built(67); }
s32 effect_70_init(s16) { return effect_not_built(70); }
s32 effect_D8_init(s16, s16) { return effect_not_built(138); }
s32 effect_38_init(s16, s16, s16, s16, s16) { return effect_not_built(38); }
s32 effect_39_init(s16, s16, s16, s16, s16) { return effect_not_built(39); }
s32 effect_K6_init(s16, s16, s16, s16) { return effect_not_built(206); }
s32 effect_A5_init() { return effect_not_built(105); }
s32 effect_42_init(s16) { return effect_not_built(42); }
s32 effect_69_init(s16) { return effect_not_built(69); }
s32 effect_79_init(s16, s16, s16, s16, s16) { return effect_not_built(79); }
s32 effect_50_init(s16, s16, s16) { return effect_not_built(50); }
s32 effect_80_init(WORK*, s16, s16, s16) { return effect_not_built(80); }
s32 effect_98_init(s16, s16, s16, s16) { return effect_not_built(98); }
s32 effect_E0_init(s16, s16, s16) { return effect_not_built(140); }
s32 effect_75_init(s16, s16, s16) { return effect_not_built(75); }
s32 effect_43_init(s16, s16) { return effect_not_built(43); }
s32 effect_59_init(WORK*, s16, s16, s16) { return effect_not_built(59); }
s32 effect_52_init(s16, s16) { return effect_not_built(52); }
s32 effect_99_init(s16, s16, s16, s16, s16, s16) { return effect_not_built(99); }
s32 effect_93_init(s16, s16) { return effect_not_built(93); }
s32 effect_L1_init(u8) { return effect_not_built(211); }
s32 effect_M3_init(WORK*, s16) { return effect_not_built(223); }
s32 effect_49_init(s16) { return effect_not_built(49); }
s32 effect_95_init(s16) { return effect_not_built(95); }
s32 effect_A9_init(s16, s16, s16, s16) { return effect_not_built(109); }
s32 effect_A6_init(WORK*) { return effect_not_built(106); }
s32 effect_B8_init(s8, s16) { return effect_not_built(118); }
