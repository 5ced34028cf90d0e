#pragma once
// The judges' figures, panels and markers (_ag_00_char_table ..
// _ag_07_char_table, _ag_face_panel_table) in the judges' group, and
// character 6's companion (_etc3_char_table 7, 10, 11) in the resident
// group.
//
// A judge of appearance a: animation 0 stands (appearance 7 first flies in
// on a long held frame, the landing moves it on), 1 gets ready and ends on
// 255, 2 raises the panel on frame types 1, 2, 3 and holds it on 255. Each
// is an outlined figure of its own size with its number on its body; the
// panel's hand is where the game's offsets put the panel. The panel table's
// steps 1-20 are the characters' faces (texel values below 16, filled by
// the voted side's colours), 21 and 22 the markers "1P" and "2P".
#include <utility>
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

constexpr u32 kJudgeFirstPattern = 28200, kJudgeLastPattern = 29343;
constexpr u32 kCompanionFirstPattern = 30215, kCompanionLastPattern = 30244;
// Steps of the panel table's animation: the characters' faces, then the
// two labels, each on its own pattern from the first.
constexpr u32 kPanelFaces = 20, kPanelLabels = 2;
constexpr u32 kPanelSteps = kPanelFaces + kPanelLabels;
constexpr u32 kPanelFirstPattern = kJudgeFirstPattern + 128;

std::vector<DrawnAnimation> judgeAnimations();
// Every pattern with its picture.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& judgePictures();

}  // namespace disc
