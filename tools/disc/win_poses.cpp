#include "tools/disc/win_poses.h"

namespace disc {

std::map<int, std::string> poseTable(int, MorePictures*) { return {}; }

}  // namespace disc
