#pragma once
// The animations the crows of background 2, background 3's flicker pair
// and the companion figure play, on each animation's numbered box.
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

std::vector<DrawnAnimation> crowPropAnimations();

}  // namespace disc
