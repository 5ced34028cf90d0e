#include "Source/Game/screen_effects/eff66.h"

// The widgets are not there yet; callers go on without one.
s16 effect_66_init(s16, s16, s16, s16, s16, s16, s16) { return -1; }
