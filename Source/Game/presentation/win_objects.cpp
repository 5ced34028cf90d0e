#include "Source/Game/presentation/win_objects.h"

void effect_30_init(WORK*) {}
void effect_31_init(WORK*) {}
void effect_32_init(WORK*) {}
void effect_82_init(WORK*) {}
void effect_83_init(WORK*) {}
void effect_L3_init(WORK*) {}
void effect_L6_init(WORK*, short) {}
void effect_M2_init(WORK*, short) {}
void effect_C1_init(WORK*) {}
