#include "Source/Game/cpu/cpu_steps.h"

// The situational conditions are not built yet: a script reaching one ends.
void ETC_Term(WORK* wk, s16, s16, u16) { End_Pattern(wk); }
void Check_BOSS(WORK* wk, s16, u16) { End_Pattern(wk); }
void Check_BOSS_EX(WORK* wk, s16, u16) { End_Pattern(wk); }
