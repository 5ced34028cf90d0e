#pragma once
// The body marks' animations of _plef_char_table and their pictures: the
// elemental marks (flames 17, 18, 57, 58; ice 14, 15, 16, 53; thunder 23),
// each with a frame of type 1 where it ends by itself and an end part its
// first frame registers (a type with bit 7), the looping stun circle
// (2-5), sweat drops (8, 9) and pebbles (85-87) that land into an end part.
#include <utility>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/builtin_tables.h"

namespace disc {

constexpr u32 kBodyMarkFirstPattern = 29860, kBodyMarkLastPattern = 29899;

// The rows of drawnAnimations() for the body marks.
std::vector<DrawnAnimation> bodyMarkAnimations();
// Every pattern they show, with its picture.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& bodyMarkPictures();

}  // namespace disc
