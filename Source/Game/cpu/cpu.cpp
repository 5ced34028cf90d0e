/*
 * Defines two per-side replay-recording arrays, both zero at program start.
 */
#include "Source/Game/cpu/cpu.h"

u8 CPU_Time_Lag[2];
u8 CPU_Rec[2];
