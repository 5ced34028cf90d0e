#pragma once
// Guard and parry decision: the red-parry windows the command set-up builds,
// and the decision itself. Nobody guards or parries yet: every decision
// answers a hit.
#include "UlmSDK/common/types.h"

struct WORK;

// How long a parry tap must still be valid to parry while recoiling from
// a guard: by side, attack class (0 special, 1 normal) and height (0 high,
// 1 low); in the air by side and attack class.
extern s16 grdb[2][2][2];
extern s16 grdb2[2][2];

// Builds a side's red-parry windows from the validity of its parry slot
// 3 (forward), 4 (down) or 5 (air); other slots change nothing.
void make_red_blocking_time(s16 side, s16 slot, s16 validity);

// 0 parry, 1 guard, 2 hit, for a defender on the ground or in the air.
// The decisions asked, for tests.
struct DefenseCalls {
    u32 ground, sky;
};
extern DefenseCalls defense_calls;
s32 defense_ground(WORK* att, WORK* def, s16 g);
s32 defense_sky(WORK* att, WORK* def, s16 g);
// A hit or throw ends side's run of parries.
void clear_parry_counters(s16 side);
// Apply a guard or a parry.
void set_guard_status(WORK* att, WORK* def);
void set_paring_status(WORK* att, WORK* def);
