#pragma once
// Packer of sprite cells: 6-bit texels as one-byte literals and copies
// from the texels already written (the game's unpackers read it).
#include <vector>

#include "UlmSDK/common/types.h"

namespace disc {

// The packed bytes of `texels` (each 0 to 63), in the order given.
std::vector<u8> packCell(const std::vector<u8>& texels);

// A square cell given row by row, in the stored texel order the page
// writer expects: texel i lies at column = the odd bits of i, row = the
// even bits of i.
std::vector<u8> twiddledCell(const std::vector<u8>& rows, u32 side);

}  // namespace disc
