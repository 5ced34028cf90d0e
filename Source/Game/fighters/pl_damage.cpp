/*
 * Drives a struck fighter from the hit until it recovers, lies or changes family. On step 0
 * Player_damage takes the damage and trades the reaction code in routine_no[2] for a state number;
 * from then on that field selects the handler and routine_no[3] its step. The handlers read their
 * animation and motion numbers from the reaction row in `as`, which therefore has to be set before
 * any of them runs. Several handlers hand over to another state by rewriting both fields,
 * sometimes at a later step to skip the start they have already done.
 */
#include "Source/Game/fighters/pl_damage.h"

#include <cstring>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/body_marks.h"
#include "Source/Game/effects/color_flash.h"
#include "Source/Game/effects/fighter_timed.h"
#include "Source/Game/fighters/dm_motion.h"
#include "Source/Game/fighters/dm_tables.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_families.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plnormal.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/damage.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/plw_combo.h"
#include "Source/Game/stages/bg_work.h"

namespace {

PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
s16 side(const WORK* wk) { return static_cast<s16>(wk->id & 1); }
s16 other_side(const WORK* wk) { return static_cast<s16>((wk->id + 1) & 1); }
s16 state(const WORK* wk) { return wk->routine_no[2]; }
s16& sub(WORK* wk) { return wk->routine_no[3]; }
bool stunned(const PLW& p) { return p.py && p.py->flag; }
// With no reaction row set, a zeroed one stands in, so char_ix and data_ix read 0.
const PLW_ATTACK_SELECT& row(const WORK* wk) {
    static constexpr PLW_ATTACK_SELECT kNone{};
    return me(wk).as ? *me(wk).as : kNone;
}
s16 char_ix(const WORK* wk) { return row(wk).char_ix; }
// Serves as the column of the pause tables, and in some states is added to char_ix to pick a
// stronger animation.
s16 level(const WORK* wk) { return dm_level(wk->dm_attlv); }
// The countdown lives in the work, not in a state, so an air guard that lands can pass its
// remaining frames to the standing guard.
s16& pause(WORK* wk) { return wk->cmwk[14]; }

// A dm_rl of 1 gives rl_flag 0 and the reverse. After rl_of_attacker the victim thus faces
// opposite to the attacker: attacker 1, dm_rl 1, victim 0.
void face_attacker(WORK* wk) { wk->rl_flag = static_cast<s8>(1 - (wk->dm_rl & 1)); }
// dm_rl from the facing of the work that struck.
void rl_of_attacker(WORK* wk) {
    if (wk->dmg_adrs) wk->dm_rl = wk->dmg_adrs->rl_flag ? 1 : 0;
}
// Never leaves less than 4: a quake of 12 becomes 6, while 6 would become 3 and is raised to 4.
void halve_quake(WORK* wk) {
    wk->dm_quake = static_cast<s16>(wk->dm_quake / 2);
    if (wk->dm_quake < 4) wk->dm_quake = 4;
}
void no_vertical(WORK* wk) {
    wk->mvxy.a[1].sp = wk->mvxy.d[1].sp = 0;
    wk->mvxy.kop[1] = 0;
}
// setup_damage_process_flags puts guard_flag back to 3 on each frame, so this has to run on each
// frame that should be free, not just once.
void free_at_end(WORK* wk) {
    if (wk->cg_type == 255 || wk->cg_type == 0x40) me(wk).guard_flag = 0;
}
// The marks and colour of a fire, thunder or ice hit.
void elemental(WORK* wk) {
    if (!wk->dm_attribute) return;
    setup_accessories(wk, wk->pat_status);
    if (wk->dm_attribute != 2) effect_D9_init(wk, static_cast<s16>(wk->dm_attribute));
}
void lying(WORK* wk) {
    char_move(wk);
    buttobi_chakuchi_cg_type_check(wk);
}

using Handler = void (*)(WORK*);
// Declared early because Damage_29000 dispatches again, while the table it needs can only follow
// the handlers.
void run_state(WORK* wk);

// Also entered at step 1 from state 24 and from a throw release, in which case the animation
// already running is continued. Step 2 holds the last frame, as nothing advances it any more.
void Damage_00000(WORK* wk) {
    // Replaces the my_priority depth that was set at the start of the frame.
    wk->next_z = 30;
    if (sub(wk) == 0) {
        set_char_move_init(wk, 1, char_ix(wk));
        clear_sky_dm_timer(wk);
        sub(wk) = 1;
        return;
    }
    if (sub(wk) != 1) return;
    char_move(wk);
    if (wk->cg_type == 255) sub(wk) = 2;
}

// Hops: the motion row of the reaction starts on the second frame of type 1.
void Damage_01000(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        reset_mvxy_data(wk);
        set_char_move_init(wk, 1, char_ix(wk));
        sub(wk) = 1;
        break;
    case 1:
    case 2:
        char_move(wk);
        if (wk->cg_type != 1) break;
        // Clearing the type keeps one long frame from being counted as both marks. The first mark
        // moves step 1 to 2, the second 2 to 3.
        wk->cg_type = 0;
        // A data_ix of 0 means there is no motion row, and the hop goes on with the speeds as
        // reset in step 0.
        if (++sub(wk) == 3 && row(wk).data_ix) setup_mvxy_data(wk, static_cast<u32>(row(wk).data_ix));
        break;
    case 3: jumping_union_process(wk, 4); break;
    default: char_move(wk); break;
    }
    free_at_end(wk);
}

