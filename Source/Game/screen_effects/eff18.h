#pragma once
// The rule pages' row label (effect 18): the name of a system-direction
// rule, shown at once and lit on the cursor's row.
#include "UlmSDK/common/types.h"

struct WORK;

constexpr s16 kRulePages = 10, kRulesPerPage = 6;
// The rule names by page and row; null past a page's last rule.
extern const char* const Sys_Dir_Rule_Name[kRulePages][kRulesPerPage];

// The label of system-direction message `disp_index` (page x 12 + 2 x row)
// on row `cursor_id` of layer `sync_bg`, owner `master_player`. 0, or -1
// when no work was taken (a full pool, or a message that names no rule,
// which is logged).
s32 effect_18_init(s16 disp_index, s16 cursor_id, s16 sync_bg, s16 master_player);
void effect_18_move(WORK* wk);
