#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_modes.h"

void Be_Catch(WORK* wk) {
    const s16 id = wk->id & 1;
    CP_No[id][0] = 15;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    Clear_Com_Flag(wk);
}

// Parries and throws are not followed yet: nothing switches, and the modes
// go back to free.
s32 Check_Caught(WORK*) { return 0; }
s32 Check_Flip(WORK*) { return 0; }
void Com_Flip(WORK* wk) { Next_Be_Free(wk); }
void Com_Caught(WORK* wk) { Next_Be_Free(wk); }
void Com_Catch(WORK* wk) { Next_Be_Free(wk); }
