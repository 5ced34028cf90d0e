#pragma once
// The animations of the props a fighter casts off or drops (the cloth that
// flutters down and lies till the wipe, _etc_char_table 14-16; the bundle
// thrown in an arc, 17) with their pictures, and the companion's acts
// (_etc3_char_table 4 and 8), each with the frame types its object waits
// on. The pictures lie on patterns of the resident group 26, drawn through
// texture-cache slot 14 in a texel value of their own.
#include <utility>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/builtin_tables.h"

namespace disc {

constexpr u32 kThrownFirstPattern = 30035, kThrownLastPattern = 30074;

// The rows of drawnAnimations() for these objects.
std::vector<DrawnAnimation> thrownAnimations();
// Every pattern they show, with its picture.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& thrownPictures();

}  // namespace disc
