#include "Source/Game/cpu/cpu_modes.h"

u8 CP_No[2][4];
u16 Lever_LR[2];
s16 Separate_Area[2][3];
s16 Shell_Separate_Area[2][3];
s8 EM_Rank;
