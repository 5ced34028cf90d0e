#include "Source/Game/rules/hit_overlap.h"

#include "Source/Game/anim/work.h"

namespace {

s16 add16(s32 a, s32 b) { return static_cast<s16>(static_cast<u16>(a + b)); }

}  // namespace

s16 hit_check_subroutine(const WORK* wk1, const WORK* wk2, const s16* hd1, const s16* hd2) {
    const s16 x1 = wk1->rl_flag ? add16(-hd1[0], -hd1[1]) : hd1[0];
    const s16 x2 = wk2->rl_flag ? add16(-hd2[0], -hd2[1]) : hd2[0];
    const s16 X1 = add16(x1, xy_pos(wk1->xyz[0]));
    const s16 X2 = add16(x2, xy_pos(wk2->xyz[0]));
    // Unsigned, so a negative distance fails like one past the widths.
    const s16 dx = add16(add16(X2, hd2[1]), -X1);
    const s16 W = add16(hd1[1], hd2[1]);
    if (static_cast<u16>(dx) >= static_cast<u16>(W)) return 0;
    const s16 Y1 = add16(xy_pos(wk1->xyz[1]), hd1[2]);
    const s16 Y2 = add16(xy_pos(wk2->xyz[1]), hd2[2]);
    const s16 dy = add16(add16(Y1, hd1[3]), -Y2);
    const s16 H = add16(hd1[3], hd2[3]);
    if (static_cast<u16>(dy) >= static_cast<u16>(H)) return 0;
    const s16 rest = add16(W, -dx);
    return dx <= rest ? dx : rest;
}
