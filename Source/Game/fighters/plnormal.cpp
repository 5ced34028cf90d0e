/*
 * Runs one frame of a fighter's neutral states: routine_no[2] picks a handler from a table and
 * routine_no[3] is the sub-step within that state. Sub-step 0 usually starts an animation and
 * loads a motion row; later ones advance both, and cg_type values 1 and 255 are the cues to take
 * off or move on. Player_normal resets the per-frame flags before it calls the handler, so a
 * handler has to set its guard, running and depth values again on every frame. Entering a state at
 * sub-step 1 skips its set-up and keeps the motion already loaded.
 */
#include "Source/Game/fighters/plnormal.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset_check.h"
#include "Source/Game/effects/fighter_timed.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_facing.h"
#include "Source/Game/fighters/pl_poses.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/rules/damage.h"
#include "Source/Game/rules/grade_counters.h"

// Indexed by state - 18, so state 21 takes entry 3: animation 14 and motion row 9. The order has
// to follow the state numbers.
const NmJumpRow jpdat_tbl[9] = {{17, 6}, {18, 7}, {19, 8}, {14, 9}, {15, 10}, {16, 11}, {20, 12}, {21, 13}, {22, 14}};
// Indexed by state - 42: state 45 takes entry 3, the first that is not grounded, so its start
// leaves xyz[1] alone and raises no dust.
const NmPushRow nmPB_data[5] = {{38, 23, true}, {39, 23, true}, {40, 24, true}, {41, 25, false}, {42, 25, false}};
// Indexed by state - 47, with thrown side and thrower alternating: entries 0 and 2 serve 47 and
// 49, entries 1 and 3 serve 48 and 50.
const NmPushRow nmCE_data[4] = {{43, 26, true}, {44, 27, true}, {45, 28, false}, {46, 29, false}};
// Indexed by state - 27: state 31 reads entry 4 and reports 5, state 35 reads entry 8 and reports
// 9.
const u8 guard_kind[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0};

