#pragma once
// The presentation objects not built yet: each spawner keeps its call and
// answers as the pool-full path does (-1, no work taken).
#include "UlmSDK/common/types.h"
// The entrance objects, the car, its debris and the bonus displays have
// headers of their own; their callers may still reach them here.
#include "Source/Game/presentation/bonus_displays.h"
#include "Source/Game/presentation/entrance_props.h"
#include "Source/Game/presentation/entrance_vehicles.h"
#include "Source/Game/presentation/bonus_car.h"
#include "Source/Game/presentation/car_debris.h"

struct WORK;

// Ball game: a ball.
s32 effect_I8_init(WORK* thrower, s16 delay, s16 row);
