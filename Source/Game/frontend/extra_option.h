#pragma once
// The extra options (page 14): four pages of extra rules in set 1, built
// and moved by the rule pages' machinery.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

// The extra options, one frame.
void Extra_Option(_TASK* task);
// Value change on the row under the cursor of page Menu_Page.
void Ex_Move_Sub_LR(u16 sw, s16 side);
