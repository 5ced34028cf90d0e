#pragma once
// The pictures of the fighters' overlay parts and of the attached
// animations (patterns 29900-29939 of the resident group, drawn through
// texture-cache slot 14); the overlay parts of characters 0 and 11 and the
// animations of the attached-animation table show them.
#include <map>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/texgroup_file.h"

namespace disc {

constexpr u32 kPartsFirstPattern = 29900, kPartsLastPattern = 29939;
enum PartsPattern : u32 {
    kFlameHigh = kPartsFirstPattern,  // character 11's flame over the head
    kFlameLow,
    kPennantUp,  // character 0's pennant on the back
    kPennantDown,
    kDust0,  // the attached animations' phases
    kDust1,
    kDust2,
    kSpark0,
    kSpark1,
    kSpark2,
    kBlaze0,
    kBlaze1,
    kRing0,
    kRing1,
    kStreak,
};

// Every picture, by pattern.
const std::map<u32, std::vector<TrsChip>>& partsPictures();

}  // namespace disc
