#include "Source/Game/rules/grade.h"

JUDGE_FINAL judge_final[2][2];
