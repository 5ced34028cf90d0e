#pragma once
// The car game's fragment records and motion rows, written into the game's
// tables (generated/debris_tables.cpp) by one rule, so that every record
// names an animation of the car's set and a motion row that exists.
#include <array>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

namespace disc {

constexpr u32 kFragmentMotionRows = 83;
constexpr u32 kFragmentLevels = 8, kFragmentKinds = 8;
// The fragments' animations of charset 17, and the one that also makes
// the player hop.
constexpr s16 kFirstFragmentAnimation = 100, kFragmentAnimations = 13, kPlayerHopAnimation = 120;

// One record, field by field as the game stores it (24 bytes).
struct FragmentRecord {
    s16 rno, cix, hx, hy, hzr, hzd;
    u8 pri_use, bomb;
    s16 ispix;
    u8 bau, kage_char, doa, init_dsp;
    s16 tmt, gr1st;
};

// The records of one break level of one kind (kind -1: special set
// `level`), with the entry's own flag.
struct FragmentSet {
    s16 kind, level;
    bool bomb;
    std::vector<FragmentRecord> records;
};

// The kinds' entries in order of kind and level, then special sets 0-4.
const std::vector<FragmentSet>& fragmentSets();
// {speed x, acceleration x, speed y, acceleration y} in 1/256 pixel.
const std::vector<std::array<s16, 4>>& fragmentMotion();
// The C++ source of hahen_data, ill_hahen_data and k2_kidou.
std::string debrisTablesSource();

}  // namespace disc
