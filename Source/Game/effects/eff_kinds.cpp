#include "Source/Game/effects/eff_kinds.h"

#include "Source/Game/effects/eff_dispatch.h"

EffectKind effect_kind(s16 n) {
    if (n < 0 || n >= kEffectNumbers) return {-1, 0};
    return {4, 16};
}
