#pragma once
// The menus that end a playback: after the replayed match (mode 8:
// RESTART, SAVE, EXIT over the darkened last picture), and when the
// recorded words ran out first (mode 13: the frozen fight's message with
// RESTART or EXIT and its quit question).
#include "Source/Game/flow/task.h"

void After_Replay(_TASK* task);
void End_Replay_Menu(_TASK* task);
