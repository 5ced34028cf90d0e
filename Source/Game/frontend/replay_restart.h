#pragma once
// Menu mode 12: a replay played back starts again from its first frame,
// behind a wipe, and the menu task ends.
#include "Source/Game/flow/task.h"

void Reset_Replay(_TASK* task);
