#pragma once
// Small builders shared by the packet writers.
#include "UlmSDK/common/types.h"

constexpr u32 kVifFlushA = 0x13000000;
constexpr u32 kVifDirect = 0x50000000;
constexpr u32 kVifDirectHL = 0x51000000;

// One A+D quadword: `value` for register `reg`.
inline void flPS2PacketAD(u128* q, u64 value, u32 reg) {
    q->lo = value;
    q->hi = reg;
}

// RGBAQ's colour bytes of a 0xAARRGGBB colour (R, G, B, A from the low byte).
inline u64 flPS2PacketRGBA(u32 argb) {
    u64 r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF, a = argb >> 24;
    return r | g << 8 | b << 16 | a << 24;
}

// XYZ2 of a position in 1/16 pixel and a depth.
inline u64 flPS2PacketXYZ16(s32 x16, s32 y16, u32 z) {
    return static_cast<u64>(x16 & 0xFFFF) | static_cast<u64>(y16 & 0xFFFF) << 16 | static_cast<u64>(z) << 32;
}

// XYZ2 of a whole-pixel position.
inline u64 flPS2PacketXYZ(s32 x, s32 y, u32 z) { return flPS2PacketXYZ16(x * 16, y * 16, z); }
