/*
 * Raises one run list's tick, then walks the list and runs the move of each work whose stamp
 * differs from it.
 */
#include "Source/Game/effects/eff_move.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/eff_pool.h"
#include "UlmSDK/ps2/flps2file.h"

void move_effect_work(s16 list) {
    if (Debug_w[40] || !effect_list_ok(list)) return;
    // Only equality with a work's stamp matters, so the tick may wrap.
    const s16 tick = static_cast<s16>(static_cast<u16>(exec_tm[list]) + 1);
    exec_tm[list] = tick;
    walk_effect_list(list, false, [tick](WORK* wk) {
        if (wk->timing == tick) return true;
        // Stamped before the move runs, because a move may free its own work, and a freed slot is
        // zeroed and may be pulled again at once.
        wk->timing = tick;
        const s16 id = wk->id;
        if (id < 0 || id >= kEffectNumbers) {
            if (effect_first_bad(kBadEffectNumber, id))
                flLogOut("data error: effect work %d has effect number %d, outside 0-228\n", wk->myself, id);
            return true;
        }
        // A number without a move is passed over; its work stays in the list.
        if (effmovejptbl[id]) effmovejptbl[id](wk);
        return true;
    });
}

void effect_work_quick_init() {
    for (s16 list = 0; list < kEffectLists; ++list) effect_work_list_init(list, -1);
}
