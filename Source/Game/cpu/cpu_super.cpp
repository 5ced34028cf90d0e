#include "Source/Game/cpu/cpu_steps.h"

// The super-art and charged-special steps are not built yet: a script
// reaching one ends.
void SA_Term(WORK* wk, u16, u16, u16, s16) { End_Pattern(wk); }
void Check_SA(WORK* wk, s16, u16) { End_Pattern(wk); }
void Check_EX(WORK* wk, s16, u16) { End_Pattern(wk); }
void Check_SA_Full(WORK* wk, s16, u16) { End_Pattern(wk); }
void Push_Shot(WORK* wk, u16) { End_Pattern(wk); }
void Setup_TALVOR_LEVEL(WORK* wk) { End_Pattern(wk); }
