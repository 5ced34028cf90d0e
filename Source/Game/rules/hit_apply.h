#pragma once
// Applying a hit that the resolution and the defence decision let through:
// the defender's reaction code, the attack's parameters copied into it,
// the freezes, the combo and grade counts, the hit spark, and the
// attacker's contact frame data (a jump of its animation, cancel rights).
#include "UlmSDK/common/types.h"

struct WORK;

// A hit on a defender on the ground, or in the air; g is the guard
// direction the defender held.
void hit_on_ground(WORK* att, WORK* def, s16 g);
void hit_in_air(WORK* att, WORK* def, s16 g);

// The attack's base reaction code against def, attribute applied.
s16 dm_reaction_init_set(WORK* att, WORK* def);
// A code through the table of `attribute` (1 flame, 2 thunder, 3 freeze).
s16 change_damage_attribute(WORK* att, u16 attribute, s16 code);

// The attack's parameters and freezes copied into the defender; the
// attacker's attack has connected.
void dm_status_copy(WORK* att, WORK* def);
// An attack of equal freeze gives the defender the attacker's stop.
void same_dm_stop(WORK* att, WORK* def);
// The defender's reaction facing, from a fighter's or an object's attack.
void setup_dm_rl(WORK* att, WORK* def);
void setup_dm_rl_pldm(WORK* att, WORK* def);
// The attacker's contact frame data and, for a fighter, its cancel rights
// once the attack has connected (hit, guard, parry or throw).
void hit_pattern_extdat_check(WORK* att);

// The fight log's line of an applied hit on hurt box `box`.
void log_hit(const WORK* att, const WORK* def, s32 box);
