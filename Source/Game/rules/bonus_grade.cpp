#include "Source/Game/rules/bonus_grade.h"

// The grading records do not take bonus results yet.
void grade_makeup_bonus_parameter(s16) {}
