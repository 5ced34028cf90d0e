#include "Source/Game/cpu/cpu_follow.h"

#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/anim/work.h"

// No follow-up scripts yet: the first, and the mode frees at once.
void Decide_Follow_Menu(WORK* wk) { Pattern_Index[wk->id & 1] = 0; }
void Com_Follow(WORK* wk) { Next_Be_Free(wk); }
// The follow-ups are not built yet: the script goes on past the attack.
void Setup_Follow(WORK* wk, u16) { Reaction_Exit_Sub(wk); }
