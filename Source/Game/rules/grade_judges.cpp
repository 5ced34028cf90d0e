/*
 * Scores both sides' counters as they stand with the formulas of grade_round.cpp and keeps the
 * sums and their grade index in judge_gals; the stage totals in the counter rows stay untouched.
 */
#include "Source/Game/rules/grade_judges.h"

#include "Source/Game/rules/grade_round.h"
#include "Source/Game/rules/grade_work.h"

JUDGE_GALS judge_gals[2];

void grade_makeup_judgement_gals() {
    for (s16 ix = 0; ix < 2; ++ix) {
        // As if nobody had won: no winner's extras.
        JUDGE_GALS& g = judge_gals[ix];
        g.offence_total = get_offence_total(ix);
        g.defence_total = get_defence_total(ix, 0);
        g.tech_pts_total = get_tech_pts_total(ix);
        g.ex_point_total = get_ex_point_total(ix, 0);
        g.grade = get_grade_ix(static_cast<s16>(g.offence_total + g.defence_total + g.tech_pts_total + g.ex_point_total));
    }
}
