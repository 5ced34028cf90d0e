#pragma once
// The thrown fighter's family: the thrower's catch-position row places the
// partner (or, in caught state 2, the partner places the thrower) and picks
// its animation's frame; the partner's own frame types shake, mark and at
// last release it into one of the damage states 12-31.
#include "UlmSDK/common/types.h"

struct WORK;

// The family handler of the partner, once per frame outside hit stop.
void Player_caught(WORK* wk);
// 0 while the thrower still holds; else the partner is knocked away
// (reaction 88) and 1 is returned.
s32 check_tsukamare_keizoku_check(WORK* wk, WORK* thrower);
// The partner's frame types: 2 shake, 3 damage mark, 9 release.
void caught_cg_type_check(WORK* wk, WORK* thrower);
// The set-up of the damage state 12-31 the partner is released into.
void setup_cu_dm_init_data(WORK* wk);
