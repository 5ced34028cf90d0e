#include "Source/Game/cpu/cpu_modes.h"

u8 CP_No[2][4];
u16 Lever_LR[2];
