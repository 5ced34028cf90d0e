#include "Source/Game/rules/grade_work.h"

void grade_check_work_1st_init(s16, s16) {}
s16 grade_get_my_grade(s16) { return 0; }
