#pragma once
// Sound start-up and the music server.
#include "UlmSDK/common/types.h"

// Bit 1: the driver link is up; bit 2: the music player exists.
extern s32 system_init_level;

// Effect and music volume levels, 0..15.
extern s16 se_level;
extern s16 bgm_level;

// The request table of each sound bank (physical addresses).
extern u32 sdbd[3];

// The music's sequence status: the opening's beat cue; cleared before the
// boss ceremony's request and when stage music starts.
extern u8 gSeqStatus;

// Start-up: levels 15, the middleware and its music player (bit 2), then
// the driver link (bit 1).
void Init_sound_system();
// Shut-down before leaving for another boot file: the music player's
// library, then the effects; no sound call sends anything after it.
void Exit_sound_system();
// 1 when no wave-data transfer is pending (mode 0) or none is queued or in
// the link (mode 1, a copy inside the driver counts as done); 0 for any
// other mode, which asks nothing.
s32 sndCheckVTransStatus(s32 mode);
void Init_bgm_work();
void sndInitialLoad();
// The music step after each flip (bgm_server.cpp); nothing before the
// player exists.
void BGM_Server();
// Sends `se_level`'s effect master volume when the music player exists.
void setSeVolume();
// Sends `sys_w`.`sound_mode` (1 mono) to the driver and the music player
// when the player exists.
void setupSoundMode();
