#pragma once
// The sound handlers of the frames and scripts: entry n issues sound n for
// a work, panned by its position; `code` is n, or n + 1536 for a
// transformed fighter. Callers ignore the result.
#include <array>

#include "UlmSDK/common/types.h"

struct WORK;

using SoundRequestFn = s32 (*)(WORK* wk, u16 code);
constexpr s32 kSoundEffects = 1024;
extern const std::array<SoundRequestFn, kSoundEffects> sound_effect_request;

// No handler plays yet; each keeps its call: the handler's number, the
// work, the code and the work's screen x (`position_x`, 0 without a work),
// from which the pan will come.
struct SoundRequestCalls {
    u32 count;
    u16 number;
    WORK* wk;
    u16 code;
    s16 x;
};
extern SoundRequestCalls sound_request_calls;