void recoil_start(WORK* wk, bool guard) {
    sub(wk) = 1;
    face_attacker(wk);
    select_dm_step_tbl(wk, guard);
    clear_sky_dm_timer(wk);
}

// One push per frame while the pause runs; at its end the marked step.
void recoil_pause(WORK* wk) {
    add_dm_step_tbl(wk, 1);
    if (--pause(wk) > 0) {
        char_move(wk);
        return;
    }
    sub(wk) = 3;
    char_move_wca(wk);
}

void Damage_04000(WORK* wk) {
    PLW& p = me(wk);
    p.guard_flag = 0;
    // guard_kind starts at state 4. States 4 to 11 therefore read entries 0 to 7, and the state
    // must be a guard state when this runs.
    p.guard_chuu = guard_kind[state(wk) - 4];
    set_dm_hos_flag_grd(wk);
    switch (sub(wk)) {
    case 0:
        recoil_start(wk, true);
        halve_quake(wk);
        set_char_move_init(wk, 1, char_ix(wk));
        pp_pulpara_guard(wk, wk->dm_kind_of_waza);
        break;
    case 1:
        sub(wk) = 2;
        setup_smoke_type(wk);
        pause(wk) = _guard_pause_table[0][level(wk)];
        char_move_wca(wk);
        add_dm_step_tbl(wk, 1);
        break;
    case 2: recoil_pause(wk); break;
    default: char_move(wk); break;
    }
}

void Damage_07000(WORK* wk) {
    PLW& p = me(wk);
    p.guard_flag = 0;
    p.guard_chuu = guard_kind[state(wk) - 4];
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        face_attacker(wk);
        // The state, height and row are all changed before the call, because Damage_04000 looks up
        // guard_kind by state and its animation through `as`. Step 0 makes it do its full start on
        // this same frame.
        if (remake_initial_speeds(wk)) {
            // Too low to stay up: a standing guard from this frame.
            wk->routine_no[2] = 5;
            sub(wk) = 0;
            wk->xyz[1].cal = 0;
            p.as = &dm_reaction_table[5];
            Damage_04000(wk);
            return;
        }
        halve_quake(wk);
        set_char_move_init(wk, 1, char_ix(wk));
        clear_sky_dm_timer(wk);
        pp_pulpara_guard(wk, wk->dm_kind_of_waza);
        return;
    case 1:
        sub(wk) = 2;
        pause(wk) = _guard_pause_table[1][level(wk)];
        select_dm_step_tbl(wk, true);
        char_move_wca(wk);
        // The first frame of flight is run at once, so the pause loses a count on the frame that
        // sets it.
        [[fallthrough]];
    case 2:
        jumping_union_process(wk, 3);
        set_dm_hos_flag_grd(wk);
        add_dm_step_tbl(wk, 0);
        --pause(wk);
        // Still at step 2 means the fighter has not landed. Landing has moved the step to 3, and
        // is tested before the pause, so it wins when both happen on one frame.
        if (sub(wk) == 2) {
            if (pause(wk) > 0) return;
            // The pause ran out in the air: the fighter leaves the damage family for state 38 of
            // family 0, past that state's first step.
            wk->routine_no[1] = 0;
            wk->routine_no[2] = 38;
            sub(wk) = 1;
            wk->cg_type = wk->cg_next_ix = 0;
            char_move_wca(wk);
            return;
        }
        // What is left of the pause is served on the ground. State 5 at step 2 is recoil_pause, so
        // 4 frames left mean four more pushes, and 1 ends the pause on the next call.
        if (pause(wk) < 1) pause(wk) = 1;
        wk->routine_no[2] = 5;
        sub(wk) = 2;
        setup_smoke_type(wk);
        return;
    default: char_move(wk); return;
    }
}

