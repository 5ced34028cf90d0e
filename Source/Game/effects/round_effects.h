#pragma once
// Effect-pool services the round manager calls.
#include "UlmSDK/common/types.h"

// The super-art shadow; 255 after a judges' wipe.
void effect_J4_init(s16 kind);
// Marks the fighter colour modifier effects (run list 6) for removal.
void effect_work_kill_mod_plcol();
