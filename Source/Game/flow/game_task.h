#pragma once
// The game-flow task of slot 5 and the step into the title.
#include "Source/Game/flow/task.h"

void Game_Task(_TASK* task_ptr);
// The flow goes to the title after start.
void Next_Title_Sub();