void Damage_12000(WORK* wk) {
    set_dm_hos_flag_grd(wk);
    switch (sub(wk)) {
    case 0:
        recoil_start(wk, false);
        // The chosen animation is also kept in dm_ix, as a throw release does with its own.
        me(wk).dm_ix = static_cast<s16>(char_ix(wk) + level(wk));
        set_char_move_init(wk, 1, me(wk).dm_ix);
        elemental(wk);
        break;
    // A throw release can start here directly; its set-up has by then selected the push table and
    // made the marks.
    case 1: {
        sub(wk) = 2;
        setup_smoke_type(wk);
        // The later test wins: a jump attack uses row 2 even if pat_status is 32. Row 3 belongs to
        // Damage_17000.
        s16 r = 0;
        if (wk->pat_status == 32) r = 1;
        if (wk->dm_jump_att_flag) r = 2;
        pause(wk) = _damage_pause_table[r][level(wk)];
        char_move_wca(wk);
        add_dm_step_tbl(wk, 1);
        break;
    }
    case 2: recoil_pause(wk); break;
    default: char_move(wk); break;
    }
    free_at_end(wk);
}

// Knock-downs along the floor (14, 15, 21, 22) with their landing divisor.
void floor_slide(WORK* wk, s16 v) {
    switch (sub(wk)) {
    case 0:
        // Must come before face_attacker, which reads the dm_rl written here.
        rl_of_attacker(wk);
        face_attacker(wk);
        set_char_move_init(wk, 1, static_cast<s16>(char_ix(wk) + level(wk)));
        setup_butt_own_data(wk);
        // Follows setup_butt_own_data so that the vertical part of the motion just loaded is
        // dropped and the slide stays on the floor.
        no_vertical(wk);
        sub(wk) = 1;
        break;
    case 1:
    case 2:
        first_TtktV_union(wk, 3, v);
        me(wk).dm_hos_flag = 1;
        break;
    default: lying(wk); break;
    }
}

void Damage_14000(WORK* wk) { floor_slide(wk, 4); }
void Damage_21000(WORK* wk) { floor_slide(wk, 2); }

// The target height of the flight: y 0, the height at the start, or none, which keeps the vertical
// speed the knock-back motion came with.
enum class Launch { kToFloor, kToHeight, kNoSpeed };

// A launch's start from table 6: height, knock-back motion, flight time.
void launch_start(WORK* wk, Launch how) {
    set_char_move_init(wk, 6, char_ix(wk));
    buttobi_add_y_check(wk);
    setup_butt_own_data(wk);
    if (how != Launch::kNoSpeed) set_flight_speed_y(wk, char_ix(wk), how == Launch::kToFloor ? 0 : height_of(wk));
    get_sky_dm_timer(wk);
    sub(wk) = 1;
}

// Steps 1 and 2 fly; step 3 lies with the landing checks.
void flight(WORK* wk, s16 v, bool air_correction) {
    if (sub(wk) < 3) {
        first_flight_union(wk, 3, v);
        if (air_correction) set_dm_hos_flag_sky(wk);
        else me(wk).dm_hos_flag = 1;
    } else {
        lying(wk);
    }
    free_at_end(wk);
}

