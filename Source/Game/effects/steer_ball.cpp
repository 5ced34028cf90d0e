/*
 * Flies a ball that its owner's side steers with held switches, and shows a mark where it hits the
 * other fighter. eff09_2000 launches it at step 0, fly moves, steers and tests it at step 1, and
 * after a hit or a landing it follows a fixed rebound at step 2. Appear_free of the owner's side
 * reports the flight: 0 from the launch, 2 for a hit, 1 for a landing or a ball out of range. The
 * mark is a work of its own with separate steps.
 */
#include "Source/Game/effects/steer_ball.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/effects/special_objects.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/hit_overlap.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_pos.h"

namespace {

// Turns pixels into 16.16 fixed point: 0.03125 becomes 2048 and -0.375 becomes -24576. The values
// used in this file all convert exactly.
constexpr s32 px(double v) { return static_cast<s32>(v * 65536.0); }

}  // namespace

// Each row holds x speed, y speed, x acceleration and y acceleration, for a ball with rl_flag 0.
// Row 0 is the slow arc.
const s32 eff09_2000_data[2][4] = {{px(-1.0), px(5.0), px(-0.0625), px(-0.375)},
                                   {px(-5.0), px(6.0), px(-0.046875), px(-0.375)}};
const s32 eff09_add_tbl0[2][2] = {{px(0.03125), px(-0.03125)}, {px(0.03125), px(-0.0625)}};
const s32 eff09_add_tbl1[2][2] = {{px(-0.03125), px(0.03125)}, {px(-0.0703125), px(0.0625)}};
const s32 eff09_add_tbl2[2][2] = {{px(-0.03125), px(0.03125)}, {px(-0.0625), px(0.0703125)}};
const s16 fenn_ball_hit[4] = {-16, 32, -11, 22};
const s16 s_mark_tbl[32] = {0, 1, 0, 1, 0, 3, 0, 0, 0, 2, 4, 0, 0, 1, 0, 2,
                            6, 3, 0, 2, 0, 0, 6, 3, 0, 4, 0, 0, 6, 0, 0, 4};

namespace {

constexpr s16 kImpactMark = 114;
constexpr s16 kRangeLeft = 240, kRangeRight = 785, kGone = -56;

s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }
// The owner's side (a fighter's id).
s16 sideOf(WORK* wk) { return static_cast<s16>(eff(wk).master_id & 1); }
u16 switchesOf(s16 side) { return side ? p2sw_0 : p1sw_0; }
// The right edge is excluded: 240 is inside, 785 is not.
bool inRange(const WORK* wk) { return X(wk) >= kRangeLeft && X(wk) < kRangeRight; }
void move(WORK* wk) {
    add_x_sub(wk);
    add_y_sub(wk);
}

// Speed and acceleration from a row, x mirrored for a ball facing right.
void setSpeeds(WORK* wk, const s32 (&row)[4]) {
    const s32 sign = wk->rl_flag ? -1 : 1;
    wk->mvxy.a[0].sp = sign * row[0];
    wk->mvxy.a[1].sp = row[1];
    wk->mvxy.d[0].sp = sign * row[2];
    wk->mvxy.d[1].sp = row[3];
}

// The ball met the opponent's first body box.
bool touches(WORK* wk, WORK* opponent) {
    if (!opponent->h_bod) return false;
    return hit_check_subroutine(opponent, wk, (*opponent->h_bod)[0], fenn_ball_hit) != 0;
}

void hit(WORK* wk, s16 side) {
    // Normally goes from step 1 to the rebound at 2. For a ball that left the range on this same
    // frame it goes from 99 to 100, which eff09_2000 frees on its next call.
    ++eff09::step(wk);
    ball_bound_set(wk);
    PLW& opponent = plw[side ^ 1];
    set_char_move_init2(&opponent.wu, 9, 63, 1, 0);
    Appear_free[side] = 2;
    // The result is not used: with no free work the hit still counts, just without a mark.
    effect_B4_init(wk);
    random_16();
    PLW& owner = plw[side];
    add_super_arts_gauge(owner.sa, owner.wu.id, 1, owner.metamorphose);
}

// Step 1: the flight; false on the frame of a hit (not drawn).
bool fly(WORK* wk) {
    const s16 side = sideOf(wk);
    eff09::animate(wk);
    // Moving comes before steering, so a lever held now first affects the movement of the next
    // logic frame.
    move(wk);
    if (!inRange(wk)) {
        eff09::step(wk) = 99;
        Appear_free[side] = 1;
        wk->disp_flag = 0;
    }
    // A ball leaving the range this frame still steers and still hits.
    fenn_ball_move(wk, switchesOf(side));
    if (touches(wk, &plw[side ^ 1].wu)) {
        hit(wk, side);
        return false;
    }
    if (Y(wk) < 0) {
        // Side 0 plays 343 and side 1 plays 1111.
        Sound_SE(static_cast<s16>(768 * side + 343));
        ++eff09::step(wk);
        ball_bound_set(wk);
        Appear_free[side] = 1;
    }
    return true;
}

}  // namespace

