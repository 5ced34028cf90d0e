#include "Source/Game/cpu/cpu_term.h"

#include "Source/Game/cpu/cpu_steps.h"

// The exit conditions are not built yet: a script reaching one ends.
void EM_Term(WORK* wk, s16, s16, s16, s16, u16) { End_Pattern(wk); }
void SHELL_Term(WORK* wk, s16, s16, s16, u16) { End_Pattern(wk); }
s32 Check_Exit_Guard(WORK*, s16) { return 0; }
