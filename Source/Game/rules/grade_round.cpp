#include "Source/Game/rules/grade_work.h"

void grade_check_work_stage_init(s16) {}
void grade_check_work_round_init(s16) {}
void grade_makeup_round_parameter(s16) {}
void grade_makeup_round_para_dko() {}
