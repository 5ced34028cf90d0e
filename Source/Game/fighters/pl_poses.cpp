#include "Source/Game/fighters/pl_poses.h"

void win_player(WORK*) {}
void lose_player(WORK*) {}
