#include "Source/Game/effects/shell_list.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"

void clear_my_shell_ix(WORK* wk) {
    for (s16& s : wk->shell_ix) s = -1;
}
s32 get_my_shell_ix(WORK* wk, s16 ix, WORK** tmw) {
    *tmw = nullptr;
    if (ix < 0 || ix >= 8) return 0;
    const s16 slot = wk->shell_ix[ix];
    if (slot < 0 || slot >= static_cast<s16>(kEffectWorks)) return 0;
    *tmw = reinterpret_cast<WORK*>(frw[slot]);
    return (*tmw)->be_flag != 0;
}
s32 shell_live_check(WORK*, s16) { return 0; }
