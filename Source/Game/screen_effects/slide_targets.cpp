/*
 * Storage for the layers' slide stops and offsets, zero at start.
 */
#include "Source/Game/screen_effects/slide_targets.h"

s16 Target_BG_X[kSlideLayers];
s16 Offset_BG_X[kSlideLayers];
