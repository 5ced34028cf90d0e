#pragma once
// The sound test task of the stand-in boot sequence.
#include "Source/Game/flow/task.h"

void Sound_Test_Task(_TASK* task_ptr);
// The request probe: the system bank's request indices of the tsb-request
// option, one every 90 frames from the probe's frame 30.
void Tsb_Test_Task(_TASK* task_ptr);
