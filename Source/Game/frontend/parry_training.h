#pragma once
// The parry-training menus: recording the dummy's attacks while the
// player's fighter holds a stance, then training against that recording;
// and the options page of both halves.
#include "Source/Game/flow/task.h"

void Blocking_Training(_TASK* task);
void Blocking_Tr_Option(_TASK* task);
