#pragma once
// The computer opponent's scripts by character: the attack scripts it
// starts on its own (mode 2) and the reaction scripts (mode 6).
#include "Source/Game/cpu/cpu_script.h"

extern const CPU_TABLE* const Pattern_Tbl[20];
extern const CPU_TABLE* const Passive_Tbl[20];

// The stand-in set's choice of attack script, by distance class and the
// draw's two low bits.
extern const u16 Standin_Active_Data[4][4];
