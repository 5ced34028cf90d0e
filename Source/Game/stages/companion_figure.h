#pragma once
// Background 3's companion figure: when character 3 fights (not against
// itself, and never with character 10), a figure beside the stage turns
// to follow that fighter and poses at the round's end.
#include "UlmSDK/common/types.h"

struct WORK;

constexpr s16 kCompanionCharacter = 3;
constexpr s16 kNoCompanionCharacter = 10;

// The pose (0..4) by side and by the fighter's x band (x / 64, 0..15).
extern const s8 effl2_dir_tbl[2][16];

// The figure of the side playing character 3: 0; -1 when the fight has
// no place for it or the pool is full.
s32 effect_L2_init();
void effect_L2_move(WORK* wk);
