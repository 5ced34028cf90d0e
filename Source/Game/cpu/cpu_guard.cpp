#include "Source/Game/cpu/cpu_guard.h"

#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_modes.h"

// The guard modes are not built yet: back to free.
void Check_Guard_Type(WORK*, WORK*) {}
s32 Ck_Exit_Guard(WORK*, WORK*) { return 0; }
s32 Ck_Exit_Guard_Sub(WORK*, WORK*) { return 0; }
s32 Check_Counter_Attack(WORK*) { return 0; }
s32 Check_Hamari(WORK*) { return 0; }
void Com_Guard(WORK* wk) { Next_Be_Free(wk); }
void Com_Guard_VS_Shell(WORK* wk) { Next_Be_Free(wk); }
