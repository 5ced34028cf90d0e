#pragma once
// The portraits, result, versus and tally objects, by their Order slot.
// They draw nothing yet: each obeys its slot's commands (4 removes it after
// the delay) and lives until the pool's reset. The boss speech's objects 67
// and 68 set bit 7 of Next_Step 210 frames after their command acts, or
// earlier on a human's new attack press or held start.
#include "UlmSDK/common/types.h"

struct WORK;

// Nothing is spawned (-1) when the pool is full or the slot out of range.
s32 effect_76_init(s16 slot);
void effect_76_move(WORK* wk);
