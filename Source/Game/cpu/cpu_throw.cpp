#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_modes.h"

// Parries and throws are not followed yet: nothing switches, and the modes
// go back to free.
s32 Check_Caught(WORK*) { return 0; }
s32 Check_Flip(WORK*) { return 0; }
void Com_Flip(WORK* wk) { Next_Be_Free(wk); }
void Com_Caught(WORK* wk) { Next_Be_Free(wk); }
void Com_Catch(WORK* wk) { Next_Be_Free(wk); }
