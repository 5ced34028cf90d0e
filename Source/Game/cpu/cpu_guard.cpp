#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_modes.h"

// The guard modes are not built yet: back to free.
void Com_Guard(WORK* wk) { Next_Be_Free(wk); }
void Com_Guard_VS_Shell(WORK* wk) { Next_Be_Free(wk); }
