/*
 * Storage for the super-art screen flags, zero at program start.
 */
#include "Source/Game/effects/sa_screen.h"

s8 SA_shadow_on;
u8 another_bg[2];
