#pragma once
// The refusal of the effects not built yet: each placeholder spawner keeps
// its call and answers as the pool-full path does (-1, no work taken), so
// callers play their fallback.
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

