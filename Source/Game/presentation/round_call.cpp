#include "Source/Game/presentation/round_call.h"

#include "Source/Game/flow/Manage.h"

// Not drawn yet: the fight may begin at once.
void effect_B2_init() { Next_Step = 1; }