void eff09_2000(WORK* wk) {
    s16& st = eff09::step(wk);
    switch (st) {
    case 0: {
        const s16 side = sideOf(wk);
        Appear_free[side] = 0;
        // The slow arc when the button is held at the spawn; no draw then.
        wk->dir_step = switchesOf(side) & 0x4000 ? 0 : static_cast<s16>(random_16() & 1);
        setSpeeds(wk, eff09_2000_data[wk->dir_step & 1]);
        // These count the frames each lever was held. fenn_ball_move never resets them, so they
        // must start from zero here.
        for (s16 i = 0; i < 4; ++i) wk->old_rno[i] = 0;
        eff09::start(wk, false);
        break;
    }
    case 1:
        if (eff09::logicRuns() && !fly(wk)) return;
        break;
    case 2:
        if (eff09::logicRuns()) {
            // The test precedes the move, so a ball that crosses an edge is still drawn once and
            // ends on the next logic frame. Steering and hit tests are over at this step.
            if (inRange(wk) && Y(wk) >= kGone) {
                move(wk);
            } else {
                eff09::end(wk, 3);
                return;
            }
        }
        break;
    case 3: st = 4; return;
    default: eff09::release(wk); return;
    }
    eff09::draw(wk, eff09::Draw::SyncSort);
}

void fenn_ball_move(WORK* wk, u16 switches) {
    // A side whose operator_ is 0 does not steer, and its ball keeps the launch acceleration.
    if (plw[sideOf(wk)].wu.operator_ == 0) return;
    const s16 v = wk->dir_step & 1;
    const bool right = wk->rl_flag != 0;
    const s32(&across)[2][2] = right ? eff09_add_tbl1 : eff09_add_tbl2;
    struct Lever {
        u16 bit;
        s16 counter, limit;
        s32 step;
        s32* onto;
    };
    // The levers change the acceleration, so each push lasts for the rest of the flight. With
    // rl_flag set on the slow arc, x acceleration starts at 4096; bit 4 can take 2048 off three
    // times, leaving -2048, while bit 8 can add 2048 seven times.
    const Lever levers[4] = {
        {1, 0, 8, eff09_add_tbl0[v][0], &wk->mvxy.d[1].sp},
        {2, 1, 8, eff09_add_tbl0[v][1], &wk->mvxy.d[1].sp},
        {4, 2, static_cast<s16>(right ? 4 : 8), across[v][0], &wk->mvxy.d[0].sp},
        {8, 3, static_cast<s16>(right ? 8 : 4), across[v][1], &wk->mvxy.d[0].sp},
    };
    for (const Lever& l : levers) {
        if (!(switches & l.bit)) continue;
        s16& held = wk->old_rno[l.counter];
        // Stops at the top value, since wrapping to a negative count would bring the lever back to
        // life.
        if (held < 0x7FFF) ++held;
        // The count is raised first, so a limit of 8 allows seven pushes and a limit of 4 three.
        // Letting go does not restore any.
        if (held < l.limit) *l.onto += l.step;
    }
}

void ball_bound_set(WORK* wk) {
    // Replaces all speed and steering gathered so far. The x values have the same sign as the
    // launch rows, so the ball travels on in its launch direction.
    static const s32 kRebound[4] = {px(-4.0), px(6.0), px(-0.0625), px(-0.5)};
    setSpeeds(wk, kRebound);
}

s32 effect_B4_init(WORK* parent) {
    // be_flag, id 114 and work_id 16 come with the work.
    const s16 slot = pull_effect_kind(kImpactMark);
    if (slot < 0) return -1;
    WORK* wk = effect_work(slot);
    EFF_WORK& e = eff(wk);
    wk->cgromtype = 1;
    e.my_master = parent;
    e.master_id = 0;
    wk->my_col_mode = 0;
    wk->my_col_code = 32;
    wk->my_family = 2;
    wk->position_z = static_cast<s16>(parent->position_z - 1);
    wk->char_table[0] = _etc_char_table;
    wk->char_index = 34;
    wk->sync_suzi = 0;
    wk->rl_flag = 0;
    // The position is copied once, so the mark stays at the point of impact while the ball
    // rebounds.
    wk->xyz[0] = parent->xyz[0];
    wk->xyz[1] = parent->xyz[1];
    suzi_offset_set(wk);
    wk->my_mts = 14;
    wk->my_trans_mode = get_my_trans_mode(14);
    return 0;
}

void effect_B4_move(WORK* wk) {
    // The step is in routine_no[0] here, not routine_no[1]. The shared animate and draw still fit,
    // but eff09::start and eff09::end would write the wrong field.
    s16& st = wk->routine_no[0];
    switch (st) {
    case 0:
        // random_16 gives 0..15: only the table's first half is ever picked.
        wk->old_rno[0] = static_cast<s16>(random_16() & 31);
        // The table entry is added to the base animation 34: a draw of 5 gives 37, and a draw of
        // 10 gives 38.
        wk->char_index = static_cast<s16>(wk->char_index + s_mark_tbl[wk->old_rno[0]]);
        wk->disp_flag = 1;
        set_char_move_init(wk, 0, wk->char_index);
        st = 1;
        break;
    case 1:
        // Any nonzero frame type ends the mark; two more calls pass before the work is freed.
        if (eff09::logicRuns() && eff09::animate(wk) != 0) {
            wk->disp_flag = 0;
            st = 2;
            return;
        }
        break;
    case 2: st = 3; return;
    default: push_effect_work(wk); return;
    }
    eff09::draw(wk, eff09::Draw::SyncSort);
}
