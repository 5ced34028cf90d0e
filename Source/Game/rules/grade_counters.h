#pragma once
// The fight grading's counters, fed by the fighters, the hit resolution and
// the combo window into judge_item[side][Play_Type]. Each counter stops at
// its limit. The calls of some are kept as well, for the callers' checks.
#include "UlmSDK/common/types.h"

struct WORK;
struct JUDGE_ITEM;

// Side ix's row of the current play type; null for a side that is not 0 or 1.
JUDGE_ITEM* grade_row(s16 ix);

// Per side, the uses in this round of each attack animation (table 4 by
// index, table 5 from 240 on).
extern u8 ji_sat[2][384];

// An attack animation of side `id` started (the same-move tally).
void grade_add_onaji_waza(s16 id);
struct GradeAddOnajiWazaCalls {
    u32 count;
    s16 id;
};
extern GradeAddOnajiWazaCalls grade_add_onaji_waza_calls;

// The work (a fighter or a projectile) took a new attack number.
void grade_add_att_renew(WORK* wk);
struct GradeAddAttRenewCalls {
    u32 count;
    WORK* wk;
};
extern GradeAddAttRenewCalls grade_add_att_renew_calls;

// The round's winner's vitality for its grade, and the largest vitality
// deficit of each side so far.
void grade_store_vitality(s16 id);
void grade_check_tairyokusa();

// The calls of a counter of one side: how many, the last side.
struct GradeSideCalls {
    u32 count;
    s16 id;
};

// A command movement or move of side `id` was taken (dash, jump start,
// high, wall and air jump, special-move command).
void grade_add_command_waza(s16 id);
using GradeAddCommandWazaCalls = GradeSideCalls;
extern GradeAddCommandWazaCalls grade_add_command_waza_calls;
// Side `id` continued an attack as a target combo; started a leap attack.
void grade_add_target_combo(s16 id);
void grade_add_leap_attack(s16 id);
extern GradeSideCalls grade_add_target_combo_calls;
extern GradeSideCalls grade_add_leap_attack_calls;
// Side `id` escaped a throw.
void grade_add_grap_def(s16 id);
// A clean hit or throw of the attacker (a fighter, or an object's fighter
// master), counted only while the fight runs; a guard chance of the
// defender and whether it was missed, g the lever bits the hit came from.
void grade_add_clean_hits(WORK* att);
void check_guard_miss(WORK* att, WORK* def, s16 g);
// Side `id` guarded; stunned its opponent; stood up quickly.
void grade_add_guard_success(s16 id);
void grade_add_em_stun(s16 id);
void grade_add_quick_stand(s16 id);
// A scoring parry of fighter wk, by its kind_of_blocking.
void grade_add_blocking(WORK* wk);
extern GradeSideCalls grade_add_blocking_calls;
// Side `id` won the round just settled.
void grade_set_round_result(s16 id);
extern GradeSideCalls grade_set_round_result_calls;
// The fighter completed a normal throw.
void grade_add_nml_nage(WORK* wk);
extern GradeSideCalls grade_add_nml_nage_calls;
// The combo window's counters: a combo of `num` hits landed by side `id`;
// a reversal; the fight's first hit.
void grade_max_combo_check(s16 id, s16 num);
void grade_add_reversal(s16 id);
void grade_get_first_attack(s16 id);
// Side `id` spent `num` super-art stocks.
void grade_add_super_arts(s16 id, s16 num);
// Side `id` completed a personal action (the grading stops counting at 3).
void grade_add_personal_action(s16 id);
extern GradeSideCalls grade_add_personal_action_calls;
