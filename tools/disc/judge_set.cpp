#include "tools/disc/judge_set.h"

namespace disc {

std::vector<DrawnAnimation> judgeAnimations() { return {}; }

std::vector<std::pair<u32, std::vector<TrsChip>>> judgePictures() { return {}; }

}  // namespace disc
