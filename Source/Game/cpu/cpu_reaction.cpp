#include "Source/Game/cpu/cpu_reaction.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/fighters/plw.h"

// No reaction is taken and no guard decided yet: every step goes on.
s32 Check_Passive(WORK*) { return 0; }
s32 Check_Guard(WORK*) { return 0; }
s32 Check_Flip_Term(WORK*, WORK*) { return 0; }
s32 Flip_Term_Correct(WORK*) { return 0; }
s32 Check_Flip_Tech(WORK*) { return 0; }
s32 Check_TEMISA(WORK*) { return 0; }
void Next_Be_Guard(WORK* wk, WORK*, u16 Type_Of_Guard) {
    const s16 id = wk->id & 1;
    CP_No[id][0] = 7;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    Timer_00[id] = 10;
    Guard_Type[id] = Type_Of_Guard;
}
s16 Setup_EM_Rank_Index(WORK* wk) { return EM_Rank ? 17 : reinterpret_cast<PLW*>(wk)->player_number; }
void Reaction_Sub(WORK* wk, u16, u16) { Reaction_Exit_Sub(wk); }
void Reaction_Exit_Sub(WORK* wk) {
    const s16 id = wk->id & 1;
    ++CP_Index[id][0];
    CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
    Flip_Flag[id] = Counter_Attack[id] = Limited_Flag[id] = Before_Jump[id] = 0;
    if (CP_No[id][0] != 6) Passive_Flag[id] = 0;
}
s32 Check_Meoshi_Attack(WORK*) { return 0; }
u16 Get_Meoshi_Data(WORK*) { return 0; }
void Setup_Lever_LR(WORK*, s16 PL_id, u16) { Lever_LR[PL_id & 1] = 0; }

void Next_Be_Flip(WORK* wk, s16) { End_Pattern(wk); }
