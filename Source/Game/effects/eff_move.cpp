#include "Source/Game/effects/eff_move.h"

// The pool hands out no works yet, so the lists are always empty.
void move_effect_work(s16) {}
void effect_work_init() {}
void effect_work_quick_init() {}
