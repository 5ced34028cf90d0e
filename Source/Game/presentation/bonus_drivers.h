#pragma once
// The drivers of the bonus games' other side: the ball game's thrower and
// the car game's hidden side, which holds the car.
#include "UlmSDK/common/types.h"

struct WORK;

// Entry 0 becomes 2 when the bonus game is over.
extern s16 Bonus_Stage_RNO[4];

// One frame of the ball game's other side.
void bbbs_com_execute(WORK* wk);
// One frame of the car game's hidden side.
void bbbs_com_execute2(WORK* wk);
