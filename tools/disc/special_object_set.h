#pragma once
// The character special objects' animations of _etc_char_table (and
// animation 0 of _eff09_char_table) with the frame types their routines
// wait on, and the pictures of the ball (26) and of the objects character
// 11's moves put on the screen (kinds 5, 7, 20: animations 47, 41, 85).
// Patterns 29915-29954 of the resident group, drawn through slot 14.
#include <map>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/builtin_tables.h"
#include "tools/disc/texgroup_file.h"

namespace disc {

constexpr u32 kObjectFirstPattern = 29915, kObjectLastPattern = 29954;
enum ObjectPattern : u32 {
    kBall0 = kObjectFirstPattern,  // the ball, its seam turning
    kBall1,
    kBurst0,  // kind 5: a burst that grows, then blinks away
    kBurst1,
    kTotem0,  // kind 7: a stack of orbs rising behind the owner
    kTotem1,
    kImp0,  // kind 20 (and 21): a small companion, arms down and up
    kImp1,
};

// The rows of drawnAnimations() for the special objects and the impact mark.
std::vector<DrawnAnimation> specialObjectAnimations();
// Every picture, by pattern.
const std::map<u32, std::vector<TrsChip>>& specialObjectPictures();

}  // namespace disc
