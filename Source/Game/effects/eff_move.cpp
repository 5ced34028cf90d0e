#include "Source/Game/effects/eff_move.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/stages/bg_center.h"
#include "UlmSDK/ps2/flps2file.h"

void move_effect_work(s16 list) {
    if (Debug_w[40] || !effect_list_ok(list)) return;
    // Only equality with a work's stamp matters, so the tick may wrap.
    const s16 tick = static_cast<s16>(static_cast<u16>(exec_tm[list]) + 1);
    exec_tm[list] = tick;
    walk_effect_list(list, false, [tick](WORK* wk) {
        if (wk->timing == tick) return true;
        wk->timing = tick;
        const s16 id = wk->id;
        if (id < 0 || id >= kEffectNumbers) {
            if (effect_first_bad(kBadEffectNumber, id))
                flLogOut("data error: effect work %d has effect number %d, outside 0-228\n", wk->myself, id);
            return true;
        }
        if (effmovejptbl[id]) effmovejptbl[id](wk);
        return true;
    });
}

void effect_work_quick_init() {
    for (s16 list = 0; list < kEffectLists; ++list) effect_work_list_init(list, -1);
}

namespace {
// 16.16 sums wrap as the machine's registers do.
s32 wrap_add(s32 a, s32 b) { return static_cast<s32>(static_cast<u32>(a) + static_cast<u32>(b)); }
void move_axis(WORK_XY& pos, MVXY_VALUE& speed, const MVXY_VALUE& accel) {
    pos.cal = wrap_add(pos.cal, speed.sp);
    speed.sp = wrap_add(speed.sp, accel.sp);
}
}  // namespace

void add_x_sub(WORK* wk) { move_axis(wk->xyz[0], wk->mvxy.a[0], wk->mvxy.d[0]); }
void add_y_sub(WORK* wk) { move_axis(wk->xyz[1], wk->mvxy.a[1], wk->mvxy.d[1]); }

s32 range_x_check3(const WORK* wk, s16 margin) {
    const s32 camera = get_center_position(), x = xy_pos(wk->xyz[0]);
    return camera - kHalfView - margin <= x && x <= camera + kHalfView + margin ? 1 : 0;
}
