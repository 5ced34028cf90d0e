#include "Source/Game/rules/grade_work.h"

void grade_check_work_1st_init(s16, s16) {}
s16 grade_get_my_grade(s16) { return 0; }
void grade_makeup_stage_parameter(s16) {}
void grade_final_grade_bonus() {}
s16 get_grade_ix(s16) { return 0; }
