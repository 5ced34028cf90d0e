#pragma once
// The shown picture as files and numbers: PNG dumps and the run's hash.
#include <string>
#include <vector>
#include "UlmSDK/common/types.h"

// Parses "3,10-12" into frame numbers; false on anything else.
bool hostParseFrameList(const std::string& text, std::vector<u64>* out);
// Writes a 512 x 448 picture of 0xAABBGGRR words as an RGB PNG.
bool hostWritePng(const std::string& path, const std::vector<u32>& pixels, u32 width, u32 height,
                  std::string* error);
// FNV-1a over the words' bytes in little-endian order, as 16 hex digits.
std::string hostPictureHash(const std::vector<u32>& pixels);
