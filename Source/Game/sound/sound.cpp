#include "Source/Game/sound/sound.h"

#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/MiddleWare/PS2/flAdx.h"

s32 system_init_level;
u32 sdbd[3];
u8 gSeqStatus;

// The middleware's file system (the archive lives on it) and the driver
// link; the music player is not made yet, so its level bit stays clear.
void Init_sound_system() {
    flAdxInitialize(nullptr, "\\KOVAL\\");
    vseInitSndDrv();
    system_init_level |= 1;
}

s32 sndCheckVTransStatus(s32 mode) { return mode == 0 || mode == 1; }

void Init_bgm_work() {}

void sndInitialLoad() {}

void BGM_Server() {}
