#include "Source/Game/cpu/cpu_steps.h"

// The jump, high-jump and rapid command attacks are not built yet: a script
// reaching one ends.
void J_Command_Attack(WORK* wk, s16, u16, u16, u16) { End_Pattern(wk); }
void Jump_Command_Attack_Term(WORK* wk, u16, u16, u16, u16, s16, s16, s16, s16, s16, u16) { End_Pattern(wk); }
void Hi_Jump_Command_Attack_Term(WORK* wk, u16, u16, u16, u16, s16, s16, s16, s16, s16, u16) {
    End_Pattern(wk);
}
void UVO_JCA_Term(WORK* wk, u16, s16, s16, s16, s16, s16, u16, u16, u16, s16, s16, u16) { End_Pattern(wk); }
void UVO_HJCA_Term(WORK* wk, u16, s16, s16, s16, s16, s16, u16, u16, u16, s16, s16, u16) { End_Pattern(wk); }
void Rapid_Command_Attack(WORK* wk, s16, u16, u16, s16) { End_Pattern(wk); }
