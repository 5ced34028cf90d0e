#include "Source/Game/rules/grade_judges.h"

JUDGE_GALS judge_gals[2];

// The round grading does not collect totals yet, so the judges decide on
// whatever judge_gals already holds.
void grade_makeup_judgement_gals() {}
