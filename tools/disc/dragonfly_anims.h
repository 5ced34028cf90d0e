#pragma once
// The animations background 7's dragonflies play: quick wing beats in
// flight, slower ones while hovering; both loop.
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

std::vector<DrawnAnimation> dragonflyAnimations();

}  // namespace disc
