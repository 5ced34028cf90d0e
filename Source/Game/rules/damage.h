#pragma once
// Damage and stun of a hit: what a hit deals, the combo scaling, the combo
// records, and taking the pending damage over into vitality and score.
#include "UlmSDK/common/types.h"

struct WORK;

// Base damage of the attacker's attack into the defender's dm_vital.
void cal_damage_vitality(WORK* att, WORK* def);
// The same for an object's attack: its owner's factor does not apply.
void cal_damage_vitality_eff(WORK* att, WORK* def);
// Full damage and stun of a fighter's hit or throw frame.
void set_damage_and_piyo(WORK* att, WORK* def);
// Full damage and stun of an object's hit on a fighter.
void set_damage_and_piyo_eff(WORK* att, WORK* def);

// Combo scaling of the pending damage and of the pending stun.
void cal_combo_waribiki(WORK* att, WORK* def);
void cal_combo_waribiki2(WORK* def);
// Counts a landed hit, or n hits of a multi-hit throw.
void add_combo_work(WORK* att, WORK* def);
void nise_combo_work(WORK* att, WORK* def, s16 n);

// Score index of a damage: 1 up to 60, one more every 60, 17 from 961.
u16 remake_score_index(s16 dm);
// Adds the score of index ix to the side of wk (or of its owner).
void Additinal_Score_DM(WORK* wk, u16 ix);

// Takes a fighter's pending damage and stun over; the second is a trade's.
void subtract_dm_vital(WORK* wk);
void subtract_dm_vital_aiuchi(WORK* wk);
