#include "Source/Game/cpu/cpu_reaction.h"

#include "Source/Game/cpu/cpu_steps.h"

// No reaction is taken and no guard decided yet: every step goes on.
s32 Check_Passive(WORK*) { return 0; }
s32 Check_Guard(WORK*) { return 0; }

void Next_Be_Flip(WORK* wk, s16) { End_Pattern(wk); }
