#include "Source/Game/stages/bg_draw.h"

#include "Source/Game/stages/bg_family.h"

void scr_trans(s16 n) { scr_calc(n); }
