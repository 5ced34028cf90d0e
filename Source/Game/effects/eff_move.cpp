#include "Source/Game/effects/eff_move.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/stages/bg_center.h"

// The pool hands out no works yet, so the lists are always empty.
void move_effect_work(s16 list) {
    // The stand-in presentation objects live on list 4.
    if (list == 4) round_objects_step();
}
void effect_work_init() { round_objects_clear(); }
void effect_work_quick_init() { round_objects_clear(); }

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
