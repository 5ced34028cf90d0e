#pragma once
// Flags of the super-art screen objects read by the head-up display.
#include "UlmSDK/common/types.h"

// Non-zero while a super-art darkening is shown: the head-up display
// leaves out its translucent bases.
extern s8 SA_shadow_on;
// Per side: the extra background of effect 77 is up; animation frames of
// the side's fighter clear it.
extern u8 another_bg[2];
