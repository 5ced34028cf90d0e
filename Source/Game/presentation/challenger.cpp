#include "Source/Game/presentation/challenger.h"

void effect_A2_init() {}
void effect_81_init(s16) {}
