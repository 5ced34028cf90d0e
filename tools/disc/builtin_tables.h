#pragma once
// The built-in animation tables the program holds beside the two built-in
// sets: the manifest names each with its animation count; the tools
// describe every animation no item has drawn yet as one numbered-box frame
// and the restart command, and write the tables as C++ for the game. The
// stage props' sets show numbered boxes of a group their stages load; the
// hit marks' table plays bursts of its own.
#include <string>

#include "UlmSDK/common/types.h"
#include "tools/disc/manifest.h"
#include "tools/disc/texgroup_file.h"

namespace disc {

// The placeholder frames show patterns of the resident group that starts
// at 29344, below 29824 (drawn through texture-cache slot 14), clear of the
// shadows 29448-29476 and of the hit marks' bursts 29824-29838; the judges'
// 28200-29343 are a group of their own.
constexpr u32 kBuiltinFirstPattern = 29344, kBuiltinLastPattern = 29823;
constexpr u32 kShadowFirstPattern = 29448, kShadowLastPattern = 29476;

// The hit marks' table: each animation a one-shot burst whose size grows
// with the strength of the blows whose marks play it (0 for an animation
// no mark row names, else 1..4), three phases a strength, on patterns of
// their own after the placeholders.
constexpr const char* kHitMarkTable = "_ef01_char_table";
constexpr u32 kHitMarkAnimations = 78, kHitMarkLevels = 5, kHitMarkPhases = 3;
constexpr u32 kHitMarkFirstPattern = kBuiltinLastPattern + 1;
constexpr u32 kHitMarkLastPattern = kHitMarkFirstPattern + kHitMarkLevels * kHitMarkPhases - 1;
u32 hitMarkStrength(u32 animation);
u32 hitMarkPattern(u32 level, u32 phase);
// Every burst pattern with its picture.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& hitMarkPictures();

// The pattern the n-th placeholder animation (counted over all tables in
// manifest order) shows.
u32 builtinPattern(u32 n);

// The pattern animation `a` of table `t` shows: its group's first pattern
// + a for a stage props' set, else placeholder first + a.
u32 builtinAnimationPattern(const Manifest& m, const BuiltinTableRow& t, u32 first, u32 a);

// An animation whose frame types an object reads: its frames {type, steps}
// on its numbered box or a picture's pattern; a last frame of type 255 is
// held (a one-shot's end), else the animation loops.
struct BuiltinFrame {
    u8 type, steps;
    u32 pattern = 0;  // 0: the animation's numbered box
    // A frame with boxes makes its animation one of 4-word records: the
    // box-set row and the attack row (negative: a new attack) of the set
    // the playing work installed for its boxes.
    u16 hit = 0;
    s16 att = 0;
    // A step move as the frame starts: pixels ahead of the work's facing
    // (rl_flag 0 faces -x).
    s16 ahead = 0;
    u8 flip = 0;  // the frame's flip bits: 1 mirrors it left to right
};
struct DrawnAnimation {
    const char* table;
    u32 animation;
    std::vector<BuiltinFrame> frames;
    // Frames after the restart command that a frame type with bit 7 names
    // (an end part), ending on a held type 255.
    std::vector<BuiltinFrame> end_part = {};
    std::string head = "";  // command lines before the first frame
    u32 loop_from = 0;      // the frame a looping animation restarts at
};
const std::vector<DrawnAnimation>& drawnAnimations();
// Its records: the head's commands, the frames with their step moves and
// the end command, then any end part and its own end command.
size_t drawnRecords(const DrawnAnimation& d);
// Whether its records are of 4 words (a frame names boxes or an attack).
bool drawnWithBoxes(const DrawnAnimation& d);
// A hit mark's frames: the burst's three phases, the last held on type 255.
std::vector<BuiltinFrame> hitMarkFrames(u32 animation);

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
