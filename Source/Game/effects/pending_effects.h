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
// A prop cast off by a fighter that flutters down and stays till the wipe.
s32 effect_D0_init(WORK* fighter);
// A prop thrown in an arc to land in front of its spawner, kept till the wipe.
s32 effect_D1_init(WORK* spawner);
// A companion that comes up behind its owner, acts and walks off.
s32 effect_34_init(WORK* owner);
// Four pieces thrown off the owner on fixed arcs.
s32 effect_47_init(WORK* owner);
// Four pieces of stage debris.
s32 effect_73_init(WORK* owner);
// A copy of the owner's sprite one depth step behind it.
s32 effect_F0_init(WORK* owner);
// One of the suction wind's two pictures.
s32 effect_G3_init(WORK* controller, s16 kind);
// The rose projectile, and one of its petals.
s32 effect_D5_init(WORK* owner);
s32 effect_D6_init(WORK* rose, s16 direction, s16 speed, s16 delta, s16 factor);

// Kinds that other effects and the fighters' states spawn.
// The impact mark of the steerable ball.
s32 effect_B4_init(WORK* parent);
