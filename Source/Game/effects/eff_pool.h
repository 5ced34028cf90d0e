#pragma once
// The effect pool: 128 works of 1,984 bytes with a free stack and eight
// run lists.
#include "UlmSDK/common/types.h"

struct WORK;

constexpr u32 kEffectWorks = 128;
// Grown to the largest layout, EFF_WORK_CONN (checked in eff_work.h).
constexpr u32 kEffectWorkBytes = 1984;

extern u8 frw[kEffectWorks][kEffectWorkBytes];

extern s16 frwctr;
extern s16 frwctr_min;

// A zeroed work linked at the tail of run list `list`: its index, -1 when
// the pool is empty.
s16 pull_effect_work(s16 list);
void push_effect_work(WORK* wk);
