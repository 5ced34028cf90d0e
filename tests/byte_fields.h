/*
 * Builds and splits integers byte by byte with shifts, so host byte order and alignment don't
 * matter; callers must ensure that all the bytes accessed exist.
 */
#pragma once
// Little- and big-endian fields of the byte images tests build and read.
#include <cstddef>
#include <vector>

#include "UlmSDK/common/types.h"

inline u16 rd16(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }
// The top byte becomes unsigned before shifting, as 0x80 << 24 exceeds int.
inline u32 rd32(const u8* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<u32>(p[3]) << 24; }
inline u32 rd32(const std::vector<u8>& b, size_t at) {
    return static_cast<u32>(b[at]) | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<u32>(b[at + 3]) << 24;
}

inline u32 be32(const std::vector<u8>& b, size_t at) {
    return static_cast<u32>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// Overwrites four existing bytes, never growing the vector: 0x12345678 is stored as 78 56 34 12.
inline void put32(std::vector<u8>& b, size_t at, u32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<u8>(v >> (8 * i));
}
