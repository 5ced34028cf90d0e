#pragma once
// Page 4: normal or parrying training.
#include "Source/Game/flow/task.h"

void Training_Mode(_TASK* task);
