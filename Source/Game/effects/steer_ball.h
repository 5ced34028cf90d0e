#pragma once
// Character 12's ball (routine 2 of the character special objects): one of
// two arcs above its owner, steered by a human owner's lever, it hits the
// opponent (a reaction, an impact mark, a super-art point) or bounces on
// the floor, and flies off. It reports to Appear_free[side]: 0 flying, 1
// left the range or bounced, 2 hit. The impact mark is effect B4.
#include "UlmSDK/common/types.h"

struct WORK;

// The arcs {speed x, speed y, acceleration x, acceleration y} and the
// lever's steps, 16.16, by variant (0 the slow arc).
extern const s32 eff09_2000_data[2][4];
extern const s32 eff09_add_tbl0[2][2];  // {up, down} to acceleration y
extern const s32 eff09_add_tbl1[2][2];  // {left, right} to acceleration x, facing right
extern const s32 eff09_add_tbl2[2][2];  // {left, right}, facing left
// The ball's box {x, w, y, h}.
extern const s16 fenn_ball_hit[4];
// The impact mark's animation offsets from 34, by random pick.
extern const s16 s_mark_tbl[32];

// The lever of this frame (`switches`) on the ball's accelerations, for a
// human owner only: each bit acts while its hold counter, after counting
// this frame, is below its limit.
void fenn_ball_move(WORK* wk, u16 switches);
// The rebound after a hit or a bounce.
void ball_bound_set(WORK* wk);

// The impact mark at the parent's position; 0, or -1 when run list 4 has
// no free work.
s32 effect_B4_init(WORK* parent);
void effect_B4_move(WORK* wk);
