#include "Source/Game/sound/se_request.h"

#include <utility>

#include "Source/Game/anim/work.h"

SoundRequestCalls sound_request_calls;

namespace {

template <u16 N>
s32 pending(WORK* wk, u16 code) {
    ++sound_request_calls.count;
    sound_request_calls.number = N;
    sound_request_calls.wk = wk;
    sound_request_calls.code = code;
    sound_request_calls.x = wk ? wk->position_x : 0;
    return 0;
}

template <size_t... N>
constexpr std::array<SoundRequestFn, sizeof...(N)> entries(std::index_sequence<N...>) {
    return {&pending<static_cast<u16>(N)>...};
}

}  // namespace

const std::array<SoundRequestFn, kSoundEffects> sound_effect_request =
    entries(std::make_index_sequence<kSoundEffects>());
