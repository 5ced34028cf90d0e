#pragma once
// 24-bit BMP file images. Refusals of the format go to the report buffer;
// an image cut short is logged. `len` is the image's length.
#include <cstddef>

#include "UlmSDK/common/plcommon.h"

// The BMP 24-bit context (pitch width x 3); `ptr` is left alone. 1, or 0.
s32 plBMPSetContextFromImage(plContext* ctx, void* file, size_t len);
// The first stored row (the bottom of the picture); 0 when refused.
void* plBMPGetPixelAddressFromImage(void* file, size_t len);
