#pragma once
// Fixed-width names used throughout the platform layer and the game.
#include <cstddef>
#include <cstdint>

typedef int8_t s8;
typedef int16_t s16;
typedef int32_t s32;
typedef int64_t s64;
typedef uint8_t u8;
typedef uint16_t u16;
typedef uint32_t u32;
typedef uint64_t u64;
typedef float f32;
typedef double f64;

struct alignas(16) u128 {
    u64 lo;
    u64 hi;
};
