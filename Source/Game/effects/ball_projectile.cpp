/*
 * Runs a ball as a pooled effect: it flies in toward its owner, may be caught, is thrown at the
 * target, and bounces until it leaves the screen or is broken. ball_move steps its life in
 * routine_no[0] and calls the main process, which picks flight, contact or vanishing from
 * routine_no[1]. A BallKind supplies what differs between kinds of ball, so the ball_ functions
 * can be shared. Owner and ball signal through cmwk: flight sets cmwk[7] at the catch, and a
 * nonzero cmwk[6] lets the held ball go. Set-up must run first, because flight relies on its floor
 * height and shadow flag.
 */
#include "Source/Game/effects/ball_projectile.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/fighter_parts.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/ball_water.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/hit_overlap.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/se_request.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/wrap_math.h"

const s16 effD7_hit_box[2][4] = {{-9, 17, -6, 12}, {-4, 10, 114, 9}};

namespace {

constexpr s16 kBallSet = 11;
constexpr s16 kTextureSlot = 14;
constexpr s16 kBallDepth = 28;
constexpr s16 kShadowPriority = 71;
constexpr s16 kEntryOffset = 288, kEntryHeight = 128, kBottom = -40;
constexpr s16 kFirstFloor = 8, kFloorSink = 16;
constexpr s16 kSplashStage = 133, kSplashWater = 132;
constexpr u16 kBounceSound = 343, kBreakSound = 267;
// The owner's personal action: attack family, state 30, its catching frame.
constexpr s16 kAttackFamily = 4, kPersonalAction = 30;
constexpr u8 kCatchFrame = 40;
constexpr s16 kHandsHeight = 136, kThrowReach = 10;

// 16.16 fixed point with whole pixels in the upper half, so fixed(1.5) is 98304. The values used
// in this code are exact in binary and lose nothing in the cast.
constexpr s32 fixed(double v) { return static_cast<s32>(v * 65536.0); }

WORK* ownerOf(WORK* wk) { return eff(wk).my_master; }

s16 x_of(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 y_of(const WORK* wk) { return xy_pos(wk->xyz[1]); }
// Sets whole pixels and clears the fraction. The shift goes through unsigned types so a negative
// coordinate keeps its bits: -40 becomes 0xFFD80000.
void place(WORK* wk, s16 x, s16 y) {
    wk->xyz[0].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(x)) << 16);
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(y)) << 16);
}

s16& heldFlag(WORK* wk) { return wk->routine_no[2]; }
s16& state(WORK* wk) { return wk->routine_no[1]; }
s16& bounced(WORK* wk) { return wk->shell_ix[1]; }
s16& floorHeight(WORK* wk) { return wk->shell_ix[2]; }
s16& floorSink(WORK* wk) { return wk->shell_ix[3]; }


void hide(WORK* wk) {
    wk->disp_flag = 0;
    wk->type = 0;
}

void turn(WORK* wk) { wk->rl_flag = static_cast<s8>(wk->rl_flag ? 0 : 1); }

// The ball is put at its entry point before the aim, since the speeds depend on where it starts.
void setUp(WORK* wk) {
    ball_set_up(wk, kFloorSink);
    cal_speeds_to_me(wk, ownerOf(wk));
    set_char_move_init(wk, 0, kBallFlyIn);
}

// Runs in place of the motion while the ball is held. If the owner leaves its attack the ball
// drops. Otherwise it waits, hidden, until cmwk[6] is set, and then makes its first move in that
// same frame, because ball_flight returns straight after this call.
void held(WORK* wk) {
    WORK* owner = ownerOf(wk);
    wk->disp_flag = 0;
    if (owner->routine_no[1] != kAttackFamily) {
        ball_drop(wk, owner);
        return;
    }
    if (!owner->cmwk[6]) return;
    ball_release(wk, owner, true);
    set_char_move_init(wk, 0, kBallThrown);
    cal_speeds_to_em(wk, owner->target_adrs);
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
}

// kage_flag doubles as the mark of a ball that has not bounced: the main process clears it one
// frame after a bounce, so a catch is still possible on the bounce frame itself but not later. The
// work_id test must come before the cast, as only a fighter's work is a PLW.
bool catchable(WORK* wk) {
    const WORK* owner = ownerOf(wk);
    if (!wk->kage_flag || owner->routine_no[1] != kAttackFamily || owner->routine_no[2] != kPersonalAction ||
        owner->cg_type != kCatchFrame)
        return false;
    if (owner->work_id != 1 || reinterpret_cast<const PLW*>(owner)->tk_success != wk->shell_ix[0]) return false;
    return hit_check_subroutine(wk, owner, effD7_hit_box[0], effD7_hit_box[1]) != 0;
}

