#pragma once
// The round call's words, numerals, line and outlined letters (_etc_char_table 2, 3, 4).
#include <utility>
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

std::vector<DrawnAnimation> roundCallAnimations();
// Every pattern with its picture.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& roundCallPictures();

}  // namespace disc
