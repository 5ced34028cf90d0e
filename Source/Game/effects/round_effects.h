#pragma once
// Effect-pool services the round manager calls.
#include "UlmSDK/common/types.h"

// The screen shadow for `frames` frames (255: endless); 0, or -1 when the
// pool is full.
s32 effect_J4_init(s16 frames);
// Marks the fighter colour modifier effects (run list 6) for removal.
void effect_work_kill_mod_plcol();
