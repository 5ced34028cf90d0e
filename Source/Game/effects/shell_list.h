#pragma once
// The projectile list a work keeps of its own live projectiles.
#include "UlmSDK/common/types.h"

struct WORK;

// Empties a work's projectile list.
void clear_my_shell_ix(WORK* wk);
// The work's `ix`-th projectile work into `tmw` (null for an empty or bad
// entry); 1 when it is alive.
s32 get_my_shell_ix(WORK* wk, s16 ix, WORK** tmw);
// 1 when the owner's projectile of command slot `slot` is alive; no
// projectile exists yet, so 0.
s32 shell_live_check(WORK* owner, s16 slot);
