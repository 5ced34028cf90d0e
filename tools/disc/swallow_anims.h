#pragma once
// The animations background 15's swallow plays from its stage's set, on
// each animation's numbered box: the sitting ones and the short ones
// between flights play once to a held 255, the flights loop; a frame
// flipped mirrors the box, and a sitting frame's flip is the way a startle
// sends the bird.
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

// Nests 28 and 44 (flipped, then not), the perch 29 (not flipped, then
// flipped), take-off 30, flight down 31, alighting 32, leaving the perch
// 33, flight back 34, landing 35, startled left 45 and right 46.
std::vector<DrawnAnimation> swallowAnimations();

}  // namespace disc
