#pragma once
// The score-screen sheet (archive file 10): seven textures of 4-bit cells
// with four palette sections, drawn by our own hand at the cells the game
// addresses, and the built-in tables that point into it (cell lists, the
// banner's wipe slices, the name blocks, the score columns).
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

namespace disc {

constexpr u32 kSheetTextures = 7;
// Palettes of the four sections: main, faces (13 per character entry),
// button pictures, option screens.
constexpr u32 kSheetPalettes[4] = {32, 21 * 13, 1, 1};

// Width and height in texels of texture t.
u32 sheetTextureWidth(u32 t);
u32 sheetTextureHeight(u32 t);

// The textures as one palette index per texel, row by row.
const std::vector<std::vector<u8>>& sheetPictures();

// The picture-container file: textures 0-6 (zlib), then the four palette
// sections as stored "pPAL" chunks of 16 colours.
std::vector<u8> sheetFile();

// The C++ source of the tables drawn from the sheet.
std::string sheetTablesSource();

}  // namespace disc
