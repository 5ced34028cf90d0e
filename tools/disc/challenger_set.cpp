#include "tools/disc/challenger_set.h"

namespace disc {

std::vector<DrawnAnimation> challengerAnimations() { return {}; }

std::vector<std::pair<u32, std::vector<TrsChip>>> challengerPictures() { return {}; }

}  // namespace disc
