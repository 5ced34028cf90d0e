#pragma once
// The guard modes' decisions.
#include "UlmSDK/common/types.h"

struct WORK;

// Guard_Type[id] = kind, with a cpu-log line when the log is on.
void cpu_set_guard_type(WORK* wk, u16 kind);
// The guard word into Lever_Buff[id]: back, with down when the kind and
// the attack ask for it.
void Check_Guard_Type(WORK* wk, WORK* em);
// 1 while the guard is to be held; 1 while the attack goes on.
s32 Ck_Exit_Guard(WORK* wk, WORK* em);
s32 Ck_Exit_Guard_Sub(WORK* wk, WORK* em);
// Nonzero after setting a situation that answers the guarded attack.
s32 Check_Counter_Attack(WORK* wk);
s32 Check_Hamari(WORK* wk);
// 1 when the projectile sh has passed 48 pixels behind the fighter.
s32 Check_QUARDO_Shell_Guard(WORK* wk, WORK* sh);
