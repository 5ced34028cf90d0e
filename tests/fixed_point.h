#pragma once
// Positions, speeds and factors in the game's 16.16 fixed point.
#include "UlmSDK/common/types.h"

// 1.0, one whole pixel.
inline constexpr s32 kOne = 0x10000;

inline constexpr s32 fx(double v) { return static_cast<s32>(v * 65536.0); }

// A whole pixel position, its 16 bits as the integer part.
inline constexpr s32 whole(s16 v) { return static_cast<s32>(static_cast<u32>(static_cast<u16>(v)) << 16); }