namespace {

PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
PLW& em(const WORK* wk) { return plw[(wk->id + 1) & 1]; }
s16 state(const WORK* wk) { return wk->routine_no[2]; }
s16& sub(WORK* wk) { return wk->routine_no[3]; }

// Both fighters the same character: one step in front of or behind its
// own priority.
void depth(WORK* wk, s16 d) {
    // With different characters next_z stays at my_priority, where clear_frame_flags put it
    // earlier in the frame.
    if (me(wk).the_same_players) wk->next_z = static_cast<s16>(wk->my_priority + d);
}
// Parries and push-backs: 32, unless the opponent's frame puts it behind.
void parry_depth(WORK* wk) {
    if (em(wk).wu.cg_prio != 2) wk->next_z = 32;
}
// Leaves the sub-step at 1, so the next frame takes the state's second branch; a state that needs
// another step has to write it after this call.
void init_anim(WORK* wk, s16 anim) {
    set_char_move_init(wk, 0, anim);
    sub(wk) = 1;
}
// Sub-step 0 starts `anim`; later sub-steps animate.
void anim_state(WORK* wk, s16 anim) {
    if (sub(wk) == 0) init_anim(wk, anim);
    else char_move(wk);
}
void move_step(WORK* wk) {
    cal_mvxy_speed(wk);
    add_mvxy_speed(wk);
}
void landing_dust(WORK* wk) { effect_G6_init(wk, wk->weight_level); }
bool standing_anim(const WORK* wk) { return wk->now_koc == 0 && wk->char_index == 0; }
s16 face_attacker(const WORK* wk) { return static_cast<s16>((wk->dm_rl + 1) & 1); }
// Flips positive values only; zero or an already negative stop stays as it is.
void negate_pending_stop(WORK* wk) {
    if (wk->dm_stop > 0) wk->dm_stop = static_cast<s16>(-wk->dm_stop);
}

// The car centre x for this fighter's character, false without a car.
bool car_centre(const WORK* wk, s16* cx) {
    s16 x = 0, width = 0;
    // On failure cx is left untouched, so callers must test the result before using it.
    if (!car_push_box(wk, &x, &width)) return false;
    *cx = static_cast<s16>(x + width / 2);
    return true;
}

// A state that starts `anim` and plays it at depth `d`.
void animated(WORK* wk, s16 d, s16 anim) {
    depth(wk, d);
    anim_state(wk, anim);
}

void Normal_00000(WORK* wk) { appear_player(wk); }
void Normal_01000(WORK* wk) { animated(wk, 1, 0); }

// The facing is taken from rl_waza once, at sub-step 0; a later change of rl_waza does not turn
// the fighter again during this state.
void turning(WORK* wk, s16 anim) {
    if (sub(wk) == 0) wk->rl_flag = wk->rl_waza;
    anim_state(wk, anim);
}

void Normal_02000(WORK* wk) {
    depth(wk, 1);
    turning(wk, 1);
}

// Also serves states 11, 13, 14 and 15, which therefore play the same animation 2 with motion row
// 0.
void Normal_03000(WORK* wk) {
    depth(wk, -1);
    if (sub(wk) == 0) {
        init_anim(wk, 2);
        setup_mvxy_data(wk, 0);
        // The first step at half speed: an odd speed loses its low bit for
        // the whole walk.
        MVXY_VALUE& sp = wk->mvxy.a[0];
        sp.sp >>= 1;
        add_mvxy_speed(wk);
        // Doubled through u32 because shifting a negative signed value left is undefined before
        // C++20. A speed of 5 steps by 2 on this frame and walks on at 4.
        sp.sp = static_cast<s32>(static_cast<u32>(sp.sp) << 1);
        return;
    }
    move_step(wk);
    char_move(wk);
}

void Normal_04000(WORK* wk) {
    depth(wk, 1);
    if (sub(wk) == 0) {
        init_anim(wk, 3);
        setup_mvxy_data(wk, 1);
        add_mvxy_speed(wk);
        return;
    }
    move_step(wk);
    char_move(wk);
}

// What happens once the dash animation reaches type 1: kAnimOnly has no motion row and stays in
// sub-step 1, kHop hands over to jumping_union_process, and kSlide moves on the ground until
// another type 1 frame.
enum class Dash { kAnimOnly, kHop, kSlide };

void dash_take_off(WORK* wk, Dash kind) {
    add_mvxy_speed(wk);
    sub(wk) = 2;
    // Sub-step 2 of a slide ends on type 1, so the take-off's own 1 is cleared or it could end the
    // slide at once.
    if (kind == Dash::kSlide) wk->cg_type = 0;
}

void dash(WORK* wk, s16 anim, s16 row, Dash kind) {
    switch (sub(wk)) {
    case 0:
        wk->rl_flag = wk->rl_waza;
        init_anim(wk, anim);
        if (kind == Dash::kAnimOnly) return;
        setup_mvxy_data(wk, static_cast<u32>(row));
        // A first frame of type 1 takes off at once.
        if (wk->cg_type == 1) dash_take_off(wk, kind);
        return;
    case 1:
        char_move(wk);
        if (kind != Dash::kAnimOnly && wk->cg_type == 1) dash_take_off(wk, kind);
        return;
    case 2:
        if (kind == Dash::kHop) {
            jumping_union_process(wk, 3);
            return;
        }
        char_move(wk);
        move_step(wk);
        if (wk->cg_type == 1) {
            sub(wk) = 3;
            wk->cg_type = 0;
        }
        return;
    default: char_move(wk); return;
    }
}

void nm_05_0000(WORK* wk) { dash(wk, 4, 2, Dash::kHop); }
void nm_05_0100(WORK* wk) { dash(wk, 4, 2, Dash::kSlide); }
void nm_06_0000(WORK* wk) { dash(wk, 5, 3, Dash::kAnimOnly); }
void nm_06_0100(WORK* wk) { dash(wk, 5, 3, Dash::kHop); }
void nm_06_0200(WORK* wk) { dash(wk, 5, 3, Dash::kSlide); }

using Handler = void (*)(WORK*);
constexpr Handler normal_05[20] = {nm_05_0000, nm_05_0000, nm_05_0100, nm_05_0000, nm_05_0000, nm_05_0000, nm_05_0000,
                                   nm_05_0000, nm_05_0100, nm_05_0000, nm_05_0000, nm_05_0100, nm_05_0100, nm_05_0000,
                                   nm_05_0100, nm_05_0000, nm_05_0100, nm_05_0000, nm_05_0000, nm_05_0000};
constexpr Handler normal_06[20] = {nm_06_0100, nm_06_0100, nm_06_0200, nm_06_0000, nm_06_0100, nm_06_0100, nm_06_0100,
                                   nm_06_0100, nm_06_0000, nm_06_0100, nm_06_0000, nm_06_0200, nm_06_0200, nm_06_0100,
                                   nm_06_0200, nm_06_0000, nm_06_0200, nm_06_0100, nm_06_0100, nm_06_0100};

void dashing(WORK* wk, s8 running, const Handler (&table)[20]) {
    PLW& p = me(wk);
    // Written on every frame because clear_frame_flags has just put it back to 0: 1 for state 5, 2
    // for state 6.
    p.running_f = running;
    p.guard_flag = 3;
    // A character number outside 0 to 19 gets no dash movement, though the flags above and the
    // guard check below still apply.
    if (p.player_number >= 0 && p.player_number < 20) table[p.player_number](wk);
    jumping_guard_type_check(wk);
}

void Normal_05000(WORK* wk) {
    depth(wk, -1);
    dashing(wk, 1, normal_05);
}

void Normal_06000(WORK* wk) {
    depth(wk, 1);
    dashing(wk, 2, normal_06);
}

void Normal_07000(WORK* wk) { animated(wk, -1, 11); }
void Normal_08000(WORK* wk) { animated(wk, -1, 6); }
void Normal_09000(WORK* wk) { animated(wk, -1, 7); }

void Normal_10000(WORK* wk) {
    depth(wk, -1);
    turning(wk, 8);
}

void jump_start(WORK* wk, s16 anim) {
    depth(wk, 1);
    me(wk).guard_flag = 3;
    // States 52, 53 and 55 set extra_jump to 1; within this family only the start of a jump here
    // returns it to 0.
    if (sub(wk) == 0) me(wk).extra_jump = 0;
    anim_state(wk, anim);
}

void Normal_16000(WORK* wk) { jump_start(wk, 12); }
void Normal_17000(WORK* wk) { jump_start(wk, 13); }

void start_jump_row(WORK* wk, const NmJumpRow& j) {
    set_char_move_init(wk, 0, j.anim);
    setup_mvxy_data(wk, static_cast<u32>(j.row));
    add_mvxy_speed(wk);
}

// Sub-steps 0 and 1 in the air to `land`; then the landing animates.
void airborne(WORK* wk, s16 land) {
    if (sub(wk) < land) jumping_union_process(wk, land);
    else char_move(wk);
}

void Normal_18000(WORK* wk) {
    depth(wk, 1);
    if (sub(wk) == 0) {
        // Moved on by hand, since start_jump_row, unlike init_anim, does not touch the sub-step.
        sub(wk) = 1;
        start_jump_row(wk, jpdat_tbl[state(wk) - 18]);
        PLW& p = me(wk);
        p.air_jump_ok_time = 4;
        p.bs2_on_car = 0;
    } else {
        airborne(wk, 2);
    }
    jumping_guard_type_check(wk);
}

// States 27 to 30 play animations 29 to 32.
void Normal_27000(WORK* wk) { animated(wk, 1, static_cast<s16>(state(wk) + 2)); }

// The parry's shared start: the stop runs the animation, the gauge, the
// chip damage and the pads.
void parry_taken(WORK* wk) {
    add_sp_arts_gauge_paring(wk);
    subtract_dm_vital(wk);
    pp_pulpara_blocking(wk, wk->dm_work_id);
}

void Normal_31000(WORK* wk) {
    PLW& p = me(wk);
    parry_depth(wk);
    p.guard_chuu = guard_kind[state(wk) - 27];
    // clear_frame_flags sets this to 1 at the start of the frame, so it is zeroed in every
    // sub-step, not just the first.
    p.scr_pos_set_flag = 0;
    switch (sub(wk)) {
    case 0:
        wk->rl_flag = static_cast<s8>(face_attacker(wk));
        // States 31 to 33 play animations 24 to 26.
        init_anim(wk, static_cast<s16>(state(wk) - 7));
        negate_pending_stop(wk);
        set_hit_stop_hit_quake(wk);
        parry_taken(wk);
        return;
    case 1:
        char_move_wca(wk);
        sub(wk) = 2;
        return;
    default: char_move(wk); return;
    }
}

// States 34 and 35 share this handler and animation 27; here they differ only in the guard kind, 8
// and 9.
void Normal_35000(WORK* wk) {
    depth(wk, -1);
    me(wk).guard_chuu = guard_kind[state(wk) - 27];
    switch (sub(wk)) {
    case 0: {
        negate_pending_stop(wk);
        set_hit_stop_hit_quake(wk);
        // Turning to the attacker keeps the motion's direction on screen.
        const s8 rl = static_cast<s8>(face_attacker(wk));
        if (rl != wk->rl_flag) {
            wk->rl_flag = rl;
            // Both values change sign together, so their relation holds: 6 and -1 become -6 and 1,
            // still working against each other.
            wk->mvxy.a[0].sp = -wk->mvxy.a[0].sp;
            wk->mvxy.d[0].sp = -wk->mvxy.d[0].sp;
        }
        remake_mvxy_PoSB(wk);
        init_anim(wk, 27);
        parry_taken(wk);
        return;
    }
    case 1:
        char_move_wca_init(wk);
        sub(wk) = 2;
        // Falls through so that the fighter already moves on the frame that leaves sub-step 1.
        [[fallthrough]];
    case 2:
        parry_depth(wk);
        jumping_union_process(wk, 3);
        return;
    default: char_move(wk); return;
    }
}

// Starts no animation even at sub-step 0: states 36 and 37 carry on with the one already loaded.
void Normal_36000(WORK* wk) {
    depth(wk, 1);
    char_move(wk);
}

// Has no set-up of its own: sub-step 0 goes straight to jumping_union_process, so animation and
// motion must be in place on entry.
void Normal_38000(WORK* wk) {
    depth(wk, 1);
    airborne(wk, 2);
    jumping_guard_type_check(wk);
}

void Normal_39000(WORK* wk) { animated(wk, -1, 23); }

// Outside training the routine runs the whole pose. In training, sub-step 0 returns to the
// standing animation if asked and not already in it; 9 is then just a non-zero step that makes
// later frames animate.
void pose(WORK* wk, s16 z, void (*routine)(WORK*), bool restart) {
    wk->next_z = z;
    if (!Training_Mode()) {
        routine(wk);
        return;
    }
    if (sub(wk) == 0) {
        if (restart && !standing_anim(wk)) set_char_move_init(wk, 0, 0);
        sub(wk) = 9;
        return;
    }
    char_move(wk);
}

void Normal_40000(WORK* wk) { pose(wk, 38, win_player, true); }
// A knocked-out loser keeps its animation.
void Normal_41000(WORK* wk) { pose(wk, 34, lose_player, wk->vital_new >= 0); }

// Sub-step 1 goes to the marked step, sub-step 2 animates.
void wca_then_animate(WORK* wk) {
    if (sub(wk) != 1) {
        char_move(wk);
        return;
    }
    char_move_wca(wk);
    sub(wk) = 2;
}

// Push-backs (42-46) and escaped throws, thrown side (47, 49): the push
// starts at the frame of type 1.
void push_back(WORK* wk, const NmPushRow& r, bool escape) {
    PLW& p = me(wk);
    parry_depth(wk);
    // Raised again on each frame, since clear_frame_flags drops it. The mask holds bits 1, 2 and
    // 8, so a dm_work_id of 1 passes and 4 does not.
    if (wk->dm_work_id & 0xB) p.dm_hos_flag = 1;
    switch (sub(wk)) {
    case 0:
        wk->rl_flag = escape ? wk->rl_waza : static_cast<s8>(face_attacker(wk));
        if (r.grounded) wk->xyz[1].cal = 0;
        init_anim(wk, r.anim);
        setup_mvxy_data(wk, static_cast<u32>(r.row));
        if (escape) {
            // An escape writes its stop directly, -18 against the thrower's -17, instead of
            // calling set_hit_stop_hit_quake.
            wk->hit_stop = -18;
            wk->hit_quake = wk->dm_quake = wk->dm_stop = 0;
            add_sp_arts_gauge_nagenuke(wk);
            grade_add_grap_def(wk->id);
        } else {
            add_sp_arts_gauge_paring(wk);
            set_hit_stop_hit_quake(wk);
            // The parries negate dm_stop before the call; here the resulting hit_stop is negated
            // after it.
            if (wk->hit_stop > 0) wk->hit_stop = static_cast<s16>(-wk->hit_stop);
        }
        return;
    case 1:
    case 2:
        wca_then_animate(wk);
        // Also tested on the frame of sub-step 1, so a type 1 frame reached by char_move_wca
        // starts the push at once.
        if (wk->cg_type == 1) {
            sub(wk) = 3;
            add_mvxy_speed(wk);
            if (escape) wk->cg_type = 0;
            if (r.grounded) landing_dust(wk);
        }
        return;
    case 3: jumping_union_process(wk, 4); return;
    default: char_move(wk); return;
    }
}

void Normal_42000(WORK* wk) { push_back(wk, nmPB_data[state(wk) - 42], false); }
void Normal_47000(WORK* wk) { push_back(wk, nmCE_data[state(wk) - 47], true); }

// Escaped throws, thrower side: 48 on the ground, 50 in the air.
void escaped_thrower(WORK* wk, const NmPushRow& r) {
    me(wk).guard_flag = 3;
    switch (sub(wk)) {
    case 0:
        wk->rl_flag = wk->rl_waza;
        if (r.grounded) wk->xyz[1].cal = 0;
        init_anim(wk, r.anim);
        setup_mvxy_data(wk, static_cast<u32>(r.row));
        wk->hit_stop = -17;
        wk->hit_quake = 8;
        wk->dm_quake = wk->dm_stop = 0;
        return;
    case 1:
    case 2:
        wca_then_animate(wk);
        if (wk->cg_type != 1) return;
        wk->cg_type = 0;
        sub(wk) = 3;
        if (r.grounded) char_move_wca(wk);
        add_mvxy_speed(wk);
        if (r.grounded) landing_dust(wk);
        return;
    case 3:
        // On the ground nothing in this function leaves sub-step 3, so the thrower keeps moving
        // and animating until the state is changed elsewhere. In the air, 4 is passed as the
        // landing step.
        if (r.grounded) {
            char_move(wk);
            move_step(wk);
        } else {
            jumping_union_process(wk, 4);
        }
        return;
    default: char_move(wk); return;
    }
}

void Normal_48000(WORK* wk) { escaped_thrower(wk, nmCE_data[1]); }
void Normal_50000(WORK* wk) { escaped_thrower(wk, nmCE_data[3]); }

// Starts animation 12, the one state 16 uses, and does not advance it on later frames.
void Normal_51000(WORK* wk) {
    if (sub(wk) == 0) init_anim(wk, 12);
}

void Normal_52000(WORK* wk) {
    depth(wk, 1);
    PLW& p = me(wk);
    p.guard_flag = 3;
    if (sub(wk) == 0) {
        p.extra_jump = 1;
        remake_sankaku_tobi_mvxy(wk, p.micchaku_flag);
        init_anim(wk, 48);
        effect_I3_init(wk, 0);
        return;
    }
    char_move(wk);
    if (wk->cg_type != 255) return;
    // On into the forward jump with the wall jump's motion.
    wk->routine_no[2] = 21;
    // Starting at 1 skips the set-up in Normal_18000, which would load motion row 9 over the wall
    // jump's motion and set air_jump_ok_time to 4.
    sub(wk) = 1;
    set_char_move_init(wk, 0, 14);
    char_move_z(wk);
    add_mvxy_speed(wk);
}

void Normal_53000(WORK* wk) {
    depth(wk, 1);
    PLW& p = me(wk);
    if (sub(wk) == 0) {
        p.extra_jump = 1;
        init_anim(wk, 49);
        return;
    }
    char_move(wk);
    // Called before the 255 test, so the direction read below includes this last frame's call.
    set_new_jpdir(wk);
    if (wk->cg_type != 255) return;
    check_jump_rl_dir(wk);
    // A jpdir of 1 gives state 21, which is table entry 3 with animation 14 and row 9; 2 gives
    // state 23, and other values give 22.
    const s16 to = p.jpdir == 2 ? 23 : p.jpdir == 1 ? 21 : 22;
    wk->routine_no[2] = to;
    sub(wk) = 1;
    const NmJumpRow& j = jpdat_tbl[to - 18];
    set_char_move_init(wk, 0, j.anim);
    char_move_z(wk);
    setup_mvxy_data(wk, static_cast<u32>(j.row));
    // Whole pixels to 6/10 and 8/10, fractions kept.
    WORK_MVXY& m = wk->mvxy;
    // The division cuts toward zero: a horizontal 7 becomes 42 / 10 = 4 and -7 becomes -4, while a
    // vertical 9 becomes 72 / 10 = 7.
    m.a[0].set_h(static_cast<s16>(m.a[0].h() * 6 / 10));
    m.a[1].set_h(static_cast<s16>(m.a[1].h() * 8 / 10));
    add_mvxy_speed(wk);
}

void Normal_54000(WORK* wk) {
    depth(wk, 1);
    if (sub(wk) == 0) {
        init_anim(wk, 12);
        return;
    }
    char_move(wk);
    if (wk->cg_type < 255) return;
    wk->cg_type = 0;
    wk->routine_no[2] = wk->rl_flag != check_work_position(wk, &em(wk).wu) ? 20 : 18;
    // Set to 0, unlike the 1 written by states 52 and 53, so that Normal_18000 does its full
    // set-up on the next frame.
    sub(wk) = 0;
}

void Normal_55000(WORK* wk) {
    depth(wk, 1);
    PLW& p = me(wk);
    p.bs2_on_car = 0;
    if (sub(wk) != 0) {
        airborne(wk, 2);
        return;
    }
    p.extra_jump = 1;
    init_anim(wk, 18);
    setup_mvxy_data(wk, 7);
    // Has to sit between loading row 7 and the first step, because it rewrites the speeds that row
    // loaded.
    make_nm55_init_sp(wk);
    add_mvxy_speed(wk);
}

void Normal_56000(WORK* wk) {
    depth(wk, 1);
    me(wk).bs2_on_car = 0;
    if (sub(wk) != 0) {
        airborne(wk, 2);
        return;
    }
    nm56_char_select(wk);
    add_mvxy_speed(wk);
}

void Normal_57000(WORK* wk) {
    depth(wk, 1);
    switch (sub(wk)) {
    // The motion row is loaded here but not applied; movement waits for the type 1 frame in
    // sub-step 1.
    case 0: nm57_dir_select(wk); return;
    case 1:
        char_move(wk);
        if (wk->cg_type != 1) return;
        wk->cg_type = 0;
        sub(wk) = 2;
        add_mvxy_speed(wk);
        landing_dust(wk);
        return;
    case 2: jumping_union_process(wk, 3); return;
    default: char_move(wk); return;
    }
}

void Normal_58000(WORK* wk) {
    depth(wk, 1);
    if (sub(wk) != 0) {
        airborne(wk, 2);
        return;
    }
    // Same animation and row as state 55, but with the row's speeds unchanged and no step on this
    // frame.
    init_anim(wk, 18);
    setup_mvxy_data(wk, 7);
}

// The position is the state number. A handler's name need not match each state it serves: 18 to 26
// all run Normal_18000, and 34 runs Normal_35000.
constexpr Handler plpnm_lv_00[59] = {
    Normal_00000, Normal_01000, Normal_02000, Normal_03000, Normal_04000, Normal_05000, Normal_06000, Normal_07000,
    Normal_08000, Normal_09000, Normal_10000, Normal_03000, Normal_04000, Normal_03000, Normal_03000, Normal_03000,
    Normal_16000, Normal_17000, Normal_18000, Normal_18000, Normal_18000, Normal_18000, Normal_18000, Normal_18000,
    Normal_18000, Normal_18000, Normal_18000, Normal_27000, Normal_27000, Normal_27000, Normal_27000, Normal_31000,
    Normal_31000, Normal_31000, Normal_35000, Normal_35000, Normal_36000, Normal_36000, Normal_38000, Normal_39000,
    Normal_40000, Normal_41000, Normal_42000, Normal_42000, Normal_42000, Normal_42000, Normal_42000, Normal_47000,
    Normal_48000, Normal_47000, Normal_50000, Normal_51000, Normal_52000, Normal_53000, Normal_54000, Normal_55000,
    Normal_56000, Normal_57000, Normal_58000};

}  // namespace

