#include "Source/Game/fighters/plw.h"

PLW plw[2];

s32 sa_stop_check() { return plw[0].sa_stop_flag || plw[1].sa_stop_flag ? 1 : 0; }