void Damage_16000(WORK* wk) {
    if (sub(wk) == 0) {
        face_attacker(wk);
        launch_start(wk, Launch::kToFloor);
        return;
    }
    flight(wk, 3, false);
}

void Damage_17000(WORK* wk) {
    PLW& p = me(wk);
    switch (sub(wk)) {
    case 0:
        face_attacker(wk);
        launch_start(wk, Launch::kToHeight);
        return;
    case 1:
        sub(wk) = 2;
        char_move_wca_init(wk);
        pause(wk) = _damage_pause_table[3][level(wk)];
        [[fallthrough]];
    case 2:
        jumping_union_process(wk, 3);
        set_dm_hos_flag_sky(wk);
        // A frame without this box set frees the fighter early, even while the flight goes on.
        if (wk->cg_ja.boix == 0) p.guard_flag = 0;
        // Landed on this frame: control returns, tsukamarenai_flag is started at 7 and the combo
        // is checked for its end.
        if (sub(wk) == 3) {
            p.guard_flag = 0;
            p.tsukamarenai_flag = 7;
            combo_rp_clear_check(side(wk));
            return;
        }
        // Acts only on the frame where the count reaches 0; after that the first test keeps it
        // from running again.
        if (pause(wk) > 0 && --pause(wk) == 0) char_move_wca(wk);
        // Needs a whole vertical speed of -3 or lower, so the fighter must be clearly falling. The
        // flag bit forbids this recovery, and the flight then lasts until landing.
        if (!(p.spmv_ng_flag & 0x00200000) && wk->mvxy.a[1].h() < -2) {
            // Recovers into the falling jump, keeping the frame counter.
            wk->routine_no[1] = 0;
            wk->routine_no[2] = 23;
            sub(wk) = 1;
            const s16 ch = p.player_number;
            // Characters 0 to 19 have their own falling animation; another number takes 35.
            exset_char_move_init(wk, wk->now_koc, ch >= 0 && ch < 20 ? dm17_to_nm23_change[ch] : 35);
            p.tsukamarenai_flag = 7;
        }
        return;
    default:
        char_move(wk);
        p.guard_flag = 0;
        return;
    }
}

// States 18 and 19 after their start: state 18 may switch to 17.
void air_knock_back(WORK* wk, s16 v) {
    // Only step 1 may switch, so a state 18 entered at step 2, as Damage_31000 does, stays a
    // knock-back. When the switch happens, this frame's flight is skipped.
    if (state(wk) == 18 && sub(wk) == 1 && setup_kuuchuu_nmdm(wk)) return;
    flight(wk, v, true);
}

void Damage_18000(WORK* wk) {
    if (sub(wk) == 0) {
        face_attacker(wk);
        launch_start(wk, Launch::kToHeight);
        elemental(wk);
        return;
    }
    air_knock_back(wk, 3);
}

void Damage_19000(WORK* wk) {
    if (sub(wk) == 0) {
        rl_of_attacker(wk);
        face_attacker(wk);
        launch_start(wk, Launch::kToFloor);
        return;
    }
    air_knock_back(wk, 3);
}

void no_speed_flight(WORK* wk, s16 v) {
    if (sub(wk) == 0) {
        rl_of_attacker(wk);
        face_attacker(wk);
        launch_start(wk, Launch::kNoSpeed);
        return;
    }
    air_knock_back(wk, v);
}

void Damage_20000(WORK* wk) { no_speed_flight(wk, 4); }
void Damage_23000(WORK* wk) { no_speed_flight(wk, 2); }

void Damage_24000(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        face_attacker(wk);
        select_dm_step_tbl(wk, false);
        // These two hit points use one fixed animation and leave the sky damage timer alone.
        if (me(wk).dm_point == 2 || me(wk).dm_point == 3) {
            set_char_move_init(wk, 1, 69);
        } else {
            set_char_move_init(wk, 1, char_ix(wk));
            clear_sky_dm_timer(wk);
        }
        return;
    case 1:
        sub(wk) = 2;
        pause(wk) = _damage_pause_table[0][level(wk)];
        add_dm_step_tbl(wk, 1);
        return;
    case 2:
        add_dm_step_tbl(wk, 1);
        if (--pause(wk) <= 0) sub(wk) = 3;
        // The animation runs during the pause as well, so a type 1 frame can end the state before
        // the pushes are over.
        [[fallthrough]];
    default:
        char_move(wk);
        if (wk->cg_type != 1) return;
        wk->cg_type = 0;
        // State 0 at step 1 takes over the running animation without restarting it.
        wk->routine_no[2] = 0;
        sub(wk) = 1;
        return;
    }
}

