/*
 * Places boxes from their owner's position and facing, then measures how they meet. Both overlap
 * tests work from placed_dx, while the hit mark is centred on the edges given by placed_x. The two
 * attack-position queries share first_att_box and fall back to the work's own position when it
 * finds no box. Nothing is kept between calls, and only cal_hit_mark_position writes to a work.
 */
#include "Source/Game/rules/hit_overlap.h"

#include <algorithm>
#include <cstring>

#include "Source/Game/anim/work.h"

namespace {

s16 add16(s32 a, s32 b) { return static_cast<s16>(static_cast<u16>(a + b)); }

// dx of the overlap test: box 2's right edge less box 1's left edge.
s16 placed_dx(const WORK* wk1, const WORK* wk2, const s16* hd1, const s16* hd2) {
    const s16 x1 = wk1->rl_flag ? add16(-hd1[0], -hd1[1]) : hd1[0];
    const s16 x2 = wk2->rl_flag ? add16(-hd2[0], -hd2[1]) : hd2[0];
    const s16 X1 = add16(x1, xy_pos(wk1->xyz[0]));
    const s16 X2 = add16(x2, xy_pos(wk2->xyz[0]));
    return add16(add16(X2, hd2[1]), -X1);
}

// Left and right edges of a placed box.
void placed_x(const WORK* wk, const s16* hd, s16* l, s16* r) {
    *l = add16(wk->rl_flag ? add16(-hd[0], -hd[1]) : hd[0], xy_pos(wk->xyz[0]));
    *r = add16(*l, hd[1]);
}

}  // namespace

s16 hit_check_subroutine(const WORK* wk1, const WORK* wk2, const s16* hd1, const s16* hd2) {
    // Unsigned, so a negative distance fails like one past the widths.
    const s16 dx = placed_dx(wk1, wk2, hd1, hd2);
    const s16 W = add16(hd1[1], hd2[1]);
    if (static_cast<u16>(dx) >= static_cast<u16>(W)) return 0;
    const s16 Y1 = add16(xy_pos(wk1->xyz[1]), hd1[2]);
    const s16 Y2 = add16(xy_pos(wk2->xyz[1]), hd2[2]);
    const s16 dy = add16(add16(Y1, hd1[3]), -Y2);
    const s16 H = add16(hd1[3], hd2[3]);
    // A dy of 0 passes, so box 1's top level with box 2's bottom still counts as meeting.
    if (static_cast<u16>(dy) >= static_cast<u16>(H)) return 0;
    // With box 1 from 10 to 30 and box 2 from 25 to 35, dx is 25 and W is 30, so the result is 5.
    const s16 rest = add16(W, -dx);
    return dx <= rest ? dx : rest;
}

bool hit_check_x_only(const WORK* wk1, const WORK* wk2, const s16* hd1, const s16* hd2) {
    const s16 dx = placed_dx(wk1, wk2, hd1, hd2);
    return dx >= 0 && dx < hd1[1] + hd2[1];
}

namespace {

// The first of attack boxes 0-2 whose x is non-zero, copied into b.
bool first_att_box(const WORK* wk, s16 b[4]) {
    if (!wk->h_att) return false;
    for (s32 i = 0; i < 3; ++i) {
        // The set's tables carry no alignment promise.
        std::memcpy(b, (*wk->h_att)[i], 4 * sizeof(s16));
        if (b[0] != 0) return true;
    }
    // Here b is either untouched or holds the last box read, so callers must not use it.
    return false;
}

}  // namespace

s16 get_att_head_position(const WORK* wk) {
    const s16 x = xy_pos(wk->xyz[0]);
    s16 b[4];
    if (!wk->cg_ja.atix || !first_att_box(wk, b)) return x;
    // At x 100 a box x of -30 gives 70 facing left and 130 facing right; a positive box x leaves
    // 100.
    if (!wk->rl_flag) return std::min(x, static_cast<s16>(x + b[0]));
    return std::max(x, static_cast<s16>(x - b[0]));
}

void get_target_att_position(const WORK* wk, s16* x, s16* y) {
    *x = xy_pos(wk->xyz[0]);
    *y = xy_pos(wk->xyz[1]);
    s16 b[4];
    if (!first_att_box(wk, b)) return;
    // The mirrored box's centre is just the negated centre, so the width needs no second
    // correction.
    const s16 cx = static_cast<s16>(b[0] + b[1] / 2);
    *x = static_cast<s16>(wk->rl_flag ? *x - cx : *x + cx);
    *y = static_cast<s16>(*y + b[2] + b[3] / 2);
}

void cal_hit_mark_position(const WORK* wk1, WORK* wk2, const s16* hd1, const s16* hd2) {
    s16 l1, r1, l2, r2;
    placed_x(wk1, hd1, &l1, &r1);
    placed_x(wk2, hd2, &l2, &r2);
    // Spans 10 to 30 and 25 to 35 share 25 to 30, which puts the mark at 27.
    wk2->hit_mark_x = static_cast<s16>((std::max(l1, l2) + std::min(r1, r2)) >> 1);
    const s16 b1 = add16(xy_pos(wk1->xyz[1]), hd1[2]);
    const s16 b2 = add16(xy_pos(wk2->xyz[1]), hd2[2]);
    const s16 t1 = add16(b1, hd1[3]);
    const s16 t2 = add16(b2, hd2[3]);
    wk2->hit_mark_y = static_cast<s16>((std::max(b1, b2) + std::min(t1, t2)) >> 1);
}
