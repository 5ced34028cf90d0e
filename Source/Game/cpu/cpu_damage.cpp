#include "Source/Game/cpu/cpu_damage.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_situation.h"

void Exit_Damage_Sub(WORK* wk) {
    Clear_Com_Flag(wk);
    if (Check_Passive(wk) == 0) Next_Be_Free(wk);
}

void Com_Wait_Lie(WORK* wk) {
    if (Check_Blow_Off(wk, wk->target_adrs, 0)) return;
    Exit_Damage_Sub(wk);
}

// Hits, falls and knock-downs are not followed yet: nothing switches, and
// the modes go back to free.
s32 Check_Damage(WORK*) { return 0; }
void Next_Be_Float(WORK* wk) { Next_Be_Free(wk); }
void Com_Damage(WORK* wk) { Next_Be_Free(wk); }
void Com_Float(WORK* wk) { Next_Be_Free(wk); }
