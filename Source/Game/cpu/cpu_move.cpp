#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/anim/work.h"

void Wait(WORK* wk, s16 Time) {
    const s16 id = wk->id & 1;
    Lever_Buff[id] = Lever_LR[id];
    if (CP_Index[id][1] == 0) {
        CP_Index[id][1] = 1;
        Timer_00[id] = Time != 0 ? Time : Setup_WT_Data(wk);
        return;
    }
    if (--Timer_00[id] != 0) return;
    Step_Finish(wk);
}

void Look(WORK* wk, s16 Time) {
    const s16 id = wk->id & 1;
    // Any situation seen now may start a reaction.
    Passive_Flag[id] = 0;
    Lever_Buff[id] = Lever_LR[id];
    if (Check_Passive(wk)) return;
    if (CP_Index[id][1] == 0) {
        CP_Index[id][1] = 1;
        Timer_00[id] = Time != 0 ? Time : Setup_LP_Data(wk);
        if (Lever_LR[id] & 2) Timer_00[id] = static_cast<s16>(Timer_00[id] + 50);
        return;
    }
    if (--Timer_00[id] != 0) return;
    // The free mode keeps the opponent's standing time after a watch.
    ++CP_Index[id][0];
    CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
    Flip_Flag[id] = 0;
    Limited_Flag[id] = 0;
    Before_Look[id] = 1;
}

// The other movement and waiting steps are not built yet: a script
// reaching one ends.
void Approach_Walk(WORK* wk, s16, s16) { End_Pattern(wk); }
void Keep_Away(WORK* wk, s16, s16) { End_Pattern(wk); }
void Walk(WORK* wk, u16, s16) { End_Pattern(wk); }
void Search_Back_Term(WORK* wk, s16, s16, u16) { End_Pattern(wk); }
void Keep_Status(WORK* wk, u16, u16) { End_Pattern(wk); }
void Wait_Get_Up(WORK* wk, u16, s16) { End_Pattern(wk); }
void Wait_Attack_Complete(WORK* wk, u16, s16) { End_Pattern(wk); }
void Wait_Lie(WORK* wk, u16) { End_Pattern(wk); }
void VS_Jump_Guard(WORK* wk) { End_Pattern(wk); }
void Forced_Guard(WORK* wk, u16) { End_Pattern(wk); }
void Provoke(WORK* wk, u16) { End_Pattern(wk); }
