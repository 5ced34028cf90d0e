#pragma once
// Each effect kind's run list and work_id, which every spawner takes.
#include "UlmSDK/common/types.h"

struct EffectKind {
    s8 list;       // 0..7; -1 for a number no spawner creates
    s16 work_id;   // what the spawner writes (0: left 0)
};
// The kind of effect number n; {-1, 0} outside 0..228 and for the numbers
// no spawner creates.
EffectKind effect_kind(s16 n);
