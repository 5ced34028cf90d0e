#pragma once
// The presentation objects not built yet: each spawner keeps its call and
// answers as the pool-full path does (-1, no work taken).
#include "UlmSDK/common/types.h"
// The entrance objects and the car's debris have headers of their own;
// their callers may still reach them here.
#include "Source/Game/presentation/entrance_props.h"
#include "Source/Game/presentation/entrance_vehicles.h"
#include "Source/Game/presentation/car_debris.h"

struct WORK;

// Ball game: the score display of the side opposite the owner, the result
// marks, the small level letters, the ball counter.
s32 effect_16_init(WORK* owner, s16 kind);
s32 effect_B1_init(WORK* thrower, s16 kind);
s32 effect_H0_init(WORK* thrower);
s32 effect_H9_init(WORK* thrower);

// Car game: the car, a car part.
s32 effect_C2_init(WORK* holder, s16 kind);
s32 effect_C3_init(WORK* car, s16 kind);
