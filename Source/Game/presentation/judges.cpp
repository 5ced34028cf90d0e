#include "Source/Game/presentation/judges.h"

#include "Source/Game/effects/fighter_effects.h"

void setup_EJG_index() {}

// Not built yet: asked for, but refused as when no work is free.
s32 effect_C9_init(WORK* wk, s16 k) {
    note_fighter_effect("C9", wk, k);
    return -1;
}
s32 effect_33_init(WORK* wk) {
    note_fighter_effect("33", wk, 0);
    return -1;
}
