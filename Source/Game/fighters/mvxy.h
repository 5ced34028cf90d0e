#pragma once
// The per-axis motion record of fighters, effects and stage motions.
#include "UlmSDK/common/types.h"

// A 16.16 speed or acceleration; h() is the whole pixels.
struct MVXY_VALUE {
    s32 sp;
    s16 h() const { return static_cast<s16>(sp >> 16); }
    u16 l() const { return static_cast<u16>(sp); }
    void set_h(s16 v) { sp = static_cast<s32>((static_cast<u32>(static_cast<u16>(v)) << 16) | l()); }
    void set_l(u16 v) { sp = static_cast<s32>((static_cast<u32>(sp) & 0xFFFF0000u) | v); }
};

struct WORK_MVXY {
    MVXY_VALUE a[2];  // speed x (along the facing), y (up)
    MVXY_VALUE d[2];  // acceleration
    s16 kop[2];       // 0 always add, 1 run towards 0 and stop, else hold
    u16 index;        // move-table row last loaded
};
