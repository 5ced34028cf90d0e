#pragma once
// The special challenger's picture (_sel_pl_char_table 16, group 23).
#include <utility>
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

std::vector<DrawnAnimation> challengerAnimations();
// Every pattern with its picture.
std::vector<std::pair<u32, std::vector<TrsChip>>> challengerPictures();

}  // namespace disc
