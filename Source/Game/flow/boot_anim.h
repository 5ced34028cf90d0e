#pragma once
// The animation test task of the stand-in boot sequence.
#include "Source/Game/flow/task.h"

void Anim_Test_Task(_TASK* task_ptr);
