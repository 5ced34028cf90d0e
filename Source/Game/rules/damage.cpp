#include "Source/Game/rules/damage.h"

void subtract_dm_vital_aiuchi(WORK*) {}
void subtract_dm_vital(WORK*) {}
