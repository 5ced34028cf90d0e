#include "Source/Game/cpu/cpu_damage.h"

#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_modes.h"

// Hits, falls and knock-downs are not followed yet: nothing switches, and
// the modes go back to free.
s32 Check_Damage(WORK*) { return 0; }
void Exit_Damage_Sub(WORK* wk) { Next_Be_Free(wk); }
void Next_Be_Float(WORK* wk) { Next_Be_Free(wk); }
void Com_Damage(WORK* wk) { Next_Be_Free(wk); }
void Com_Float(WORK* wk) { Next_Be_Free(wk); }
void Com_Wait_Lie(WORK* wk) { Next_Be_Free(wk); }
