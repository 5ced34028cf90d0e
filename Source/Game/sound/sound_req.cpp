#include "Source/Game/sound/sound_req.h"

// No voice plays yet, so there is nothing to stop or lower.
void sound_all_off() {}
void SsBgmHalfVolume(s32) {}
