#pragma once
// The quake-level tables of the props that hop when the screen shakes: a
// level 0..7 for each quake_y_index the table holds.
#include <array>

#include "UlmSDK/common/types.h"

constexpr s32 kQuakeLevelEntries = 111;
using QuakeLevels = std::array<s16, kQuakeLevelEntries>;

// The table whose level l begins at index from[l].
constexpr QuakeLevels quake_levels(const s16 (&from)[8]) {
    QuakeLevels t{};
    for (s32 i = 0; i < kQuakeLevelEntries; ++i)
        for (s16 l = 0; l < 8; ++l)
            if (i >= from[l]) t[i] = l;
    return t;
}

// Strong quakes run the index past the table's end: the read is held to
// its last entry (and to its first below it).
inline s16 quake_level_at(const QuakeLevels& t, s16 index) {
    if (index < 0) index = 0;
    if (index >= kQuakeLevelEntries) index = kQuakeLevelEntries - 1;
    return t[index];
}
