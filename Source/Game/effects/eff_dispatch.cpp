#include "Source/Game/effects/eff_dispatch.h"

void effect_dummy_move(WORK*) {}

namespace {
std::array<EffMoveFn, kEffectNumbers> built() {
    std::array<EffMoveFn, kEffectNumbers> t{};
    t.fill(&effect_dummy_move);
    return t;
}
}  // namespace

const std::array<EffMoveFn, kEffectNumbers>& effmovejptbl_built() {
    static const std::array<EffMoveFn, kEffectNumbers> t = built();
    return t;
}
std::array<EffMoveFn, kEffectNumbers> effmovejptbl = effmovejptbl_built();

std::string effect_name(s16 n) {
    if (n < 0 || n >= kEffectNumbers) return "??";
    if (n < 100) return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    return {static_cast<char>('A' + n / 10 - 10), static_cast<char>('0' + n % 10)};
}
