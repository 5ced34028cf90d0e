/*
 * Runs the held side of a throw, one frame at a time. Player_caught resets the frame's flags, does
 * the one-time set-up while routine_no[3] is 0, then picks a handler by routine_no[2]. The two
 * working handlers read the thrower's current catch row, so the thrower must have chosen that row
 * first. The hold ends either through the partner's own frame type 9 or because the thrower's
 * tsukami_f has dropped. Both ways rewrite routine_no, which is how control passes to the damage
 * family.
 */
#include "Source/Game/fighters/pl_caught.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/body_marks.h"
#include "Source/Game/effects/color_flash.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/hit_marks.h"
#include "Source/Game/fighters/dm_motion.h"
#include "Source/Game/fighters/dm_tables.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_catch.h"
#include "Source/Game/fighters/pl_damage.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/resources/MTRANS.h"

namespace {

PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
// Valid only for a WORK that sits inside a PLW, hence the work_id test in thrower_of before a
// thrower is cast.
PLW& as_fighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }
s16& sub(WORK* wk) { return wk->routine_no[3]; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
void set_x(WORK* wk, s32 x) { xy_set_pos(wk->xyz[0], static_cast<s16>(x)); }
void set_y(WORK* wk, s32 y) { xy_set_pos(wk->xyz[1], static_cast<s16>(y)); }
// The thrower, when the partner's link still names a fighter.
WORK* thrower_of(const WORK* wk) { return wk->dmg_adrs && wk->dmg_adrs->work_id == 1 ? wk->dmg_adrs : nullptr; }

void setup_caught_process_flags(WORK* wk) {
    PLW& p = me(wk);
    wk->next_z = wk->my_priority;
    p.running_f = 0;
    p.guard_flag = 3;
    p.guard_chuu = 0;
    p.tsukami_f = 0;
    p.tsukamare_f = 1;
    p.scr_pos_set_flag = 0;
    p.dm_hos_flag = 0;
    p.zuru_timer = 0;
    p.zuru_ix_counter = 0;
    p.atemi_flag = 0;
    p.caution_flag = 0;
    if (p.sa) p.sa->saeff_ok = p.sa->saeff_mp = 0;
    p.cancel_timer = 0;
    p.cmd_request = 0;
    p.hsjp_ok = 0;
    p.high_jump_flag = 0;
    wk->swallow_no_effect = 0;
    // The first frame still has step 0 here, so a sa_stop_flag set before the throw lives through
    // that frame.
    if (sub(wk) != 0) p.sa_stop_flag = 0;
}

enum class Placed { kPartner, kThrower };

// Caught states 1 and 2: the thrower's row of this frame picks the partner's
// frame, facing, depth and the position of the one placed.
void held(WORK* wk, WORK* tk, Placed placed) {
    if (sub(wk) == 0) {
        sub(wk) = 1;
        if (tk) {
            set_char_move_init(wk, 3, tk->cmyd.ix);
            // The thrower learns from this which of the two is being placed.
            as_fighter(tk).kind_of_catch = placed == Placed::kPartner ? 0 : 1;
        }
        wk->cmwk[11] = 0;
    }
    // A null thrower counts as having let go, so tk can be read after this test. Without a current
    // row the partner keeps its place and frame.
    if (check_tsukamare_keizoku_check(wk, tk) || !tk->curr_rca) return;
    const WORK_CATCH_POS& r = *tk->curr_rca;
    // The animation jumps only when the row names a new index, and a repeated index just runs on.
    // Player_caught starts dir_old at 1, so a first row with index 1 advances instead of jumping.
    if (r.catch_nix != wk->dir_old) {
        char_move_index(wk, r.catch_nix);
        wk->dir_old = r.catch_nix;
    } else {
        char_move(wk);
    }
    wk->rl_flag = static_cast<s8>(tk->rl_flag ^ r.catch_flip);
    // The offset is mirrored by the thrower's facing. With the thrower at x 100 and catch_hos_x
    // 20, rl_flag 1 puts the partner at 80 and rl_flag 0 at 120. The other placement solves the
    // same relation for the thrower, so a partner at 80 puts it back at 100.
    const s32 dx = tk->rl_flag ? r.catch_hos_x : -r.catch_hos_x;
    if (placed == Placed::kPartner) {
        set_x(wk, X(tk) - dx);
        set_y(wk, height_of(tk) + r.catch_hos_y);
    } else {
        set_x(tk, X(wk) + dx);
        set_y(tk, height_of(wk) - r.catch_hos_y);
    }
    wk->next_z = static_cast<s16>(tk->next_z + (r.catch_prio == 2 ? -1 : 1));
    // Comes last because a release starts from the position and facing just set.
    caught_cg_type_check(wk, tk);
}

void Caught_00000(WORK*, WORK*) {}
void Caught_01000(WORK* wk, WORK* tk) { held(wk, tk, Placed::kPartner); }
void Caught_02000(WORK* wk, WORK* tk) { held(wk, tk, Placed::kThrower); }
void Caught_03000(WORK*, WORK*) {}

using Handler = void (*)(WORK*, WORK*);
constexpr Handler plpcu_lv_00[4] = {Caught_00000, Caught_01000, Caught_02000, Caught_03000};

// The marks and colour of a fire, thunder or ice throw.
void elemental(WORK* wk) {
    if (!wk->dm_attribute) return;
    setup_accessories(wk, wk->pat_status);
    // Attribute 2 gets the marks but not this effect.
    if (wk->dm_attribute != 2) effect_D9_init(wk, static_cast<s16>(wk->dm_attribute));
}

// The initial y speed that reaches `y1` in the flight time of the current
// animation; an animation past the table gets none.
void flight_to(WORK* wk, s16 y1) {
    // The flight time table has entries for animations 0 to 34.
    if (wk->char_index >= 0 && wk->char_index < 35) set_flight_speed_y(wk, wk->char_index, y1);
    else throw_data_error(wk, kFlightTime, "_buttobi_time_table", wk->char_index);
}

void scdmd_12000(WORK* wk) {
    select_dm_step_tbl(wk, false);
    elemental(wk);
}
void scdmd_14000(WORK* wk) {
    setup_butt_own_data(wk);
    wk->mvxy.a[1].sp = wk->mvxy.d[1].sp = 0;
    wk->mvxy.kop[1] = 0;
}
void scdmd_16000(WORK* wk) {
    setup_butt_own_data(wk);
    flight_to(wk, 0);
}
void scdmd_17000(WORK* wk) {
    setup_butt_own_data(wk);
    // Aiming at the present height brings the fighter back to it as the animation ends.
    flight_to(wk, height_of(wk));
}
void scdmd_18000(WORK* wk) {
    scdmd_17000(wk);
    elemental(wk);
}
void scdmd_20000(WORK* wk) { setup_butt_own_data(wk); }
void scdmd_23000(WORK* wk) {
    if (height_of(wk) < 0) set_y(wk, 0);
    setup_butt_own_data(wk);
}
void scdmd_24000(WORK* wk) {
    // Enters damage state 0 past its first step, so the animation already running goes on instead
    // of being restarted.
    wk->routine_no[2] = 0;
    sub(wk) = 1;
}
void scdmd_25000(WORK*) {}

using SetUp = void (*)(WORK*);
// Damage states 12-31, by state - 12.
constexpr SetUp kReleaseSetUps[20] = {
    scdmd_12000, scdmd_12000, scdmd_14000, scdmd_14000, scdmd_16000, scdmd_17000, scdmd_18000,
    scdmd_16000, scdmd_20000, scdmd_14000, scdmd_14000, scdmd_23000, scdmd_24000, scdmd_25000,
    scdmd_20000, scdmd_14000, scdmd_17000, scdmd_25000, scdmd_16000, scdmd_20000};

// Frame type 9: the partner's own next state, set up, with the thrower's
// reaction row and the recovery window.
void release(WORK* wk, WORK* tk) {
    PLW& p = me(wk);
    if (p.dead_flag) char_move_cmms(wk);
    else char_move_z(wk);
    // This one animation ignores its own command data and goes to damage state 12 at step 1.
    if (wk->now_koc == 3 && wk->char_index == 60) {
        wk->cmmd.koc = 1;
        wk->cmmd.ix = 12;
        wk->cmmd.pat = 1;
    }
    wk->routine_no[1] = wk->cmmd.koc;
    wk->routine_no[2] = wk->cmmd.ix;
    wk->routine_no[3] = wk->cmmd.pat;
    p.dm_ix = wk->char_index;
    if (height_of(wk) < 0) set_y(wk, 0);
    // Needs routine_no[2] from the lines above, and the raised y, since some set-ups aim at the
    // current height.
    setup_cu_dm_init_data(wk);
    get_catch_off_data(wk, tk ? tk->att.reaction : 0);
    if (!p.ukemi_success) {
        p.ukemi_ok_timer = p.backup_ok_timer;
        p.uot_cd_ok_flag = 0;
    }
}

}  // namespace

