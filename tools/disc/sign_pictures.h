#pragma once
// The super-art and EX signs of the built-in table `_plef_char_table`: the
// frames of their animations with the marks the signs read, and their
// pictures, a framed word ("SUPER", "EX") on patterns of their own in the
// placeholders' resident group.
#include <utility>
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

constexpr u32 kSignFirstPattern = 29840, kSignLastPattern = 29859;
// The banner opening, the word, the word with rays (the flash); the same
// three for the EX sign.
constexpr u32 kSignOpening = kSignFirstPattern, kSignWord = kSignFirstPattern + 1, kSignRays = kSignFirstPattern + 2;
constexpr u32 kExOpening = kSignFirstPattern + 3, kExWord = kSignFirstPattern + 4;

// The super-art sign draws with colour slot 10, into which it copies the
// palette its script names first: the hit marks' white-to-orange ramp.
constexpr const char* kSuperSignHead = "cmd comm_ccch 0 15 0\n";
// A super-art sign (animations 156-160): the banner opens, the word shows,
// then the frames of type 1 (the charge), 2 (to the view's centre) and 4
// (the fighter's flash, with rays), and the last frame held on 255.
std::vector<BuiltinFrame> superSignFrames();
// The EX sign (animation 121): opening, word, held on 255.
std::vector<BuiltinFrame> exSignFrames();
// Every sign pattern with its picture.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& signPictures();

}  // namespace disc
