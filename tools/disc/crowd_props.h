#pragma once
// The animations of background 6's crowd that its objects wait on: the
// dog's runs to the left (_bg06_char_table 13) and to the right (14), on
// their numbered boxes, each ending on a held frame of type 255 that stops
// the run. The bystanders and background 4's signs show their animations'
// first frames, the sets' placeholders.
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

// The rows of drawnAnimations() for the dog.
std::vector<DrawnAnimation> crowdAnimations();

}  // namespace disc
