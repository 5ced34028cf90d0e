#pragma once
// The animations background 15's breakable object and its debris play
// from the background's prop set, on each animation's numbered box.
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

// The object's look (intact, breaking to a held end, broken) and its
// after-break look end on marked frames; the resting fragments (7, 8)
// play to a type-1 frame they stay on, the one that plays in place (49)
// vanishes at its type-1 frame. The flying fragments (9, 50, 51) read no
// frame type and loop their box.
std::vector<DrawnAnimation> breakableAnimations();

}  // namespace disc