void Player_normal(WORK* wk) {
    // An invalid state returns before any flag is touched; the table index below has no other
    // check.
    if (!state_in_table(wk, kNormalState, state(wk))) return;
    setup_normal_process_flags(wk);
    // States entered at sub-step 1, as on the hand-over from 52 or 53, skip this.
    if (sub(wk) == 0) clear_chainex_check(wk->id);
    check_my_tk_power_off(wk);
    check_em_tk_power_off(wk, &em(wk).wu);
    pp_pulpara_remake_nm_move(wk);
    plpnm_lv_00[state(wk)](wk);
    // Comes after the handler so that it overrides the handler's depth. With the opponent's
    // priority at 20, a cg_prio of 1 gives 21 and any other non-zero value gives 17.
    if (wk->cg_prio) wk->next_z = static_cast<s16>(em(wk).wu.my_priority + (wk->cg_prio == 1 ? 1 : -3));
}

void setup_normal_process_flags(WORK* wk) {
    PLW& p = me(wk);
    clear_frame_flags(p);
    p.guard_flag = 0;
    p.atemi_flag = 0;
    p.caution_flag = 0;
    if (p.sa) p.sa->saeff_ok = p.sa->saeff_mp = 0;
    p.cancel_timer = 0;
    p.cmd_request = 0;
    p.hsjp_ok = 0;
    // State 17 alone keeps the flag; the first frame of any other state in this family drops it.
    if (state(wk) != 17) p.high_jump_flag = 0;
}