// The floor drops by 16 to 19 at each bounce: from 8 to between -8 and -11, then to between -24
// and -30, then to between -40 and -49, where the range check can end the ball.
s16 nextFloor(WORK* wk) { return static_cast<s16>(floorHeight(wk) - floorSink(wk) - (random_16() & 3)); }
// Reverses the fall and halves it: landing at -4.0 pixels a frame gives a rise of 2.0.
s32 rebound(const WORK* wk) { return static_cast<s32>(-(static_cast<s64>(wk->mvxy.a[1].sp) / 2)); }

constexpr BallKind kKind{held, nextFloor, rebound, catchable, kBallBounce};

// The order of the tests decides mixed results: the 0x33 bits win over 0xC0, and both win over a
// hit on an effect. Whatever matches none of them destroys the ball. The ball-to-ball case returns
// early because it calls ball_contact_done itself.
void contact(WORK* wk) {
    const u8 b = wk->hf.b.player;
    if (b & 0x33) {
        ball_struck_or_guarded(wk, b);
    } else if (b & 0xC0) {
        ball_parried(wk);
    } else if (wk->hf.b.effect && wk->hit_adrs && wk->hit_adrs->id == kBallEffect) {
        ball_rebound_off_ball(wk);
        return;
    } else {
        ball_destroyed(wk);
    }
    ball_contact_done(wk);
}

void ball_flight(WORK* wk, const BallKind& k);
void ball_vanishing(WORK* wk);

}  // namespace

// Looks at one ball from each end of the list. That covers two owners as long as neither has more
// than one ball, which effect_D7_init ensures by asking here before it spawns.
bool my_ball_live_check(const WORK* owner) {
    for (s16 from_tail = 0; from_tail < 2; ++from_tail) {
        const s16 slot = search_effect_index(3, from_tail, kBallEffect);
        if (slot >= 0 && eff(effect_work(slot)).master_id == owner->id) return true;
    }
    return false;
}

s32 effect_D7_init(WORK* owner) {
    if (my_ball_live_check(owner)) return -1;
    WORK* wk = ball_spawn(kBallEffect, owner);
    if (!wk) return -1;
    // Kept for catchable, which compares it with the owner's current value. An owner that is not a
    // fighter gets 0 and can never catch the ball.
    wk->shell_ix[0] = owner->work_id == 1 ? reinterpret_cast<const PLW*>(owner)->tk_success : 0;
    return 0;
}

void effect_D7_move(WORK* wk) { ball_move(wk, setUp, effD7_main_process); }

void effD7_main_process(WORK* wk) { ball_main_process(wk, kKind, contact); }

void ball_init_position_effD7(WORK* wk, const WORK* owner) {
    const s16 m = get_center_position();
    // With the centre at 512 and the owner at 600, the ball starts at 800.
    const bool right = owner->position_x > m || (owner->position_x == m && owner->rl_flag == 1);
    place(wk, add16(m, right ? kEntryOffset : -kEntryOffset), kEntryHeight);
}

// The sums are made in s32 so that the centre plus 288 cannot wrap. There is no upper limit on
// height, so a high ball still counts as on screen.
bool screen_range_check_effD7(const WORK* wk) {
    const s32 m = get_center_position(), x = x_of(wk);
    return x > m + kEntryOffset || x < m - kEntryOffset || y_of(wk) < kBottom;
}

// The upward speed has to be in place before cal_delta_speed, which works out the rest of the path
// around it. The x speed and its change are then flipped for facing 0, so positive means forward.
// This is why turn alone is enough to send a ball back the way it came.
void cal_speeds_effD7(WORK* wk, s16 frames, s16 x, s16 y, s16 up) {
    reset_mvxy_data(wk);
    wk->mvxy.a[1].sp = wrap_mul(up, 0x10000);
    cal_delta_speed(wk, frames, x, y, 0, 1);
    if (wk->rl_flag == 0) {
        wk->mvxy.a[0].sp = -wk->mvxy.a[0].sp;
        wk->mvxy.d[0].sp = -wk->mvxy.d[0].sp;
    }
}

void cal_speeds_to_me(WORK* wk, const WORK* owner) {
    // From height 128 to 157 is a rise of 29 for an owner on the ground, far less than 20 frames
    // at speed 6 would give, so the ball is already falling when it arrives.
    cal_speeds_effD7(wk, 20, x_of(owner), add16(y_of(owner), 157), 6);
}