// The stun. Its length is drawn on step 0 from the character's kizetsu_kow and a random number,
// and the opponent is credited once. Later frames shorten it by the lgp count and leave the way
// out to setup_kuzureochi.
void Damage_25000(WORK* wk) {
    PLW& p = me(wk);
    if (sub(wk) == 0) {
        sub(wk) = 1;
        set_char_move_init(wk, 1, char_ix(wk));
        if (p.py) {
            p.py->flag = 0;
            p.py->time = kizetsu_time(p.kizetsu_kow, random_16());
        }
        clear_sky_dm_timer(wk);
        if (p.rp) std::memset(p.rp, 0, sizeof *p.rp);
        check_em_tk_power_off(wk, &plw[other_side(wk)].wu);
        grade_add_em_stun(other_side(wk));
    } else {
        if (p.py) {
            if (pcon_dp_flag && p.py->time > 48) p.py->time = 48;
            // A missing command work or a negative count is taken as 0, which keeps the table
            // index below from going under 0.
            const s16 lgp = p.cp && p.cp->lgp > 0 ? p.cp->lgp : 0;
            // An lgp of 9 takes 4 off the time and plays hok_table[4] animation steps in this one
            // frame. From 14 up the table is not read and 5 steps are played.
            p.py->time = static_cast<s16>(p.py->time - lgp / 2);
            const s16 n = lgp < 14 ? hok_table[lgp / 2] : 5;
            for (s16 i = 0; i < n; ++i) char_move(wk);
        } else {
            char_move(wk);
        }
        setup_kuzureochi(wk);
    }
    if (wk->cg_se) {
        pulpul_request(side(wk), 48);
        // Cleared so that one value makes one request.
        wk->cg_se = 0;
    }
}

void Damage_26000(WORK* wk) {
    if (sub(wk) != 0) {
        // Comparing the step before and after finds the single frame of landing, so character 8
        // turns round exactly once.
        const s16 before = sub(wk);
        flight(wk, 3, false);
        if (before < 3 && sub(wk) == 3 && me(wk).player_number == 8) wk->rl_flag = static_cast<s8>(!wk->rl_flag);
        return;
    }
    set_char_move_init(wk, 6, char_ix(wk));
    buttobi_add_y_check(wk);
    setup_butt_own_data(wk);
    WORK_MVXY& m = wk->mvxy;
    // Widened to 64 bits because the product with 80 can exceed 32 bits. The cut comes before
    // set_flight_speed_y, which works out the speed afterwards.
    m.d[1].sp = static_cast<s32>(static_cast<s64>(m.d[1].sp) * 80 / 100);
    set_flight_speed_y(wk, char_ix(wk), 0);
    // Three quarters of the move power in 16.16: the fraction stays, only
    // the whole pixels are held to 1..4.
    const s64 speed = static_cast<s64>(me(wk).move_power) * 3 * 65536 / 4;
    s64 whole = speed >> 16;
    whole = whole < 1 ? 1 : whole > 4 ? 4 : whole;
    m.a[0].sp = static_cast<s32>(static_cast<u32>(whole) << 16 | static_cast<u32>(speed & 0xFFFF));
    m.d[0].sp = 0;
    get_sky_dm_timer(wk);
    sub(wk) = 1;
}

// Falls where it stands: there is no flight, and the lying checks begin on the second frame.
void Damage_27000(WORK* wk) {
    if (sub(wk) == 0) {
        set_char_move_init(wk, 1, static_cast<s16>(char_ix(wk) + level(wk)));
        setup_butt_own_data(wk);
        no_vertical(wk);
        sub(wk) = 1;
        return;
    }
    lying(wk);
}

