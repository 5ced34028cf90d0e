#pragma once
// The menu task's trace for the test option menu-log.
#include "Source/Game/flow/task.h"

// Before the task's step: the state the step's changes are compared with.
void Menu_Log_Before(bool new_life);
// After the task's step: a line for each change the step made.
void Menu_Log_Frame(const _TASK& task);
// The task's life ended.
void Menu_Log_End();
