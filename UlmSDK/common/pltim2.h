#pragma once
// TIM2 file images: the first picture's levels and colour table as
// contexts and addresses inside the image. `len` is the image's length;
// nothing outside it is read.
#include <cstddef>

#include "UlmSDK/common/plcommon.h"

// The first picture's mipmap count minus 1; 0 for a refused image.
s32 plTIM2GetMipmapTextureNum(void* file, size_t len);
// One context per level (at most 7); `ptr` is left alone. 1, or 0 when refused.
s32 plTIM2SetContextFromImage(plContext* ctx, void* file, size_t len);
// The one-row colour-table context of an indexed picture; 1, or 0 when refused.
s32 plTIM2SetPaletteContextFromImage(plContext* ctx, void* file, size_t len);
void* plTIM2GetPixelAddressFromImage(void* file, s32 level, size_t len);
void* plTIM2GetPaletteAddressFromImage(void* file, size_t len);
