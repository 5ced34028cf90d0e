#include "Source/Game/sound/sound.h"

#include "UlmSDK/MiddleWare/PS2/flAdx.h"

s32 system_init_level;
u32 sdbd[3];
u8 gSeqStatus;

// Only the middleware's file system is brought up (the archive lives on
// it); every other sound entry finds its level bit clear.
void Init_sound_system() { flAdxInitialize(nullptr, "\\KOVAL\\"); }

s32 sndCheckVTransStatus(s32 mode) { return mode == 0 || mode == 1; }
void Init_bgm_work() {}
void sndInitialLoad() {}
void BGM_Server() {}
