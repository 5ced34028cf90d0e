#include "Source/Game/endings/pending_endings.h"

#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/pending_effects.h"
#include "Source/Game/frontend/opening.h"

s32 effect_G7_init() { return effect_not_built(167); }
s32 effect_B0_init() { return effect_not_built(110); }
s32 effect_F2_init() { return effect_not_built(152); }
s32 effect_H1_init() { return effect_not_built(171); }
s32 effect_E9_init() { return effect_not_built(149); }
void effect_F9_init(s16) {}
s32 effect_E6_init(u8) { return effect_not_built(146); }
s32 effect_H6_init(s16, const char*, s16, s16, s16) { return effect_not_built(176); }
s32 effect_36_init(u8) { return effect_not_built(36); }
s32 effect_F6_init(u8) { return effect_not_built(156); }
// The scene's captions are not drawn yet: the stand-in keeps their timing,
// its sequence over on its 12th frame, gone once the scene lets it go.
s32 effect_48_init(s16 scene) {
    WORK* wk = take_effect_work(48);
    if (wk == nullptr) return -1;
    wk->type = static_cast<u8>(scene);
    return 0;
}

void effect_48_move(WORK* wk) {
    constexpr s16 kSequence = 12;
    if (++wk->routine_no[1] == kSequence) op_scrn_end = 1;
    if (op_obj_disp == 1) push_effect_work(wk);
}
s32 effect_E1_init(s16, s16) { return effect_not_built(141); }
s32 effect_F5_init() { return 0; }
