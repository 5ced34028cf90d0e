#pragma once
// The drawing of a background screen.
#include "UlmSDK/common/types.h"

// Screen n's matrix for this frame; the screen's chips are not drawn yet.
void scr_trans(s16 n);
