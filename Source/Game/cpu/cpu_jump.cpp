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
void Jump_Init(WORK*, s16) {}
s32 Check_Start_Hi_Jump(WORK*) { return 0; }
void Check_Air_Guard(WORK*) {}
u16 Check_SP_Jump_Attack(WORK*, u16 Lever_Data) { return Lever_Data; }
s32 Check_VS_Air_Attack(WORK*, s16, s16, u16) { return 0; }
s32 Check_Landed(WORK*, u16) { return 0; }
