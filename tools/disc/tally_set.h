#pragma once
// The tally lines' digits (group 23) and the bonus stages' notices and scenery (_bns_char_table, group 34).
#include <utility>
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

std::vector<DrawnAnimation> tallyAnimations();
// Every pattern with its picture.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& tallyPictures();

}  // namespace disc
