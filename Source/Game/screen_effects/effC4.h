#pragma once
// The extra-option pages' row name or value (effect C4): the name laid
// out once, the value following set 1's extra options every step.
#include "UlmSDK/common/types.h"

struct WORK;

// Row `cursor_index`'s name (`id` 0) or value (`id` 1) of option
// `letter_type` of the page being built, owner `master_player`. 0, or -1
// when no work was taken (a full pool, or an argument outside the page
// table, which is logged).
s32 effect_C4_init(s16 id, s16 letter_type, s16 cursor_index, s16 master_player);
void effect_C4_move(WORK* wk);
