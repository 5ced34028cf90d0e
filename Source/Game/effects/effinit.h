#pragma once
// The effect spawners and setters that animation frames and scripts call
// by number, as entry(work, parameter); callers ignore the result.
#include <array>

#include "UlmSDK/common/types.h"

struct WORK;

using EffInitFn = s32 (*)(WORK* wk, s16 data);
constexpr s32 kEffInitEntries = 59;
extern const std::array<EffInitFn, kEffInitEntries> effinitjptbl;

// The free places (entries 0, 20, 36, 50; 9 and 37) do nothing.
s32 effect_dummy_init(WORK* wk, s16 data);  // -1
s32 effect_F4_init(WORK* wk, s16 data);     // 0
s32 setup_free_program(WORK* wk, s16 data);  // 0

// Every other entry spawns or sets nothing yet; it keeps its call.
s32 effect_D4_init(WORK* wk, s16 data);  // entry 14
// Entry 15: character 9's projectiles spawned and placed (the fighters'
// own moves hold it).
s32 set_kolmerast(WORK* wk, s16 data);
struct EffInitCalls {
    u32 count;
    s16 entry;
    WORK* wk;
    s16 data;
};
extern EffInitCalls effinit_calls;
