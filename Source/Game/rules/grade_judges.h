#pragma once
// The judges' totals of a round, read when a round goes to the judges.
#include "UlmSDK/common/types.h"

struct JUDGE_GALS {
    s16 offence_total;
    s16 defence_total;
    s16 tech_pts_total;
    s16 ex_point_total;
    s16 grade;
};

extern JUDGE_GALS judge_gals[2];

// Fills judge_gals for both sides from the round so far, each with the grade
// of its four totals (no winner's extras), for a round the judges decide.
void grade_makeup_judgement_gals();
