#pragma once
// The sound test task of the stand-in boot sequence.
#include "Source/Game/flow/task.h"

void Sound_Test_Task(_TASK* task_ptr);
