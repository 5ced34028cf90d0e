#include "Source/Game/effects/effinit.h"

#include <utility>

EffInitCalls effinit_calls;

namespace {

s32 keepCall(s16 entry, WORK* wk, s16 data) {
    ++effinit_calls.count;
    effinit_calls.entry = entry;
    effinit_calls.wk = wk;
    effinit_calls.data = data;
    return 0;
}

template <s16 N>
s32 pending(WORK* wk, s16 data) {
    return keepCall(N, wk, data);
}

template <size_t... N>
constexpr std::array<EffInitFn, sizeof...(N)> pendingEntries(std::index_sequence<N...>) {
    return {&pending<static_cast<s16>(N)>...};
}

}  // namespace

s32 effect_dummy_init(WORK*, s16) { return -1; }
s32 effect_F4_init(WORK*, s16) { return 0; }
s32 setup_free_program(WORK*, s16) { return 0; }
s32 effect_D4_init(WORK* wk, s16 data) { return keepCall(14, wk, data); }

namespace {

constexpr std::array<EffInitFn, kEffInitEntries> table() {
    auto t = pendingEntries(std::make_index_sequence<kEffInitEntries>());
    // Entry 0 means no effect.
    t[0] = t[20] = t[36] = t[50] = &effect_dummy_init;
    t[9] = &effect_F4_init;
    t[37] = &setup_free_program;
    t[14] = &effect_D4_init;
    t[15] = &set_kolmerast;
    return t;
}

}  // namespace

const std::array<EffInitFn, kEffInitEntries> effinitjptbl = table();
