#pragma once
// The head-up display test task of the stand-in boot sequence.
#include "Source/Game/flow/task.h"

void Hud_Test_Task(_TASK* task_ptr);
