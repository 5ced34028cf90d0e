#include "tools/disc/tally_set.h"

namespace disc {

std::vector<DrawnAnimation> tallyAnimations() { return {}; }

std::vector<std::pair<u32, std::vector<TrsChip>>> tallyPictures() { return {}; }

}  // namespace disc
