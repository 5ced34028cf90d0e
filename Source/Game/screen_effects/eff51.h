#pragma once
// The rule pages' value (effect 51): the value of a system-direction rule
// of set 1 on the page being shown, following the rule set every step.
#include "UlmSDK/common/types.h"

struct WORK;

// The stand-in's text of value `v` of a rule whose highest value is `h`:
// "OFF"/"ON" for a switch, "1" to "4" for four steps; null outside them.
const char* rule_value_text(s8 h, s8 v);

// The value of rule `letter_type` on row `cursor_index`, owner
// `master_player`. 0, or -1 when no work was taken (a full pool, or a rule
// outside the page table, which is logged).
s32 effect_51_init(s16 letter_type, s16 cursor_index, s16 master_player);
void effect_51_move(WORK* wk);
