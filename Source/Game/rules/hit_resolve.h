#pragma once
// The resolution of the judgement's records.
#include "UlmSDK/common/types.h"

struct WORK;

// Settles a thrown entry with its thrower.
void set_caught_status(s16 ix);
// Settles a struck entry with its attacker.
void set_struck_status(s16 ix);
// The four kinds of struck pair (attacker's and defender's queue entries):
// fighter on fighter, fighter on object, object on fighter, object on object.
void player_at_vs_player_dm(s16 a_ix, s16 d_ix);
void player_at_vs_effect_dm(s16 a_ix, s16 d_ix);
void effect_at_vs_player_dm(s16 a_ix, s16 d_ix);
void effect_at_vs_effect_dm(s16 a_ix, s16 d_ix);
// A struck fighter: a defence decision when it can defend, else the hit.
void plef_at_vs_player_damage_union(WORK* a, WORK* d, s16 g);
// Every damage frame of a throw deals its damage through this.
void setup_catch_atthit(WORK* thrower, WORK* victim);
// After a resolution: freezes and flags of a trade.
void check_result_extra();

// 1 to 4: the stronger attack wins a trade, equal ones both hit.
s32 trade_class(const WORK* wk);
// Bit 0: the victim holds a parry input; bit 1: the thrower does.
s32 check_blocking_flag(const WORK* thrower, const WORK* victim);
// An airborne posture, even at height 0.
bool check_pat_status(const WORK* wk);