void Damage_28000(WORK* wk) {
    switch (sub(wk)) {
    case 0: launch_start(wk, Launch::kToHeight); return;
    // This flight lands on step 2, not 3, so the two steps after the start are flight and lying.
    case 1: first_flight_union(wk, 2, 3); return;
    default: lying(wk); return;
    }
}

// Shows the victim for one call in a fixed pose beside the opponent, then launches it. The pose
// fields are filled by hand because no animation is started for them.
void Damage_29000(WORK* wk) {
    PLW& p = me(wk);
    const WORK* em = wk->target_adrs;
    if (sub(wk) == 0) {
        if (em) wk->dm_rl = em->rl_flag ? 1 : 0;
        // No pose for these hit points or without a target. The step is still 0, so the state
        // named by data_ix does its own start on this frame.
        if (p.dm_point >= 3 || !em) {
            wk->routine_no[2] = row(wk).data_ix;
            run_state(wk);
            return;
        }
        sub(wk) = 1;
        // A character number outside 0 to 19 uses the first character's poses, and a dm_exdm_ix
        // above 1 uses the first set.
        const s16 ch = p.player_number >= 0 && p.player_number < 20 ? p.player_number : 0;
        const u16* pose = exdm_ix_data[wk->dm_exdm_ix <= 1 ? wk->dm_exdm_ix : 0][ch];
        wk->cg_number = pose[4];
        const s16 off = static_cast<s16>(pose[0]);
        // The offset follows the opponent's facing: at x 200 with an offset of 30, rl_flag 1 gives
        // 170 and rl_flag 0 gives 230.
        xy_set_pos(wk->xyz[0], static_cast<s16>(xy_pos(em->xyz[0]) + (em->rl_flag ? -off : off)));
        xy_set_pos(wk->xyz[1], static_cast<s16>(xy_pos(em->xyz[1]) + static_cast<s16>(pose[1])));
        wk->rl_flag = static_cast<s8>((wk->dm_rl + pose[2]) & 1);
        wk->cg_olc_ix = pose[3];
        if (wk->olc_ix_table) std::memcpy(wk->cg_olc, wk->olc_ix_table[pose[3]], sizeof wk->cg_olc);
        wk->cg_ctr = 250;
        wk->cg_flip = wk->cg_type = 0;
        wk->cg_hit_ix = 0;
        wk->cg_ja = wk->hit_ix_table ? wk->hit_ix_table[0] : WORK_BOX_SET{};
        set_jugde_area(wk);
        return;
    }
    if (sub(wk) == 1) {
        const s16 next = row(wk).data_ix;
        wk->routine_no[2] = next;
        // Step 2 skips the next state's start, which the lines below do in its place. Only state
        // 18 is given a computed flight speed here.
        sub(wk) = 2;
        set_char_move_init(wk, 6, char_ix(wk));
        char_move_wca_init(wk);
        buttobi_add_y_check(wk);
        setup_butt_own_data(wk);
        if (next == 18) set_flight_speed_y(wk, char_ix(wk), height_of(wk));
        get_sky_dm_timer(wk);
        run_state(wk);
    }
}

void Damage_30000(WORK* wk) {
    if (sub(wk) == 0) {
        // Borrows the start of state 19, which leaves the state number at 30, so the next frame
        // comes back here.
        Damage_19000(wk);
        return;
    }
    flight(wk, 3, true);
    // A fighter that has landed on this very frame does not bounce.
    if (sub(wk) >= 3 || !me(wk).hos_fi_flag) return;
    // Off the side of the field: back into the air knock-back.
    const s16 anim = row(wk).data_ix;
    wk->routine_no[2] = 18;
    sub(wk) = 1;
    set_char_move_init(wk, 6, anim);
    // The knock-back type is moved on by one before setup_butt_own_data, so the rebound gets a
    // different motion from the first flight.
    wk->dm_butt_type = static_cast<u16>(wk->dm_butt_type + 1);
    setup_butt_own_data(wk);
    set_flight_speed_y(wk, anim, height_of(wk));
    get_sky_dm_timer(wk);
    elemental(wk);
    wk->hit_stop = 3;
    wk->hit_quake = 0;
    bg_w.quake_x_index = 6;
    pp_screen_quake(6);
    effect_I3_init(wk, 1);
    subtract_cu_vital(wk);
}

