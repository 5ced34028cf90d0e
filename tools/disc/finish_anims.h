#pragma once
// The special knockout finish's sign: it plays once and ends on a held
// type 255, which tells the finish to bring the stage back.
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

std::vector<DrawnAnimation> finishAnimations();

}  // namespace disc
