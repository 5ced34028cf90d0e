#pragma once
// The animations the quake-reacting props of backgrounds 7, 15 and 16
// play, on each animation's numbered box: the reactions, the creeper's
// fall, the landing walk that carries a dropped prop off the stage and the
// falling objects' break.
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

std::vector<DrawnAnimation> quakePropAnimations();

}  // namespace disc
