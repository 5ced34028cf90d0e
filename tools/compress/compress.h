#pragma once
// Build-time encoders of the game's packed data: the LZ77 coding of texture
// and palette chunks and zlib streams, for the demo disc and test fixtures.
#include <vector>

#include "UlmSDK/common/types.h"

namespace pack {

// Literal runs (0x81, 0x82) and back references (short and long matches)
// found greedily; decodes to exactly `data`.
std::vector<u8> encodeLZ77(const std::vector<u8>& data);
// Literal runs only.
std::vector<u8> encodeLZ77Literal(const std::vector<u8>& data);
// A zlib stream (header, deflate data, Adler-32) of `data`.
std::vector<u8> deflateZlib(const std::vector<u8>& data, int level = 9);

}  // namespace pack
