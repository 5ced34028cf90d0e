#include "Source/Game/rules/grade_work.h"

void grade_check_work_1st_init(s16, s16) {}
s16 grade_get_my_grade(s16) { return 0; }
void grade_check_work_stage_init(s16) {}
void grade_check_work_round_init(s16) {}
void grade_makeup_round_parameter(s16) {}
void grade_makeup_round_para_dko() {}
void grade_makeup_stage_parameter(s16) {}
void grade_final_grade_bonus() {}
