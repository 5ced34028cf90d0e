#pragma once
// Services over the works of one run list. Effect numbers compare as 16
// bits, so -1 is 0xFFFF.
#include "UlmSDK/common/types.h"

// Frees every work of run list `list` with effect number `num`; -1 frees
// them all and puts the list's tick back to 0.
void effect_work_list_init(s16 list, s16 num);
// Asks them to end (dead_f = 1); each ends itself at its next run.
void effect_work_kill(s16 list, s16 num);
// The slot of the first work of the list with effect number `num`, from
// the head or from the tail; -1 when there is none.
s16 search_effect_index(s16 list, s16 from_tail, s16 num);
