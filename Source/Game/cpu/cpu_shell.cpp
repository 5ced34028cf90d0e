#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_modes.h"

// No projectile-reaction scripts yet.
void Com_VS_Shell(WORK* wk) { Next_Be_Free(wk); }
