#pragma once
// The probe task that takes slot 0 in place of the boot when a test option
// asks for a picture or a digest of the platform alone: a frame counter, a
// moving block and what the options ask for, without the game flow.
#include "Source/Game/flow/task.h"

// A test option asks for the probe.
bool Probe_Wanted();
void Probe_Task(_TASK* task_ptr);
