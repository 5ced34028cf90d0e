#include "Source/Game/sound/sound.h"

#include "Source/PS2/vseDataFiles/vseDataTable.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlMemMap.h"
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

s32 sndCheckVTransStatus(s32 mode) {
    if (mode != 0 && mode != 1) return 0;
    return vseCheckVTransStatus(mode) >= 0;
}

void Init_bgm_work() {}

// The map and bank 0's tables; the system bank's waves are not loaded yet.
void sndInitialLoad() {
    vseMemMapInit(SpuMap, sizeof SpuMap);
    vseMemMapSetPhdAddr(0, vsePHDDataTable[0]);
    vseTsbSetBankAddr(0, vseTSBDataTable[0], vseTSBDataRecords[0]);
}

void BGM_Server() {}
