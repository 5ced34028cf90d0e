#include "Source/Game/cpu/cpu_steps.h"

// Command input is not built yet: a script reaching it ends.
void Command_Attack(WORK* wk, s16, u16, u16, u16) { End_Pattern(wk); }
void Check_Store_Lever(WORK* wk, u16, s16, u16) { End_Pattern(wk); }
