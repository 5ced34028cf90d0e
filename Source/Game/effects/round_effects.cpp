/*
 * Keeps the run list number out of the callers' code.
 */
#include "Source/Game/effects/round_effects.h"

#include "Source/Game/effects/eff_list.h"

void effect_work_kill_mod_plcol() { effect_work_kill(6, -1); }
