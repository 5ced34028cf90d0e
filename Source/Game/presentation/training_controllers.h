#pragma once
// The training controllers: per fighter, an invisible work applies the
// training menu's options to the fighter's move masks, super-art gauge,
// vitality refill and vibration (E3 in training, E4 in parry training).
// E3 also keeps cycling the partner's guard every frame.
#include "UlmSDK/common/types.h"

struct WORK;

// Spawned for every fighter in both training modes; each acts only in its
// own mode. -1 when the pool is full or `wk` is no fighter.
s32 effect_E3_init(WORK* wk);
s32 effect_E4_init(WORK* wk);
void effect_E3_move(WORK* wk);
void effect_E4_move(WORK* wk);

// Mask bits the options write.
namespace training_mask {
constexpr u32 kNoSelfGuardLow = 0x10;
constexpr u32 kNoSelfGuard = 0x40;
constexpr u32 kNoSelfParry = 0x80;
constexpr u32 kParryLocks = 0xF00;
constexpr u32 kNoQuickStanding = 0x200;  // in spmv_ng_flag2
}  // namespace training_mask
