#include "Source/Game/presentation/car_debris.h"

#include "Source/Game/effects/pending_effects.h"

// Stand in until the car's debris is written: nothing spawns.
s32 effect_J9_init(WORK*, s16) { return effect_not_built(199); }
s32 effect_K2_init(WORK*, const HAHEN_RECORD*) { return effect_not_built(202); }
s32 effect_K3_init(WORK*) { return effect_not_built(203); }
void setup_effK2(WORK*) {}
void setup_effK2_sync_bomb(WORK*) {}
void illegal_setup_effK2(WORK*, s16) {}
s32 setup_effK3(WORK*) { return 0; }
void setup_effK4(WORK*) {}
