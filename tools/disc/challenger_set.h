#pragma once
// The special challenger's picture: animation 16 of _sel_pl_char_table, on
// patterns of the select-screen objects' group 23. Steps 1-7 open its
// frame; step 8, held on type 255, is the framed figure of character 17
// under "HERE COMES", beside "CHAR" over a large "17".
#include <utility>
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

constexpr u32 kChallengerAnimation = 16, kChallengerSteps = 8;
constexpr u32 kChallengerFirstPattern = 27200, kChallengerLastPattern = 27219;
constexpr u32 kChallengerPicture = kChallengerFirstPattern + kChallengerSteps - 1;

std::vector<DrawnAnimation> challengerAnimations();
// Every pattern with its picture.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& challengerPictures();

}  // namespace disc
