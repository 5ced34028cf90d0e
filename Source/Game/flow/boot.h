#pragma once
// The boot task of slot 0.
#include "Source/Game/flow/task.h"

// Frames the boot task has counted while the game was not paused.
extern u32 bootCounter;

void Init_Task(_TASK* task_ptr);
