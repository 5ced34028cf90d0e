#pragma once
// The per-run fight grading work.
#include "UlmSDK/common/types.h"

// Starts side pl's grading work of play type `type` for a new run.
void grade_check_work_1st_init(s16 pl, s16 type);
// Side pl's grade index for the current play type.
s16 grade_get_my_grade(s16 pl);
// The round's part (grade_round.cpp). Clear a player's grading counters at
// stage start and at round start.
void grade_check_work_stage_init(s16 pl);
void grade_check_work_round_init(s16 pl);
// Add the round's grading totals (with the winner, or for a double knockout).
void grade_makeup_round_parameter(s16 winner);
void grade_makeup_round_para_dko();
// Close the stage's grading of a player.
void grade_makeup_stage_parameter(s16 pl);
// Adds the final grade's bonus to the score of WGJ_Target.
void grade_final_grade_bonus();
// The grade index 0-31 of a stage's points (grade_t_table).
s16 get_grade_ix(s16 points);
