#pragma once
// The mode menu (page 1), the common start of a two-player mode and the
// quit confirmation (page 8).
#include "Source/Game/flow/task.h"

void Mode_Select(_TASK* task);
// Both sides human, grading cleared, the menu task parked.
void Setup_VS_Mode(_TASK* task);
void toSelectGame(_TASK* task);
// The two button pictures in front of the confirmation's colons.
void imgSelectGameButton();
// Leaves the game for the disc's boot file.
[[noreturn]] void jmpRebootProgram();
