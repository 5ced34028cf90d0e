#pragma once
// The fight effects not built yet: each spawner keeps its call and answers
// as the pool-full path does (-1, no work taken), so callers play their
// fallback. Grouped as the kinds are listed, by subsystem.
#include "UlmSDK/common/types.h"

struct WORK;

// The one refusal every placeholder spawner gives: -1, nothing taken.
// `arg` is the spawner's first number argument, where it has one.
s32 effect_not_built(s16 id, s16 arg = 0);
// The refusals asked for, for tests: the first kLogged in order.
struct NotBuiltCalls {
    static constexpr u32 kLogged = 64;
    u32 count;
    s16 last_id;
    struct {
        s16 id, arg;
    } log[kLogged];
};
extern NotBuiltCalls not_built_calls;

// A one-shot animation from the boss's placement table.
s32 effect_G4_init(WORK* owner, s16 kind);
// A creature that walks in to its owner, acts and walks off.
s32 effect_L7_init(WORK* owner);

// Kinds that other effects and the fighters' states spawn.
// One dust or smoke particle of a generator.
s32 effect_G9_init(WORK* generator);
