#pragma once
// The 8 x 8 debug font of the demo disc: a 128 x 128 TIM2 picture, glyph c
// at column c mod 16, row c / 16.
#include <vector>
#include "UlmSDK/common/types.h"

// The RGBA pixels (white strokes with alpha 255, alpha 0 elsewhere).
std::vector<u8> debugFontPixels();
std::vector<u8> debugFontTim2();
