#pragma once
// The judges' figures, panels and markers (_ag_00_char_table .. _ag_07_char_table, _ag_face_panel_table) in the judges' group, and character 6's companion (_etc3_char_table).
#include <utility>
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

std::vector<DrawnAnimation> judgeAnimations();
// Every pattern with its picture.
std::vector<std::pair<u32, std::vector<TrsChip>>> judgePictures();

}  // namespace disc
