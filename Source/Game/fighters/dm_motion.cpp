/*
 * Moves a fighter that has been hit: push-back, airborne damage, blow-away flight, landing and
 * collapse. For push-back, select_dm_step_tbl points the fighter at a table row, and
 * add_dm_step_tbl then uses up one entry per call. For flight, the first_* functions run until
 * touchdown and then hand over to landing_work, which applies pending damage and may turn the
 * landing into a quick stand. The step pointer, the damage timer and the correction flag live in
 * the side's PLW record, so they carry over between calls.
 */
#include "Source/Game/fighters/dm_motion.h"

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/effects/fighter_timed.h"
#include "Source/Game/effects/hit_marks.h"
#include "Source/Game/fighters/dm_tables.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_families.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/rules.h"

namespace {

constexpr s32 kPixel = 65536;

PLW& me(const WORK* wk) { return plw[wk->id & 1]; }
// The cast relies on the target being the WORK at the start of a PLW record. Without a target it
// gives null, which the callers test.
PLW* opponent(const WORK* wk) { return wk->target_adrs ? reinterpret_cast<PLW*>(wk->target_adrs) : nullptr; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
bool stunned(const PLW& p) { return p.py && p.py->flag; }
s8 face_attacker(const WORK* wk) { return static_cast<s8>(1 - (wk->dm_rl & 1)); }
s16 sign_of(s32 v, s16 size) { return v < 0 ? static_cast<s16>(-size) : size; }
// Percentages of 16.16 values round toward zero, in 64 bits.
s32 percent(s32 v, s32 pc) { return static_cast<s32>(static_cast<s64>(v) * pc / 100); }
s32 divided(s32 v, s16 by) {
    if (by == 0) return v;
    // Negating as unsigned avoids the overflow that dividing the smallest s32 by -1 would cause.
    if (by == -1) return static_cast<s32>(0u - static_cast<u32>(v));
    return v / by;
}

// The table is treated as one flat run of 64 rows of 32 signed steps, so offset 70 is row 2, entry
// 6.
const s8* const kStepBase = &_dm_step_data[0][0];
constexpr s32 kStepRow = 32;

// The push-back pointer as an offset in the table; null reads row 0.
s32 step_offset(const WORK* wk) {
    const s8* at = me(wk).dm_step_tbl;
    if (!at || at < kStepBase || at >= kStepBase + 64 * kStepRow) return 0;
    return static_cast<s32>(at - kStepBase);
}
void set_step_offset(WORK* wk, s32 off) { me(wk).dm_step_tbl = const_cast<s8*>(kStepBase + off); }

// Character 0's animation 59 of table 5 holds the victim where it is.
bool no_correction_by(const WORK* wk) {
    const PLW* em = opponent(wk);
    return em && em->player_number == 0 && em->wu.now_koc == 5 && em->wu.char_index == 59;
}
s16 distance(const WORK* wk) {
    const PLW* em = opponent(wk);
    // The largest distance makes the reach tests fail when there is no opponent.
    if (!em) return 0x7FFF;
    const s32 d = X(wk) - X(&em->wu);
    return static_cast<s16>(d < 0 ? -d : d);
}

// After a landing: pending damage, the mark, the frame checks, and the
// quick-stand window.
void landing_work(WORK* wk) {
    PLW& p = me(wk);
    p.uot_cd_ok_flag = p.ukemi_ok_timer ? 1 : 0;
    // Pending damage comes off before the landing check reads vital_new, so a fighter it brings to
    // zero gets no quick stand.
    subtract_cu_vital(wk);
    effect_A7_init(wk);
    const bool stood = buttobi_chakuchi_cg_type_check(wk) != 0;
    if (p.ukemi_ok_timer && !stood) p.uot_cd_ok_flag = 1;
}

}  // namespace

void select_dm_step_tbl(WORK* wk, bool guard) {
    const u8 (&table)[64][8] = guard ? _select_grd_dsd : _select_hit_dsd;
    const s8 wp = get_weight_point(wk);
    u8 row = 0;
    // An impact or weight outside the table keeps row 0, which means no push.
    if (wk->dm_impact < 64 && wp >= 0 && wp < 8) row = table[wk->dm_impact][wp];
    set_step_offset(wk, row * kStepRow);
}

void add_dm_step_tbl(WORK* wk, s16 move) {
    const s32 off = step_offset(wk);
    // `move` 0 skips the shift but still uses up the entry, so the push-back keeps its timing.
    if (move) {
        const s8 d = kStepBase[off];
        xy_set_pos(wk->xyz[0], static_cast<s16>(X(wk) + (wk->dm_rl == 1 ? d : -d)));
    }
    // Past the row's last entry the pointer rests on row 0, which pushes 0.
    set_step_offset(wk, (off + 1) % kStepRow == 0 ? 0 : off + 1);
}

void setup_smoke_type(WORK* wk) {
    const s32 off = step_offset(wk);
    const s32 end = (off / kStepRow + 1) * kStepRow;
    s32 sum = 0;
    // Only the steps still ahead of the pointer count, so the row must be selected first. A
    // remaining sum of -70 becomes 70 and gives type 2; below 32 there is no smoke.
    for (s32 i = off; i < end; ++i) sum += kStepBase[i];
    if (sum < 0) sum = -sum;
    if (sum < 32) return;
    effect_G6_init(wk, static_cast<s16>(sum < 48 ? 0 : sum < 64 ? 1 : sum < 80 ? 2 : 3));
}

void set_dm_hos_flag_grd(WORK* wk) {
    PLW& p = me(wk);
    if (wk->dm_work_id == 8) {
        // The flag is only raised here, never lowered. Attacker kind 8 must be within 128, while
        // kind 1 needs no distance.
        if (distance(wk) < 129) p.dm_hos_flag = 1;
    } else if (wk->dm_work_id == 1 && !no_correction_by(wk)) {
        p.dm_hos_flag = 1;
    }
}

void set_dm_hos_flag_sky(WORK* wk) {
    const bool rising = wk->mvxy.a[1].sp > 0;
    s16 reach = 0;
    // A rising victim is given the longer reach. For other attacker kinds reach stays 0, which
    // leaves the flag alone.
    if (wk->dm_work_id == 8) reach = rising ? 161 : 97;
    else if (wk->dm_work_id == 1 && !no_correction_by(wk)) reach = rising ? 129 : 81;
    if (distance(wk) < reach) me(wk).dm_hos_flag = 1;
}

void get_sky_dm_timer(WORK* wk) {
    PLW& p = me(wk);
    if (wk->dm_zuru == 7) {
        p.zuru_ix_counter = 0;
    } else {
        // A class past the table counts as the shortest.
        const s16 add = sky_dm_zuru_ix[wk->dm_zuru < 7 ? wk->dm_zuru : 6];
        // The index builds up over successive hits and stops at 15: 14 plus 3 gives 15.
        p.zuru_ix_counter = static_cast<u16>(p.zuru_ix_counter + add > 15 ? 15 : p.zuru_ix_counter + add);
    }
    // The row is chosen by the other side's setting, not the victim's own; a row outside 0-3 gives
    // no timer.
    const s16 row = omop_otedama_ix[(wk->id + 1) & 1];
    p.zuru_timer = row >= 0 && row < 4 ? sky_dm_zuru_table[row][p.zuru_ix_counter] : 0;
}

void clear_sky_dm_timer(WORK* wk) {
    PLW& p = me(wk);
    p.zuru_timer = 0;
    // The index is cleared too, or the next series of hits would start from the old one's place in
    // the table.
    p.zuru_ix_counter = 0;
}

void buttobi_add_y_check(WORK* wk) {
    const s16 least = buttobi_add_y(me(wk).as ? me(wk).as->char_ix : 0, wk->dm_attlv);
    if (height_of(wk) < least) xy_set_pos(wk->xyz[1], least);
}

void set_flight_speed_y(WORK* wk, s16 char_ix, s16 y1) {
    const s16 tm = buttobi_time(char_ix, wk->dm_attlv);
    if (tm > 0) cal_initial_speed_y(wk, tm, y1);
}

void first_flight_union(WORK* wk, s16 n, s16 v) {
    jumping_union_process(wk, n);
    // jumping_union_process signals touchdown by setting sub-step n, so the caller must enter with
    // another value. The speed is cut before landing_work, whose slide reads it.
    if (wk->routine_no[3] != n) return;
    WORK_MVXY& m = wk->mvxy;
    m.a[0].sp = divided(m.a[0].sp, v);
    m.a[1].sp = m.d[0].sp = m.d[1].sp = 0;
    m.kop[0] = m.kop[1] = 0;
    landing_work(wk);
}

void first_TtktV_union(WORK* wk, s16 n, s16 v) {
    char_move(wk);
    WORK_MVXY& m = wk->mvxy;
    // Here the animation, not the height, ends the flight: any non-zero cg_type is the landing,
    // and landing_work then acts on that same value.
    if (wk->cg_type == 0) {
        add_mvxy_speed(wk);
        cal_mvxy_speed(wk);
        return;
    }
    wk->routine_no[3] = n;
    m.a[0].sp = divided(m.a[0].sp, v);
    m.d[0].sp = 0;
    m.kop[0] = 0;
    landing_work(wk);
}

s32 buttobi_chakuchi_cg_type_check(WORK* wk) {
    PLW& p = me(wk);
    const s32 sp = wk->mvxy.a[0].sp;
    s32 stood = 0;
    switch (wk->cg_type) {
    case 5:
        // A quick stand needs the successful input, a living fighter that is not stunned, and a
        // round not yet settled.
        if (p.ukemi_success && !(p.spmv_ng_flag2 & 0x200) && !p.dead_flag && !stunned(p) && wk->vital_new > 0 &&
            !pcon_dp_flag) {
            // The index combines two directions: rl_waza 1 with rl_flag 0 gives 1, both set give
            // 3.
            wk->routine_no[2] = oki_select_table2[(wk->rl_waza ? 1 : 0) + 2 * (wk->rl_flag ? 1 : 0)];
            wk->routine_no[3] = 0;
            add_sp_arts_gauge_ukemi(wk);
            grade_add_quick_stand(static_cast<s16>(wk->id & 1));
            stood = 1;
        }
        // The slide has a fixed size and takes only its sign from the speed, so -0x8000 gives -64;
        // a standing fighter does not slide.
        if (sp) add_mvxy_speed_direct(wk, sign_of(sp, 64), 0);
        break;
    case 2:
        if (sp) add_mvxy_speed_direct(wk, sign_of(sp, 128), 0);
        break;
    case 1: add_mvxy_speed(wk); break;
    default: break;
    }
    return stood;
}

s32 remake_initial_speeds(WORK* wk) {
    WORK_MVXY& m = wk->mvxy;
    const s16 y = height_of(wk);
    // Saved because setup_butt_own_data replaces the speeds, and the cases below blend the old
    // vertical speed into the new one.
    const s32 old_vy = m.a[1].sp, old_ay = m.d[1].sp;
    if (y < 8 && old_vy <= 0) return 1;
    setup_butt_own_data(wk);
    const s16 g = dir32_guard_air[cal_move_dir_forecast(wk, 5) & 31];
    const s16 lv = dm_level(wk->dm_attlv);
    if (lv == 0) {
        m.a[0].sp = percent(m.a[0].sp, 120);
        // Level 0 keeps the old vertical motion: a rise stays whole, a fall drops to 60 percent.
        m.a[1].sp = old_vy < 0 ? percent(old_vy, 60) : old_vy;
        m.d[1].sp = old_ay;
    } else {
        switch (g) {
        case 3:
            m.a[0].sp = percent(m.a[0].sp, 80);
            // A new speed of 4 pixels and an old one of 2 give 4 - 1 + 0.2 = 3.2.
            m.a[1].sp = m.a[1].sp - kPixel + percent(old_vy, 10);
            break;
        case 2:
            m.a[0].sp = percent(m.a[0].sp, 70);
            m.a[1].sp = percent(m.a[1].sp, 80);
            cal_initial_speed_y(wk, ris_data_table[2][lv], y);
            // The carried share goes on after the launch speed is worked out; a falling victim has
            // a negative old speed, so it lowers the launch.
            m.a[1].sp += percent(old_vy, 20);
            break;
        case 1:
            m.a[0].sp = percent(m.a[0].sp, 75);
            cal_initial_speed_y(wk, ris_data_table[1][lv], y);
            m.a[1].sp += percent(old_vy, 35);
            break;
        case 4:
            m.a[0].sp = percent(m.a[0].sp, 90);
            m.a[1].sp -= 2 * kPixel;
            break;
        default:
            m.a[0].sp = percent(m.a[0].sp, 80);
            m.a[1].sp = percent(m.a[1].sp, 120);
            cal_initial_speed_y(wk, ris_data_table[0][lv], y);
            m.a[1].sp += percent(old_vy, 60);
            break;
        }
    }
    // From height 12 up the flight goes on; lower down, a result below 1 from cal_move_quantity3
    // returns 1, as the early floor test does.
    if (y >= 12) return 0;
    return cal_move_quantity3(wk, 3) < 1 ? 1 : 0;
}

s32 setup_kuuchuu_nmdm(WORK* wk) {
    PLW& p = me(wk);
    const PLW* em = opponent(wk);
    // Applies only to a survivor whose opponent is already dead; otherwise nothing is changed.
    if (p.dead_flag || !em || !em->dead_flag) return 0;
    wk->routine_no[2] = 17;
    wk->rl_flag = face_attacker(wk);
    set_char_move_init(wk, 6, 0);
    setup_butt_own_data(wk);
    set_flight_speed_y(wk, p.as ? p.as->char_ix : 0, height_of(wk));
    return 1;
}

s32 setup_kuzureochi(WORK* wk) {
    // Vitality of exactly 0 does not collapse; only a negative value does.
    if (wk->vital_new >= 0) return 0;
    // The winner of a settled round stays up, at no vitality.
    if (pcon_dp_flag && Conclusion_Type != 1 && Winner_id == (wk->id & 1)) {
        wk->vital_new = 0;
        return 0;
    }
    wk->routine_no[1] = 1;
    wk->routine_no[2] = 0;
    wk->routine_no[3] = 1;
    clear_sky_dm_timer(wk);
    set_char_move_init(wk, 1, 73);
    // Clearing the stops and shakes lets the collapse start without waiting for the hit's freeze
    // to run out.
    wk->hit_stop = wk->hit_quake = wk->dm_stop = wk->dm_quake = 0;
    return 1;
}

void check_dmpat_to_dmpat(WORK*) {}
