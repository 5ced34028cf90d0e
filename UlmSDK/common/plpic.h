#pragma once
// Softimage PIC file images (big-endian), 8-bit RGB or RGB plus alpha with
// mixed run-length packets. `len` is the image's length; nothing outside it
// is read.
#include <cstddef>

#include "UlmSDK/common/plcommon.h"

// The PIC RGB or RGBA context; `ptr` is left alone. 1, or 0 when refused.
s32 plPICSetContextFromImage(plContext* ctx, void* file, size_t len);
// The first row's packets (offset 108 for RGB, 112 for RGBA); 0 when refused.
void* plPICGetPixelAddressFromImage(void* file, size_t len);
// Decodes the rows into ctx->ptr (a context from plPICSetContextFromImage):
// red, green, blue to bytes 0, 1, 2 of each pixel, alpha to byte 3. A run
// longer than the rest of its row stops at the row's end. 1, or 0 with a
// log line when the packets run past the end of the image.
s32 plPICDecodeImage(const plContext* ctx, void* file, size_t len);
