#include "Source/Game/cpu/cpu_rapid.h"

#include "Source/Game/cpu/cpu.h"
#include "Source/Game/anim/work.h"

// Mashing is not built yet: no command mashes.
void Check_Rapid(WORK* wk, u16) { Rapid_No[wk->id & 1][0] = 0; }
s32 Rapid_Sub(WORK*) { return 0; }
