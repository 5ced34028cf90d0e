#pragma once
// The bonus stage's share of the run's grading.
#include "UlmSDK/common/types.h"

// Records a bonus stage's result in the player's final grading record.
void grade_makeup_bonus_parameter(s16 pl);
