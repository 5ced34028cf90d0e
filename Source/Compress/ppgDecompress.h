#pragma once
// Decoding of the chunks of texture and palette files: stored, the game's
// LZ77 or a zlib stream.
#include "UlmSDK/common/types.h"

// Method in bits 0-1 of koCmpr: 1 LZ77, 2 zlib, 0 and 3 stored. Returns the
// count the caller compares with dstSize: dstSize or 0 for LZ77, the bytes
// produced for zlib, srcSize for stored data (0 when it is shorter than
// dstSize). srcSize bytes are read at srcAdrs.
s32 ppgDecompress(s32 koCmpr, const void* srcAdrs, s32 srcSize, void* dstAdrs, s32 dstSize);
// The same where the chunk's srcSize comes from its header and only srcLen
// bytes are readable at srcAdrs: a chunk claiming more gives 0.
s32 ppgDecompress(s32 koCmpr, const void* srcAdrs, s32 srcSize, void* dstAdrs, s32 dstSize, s32 srcLen);