void Normal_18000_init_unit(WORK* wk, s16 ps) {
    // Two postures share a row: 14 and 15 give row 0, 30 and 31 give row 8. Truncation also sends
    // 13 to row 0, while 12 and below or 32 and above fall back to row 4, the jump of state 22.
    s32 row = (ps - 14) / 2;
    if (row < 0 || row > 8) row = 4;
    start_jump_row(wk, jpdat_tbl[row]);
}

void make_nm55_init_sp(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    m.a[1].sp /= 3;
    // Four fifths of move_power with a floor of 3: 10 gives 8, while 2 gives 1 and is raised to 3,
    // as is any negative power.
    s16 x = static_cast<s16>(me(wk).move_power * 4 / 5);
    m.a[0].set_h(x < 3 ? 3 : x);
    s16 cx = 0;
    if (!car_centre(wk, &cx)) return;
    // Away from the car: a fighter facing it jumps backwards.
    const bool right = check_work_position_bonus(wk, cx) != 0;
    if (right == (wk->rl_flag == 0)) m.a[0].sp = -m.a[0].sp;
}

void nm56_char_select(WORK* wk) {
    setup_mvxy_data(wk, 17);
    s16 cx = 0;
    // The flip happens on the opposite facing to make_nm55_init_sp. Without a car, away is false
    // and row 17 is used as loaded, with animation 16.
    const bool away = car_centre(wk, &cx) && (check_work_position_bonus(wk, cx) != 0) == (wk->rl_flag != 0);
    if (!away) {
        init_anim(wk, 16);
        return;
    }
    init_anim(wk, 14);
    wk->mvxy.a[0].sp = -wk->mvxy.a[0].sp;
}

void nm57_dir_select(WORK* wk) {
    s16 cx = 0;
    // Turns the fighter toward the car; without one the facing stays as it was.
    if (car_centre(wk, &cx)) wk->rl_flag = check_work_position_bonus(wk, cx) ? 0 : 1;
    wk->xyz[1].cal = 0;
    init_anim(wk, 50);
    setup_mvxy_data(wk, 18);
}
