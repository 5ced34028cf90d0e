#include "Source/Game/effects/eff_move.h"

#include "Source/Game/presentation/round_objects.h"

// The pool hands out no works yet, so the lists are always empty.
void move_effect_work(s16 list) {
    // The stand-in presentation objects live on list 4.
    if (list == 4) round_objects_step();
}
void effect_work_init() { round_objects_clear(); }
void effect_work_quick_init() { round_objects_clear(); }