void cal_speeds_to_em(WORK* wk, const WORK* opponent) {
    const s16 p = opponent->position_x, x = x_of(wk);
    s16 goal = p;
    if (wk->rl_flag == 1) {
        // A ball closer than 32 pixels, or already past, aims beyond the opponent so it keeps
        // going forward: with p at 400 and x at 380 the goal is 432.
        if (p - 32 < x) goal = static_cast<s16>(p + 32);
    } else if (x < p - 32) {
        goal = static_cast<s16>(p - 32);
    }
    cal_speeds_effD7(wk, 40, goal, 48, 4);
}

// ---- Shared with the ball game's balls ----

void ball_set_up(WORK* wk, s16 floor_sink) {
    const EFF_WORK& e = eff(wk);
    wk->charset_id = kBallSet;
    set_char_base_data(wk);
    // The colour was stored in dm_vital at the spawn, so a later change of the owner's colour does
    // not reach the ball.
    wk->my_col_code = wk->dm_vital;
    // The set's colour row carries its own depth; the ball keeps its own.
    wk->position_z = kBallDepth;
    wk->char_table[0] = _plef_char_table;
    ball_init_position_effD7(wk, e.my_master);
    wk->type = 1;
    wk->disp_flag = 1;
    wk->blink_timing = static_cast<u8>(e.master_id);
    bounced(wk) = 0;
    floorHeight(wk) = kFirstFloor;
    floorSink(wk) = floor_sink;
    wk->kage_flag = 1;
}

WORK* ball_spawn(s16 number, WORK* owner) {
    EFF_WORK* e = pull_bound_effect(number, owner);
    if (!e) return nullptr;
    WORK* wk = &e->wu;
    wk->my_mts = kTextureSlot;
    wk->rl_flag = owner->rl_flag;
    wk->target_adrs = owner->target_adrs;
    wk->blink_timing = static_cast<u8>(e->master_id);
    xy_set_pos(wk->xyz[2], kBallDepth);
    wk->position_z = kBallDepth;
    wk->kage_prio = kShadowPriority;
    wk->kage_char = 0;
    wk->dm_vital = owner->my_col_code;
    return wk;
}

void ball_main_process(WORK* wk, const BallKind& k, void (*contact)(WORK*)) {
    // A hit overrides the current state, so contact is handled in this frame even during a hit
    // pause, which ball_flight alone counts down.
    if (wk->hf.hit_flag) state(wk) = kBallContact;
    // This comes before the state switch so that the flight below already sees the shadow gone and
    // refuses a catch.
    if (bounced(wk)) {
        bounced(wk) = 0;
        wk->kage_flag = 0;
    }
    switch (state(wk)) {
    case kBallFlight: ball_flight(wk, k); break;
    case kBallContact: contact(wk); break;
    default: ball_vanishing(wk); break;
    }
}

void ball_move(WORK* wk, void (*set_up)(WORK*), void (*main_process)(WORK*)) {
    switch (wk->routine_no[0]) {
    case 0:
        wk->routine_no[0] = 1;
        set_up(wk);
        break;
    case 1:
        if (wk->dead_f == 1 || Suicide[0]) {
            hide(wk);
            wk->routine_no[0] = 2;
            break;
        }
        if (!sa_stop_check()) {
            // ball_flight counts the pause down to zero, so a negative value is made positive
            // first: -5 becomes a pause of 5 frames.
            if (wk->hit_stop < 0) wk->hit_stop = static_cast<s16>(-wk->hit_stop);
            if (effect_logic_runs()) main_process(wk);
            wk->position_x = x_of(wk);
            wk->position_y = y_of(wk);
            if (wk->type) hit_push_request(wk);
        }
        // Outside the freeze test, so a ball stopped by a super art stays visible.
        sort_push_request(wk);
        break;
    case 2: wk->routine_no[0] = 3; break;
    default:
        all_cgps_put_back();
        push_effect_work(wk);
        break;
    }
}

void ball_release(WORK* wk, const WORK* owner, bool thrown) {
    const s16 dx = !thrown ? 0 : owner->rl_flag ? kThrowReach : static_cast<s16>(-kThrowReach);
    heldFlag(wk) = 0;
    place(wk, add16(x_of(owner), dx), add16(y_of(owner), kHandsHeight));
    wk->disp_flag = 1;
    wk->type = 1;
}

void ball_drop(WORK* wk, const WORK* owner) {
    ball_release(wk, owner, false);
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = fixed(1.5);
    m.d[0].sp = 0;
    m.a[1].sp = fixed(2.0);
    m.d[1].sp = fixed(-0.40625);
}

