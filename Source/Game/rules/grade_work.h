#pragma once
// The per-run fight grading work.
#include <cstddef>

#include "UlmSDK/common/types.h"

// The row of a grading table ({threshold, points} rows, thresholds rising)
// that a value reaches: the last row whose threshold it is at least, row 0
// below them all. Every row is tried, even where the points fall again.
template <std::size_t N>
constexpr std::size_t grade_lookup_row(const s16 (&table)[N][2], s32 value) {
    std::size_t row = 0;
    while (row + 1 < N && value >= table[row + 1][0]) ++row;
    return row;
}
// The points of the row a value reaches.
template <std::size_t N>
constexpr s16 grade_lookup(const s16 (&table)[N][2], s32 value) {
    return table[grade_lookup_row(table, value)][1];
}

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
// Closes the stage's grading of a player (the match winner first, then the
// loser): the stage grade, or in one-player play the run's final grade.
s16 grade_makeup_stage_parameter(s16 pl);
// Adds the final grade's bonus to the score of WGJ_Target, past the cap.
void grade_final_grade_bonus();
// {threshold, bonus} per grade index.
extern const s16 grade_t_table[32][2];
// The grade index 0-31 of a stage's points (grade_t_table).
s16 get_grade_ix(s16 points);
