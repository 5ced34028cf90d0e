#pragma once
// The animations of the ambient props that need more than the looping
// numbered box: background 10's occasional object hides at a marked frame.
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

std::vector<DrawnAnimation> ambientAnimations();

}  // namespace disc
