/*
 * Runs the balls of a bonus round from toss to final contact, supplying the hooks that the shared
 * ball code calls. setup_effI8 spawns a record's balls, setUp aims each at the thrower, inHands
 * turns a held ball into a throw at the target, and contact sorts what it met. The thrower's
 * routine numbers and its cmwk[6] signal drive the hand-over, while the Bonus_Game counters carry
 * the tally.
 */
#include "Source/Game/presentation/ball_game.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/ball_projectile.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/presentation/bonus_drivers.h"
#include "Source/Game/presentation/bonus_scripts.h"
#include "Source/Game/rules/damage.h"
#include "Source/Game/rules/hit_overlap.h"
#include "Source/Game/stages/wrap_math.h"

const s16 bbbs_emtall[20] = {84, 76, 68, 58, 76, 64, 92, 60, 56, 52, 58, 68, 68, 84, 68, 64, 58, 88, 58, 76};
const s16 effI8_hit_box[2][4] = {{-9, 17, -6, 12}, {-4, 10, 114, 9}};

namespace {

constexpr s16 kFloorDrop = 24;
constexpr s16 kTossAbove = 128, kTossUp = 5;
constexpr u16 kScoreGround = 6, kScoreAir = 8;

WORK* throwerOf(WORK* wk) { return eff(wk).my_master; }
s16 x_of(const WORK* wk) { return xy_pos(wk->xyz[0]); }

s16& floorHeight(WORK* wk) { return wk->shell_ix[2]; }
s16& floorDrop(WORK* wk) { return wk->shell_ix[3]; }

void setUp(WORK* wk) {
    ball_set_up(wk, kFloorDrop);
    cal_speeds_to_me_effI8(wk, throwerOf(wk));
    set_char_move_init(wk, 0, kBallGameFlyIn);
}

// Runs while the ball is held, hidden by the cleared disp_flag. A thrower that has left its
// throwing routine loses the ball before the signal is even looked at, so such a ball is not taken
// off Bonus_Game_Work.
void inHands(WORK* wk) {
    WORK* thrower = throwerOf(wk);
    wk->disp_flag = 0;
    if (thrower->routine_no[1] != kThrowerFamily) {
        ball_drop(wk, thrower);
        return;
    }
    if (!thrower->cmwk[6]) return;
    // The signal is used up here; left set, it would also release the next ball to reach the
    // hands.
    thrower->cmwk[6] = 0;
    ball_release(wk, thrower, true);
    // Only a ball thrown on the signal counts as thrown.
    --Bonus_Game_Work;
    set_char_move_init(wk, 0, kBallGameThrown);
    cal_speeds_to_em_effI8(wk, wk->target_adrs);
    add_mvxy_speed(wk);
    cal_mvxy_speed(wk);
}

// A ball that has bounced or touched something can't be caught, even when the boxes overlap. The
// overlap test runs last, once the thrower is on its catch frame.
bool catchable(WORK* wk) {
    const WORK* thrower = throwerOf(wk);
    if (!wk->kage_flag || eff(wk).refrected || thrower->routine_no[1] != kThrowerFamily ||
        thrower->routine_no[2] != kThrowerState || thrower->cg_type != kCatchFrame)
        return false;
    return hit_check_subroutine(wk, thrower, effI8_hit_box[0], effI8_hit_box[1]) != 0;
}

// The floor sinks by 24 less a correction of -3 to +4.
s16 nextFloor(WORK* wk) { return static_cast<s16>(floorHeight(wk) - floorDrop(wk) + ((random_16() & 7) - 3)); }
// Turns the vertical speed round and keeps three fifths of it: -50000 becomes 30000. The product
// is formed in 64 bits so that tripling a large speed can't overflow.
s32 rebound(const WORK* wk) { return static_cast<s32>(-(static_cast<s64>(wk->mvxy.a[1].sp) * 3 / 5)); }

constexpr BallKind kKind{inHands, nextFloor, rebound, catchable, kBallGameBounce};

// The order of the tests matters: any bit of 0x33 wins over the parry bits. 0x40 is a parry worth
// 6 and 0x80 one worth 8, while 0x04 matches nothing and leaves the ball as it was, without
// ball_contact_done.
void contact(WORK* wk) {
    const u8 p = wk->hf.b.player;
    if (p == 0 && wk->hf.b.effect && wk->hit_adrs && wk->hit_adrs->id == kBallEffect) {
        ball_rebound_off_ball(wk);
        return;
    }
    if (p == 0) {
        // Broken by the player's attack.
        ball_destroyed(wk);
        Additinal_Score_DM(wk->target_adrs, kScoreGround);
        ++Bonus_Game_ex_result;
        fight_log("ball destroyed %d", Bonus_Game_ex_result);
    } else if (p & 0x33) {
        ball_struck_or_guarded(wk, p);
    } else if (p > 63) {
        ball_parried(wk);
        ++Bonus_Game_result;
        Additinal_Score_DM(wk->target_adrs, p & 0x80 ? kScoreAir : kScoreGround);
        set_char_move_init(wk, 0, kBallGameParried);
        fight_log("ball parried %d", Bonus_Game_result);
    } else {
        return;
    }
    ball_contact_done(wk);
}

}  // namespace

void setup_effI8(WORK* thrower, const BBBS_RECORD& r) {
    s16 delay = 0;
    for (s16 i = 0; i < r.kosuu && i < 4; ++i) {
        // Delays add up: rows of 30, 20 and 10 give 30, 50 and 60 frames. A failed spawn doesn't
        // stop the later rows.
        delay = static_cast<s16>(delay + r.bbdat[i][0]);
        effect_I8_init(thrower, delay, r.bbdat[i]);
    }
}

s32 effect_I8_init(WORK* thrower, s16 delay, const s16 row[4]) {
    WORK* wk = ball_spawn(kBallGameBall, thrower);
    if (!wk) return -1;
    wk->dir_timer = delay;
    wk->dir_step = row[1];
    wk->dir_old = row[2];
    wk->next_x = row[3];
    return 0;
}

void effect_I8_move(WORK* wk) { ball_move(wk, setUp, effI8_main_process); }

void effI8_main_process(WORK* wk) { ball_main_process(wk, kKind, contact); }

// Only the height is worked out ahead; x is the thrower's present one.
void cal_speeds_to_me_effI8(WORK* wk, const WORK* thrower) {
    const s16 y = add16(cal_move_quantity3(thrower, wk->dir_timer), kTossAbove);
    cal_speeds_effD7(wk, wk->dir_timer, x_of(thrower), y, kTossUp);
}

void cal_speeds_to_em_effI8(WORK* wk, const WORK* target) {
    const s16 dx = target->rl_flag ? static_cast<s16>(-wk->next_x) : wk->next_x;
    // Only a work_id of 1 is read as a PLW; other targets, like numbers outside 0 to 19, use entry
    // 0, a height of 84.
    const s16 n = static_cast<s16>(target->work_id == 1 ? reinterpret_cast<const PLW*>(target)->player_number : 0);
    const s16 aim = bbbs_emtall[n >= 0 && n < 20 ? n : 0];
    cal_speeds_effD7(wk, wk->dir_step, add16(target->position_x, dx), aim, wk->dir_old);
}
