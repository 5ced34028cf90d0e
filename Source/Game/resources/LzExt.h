#pragma once
// Unpackers of the packed sprite cells: 6-bit texels as literals, copies
// from the texels already written and runs packed two to a byte.
#include "UlmSDK/common/types.h"

// The last token may write this many texels past `len`; every output
// buffer keeps that room.
constexpr s32 kLzExtMargin = 64;

// Unpacks until at least `len` texels are written, one byte each. `srcSize`
// is the number of bytes readable from `src` (up to the end of the file).
// 1 when done; 0 when the data ends first or a copy reaches before the
// output's start (the buffer's contents are then undefined).
s32 lz_ext_p6_fx(const u8* src, u8* dst, s32 len, u32 srcSize);
// The same writing 16-bit colours pal[texel] from a 64-colour palette.
s32 lz_ext_p6_cx(const u8* src, u16* dst, s32 len, const u16* pal, u32 srcSize);
