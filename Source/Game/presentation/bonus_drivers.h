#pragma once
// The drivers of the bonus games' other side: the ball game's thrower and
// the car game's hidden side, which holds the car.
#include "UlmSDK/common/types.h"

struct WORK;

// Entry 0 becomes 2 when the bonus game is over.
extern s16 Bonus_Stage_RNO[4];

// Steps of play (the fight allowed) after which either stand-in driver
// reports its game over.
inline constexpr s16 kBonusPlaySteps = 600;
// The car game's hidden side stands here.
inline constexpr s16 kHiddenCarSideX = 468;

// One frame of the ball game's other side.
void bbbs_com_execute(WORK* wk);
// One frame of the car game's hidden side. No car is spawned yet, so the
// side's my_effadrs stays null.
void bbbs_com_execute2(WORK* wk);
// A bonus game starts: nothing played, nothing over.
void bbbs_com_reset();
