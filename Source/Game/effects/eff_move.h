#pragma once
// The per-step run of the effect lists.
#include "UlmSDK/common/types.h"

// One pass over run list `list` (0 to 7): each work that has not run at
// this pass's tick runs its effect's move. Nothing runs, and the ticks
// stand, while "EFF NOT MOVE" is on.
void move_effect_work(s16 list);
// Every work back to the free stack, every run list empty.
void effect_work_init();
// Every work of all eight run lists freed.
void effect_work_quick_init();
