#include "Source/Game/sound/sound.h"

s32 system_init_level;

// Nothing is brought up, so every sound entry finds its level bit clear.
void Init_sound_system() {}
void Init_bgm_work() {}
void sndInitialLoad() {}
void BGM_Server() {}
