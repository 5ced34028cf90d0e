#pragma once
// The postures the demo fighters' sprites show, as figures of 8 x 8 marks.
// Picture coordinates: y up from the feet, and the figure faces -x (the
// way a work with rl_flag 0 faces, the way its boxes are given).
#include <string>
#include <utility>
#include <vector>

#include "UlmSDK/common/types.h"

namespace disc {

// Phases a posture has; 0 for a name that is none.
u32 posePhases(const std::string& pose);

// Left and top of each mark of the figure, for a posture and phase it has.
std::vector<std::pair<s32, s32>> poseMarks(const std::string& pose, u32 phase);

}  // namespace disc
