#pragma once
// The per-step run of the effect lists.
#include "UlmSDK/common/types.h"

// One step of every work linked in run list `list` (0 to 7).
void move_effect_work(s16 list);
// Every work back to the free stack, every run list empty.
void effect_work_init();
// Every work of all eight run lists freed.
void effect_work_quick_init();
