#include "Source/Game/cpu/cpu_term.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_steps.h"

// The exit conditions are not built yet: a script reaching one ends.
void EM_Term(WORK* wk, s16, s16, s16, s16, u16) { End_Pattern(wk); }
void SHELL_Term(WORK* wk, s16, s16, s16, u16) { End_Pattern(wk); }

s32 Check_Exit_Guard(WORK* wk, s16 Option) {
    if (wk->routine_no[1] == 1) return 1;
    if (Option) return Attack_Flag[wk->id & 1];
    return wk->target_adrs->routine_no[1] == 4 ? 1 : 0;
}
