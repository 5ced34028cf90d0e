#pragma once
// Small writers of the image files the platform layer reads, for tests and
// tools. Pixels and tables are given in the bytes the file stores.
#include <vector>

#include "UlmSDK/common/types.h"

namespace imgw {

// Deterministic filler bytes.
std::vector<u8> pattern(size_t n, u8 seed);

struct Tim2Picture {
    u8 imageType = 3;  // 1 16-bit, 2 24-bit, 3 32-bit, 4 4-bit, 5 8-bit indices
    u16 width = 0, height = 0;
    std::vector<std::vector<u8>> levels;  // one entry per mipmap level
    u8 clutType = 0;                      // 1 16-bit, 2 24-bit, 3 32-bit; 0 none
    std::vector<u8> clut;                 // as stored (already in CLUT order)
};
// version 3 or 4; alignment byte 0 (16-byte) or 1 (128-byte).
std::vector<u8> tim2(const Tim2Picture& pic, u8 version = 4, u8 alignment = 0);

struct ApxImage {
    u16 bits = 32;  // 32, 24, 16, 8, 4
    u16 width = 0, height = 0;
    std::vector<std::vector<u8>> levels;
    u16 clutBits = 0;                     // 32, 24, 16
    std::vector<std::vector<u8>> tables;  // each in linear order
};
std::vector<u8> apx(const ApxImage& img);

// `rgb`: rows top to bottom, 3 bytes (red, green, blue) per pixel.
std::vector<u8> bmp24(u32 width, u32 height, const std::vector<u8>& rgb);

// `pixels`: rows top to bottom, red, green, blue (and alpha) per pixel.
// Equal neighbours become repeat runs (count byte 128 and a 16-bit count
// for runs over 128), the rest literal runs.
std::vector<u8> pic(u16 width, u16 height, bool alpha, const std::vector<u8>& pixels);

}  // namespace imgw
