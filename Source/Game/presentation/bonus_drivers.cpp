#include "Source/Game/presentation/bonus_drivers.h"

s16 Bonus_Stage_RNO[4];

void bbbs_com_execute(WORK*) {}
void bbbs_com_execute2(WORK*) {}
