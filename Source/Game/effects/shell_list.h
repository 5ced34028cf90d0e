#pragma once
// The projectile list a work keeps of its own live projectiles in
// shell_ix[8], the newest first. An entry counts only while its slot is
// taken and the work there is still this owner's: a wholesale free may
// leave entries behind whose slots now hold other works.
#include "UlmSDK/common/types.h"

struct WORK;

// Entry 0 = slot, the others one place on (the oldest drops out, and its
// projectile flies on unlisted).
void write_my_shell_ix(WORK* owner, s16 slot);
// Takes the first entry equal to slot out of the list: 1, or 0 when the
// slot is not listed.
s32 erase_my_shell_ix(WORK* owner, s16 slot);
// Empties a work's projectile list.
void clear_my_shell_ix(WORK* owner);
// The owner's `ix`-th projectile work into `tmw` (null for an empty entry);
// 1 when its be_flag is set.
s32 get_my_shell_ix(WORK* owner, s16 ix, WORK** tmw);
// As get_my_shell_ix; 1 when the projectile now belongs to side `side`.
s32 get_vs_shell_adrs(WORK* owner, s16 side, s16 ix, WORK** tmw);
// 1 when the fighter has a live projectile, not turned back, of move
// number `kind` (character 14: of 31, 33 or 46, up to the first empty
// entry).
s32 shell_live_check(WORK* owner, s16 kind);