void Damage_31000(WORK* wk) {
    switch (sub(wk)) {
    case 0:
        sub(wk) = 1;
        rl_of_attacker(wk);
        face_attacker(wk);
        // Lifts a grounded fighter one pixel so that the flight does not start on the floor.
        if (height_of(wk) < 1) xy_set_pos(wk->xyz[1], 1);
        set_char_move_init(wk, 6, 10);
        setup_butt_own_data(wk);
        get_sky_dm_timer(wk);
        return;
    case 1:
    case 2:
        first_flight_union(wk, 3, 3);
        set_dm_hos_flag_sky(wk);
        if (sub(wk) != 3) return;
        wk->dir_timer = 10;
        wk->cg_hit_ix = 1;
        wk->cg_ja = wk->hit_ix_table ? wk->hit_ix_table[1] : WORK_BOX_SET{};
        set_jugde_area(wk);
        return;
    default:
        // The timer starts at 10 and the relaunch comes when it drops below 0, so this step lasts
        // eleven calls. Only the odd values 9, 7, 5, 3 and 1 advance the animation, about half
        // speed.
        if (wk->dir_timer & 1) char_move(wk);
        // Box set 1 is put back after char_move, so it stays in force whatever frame is showing.
        wk->cg_ja = wk->hit_ix_table ? wk->hit_ix_table[1] : WORK_BOX_SET{};
        set_jugde_area(wk);
        if (--wk->dir_timer >= 0) return;
        set_char_move_init(wk, 6, 17);
        wk->cg_wca_ix = static_cast<s16>(wk->cg_wca_ix + 1);
        char_move_wca(wk);
        wk->routine_no[2] = 18;
        sub(wk) = 2;
        setup_butt_own_data(wk);
        set_flight_speed_y(wk, char_ix(wk), height_of(wk));
        get_sky_dm_timer(wk);
        return;
    }
}

// Indexed by state. Entries 12 to 31 can also be entered from a throw release, so a change of
// handler there has to agree with the release set-ups in pl_caught.
constexpr Handler plpdm_lv_00[32] = {
    Damage_00000, Damage_01000, Damage_01000, Damage_01000, Damage_04000, Damage_04000, Damage_04000, Damage_07000,
    Damage_04000, Damage_04000, Damage_04000, Damage_07000, Damage_12000, Damage_12000, Damage_14000, Damage_14000,
    Damage_16000, Damage_17000, Damage_18000, Damage_19000, Damage_20000, Damage_21000, Damage_21000, Damage_23000,
    Damage_24000, Damage_25000, Damage_26000, Damage_27000, Damage_28000, Damage_29000, Damage_30000, Damage_31000};

void run_state(WORK* wk) {
    // A state outside the table runs no handler at all.
    if (state_in_table(wk, kDamageState, state(wk))) plpdm_lv_00[state(wk)](wk);
}

bool projectile(const WORK* wk) { return wk && wk->work_id != 1 && wk->id == 13; }

}  // namespace

void Player_damage(WORK* wk) {
    PLW& p = me(wk);
    setup_damage_process_flags(wk);
    if (sub(wk) == 0) {
        get_damage_reaction_data(wk);
        // The recovery window is 6 frames, or none if dm_koa has one of these bits.
        p.ukemi_ok_timer = (wk->dm_koa & 0x980) ? 0 : 6;
        p.uot_cd_ok_flag = p.ukemi_success = 0;
        check_bullet_damage(wk);
        clear_chainex_check(side(wk));
    }
    // The value 9 is left by damage_atemi_setup: routine_no already names the counter move, so no
    // damage state may run on it this frame.
    if (p.atemi_flag == 9) p.atemi_flag = 0;
    else run_state(wk);
    set_hit_stop_hit_quake(wk);
}

