/*
 * Records each requested code and its count before passing it on to SsRequest.
 */
#include "Source/Game/sound/sound_se.h"

#include "Source/Game/sound/sound_code.h"

SoundSeCalls sound_se_calls;

void Sound_SE(s16 code) {
    ++sound_se_calls.count;
    sound_se_calls.code = code;
    SsRequest(static_cast<u16>(code));
}
