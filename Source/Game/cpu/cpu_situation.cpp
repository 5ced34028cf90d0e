#include "Source/Game/cpu/cpu_situation.h"

// Nothing recognised yet: no threshold and no draw.
s8 Setup_Next_Stand_Timer(WORK*) { return 0; }
s8 Setup_Next_Squat_Timer() { return 0; }
