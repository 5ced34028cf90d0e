#pragma once
// The bonus games' displays' pictures (the score, the result marks, the
// ball counter, the level in small and large letters), on patterns of
// group 34, which both bonus stages load.
#include <utility>
#include <vector>

#include "tools/disc/texgroup_file.h"

namespace disc {

// Group 34's first pattern; the group's other pictures count from it.
constexpr u32 kBonusGroupFirst = 32314;
// The displays' patterns; nothing else of the group draws in them.
constexpr u32 kBonusDisplayFirst = 32454, kBonusDisplayLast = 32499;
static_assert(kBonusDisplayFirst > kBonusGroupFirst);

// Every display pattern with its picture.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& bonusDisplayPictures();

}  // namespace disc
