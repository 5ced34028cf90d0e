#pragma once
// What the car bonus game's car object shares with the fighters.
#include "UlmSDK/common/types.h"

// Car top: x from, x to, height.
extern s16 bs2_floor[3];
// X range over the car.
extern s16 bs2_hosei[3];
