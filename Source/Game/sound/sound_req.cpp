#include "Source/Game/sound/sound_req.h"

// No voice plays yet, so there is nothing to start, stop or lower.
void sound_all_off() {}
void SsAllNoteOff() {}
void SsBgmHalfVolume(s32) {}
void SsRequest(u16) {}
void BGM_Request(u16) {}
void SsBgmFadeOut(u16) {}
