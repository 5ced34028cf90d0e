#include "Source/Game/effects/eff_pool.h"

s16 frwctr;
s16 frwctr_min;
