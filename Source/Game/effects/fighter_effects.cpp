#include "Source/Game/effects/fighter_effects.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"

FighterEffectCalls fighter_effect_calls;

namespace {
s32 spawned(const char* effect, const WORK* wk, s16 arg = 0) {
    FighterEffectCalls& c = fighter_effect_calls;
    if (c.count < FighterEffectCalls::kLogged) c.log[c.count] = {effect, wk->id, arg};
    ++c.count;
    return 0;
}
// Asked for, but no work is free.
s32 refused(const char* effect, const WORK* wk, s16 arg = 0) {
    spawned(effect, wk, arg);
    return -1;
}
}  // namespace

s32 effect_00_init(WORK* wk) { return spawned("00", wk); }
s32 effect_02_init(WORK* wk, s16 mark, s16, s16) { return spawned("02", wk, mark); }
s32 effect_A7_init(WORK* wk) { return spawned("A7", wk); }
s32 effect_D9_init(WORK* wk, s16 kind) { return spawned("D9", wk, kind); }
void setup_accessories(WORK* wk, s16 data) { spawned("accessories", wk, data); }
s32 effect_01_init(WORK* wk, s16 part) { return spawned("01", wk, part); }
s32 effect_K5_init(WORK* wk) { return spawned("K5", wk); }
s32 effect_J7_init(WORK* wk) { return spawned("J7", wk); }
s32 effect_E5_init(WORK* wk) { return spawned("E5", wk); }
s32 effect_E3_init(WORK* wk) { return spawned("E3", wk); }
s32 effect_E4_init(WORK* wk) { return spawned("E4", wk); }
s32 effect_C9_init(WORK* wk, s16 k) { return spawned("C9", wk, k); }
s32 effect_33_init(WORK* wk) { return spawned("33", wk); }
void K7_muriyari_metamor_rebirth(WORK*) {}
void effect_G6_init(WORK* wk, s16 kind) { spawned("G6", wk, kind); }
void effect_I3_init(WORK* wk, s16 kind) { spawned("I3", wk, kind); }
s32 effect_13_init(WORK* wk, s16 kind) { return refused("13", wk, kind); }
s32 effect_D7_init(WORK* wk) { return refused("D7", wk); }
s32 (*effect_K7_double)(WORK* wk);
s32 effect_K7_init(WORK* wk) { return effect_K7_double ? effect_K7_double(wk) : refused("K7", wk); }
s32 effect_L0_init(WORK* wk, s16 value) { return refused("L0", wk, value); }
s32 effect_L8_init(WORK* wk) { return refused("L8", wk); }
