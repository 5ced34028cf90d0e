#pragma once
// The per-run fight grading work.
#include "UlmSDK/common/types.h"

// Starts side pl's grading work of play type `type` for a new run.
void grade_check_work_1st_init(s16 pl, s16 type);
// Side pl's grade index for the current play type.
s16 grade_get_my_grade(s16 pl);
