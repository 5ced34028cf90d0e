/*
 * Holds the grading counters, zeroed at start, per side and play type.
 */
#include "Source/Game/rules/challenger_grade.h"

JUDGE_ITEM judge_item[2][2];
