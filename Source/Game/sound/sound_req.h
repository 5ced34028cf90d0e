#pragma once
// Sound requests of the game flow.
#include "UlmSDK/common/types.h"

// Every voice and the music stop at once.
void sound_all_off();
// 1 halves the music's volume (pause), 0 restores it.
void SsBgmHalfVolume(s32 flag);
