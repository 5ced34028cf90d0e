#pragma once
// The menu task (slot 3).
#include "Source/Game/flow/task.h"

// One frame of the menus, by mode r_no[0]; the menus are not there yet.
void Menu_Task(_TASK* task);
