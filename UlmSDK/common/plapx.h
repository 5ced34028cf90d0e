#pragma once
// The platform's own APX texture images (little-endian, 32-byte header):
// levels and colour tables as contexts and addresses inside the image.
// `len` is the image's length; nothing outside it is read.
#include <cstddef>

#include "UlmSDK/common/plcommon.h"

// Header words at 18 (levels) and 22 (colour tables); 0 when cut short.
s32 plAPXGetMipmapTextureNum(void* file, size_t len);
s32 plAPXGetPaletteNum(void* file, size_t len);
// One context per level (at most 7); `ptr` is left alone. 1, or 0 when refused.
s32 plAPXSetContextFromImage(plContext* ctx, void* file, size_t len);
// The first colour table as a one-row context; 1, or 0 when refused.
s32 plAPXSetPaletteContextFromImage(plContext* ctx, void* file, size_t len);
void* plAPXGetPixelAddressFromImage(void* file, s32 level, size_t len);
void* plAPXGetPaletteAddressFromImage(void* file, s32 n, size_t len);
