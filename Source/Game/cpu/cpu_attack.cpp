#include "Source/Game/cpu/cpu_steps.h"

// The ground attacks are not built yet: a script reaching one ends.
void Normal_Attack(WORK* wk, s16, u16) { End_Pattern(wk); }
void Adjust_Attack(WORK* wk, s16, u16) { End_Pattern(wk); }
void Normal_Attack_SP(WORK* wk, s16, u16, s16) { End_Pattern(wk); }
void Lever_Attack(WORK* wk, s16, u16, u16) { End_Pattern(wk); }
void Lever_Attack_SP(WORK* wk, s16, u16, u16, s16) { End_Pattern(wk); }
