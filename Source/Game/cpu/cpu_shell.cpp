#include "Source/Game/cpu/cpu_shell.h"

#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_modes.h"

// No projectile answers yet.
s32 Check_Shell(WORK*) { return 0; }
s32 Check_Diagonal_Shell(WORK*) { return 0; }
s32 Check_Shell_Another_in_Flip(WORK*) { return 0; }
void Com_VS_Shell(WORK* wk) { Next_Be_Free(wk); }