namespace {

// True when the bounce took it off the screen.
bool bounce(WORK* wk, const BallKind& k) {
    // The new floor and the rebound are both derived from values that are overwritten below, so
    // they are read first.
    const s16 next_floor = k.next_floor(wk);
    const s32 rebound_y = k.rebound(wk);
    const s16 anim = k.bounce_anim;
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(floorHeight(wk))) << 16);
    floorHeight(wk) = next_floor;
    // Restarted only when another animation is playing, so later bounces let the bounce animation
    // run on.
    if (wk->char_index != anim) set_char_move_init(wk, 0, anim);
    // ball_move refreshes the position after the main process, which would be too late for the
    // water check and the splash.
    wk->position_x = x_of(wk);
    wk->position_y = y_of(wk);
    switch (check_ball_mizushtavel(x_of(wk), y_of(wk))) {
    case 2: effect_03_init(wk, kSplashStage); break;
    case 1: effect_03_init(wk, kSplashWater); break;
    default: sound_effect_request[kBounceSound](wk, kBounceSound); break;
    }
    WORK_MVXY& m = wk->mvxy;
    // The product is made in 64 bits because 80 times a speed above about 409 pixels would
    // overflow 32. A speed of 5.0 becomes 4.0.
    m.a[0].sp = static_cast<s32>(static_cast<s64>(m.a[0].sp) * 80 / 100);
    m.a[1].sp = rebound_y;
    bounced(wk) = 1;
    wk->hit_stop = 1;
    if (!screen_range_check_effD7(wk)) return false;
    hide(wk);
    wk->routine_no[0] = 2;
    return true;
}

// A frame of flight: the pause counted down, or held, or one move; on the
// floor a bounce (the splash or the bounce sound, x speed x 80 / 100; off
// the screen it ends); then a catch sets the owner's cmwk[7] and holds it.
void ball_flight(WORK* wk, const BallKind& k) {
    if (wk->hit_stop) {
        --wk->hit_stop;
        return;
    }
    if (heldFlag(wk) == 1) {
        k.in_hands(wk);
        return;
    }
    char_move(wk);
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
    // A ball exactly at floor height has not landed yet. When the bounce ends the ball, the catch
    // is skipped.
    if (y_of(wk) < floorHeight(wk) && bounce(wk, k)) return;
    if (!k.catchable(wk)) return;
    ownerOf(wk)->cmwk[7] = 1;
    wk->type = 0;
    heldFlag(wk) = 1;
}

// State 2: blinking out.
void ball_vanishing(WORK* wk) {
    // ball_destroyed sets 8, so the ball is hidden on the eighth call.
    if (--wk->dir_timer < 1) {
        wk->disp_flag = 0;
        wk->routine_no[0] = 2;
    }
}

}  // namespace

// The 0x30 bits take precedence. They keep the facing and send the ball backward at a third of its
// speed with a small hop: 6.0 becomes -2.0. Otherwise the ball turns, keeps half its speed and
// falls from rest.
void ball_struck_or_guarded(WORK* wk, u8 b) {
    WORK_MVXY& m = wk->mvxy;
    state(wk) = kBallFlight;
    if (b & 0x30) {
        m.a[0].sp = -m.a[0].sp / 3;
        m.a[1].sp = fixed(1.0);
    } else {
        turn(wk);
        m.a[0].sp /= 2;
        m.a[1].sp = 0;
    }
    m.d[1].sp = fixed(-0.375);
}

// The speeds are fixed ones, so the return flight does not depend on how fast the ball came in.
void ball_parried(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    state(wk) = kBallFlight;
    turn(wk);
    m.a[0].sp = fixed(3.0);
    m.a[1].sp = fixed(4.25);
    m.d[1].sp = fixed(-0.3125);
    wk->hit_stop = 4;
}

void ball_rebound_off_ball(WORK* wk) {
    sound_effect_request[kBounceSound](wk, kBounceSound);
    state(wk) = kBallFlight;
    turn(wk);
    wk->mvxy.a[0].sp = static_cast<s32>(static_cast<s64>(wk->mvxy.a[0].sp) * 3 / 4);
    wk->hit_stop = 2;
    ball_contact_done(wk);
}

void ball_destroyed(WORK* wk) {
    // dmg_work_id must be read here, before ball_contact_done clears it.
    if (wk->dmg_work_id != 1) sound_effect_request[kBreakSound](wk, kBreakSound);
    state(wk) = kBallDestroyed;
    turn(wk);
    wk->disp_flag = 2;
    wk->type = 0;
    wk->kage_flag = 0;
    wk->dir_timer = 8;
    wk->hit_stop = 2;
}

void ball_contact_done(WORK* wk) {
    wk->dmg_work_id = wk->hit_work_id = 0;
    // Left set, this flag would send the ball back into contact on the next frame.
    wk->hf.hit_flag = 0;
    eff(wk).refrected = 1;
}
