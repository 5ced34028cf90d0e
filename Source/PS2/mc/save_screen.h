#pragma once
// The memory-card screens the game opens: load, save and the automatic load.
#include "UlmSDK/common/types.h"

// Opens a card screen (kind 0 the system save; mode 2 the automatic load).
// The soft reset is forbidden while it runs.
void SaveInit(s32 kind, s32 mode);
// One frame of the open screen: 1 while running, 0 done, -1 cancelled or
// failed.
s32 SaveMove();
