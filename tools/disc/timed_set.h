#pragma once
// The animations of the fighter-timed effects: the boss's placed one-shots
// (_plef_char_table 92-99, 105-113, 163-165; 100-104 are the attached
// animations' one-shots, which its rows share), the dust (31) and smoke
// (21) particles, the creature's walk (_etc3_char_table 0, looping) and
// arrival (1), and its three acts (_etc_char_table 55-57: a turn on type
// 9, the end held on 255; 55 spawns entry 12's kind 29 once as it starts).
// The particles show puffs of their own on patterns 30075-30080 of the
// resident group.
#include <utility>
#include <vector>

#include "tools/disc/builtin_tables.h"
#include "tools/disc/texgroup_file.h"

namespace disc {

// The act's frames: the turn comes on the third.
constexpr u32 kTimedActTurnFrame = 3;

constexpr u32 kTimedFirstPattern = 30075, kTimedLastPattern = 30114;

// The rows of drawnAnimations() for these effects.
std::vector<DrawnAnimation> timedAnimations();
// The particles' pictures, by pattern.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& timedPictures();

}  // namespace disc
