#pragma once
// The animations the win and lose pose objects play, each with the frame
// types its object reads, and their pictures on patterns of the resident
// group 26 (drawn through texture-cache slot 14):
// - character 6's walk-in figures' poses after their arrival
//   (_etc3_char_table 2, 3, 5: one step aside on type 10, then a loop) and
//   the figure L6's last poses (_etc_char_table 52 from behind, 59 from the
//   front);
// - character 5's companion creature: the runs (_etc2_char_table 33, 34,
//   36) and what it does on arriving (42 and 35 by the winner, 37 by the
//   lying loser, 38 in front of a standing one);
// - character 18's look-alikes' drop (_etc_char_table 49, 50) and vanish
//   (94, ending on 255);
// - character 10's streak cats: the first acts by variant (_etc2_char_table
//   50, 29, 46, ending on 255), the run and walk (26, 27), the arrival (51,
//   ending on 255) and the sitting loop (28).
#include <utility>
#include <vector>

#include "tools/disc/builtin_tables.h"
#include "tools/disc/texgroup_file.h"

namespace disc {

constexpr u32 kPoseObjectFirstPattern = 30500, kPoseObjectLastPattern = 30559;
// The frame type on which a walk-in figure's shadow steps aside.
constexpr u8 kPoseStepType = 10;

std::vector<DrawnAnimation> poseObjectAnimations();
// Every pattern they show, with its picture.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& poseObjectPictures();

}  // namespace disc
