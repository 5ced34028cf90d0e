#pragma once
// Sound start-up and the music server.
#include "UlmSDK/common/types.h"

// Bit 1: the driver link is up; bit 2: the music player exists.
extern s32 system_init_level;

void Init_sound_system();
void Init_bgm_work();
void sndInitialLoad();
void BGM_Server();
