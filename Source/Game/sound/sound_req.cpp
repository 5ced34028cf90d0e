#include "Source/Game/sound/sound_req.h"

#include "Host/kernel/host_trace.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_stop.h"

void sound_bgm_off() {
    if ((system_init_level & 2) && adx_now_playing()) SsBgmOff();
}
void sound_all_off() {
    sound_bgm_off();
    spu_all_off();
}
void SsAllNoteOff() { sound_all_off(); }

// No effect is started yet. The calls leave a trace line so the fight's
// music decisions can be checked.
void SsRequest(u16) {}
void SsRequestPan(u16 code, s16 start) { hostTrace("SsRequestPan(%d, %d)", code, start); }
void BGM_Request(u16 code) { hostTrace("BGM_Request(%d)", code); }
void Stage_BGM(u16 stage, u16 round) { hostTrace("Stage_BGM(%d, %d)", stage, round); }
void BGM_Stop() { hostTrace("BGM_Stop"); }
