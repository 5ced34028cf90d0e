#pragma once
// The suction wind's pictures and their two animations of
// _effD4_char_table (patterns 29995-30014 of the resident group, drawn
// through texture-cache slot 14): 0 the blowing wind, gusts that drift
// along in rows and loop; 1 the closing wind, rows that thin out to a last
// wisp and hold on type 255.
#include <utility>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/builtin_tables.h"

namespace disc {

constexpr u32 kWindFirstPattern = 29995, kWindLastPattern = 30014;

// The rows of drawnAnimations() for the wind.
std::vector<DrawnAnimation> windAnimations();
// Every pattern they show, with its picture.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& windPictures();

}  // namespace disc
