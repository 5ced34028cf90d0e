#include "Source/Game/effects/eff_pool.h"

s16 frwctr;
s16 frwctr_min;

alignas(16) u8 frw[kEffectWorks][kEffectWorkBytes];

// No effect runs yet: the pool gives no work.
s16 pull_effect_work(s16) { return -1; }
void push_effect_work(WORK*) {}
