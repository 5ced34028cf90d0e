#pragma once
// The entrance props', vehicles' and animals' animations in the shared
// built-in sets, on pictures of their own in the resident group:
//
// _etc_char_table: the vehicle driving (8) and stopping (9: type 2 lets
// the fighter out, type 1 ends the stop), its driver's head over it (10,
// 11 ending on type 1; 19 the same with a heart for character 16), the
// van likewise (103-106); the prop that follows its fighter's frames (12,
// 24 frames) and spins away (13, type 1 as it lands); the burst between
// two fighters landing (18, once); the bird that perches (44) and flaps
// off (45); the look-alike's crouch and leap (108: type 1 the take-off,
// type 2 the flight).
// _etc2_char_table: the small creature sitting (43) and startled into
// running (44, 45: a frame of type 1 once it runs); the cat's run (26)
// and pose (47, once); the mouse's run (25) and stand (18, once); the
// companion animal's run (52), sitting (54, once) and the pups' run (55).
// _etc3_char_table: the companion standing (12) and reacting (13, once).
#include <utility>
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

constexpr u32 kEntranceFirstPattern = 30440, kEntranceLastPattern = 30499;
// The prop's frames that follow its fighter's.
constexpr u32 kEntrancePropFrames = 24;

std::vector<DrawnAnimation> entranceAnimations();
// Every pattern with its picture.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& entrancePictures();

}  // namespace disc
