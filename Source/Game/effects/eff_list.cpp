#include "Source/Game/effects/eff_list.h"

void effect_work_list_init(s16, s16) {}
void effect_work_kill(s16, s16) {}
