#pragma once
// The built-in animation tables the program holds beside the two built-in
// sets: the manifest names each with its animation count; the tools
// describe every animation no item has drawn yet as one numbered-box frame
// and the restart command, and write the tables as C++ for the game. The
// stage props' sets show numbered boxes of a group their stages load.
#include <string>

#include "UlmSDK/common/types.h"
#include "tools/disc/manifest.h"

namespace disc {

// The placeholder frames show patterns of the resident group that holds
// 29344, below 29839 (drawn through texture-cache slot 14), clear of the
// shadows 29448-29476 and of the judges' 29100-29343.
constexpr u32 kBuiltinFirstPattern = 29344, kBuiltinLastPattern = 29838;
constexpr u32 kShadowFirstPattern = 29448, kShadowLastPattern = 29476;

// The pattern the n-th placeholder animation (counted over all tables in
// manifest order) shows.
u32 builtinPattern(u32 n);

// The pattern animation `a` of table `t` shows: its group's first pattern
// + a for a stage props' set, else placeholder first + a.
u32 builtinAnimationPattern(const Manifest& m, const BuiltinTableRow& t, u32 first, u32 a);

// An animation whose frame types an object reads: its frames {type, steps}
// on its numbered box; a last frame of type 255 is held (a one-shot's
// end), else the animation loops.
struct BuiltinFrame {
    u8 type, steps;
};
struct DrawnAnimation {
    const char* table;
    u32 animation;
    std::vector<BuiltinFrame> frames;
};
const std::vector<DrawnAnimation>& drawnAnimations();

// The builder's description of built-in table `t` of the manifest, whose
// first placeholder is the first-th: each animation one frame, then the
// restart; a stage props' frame is held 16 steps.
std::string builtinTableText(const Manifest& m, const BuiltinTableRow& t, u32 first);

// The C++ source of the tables, of the stage props' record lists and of
// the background tables (stage_backgrounds.h). False with `error` when a
// table cannot be built, a frame's pattern leaves its group or is not a
// numbered box of the disc, a list cannot be made or a tile script is bad.
bool builtinTablesSource(const Manifest& m, const DiscImage& image, std::string* source, std::string* error);

}  // namespace disc
