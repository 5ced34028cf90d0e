#pragma once
// The game's own LZ77 coding: operation bytes, no header and no end marker.
#include "UlmSDK/common/types.h"

// 1 when the operations in the srcSize bytes at src produce exactly size
// bytes at dst, else 0. Never reads past the source, writes past size or
// copies from before dst.
s32 decLZ77withSizeCheck(const u8* src, u8* dst, s32 size, s32 srcSize);
