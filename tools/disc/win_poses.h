#pragma once
// The demo fighters' table-9 animations: the victory and defeat poses of a
// round's end, the judges' poses and the bonus games' poses.
#include <map>
#include <string>

#include "tools/disc/demo_frames.h"

namespace disc {

// Table-9 animations of character c's set by entry; they add the pictures
// they show.
std::map<int, std::string> poseTable(int character, MorePictures* pictures);

}  // namespace disc
