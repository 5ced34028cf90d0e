#include "Source/Game/cpu/cpu_steps.h"

// The jumps and jump attacks are not built yet: a script reaching one ends.
void Short_Range_Attack(WORK* wk, s16, u16, s16, u16) { End_Pattern(wk); }
void Jump(WORK* wk, s16) { End_Pattern(wk); }
void Hi_Jump(WORK* wk, s16, s16) { End_Pattern(wk); }
void Jump_Attack(WORK* wk, u16, s16, u16, s16) { End_Pattern(wk); }
void Hi_Jump_Attack(WORK* wk, u16, s16, u16, s16) { End_Pattern(wk); }
void Jump_Attack_Term(WORK* wk, s16, s16, u16, u16, s16, s16, s16, u16) { End_Pattern(wk); }
void Hi_Jump_Attack_Term(WORK* wk, s16, s16, u16, u16, s16, s16, s16, u16) { End_Pattern(wk); }
void UVO_JA_Term(WORK* wk, u16, s16, s16, s16, s16, s16, u16, s16, s16, u16) { End_Pattern(wk); }
void UVO_HJA_Term(WORK* wk, u16, s16, s16, s16, s16, s16, u16, s16, s16, u16) { End_Pattern(wk); }