void Player_caught(WORK* wk) {
    PLW& p = me(wk);
    WORK* tk = thrower_of(wk);
    setup_caught_process_flags(wk);
    if (sub(wk) == 0) {
        // The thrower's cmyd.koc gives the recovery window, and the backup copy lets release open
        // it afresh.
        p.backup_ok_timer = p.ukemi_ok_timer = tk ? tk->cmyd.koc : 0;
        p.uot_cd_ok_flag = p.ukemi_success = 0;
        wk->dir_old = 1;
        pp_pulpara_caught(wk);
        clear_chainex_check(static_cast<s16>(wk->id & 1));
    }
    const s16 state = wk->routine_no[2];
    if (state >= 0 && state < 4) {
        plpcu_lv_00[state](wk, tk);
        return;
    }
    throw_data_error(wk, kCaughtState, "plpcu_lv_00", state);
    // Still let go when the thrower does, rather than be held for good.
    check_tsukamare_keizoku_check(wk, tk);
}

s32 check_tsukamare_keizoku_check(WORK* wk, WORK* thrower) {
    if (thrower && as_fighter(thrower).tsukami_f) return 0;
    wk->routine_no[1] = 1;
    wk->routine_no[2] = 88;
    sub(wk) = 0;
    // Any stop left over would delay the knock-away.
    wk->hit_stop = wk->dm_stop = 0;
    me(wk).reserv_add_y = static_cast<s16>((wk->cg_flip & 2) ? -getObjectHeight(wk->cg_number) : 0);
    return 1;
}

void caught_cg_type_check(WORK* wk, WORK* thrower) {
    // Types 2 and 3 are cleared once handled, so a frame that stays up does not trigger them
    // again.
    switch (wk->cg_type) {
    case 2:
        wk->hit_quake = wk->dm_quake;
        wk->dm_quake = 0;
        wk->cg_type = 0;
        break;
    case 3:
        effect_A7_init(wk);
        wk->cg_type = 0;
        break;
    case 9: release(wk, thrower); break;
    default: break;
    }
}

void setup_cu_dm_init_data(WORK* wk) {
    const s16 state = wk->routine_no[2];
    if (state >= 12 && state < 32) kReleaseSetUps[state - 12](wk);
    else throw_data_error(wk, kReleaseState, "setup_cu_dm_init_data", state);
}
