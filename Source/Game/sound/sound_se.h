#pragma once
// Single sound effects requested by the game flow.
#include "UlmSDK/common/types.h"

// Plays sound `code` at centre pan, keeping the count of its calls and the
// last code.
struct SoundSeCalls {
    u32 count;
    s16 code;
};
extern SoundSeCalls sound_se_calls;
void Sound_SE(s16 code);
