#pragma once
// The demo fighters' table-9 animations: the entrances before the first
// round (0-23, 60), the victory and defeat poses of a round's end, the
// judges' poses, the bonus games' poses and the stagger when the steerable
// ball touches the fighter.
#include <map>
#include <string>

#include "tools/disc/demo_frames.h"

namespace disc {

// Table-9 animations of character c's set by entry; they add the pictures
// they show.
std::map<int, std::string> poseTable(int character, MorePictures* pictures);

// In place of the last frame of character c's standing loop (its record
// count stays): the cue a victory waits for in that loop, character 6's
// catch setting cmwk[0]; "" for none.
std::string standingCue(int character);

}  // namespace disc
