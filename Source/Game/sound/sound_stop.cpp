#include "Source/Game/sound/sound_stop.h"

#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_code.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"

// Echoes first, so that none sounds again after the stop.
void spu_all_off() {
    if (system_init_level & 1) vseSeStopAll();
}
void SE_All_Off() { spu_all_off(); }

void SE_cursor_move() { SsRequest(96); }
void SE_selected() { SsRequest(98); }
void SE_dir_cursor_move() { SsRequest(343); }
void SE_dir_selected() { SsRequest(98); }
