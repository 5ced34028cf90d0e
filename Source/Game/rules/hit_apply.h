#pragma once
// Applying a hit that the resolution and the defence decision let through:
// the defender's reaction, the attack's parameters copied into it, the
// freezes and the combo count. The reaction tables and the contact frames
// come with the damage family; until then the defender takes the
// attacker's reaction code as it stands.
#include "UlmSDK/common/types.h"

struct WORK;

// A hit on a defender on the ground, or in the air.
void hit_on_ground(WORK* att, WORK* def, s16 g);
void hit_in_air(WORK* att, WORK* def, s16 g);

// The attack's freezes copied into the defender; the attacker's attack
// has connected.
void dm_status_copy(WORK* att, WORK* def);
void same_dm_stop(WORK* att, WORK* def);
// The defender's reaction facing, from a fighter's or an object's attack.
void setup_dm_rl(WORK* att, WORK* def);
void setup_dm_rl_pldm(WORK* att, WORK* def);
// The attacker's contact frame data.
void hit_pattern_extdat_check(WORK* att);

// The fight log's line of an applied hit on hurt box `box`.
void log_hit(const WORK* att, const WORK* def, s32 box);
