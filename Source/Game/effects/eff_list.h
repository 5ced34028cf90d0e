#pragma once
// Services over the works of one run list.
#include "UlmSDK/common/types.h"

// Frees every work of run list `list` with effect number `num` (-1 all).
void effect_work_list_init(s16 list, s16 num);
// Marks them for death.
void effect_work_kill(s16 list, s16 num);
