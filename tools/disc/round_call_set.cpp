#include "tools/disc/round_call_set.h"

namespace disc {

std::vector<DrawnAnimation> roundCallAnimations() { return {}; }

std::vector<std::pair<u32, std::vector<TrsChip>>> roundCallPictures() { return {}; }

}  // namespace disc
