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

// No effect is started or lowered yet. The music calls leave a trace line so
// the fight's music decisions can be checked.
void SsBgmHalfVolume(s32) {}
void SsRequest(u16) {}
void SsRequestPan(u16 code, s16 start) { hostTrace("SsRequestPan(%d, %d)", code, start); }
void Standby_BGM(u16 code) { hostTrace("Standby_BGM(%d)", code); }
void BGM_Request(u16 code) { hostTrace("BGM_Request(%d)", code); }
void SsBgmFadeOut(u16 speed) { hostTrace("SsBgmFadeOut(%d)", speed); }
void Stage_BGM(u16 stage, u16 round) { hostTrace("Stage_BGM(%d, %d)", stage, round); }
void SsBgmControl(s16 mode, s16 level) { hostTrace("SsBgmControl(%d, %d)", mode, level); }
void BGM_Stop() { hostTrace("BGM_Stop"); }
