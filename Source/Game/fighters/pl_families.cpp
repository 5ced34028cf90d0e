#include "Source/Game/fighters/pl_families.h"

void Player_damage(WORK*) {}
void Player_catch(WORK*) {}
void Player_caught(WORK*) {}
s32 setup_kuzureochi(WORK*) { return 0; }
