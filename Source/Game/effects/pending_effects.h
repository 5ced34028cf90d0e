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

// A fixed stage prop (row 0 or 1) of the character special objects.
s32 effect_09_init(WORK* owner, s16 row);
// A character special object placed by its kind's offset.
s32 effect_09_init2(WORK* owner, s16 kind);
// One of the suction wind's two pictures.
s32 effect_G3_init(WORK* controller, s16 kind);
// A one-shot animation from the boss's placement table.
s32 effect_G4_init(WORK* owner, s16 kind);
// A creature that walks in to its owner, acts and walks off.
s32 effect_L7_init(WORK* owner);
// The rose projectile, and one of its petals.
s32 effect_D5_init(WORK* owner);
s32 effect_D6_init(WORK* rose, s16 direction, s16 speed, s16 delta, s16 factor);

// Kinds that other effects and the fighters' states spawn.
// The impact mark of the steerable ball.
s32 effect_B4_init(WORK* parent);
// One dust or smoke particle of a generator.
s32 effect_G9_init(WORK* generator);