void setup_damage_process_flags(WORK* wk) {
    PLW& p = me(wk);
    wk->next_z = wk->my_priority;
    p.running_f = 0;
    p.guard_chuu = 0;
    // Dropping tsukami_f frees a partner: check_tsukamare_keizoku_check sees it cleared and sends
    // the held fighter into its knock-away.
    p.tsukami_f = p.tsukamare_f = 0;
    p.dm_hos_flag = 0;
    p.caution_flag = 0;
    p.cancel_timer = 0;
    p.hazusenai_flag = 0;
    p.cat_break_reserve = 0;
    p.cmd_request = 0;
    p.hsjp_ok = 0;
    p.high_jump_flag = 0;
    wk->swallow_no_effect = 0;
    if (p.sa) p.sa->saeff_ok = p.sa->saeff_mp = 0;
    // The default for the frame. It is set before the handlers, which clear it where the fighter
    // is free or guarding.
    p.guard_flag = 3;
    p.scr_pos_set_flag = 1;
    if (sub(wk) != 0) p.sa_stop_flag = 0;
}

void get_damage_reaction_data(WORK* wk) {
    PLW& p = me(wk);
    // Stance 2 is handled before any vitality is taken. Stance 1, further down, pays for the hit
    // first and then counters, unless the fighter is stunned.
    if (p.atemi_flag == 2) {
        wk->dm_vital = 0;
        damage_atemi_setup(wk, wk->dmg_adrs);
        return;
    }
    subtract_dm_vital(wk);
    s16 code = state(wk);
    if (code == 88) {
        code = check_buttobi_type(wk);
        const PLW* em = wk->target_adrs ? reinterpret_cast<const PLW*>(wk->target_adrs) : nullptr;
        // Code 88 survives only for a fighter that is not stunned and whose target has this flag
        // bit; otherwise it becomes 91.
        if (code == 88 && (stunned(p) || !em || !(em->spmv_ng_flag & 0x02000000))) code = 91;
    }
    if (p.dead_flag) {
        code = dd_convert_code(code, wk->dm_attlv);
        // A defeated fighter's codes 20 to 87 are replaced by a knock-away type, with 70 as the
        // one exception.
        if (code >= 20 && code <= 87 && code != 70) code = check_buttobi_type2(wk);
    }
    if (p.atemi_flag == 1) {
        if (!stunned(p)) {
            damage_atemi_setup(wk, wk->dmg_adrs);
            return;
        }
        p.atemi_flag = 0;
    }
    get_catch_off_data(wk, code);
    wk->routine_no[2] = row(wk).r_no;
    // Moves the stop one frame nearer to 0 from either side: 5 becomes 4 and -5 becomes -4.
    if (wk->dm_stop > 0) --wk->dm_stop;
    else if (wk->dm_stop < 0) ++wk->dm_stop;
}

void damage_atemi_setup(WORK* wk, WORK* attacker) {
    wk->routine_no[1] = wk->cmmd.koc;
    wk->routine_no[2] = wk->cmmd.ix;
    wk->routine_no[3] = wk->cmmd.pat;
    char_move_cmms(wk);
    me(wk).atemi_flag = 9;
    // The countering fighter has no stop, so its move begins at once, while the attacker is frozen
    // for hs_you frames below.
    wk->dm_quake = wk->dm_stop = wk->hit_quake = wk->hit_stop = 0;
    if (!attacker) return;
    attacker->dm_quake = attacker->dm_stop = 0;
    attacker->hit_stop = wk->att.hs_you;
    attacker->hit_quake = static_cast<s16>(wk->att.hs_you / 2);
}

void check_bullet_damage(WORK* wk) {
    if (!projectile(wk->dmg_adrs)) return;
    PLW& p = me(wk);
    // A type that counts as 0 leaves the timer untouched, so it does not prolong a running count.
    const s16 n = tama_select_count(wk->dmg_adrs->type);
    p.bullet_hcnt = static_cast<s16>(p.bullet_hcnt + n);
    if (n) p.bhcnt_timer = 800;
}

// Keeps a pointer to the row, not a copy. A throw release calls it too, since a damage state
// entered past step 0 would otherwise read the row of an earlier hit.
void get_catch_off_data(WORK* wk, s16 code) { me(wk).as = &dm_reaction_row(code); }
