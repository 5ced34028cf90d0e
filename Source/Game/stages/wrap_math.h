#pragma once
// Stage and object arithmetic wraps as the machine's registers do: 16-bit
// positions, 32-bit 16.16 values.
#include "UlmSDK/common/types.h"

inline s16 add16(s32 a, s32 b) { return static_cast<s16>(static_cast<u16>(a + b)); }
inline s32 wrap_add(s32 a, s32 b) { return static_cast<s32>(static_cast<u32>(a) + static_cast<u32>(b)); }
inline s32 wrap_mul(s32 a, s32 b) { return static_cast<s32>(static_cast<u32>(a) * static_cast<u32>(b)); }
