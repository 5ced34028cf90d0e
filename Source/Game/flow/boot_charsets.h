#pragma once
// The character-set test task of the stand-in boot sequence.
#include "Source/Game/flow/task.h"

void Charsets_Test_Task(_TASK* task_ptr);
