#include "Source/Game/sound/sound_stop.h"

#include "Source/Game/sound/sound.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"

// Echoes first, so that none sounds again after the stop.
void spu_all_off() {
    if (system_init_level & 1) vseSeStopAll();
}
void SE_All_Off() {}
void SE_selected() {}
