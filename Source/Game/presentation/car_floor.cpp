/*
 * Storage for the car's top and x range, zero at start.
 */
#include "Source/Game/presentation/car_floor.h"

s16 bs2_floor[3];
s16 bs2_hosei[3];
