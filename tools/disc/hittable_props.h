#pragma once
// The animations background 15's hittable object plays from its stage's
// set, on each animation's numbered box.
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

// Pressed down (25) and the lift's second stage (26) play once to a held
// 255; the lift's first stage (24) marks three single steps (type 1), the
// moments a body holding the raised box lifts it on, before its held 255.
std::vector<DrawnAnimation> hittablePropAnimations();

}  // namespace disc
