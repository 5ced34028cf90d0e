#pragma once
// The presentation objects not built yet: each spawner keeps its call and
// answers as the pool-full path does (-1, no work taken).
#include "UlmSDK/common/types.h"

struct WORK;

// Entrance props.
s32 effect_46_init(WORK* owner);
s32 effect_86_init(s16 type);
s32 effect_97_init(WORK* owner);
s32 effect_C8_init(WORK* owner);
s32 effect_M1_init(WORK* owner);
s32 effect_M7_init(WORK* owner);
// Entrance vehicles with the parts drawn over them, and the running animals.
s32 effect_C5_init(WORK* fighter, s16 flip);
s32 effect_C6_init(WORK* vehicle);
s32 effect_M5_init(WORK* fighter);
s32 effect_M6_init(WORK* vehicle);
s32 effect_M0_init(s16 rl, s16 animal);
// The animal run: the entrance run (parameter 0) or the victory run.
s32 effect_M8_init(WORK* fighter, s16 parameter);

// Ball game: a ball, the score display of the side opposite the owner, the
// result marks, the small level letters, the ball counter.
s32 effect_I8_init(WORK* thrower, s16 delay, s16 row);
s32 effect_16_init(WORK* owner, s16 kind);
s32 effect_B1_init(WORK* thrower, s16 kind);
s32 effect_H0_init(WORK* thrower);
s32 effect_H9_init(WORK* thrower);

// Car game: the car, a car part, the base part, a fragment thrown by a
// record, a particle.
s32 effect_C2_init(WORK* holder, s16 kind);
s32 effect_C3_init(WORK* car, s16 kind);
s32 effect_J9_init(WORK* car, s16 kind);
s32 effect_K2_init(WORK* spawner, const void* record);
s32 effect_K3_init(WORK* part);
