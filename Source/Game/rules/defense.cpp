/*
 * Decides whether a struck fighter parries, guards or takes the hit, and applies the first two.
 * defense_ground and defense_sky read the defender through start, try a parry first and a guard
 * second, and leave the chosen state in routine_no[2]. The chip functions then rewrite dm_vital
 * and can still turn the result into a hit. set_guard_status and set_paring_status finish the job;
 * the latter derives the freezes from routine_no[2], so that state must survive until then.
 */
#include "Source/Game/rules/defense.h"

#include <algorithm>

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/tama_data.h"
#include "Source/Game/effects/hit_marks.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/hit_apply.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/rules/waza_init.h"

s16 grdb[2][2][2];
s16 grdb2[2][2];
u8 paring_ctr_vs[2][2];

const s8 sel_sp_ch_tbl[12] = {0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0};
const s16 sel_hs_add_tbl[6] = {4, 3, 2, 1, 0, 0};
// Row 0 climbs from 10 and reaches 100 at the 36th parry in a row; row 1 pays a flat 20.
const u8 parisucc_pts[2][40] = {
    {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38,
     40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80, 84, 88, 92, 96, 100, 100, 100, 100, 100},
    {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20,
     20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
};

// Turns a parry slot's validity into the least count a tap must still have left. With validity 10
// and m = 2 a special move needs 6 and a normal attack 5, so a normal attack accepts a tap one
// frame older.
void make_red_blocking_time(s16 side, s16 slot, s16 validity) {
    if (side != 0 && side != 1) return;
    const s16 m = blok_r_omake[std::clamp<s16>(omop_r_block_ix[side], 0, 3)];
    const s16 special = static_cast<s16>(validity - (m + 2));
    const s16 normal = static_cast<s16>(validity - (m + 3));
    switch (slot) {
    case 3:
    case 4:
        // The middle index must agree with check_normal_attack, whose result selects it later: 0
        // special, 1 normal.
        grdb[side][0][slot - 3] = special;
        grdb[side][1][slot - 3] = normal;
        break;
    case 5:
        grdb2[side][0] = special;
        grdb2[side][1] = normal;
        break;
    default:
        break;
    }
}

s32 check_normal_attack(u8 kind_of_waza) {
    // A timed art's kinds run past the table's twelve groups.
    return sel_sp_ch_tbl[std::min(kind_of_waza / 8, 11)] == 0 ? 1 : 0;
}

namespace {

// Valid just for the WORK that starts a PLW; an object's WORK must not be passed.
PLW& fighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }
s16 side_of(const WORK* wk) { return static_cast<s16>(wk->id & 1); }
u8 play_row() { return Play_Type ? 1 : 0; }
void not_below_floor(WORK* wk) {
    if (height_of(wk) < 0) xy_set_pos(wk->xyz[1], 0);
}

// The rule words of the side an attack belongs to: a fighter's own, an
// object's owner's; none for an object without a side.
struct SideRules {
    u32 flag, flag2;
};
// With no side both words are 0, which check_dm_att_guard reads as chip damage not allowed.
SideRules attacking_side(const WORK* att) {
    s16 side = att->id;
    if (att->work_id != 1) side = reinterpret_cast<const EFF_WORK*>(att)->master_id;
    if (side != 0 && side != 1) return {0, 0};
    return {plw[side].spmv_ng_flag, plw[side].spmv_ng_flag2};
}

// A projectile's row may make a parry of it still cost chip damage.
bool chips_a_parry(const WORK* att) {
    // The kind and id tests come before the cast of my_effadrs below. Refusing a zero kezuri_pow
    // also protects the division in check_dm_att_blocking.
    if (att->work_id != 4 || att->id != 13 || att->kezuri_pow == 0 || att->my_effadrs == nullptr) return false;
    return static_cast<const TAMA_DATA*>(att->my_effadrs)->kz_blocking != 0;
}

// The defence decisions' shared start.
struct Defender {
    PLW& p;
    s16 side;
    u32 N;
    bool recoiling;  // in guard recoil: a red parry has a shorter window
    s32 k;           // attack class of the red-parry window: 1 normal
    const CMD_WORK& cmd;
};

// Also changes the defender: a dead fighter gets guard_flag 3, where bit 0x01 forbids guarding and
// bit 0x02 parrying, so both decisions end as a hit.
Defender start(WORK* att, WORK* def) {
    PLW& p = fighter(def);
    if (p.dead_flag) p.guard_flag = 3;
    const bool r = p.guard_chuu >= 1 && p.guard_chuu <= 4;
    const s16 side = side_of(def);
    return {p, side, p.spmv_ng_flag, r, r ? check_normal_attack(att->kind_of_waza) : 0, wcp[side]};
}

bool may_parry(const Defender& d) { return !(d.p.py && d.p.py->flag) && !(d.p.guard_flag & 0x02); }

// A tap counts while its counter runs (a slot the character lacks holds
// -1); in guard recoil only while at least `window` frames are left.
// Without the tap rule every such test passes.
bool tapped(const Defender& d, s16 counter, const s16* window) {
    if (!(d.N & 0x80)) return true;
    if (counter <= 0) return false;
    return window == nullptr || counter >= *window;
}

// The lever must be held when flag 0x40 is set and auto_guard is off. During guard recoil it may
// be released unless flag 0x2000 is set too.
bool stick_required(const Defender& d) {
    return !d.p.auto_guard && (d.N & 0x40) && !(d.recoiling && !(d.N & 0x2000));
}

s32 parry(WORK* att, WORK* def, u8 hit_byte, s16 state, s16 code) {
    // Must run before routine_no[2] is overwritten: it classifies the parry by the state the
    // defender was in when struck.
    blocking_point_count_up(def);
    att->hf.b.player = hit_byte;
    def->routine_no[2] = state;
    return check_dm_att_blocking(att, def, code) ? 2 : 0;
}

// The caller sets routine_no[2] first, because the chip check copies it to dm_guard_success when
// the damage would finish the defender.
s32 guard(WORK* att, WORK* def, u8 hit_byte, s16 divisor) {
    att->hf.b.player = hit_byte;
    return check_dm_att_guard(att, def, divisor) ? 2 : 1;
}

// An attack with no freeze at all is neither guarded nor parried: the
// defender keeps the state it had at the start of the frame.
bool no_freeze(WORK* att, WORK* def) {
    if (att->att.hs_me != 0 || att->att.hs_you != 0) return false;
    def->routine_no[2] = def->old_rno[2];
    hit_pattern_extdat_check(att);
    return true;
}

}  // namespace

// In att.guard, 0x02 permits a high parry, 0x01 a low one, 0x10 a standing guard and 0x08 a
// crouching one. The high parry is tested first and wins when both taps are live.
s32 defense_ground(WORK* att, WORK* def, s16 g) {
    const Defender d = start(att, def);
    const u8 ag = att->att.guard;
    const auto& wf = d.cmd.waza_flag;
    if (may_parry(d) && (ag & 0x03)) {
        bool high = false;
        if (ag & 0x02) {
            // In guard recoil flag 0x1000 turns parrying off. Otherwise 0x100 turns off the high
            // parry and 0x200 the low one, and a jumping attack is parried high through its own
            // counter, waza_flag[12].
            if (d.recoiling) high = !(d.N & 0x1000) && tapped(d, wf[3], &grdb[d.side][d.k][0]);
            else if (!(d.N & 0x100))
                high = att->jump_att_flag ? !(d.N & 0x800) && tapped(d, wf[12], nullptr) : tapped(d, wf[3], nullptr);
        }
        if (high) return parry(att, def, 0x40, check_attbox_dir(def) ? 32 : 31, 5);
        bool low = false;
        if (ag & 0x01) {
            if (d.recoiling) low = !(d.N & 0x1000) && tapped(d, wf[4], &grdb[d.side][d.k][1]);
            else low = !(d.N & 0x200) && !(att->jump_att_flag && (d.N & 0x800)) && tapped(d, wf[4], nullptr);
        }
        if (low) return parry(att, def, 0x40, 33, 6);
    }
    const u8 G = ag & 0x18;
    if (G == 0 || (d.p.guard_flag & 0x01) || (d.N & 0x10)) return 2;
    const u16 lever = d.cmd.sw_lvbt;
    if (stick_required(d) && (!(d.p.saishin_lvdir & g) || (lever & 1))) return 2;
    const bool down = (lever & 2) != 0;
    const bool by_stick = (d.N & 0x40) != 0;
    s16 state;
    // An attack guardable in one posture hits a defender holding the other, but only if flag 0x40
    // makes the lever count; without it the fitting posture is taken for the defender. With both
    // bits set the lever chooses.
    if (G == 0x10) {
        if (down && by_stick) return 2;
        state = 5;
    } else if (G == 0x08) {
        if (!down && by_stick) return 2;
        state = 6;
    } else {
        state = down ? 6 : 5;
    }
    // Applies to the standing guard alone; state 6 has no such variant.
    if (state == 5 && check_attbox_dir(def) == 0) state = 4;
    def->routine_no[2] = state;
    return guard(att, def, 0x10, 1);
}

// The air has one parry height, bit 0x04, so its window needs no height index. Bit 0x20 permits
// the air guard, and the divisor 2 passed on doubles the chip damage, rounding aside.
s32 defense_sky(WORK* att, WORK* def, s16 g) {
    const Defender d = start(att, def);
    const u8 ag = att->att.guard;
    const s16 wf5 = d.cmd.waza_flag[5];
    if (may_parry(d) && (ag & 0x04)) {
        const bool p = d.recoiling ? !(d.N & 0x1000) && tapped(d, wf5, &grdb2[d.side][d.k])
                                   : !(d.N & 0x400) && tapped(d, wf5, nullptr);
        if (p) return parry(att, def, 0x80, 34, 7);
    }
    if (!(ag & 0x20) || (d.p.guard_flag & 0x01) || (d.N & 0x20)) return 2;
    if (stick_required(d) && (!(d.p.saishin_lvdir & g) || (d.cmd.sw_lvbt & 3))) return 2;
    def->routine_no[2] = 7;
    return guard(att, def, 0x20, 2);
}

s32 check_dm_att_guard(WORK* att, WORK* def, s16 divisor) {
    def->kezurare_flag = 0;
    const SideRules rules = attacking_side(att);
    if (!(rules.flag & 0x8000)) att->kezuri_pow = 0;
    // The attack's own kezuri_pow was cleared above if its side may not chip, so that case ends
    // here as well.
    if (att->kezuri_pow == 0) {
        def->dm_vital = 0;
        return 0;
    }
    if (def->dm_vital == 0) return 0;
    def->kezurare_flag = 1;
    // A larger kezuri_pow means less damage. With 8 and damage 80 a ground guard costs 80 / 8 =
    // 10, an air guard 80 / 4 = 20. The inner floor of 1 prevents a division by zero when 1 is
    // halved; the outer one makes any chip cost at least 1.
    const s16 by = static_cast<s16>(std::max(1, att->kezuri_pow / std::max<s16>(divisor, 1)));
    def->dm_vital = static_cast<s16>(std::max(1, def->dm_vital / by));
    // Damage equal to the vitality left is still a guard; it takes more than that to finish the
    // fighter.
    if (def->dm_vital <= def->vital_new) return 0;
    if (att->no_death_attack || (rules.flag2 & 0x10000000)) {
        // Chip damage may empty the bar but never finishes the fighter.
        def->dm_vital = def->vital_new;
        return 0;
    }
    def->dm_guard_success = def->routine_no[2];
    return 1;
}

// Works like the guard's chip check, but without a divisor and without asking the attacking side's
// rule words. Most parries leave at the first test with no damage.
s32 check_dm_att_blocking(WORK* att, WORK* def, s16 code) {
    def->kezurare_flag = 0;
    if (!chips_a_parry(att)) {
        def->dm_vital = 0;
        return 0;
    }
    if (def->dm_vital == 0) return 0;
    def->kezurare_flag = 1;
    def->dm_vital = static_cast<s16>(std::max(1, def->dm_vital / att->kezuri_pow));
    if (def->dm_vital <= def->vital_new) return 0;
    if (att->no_death_attack) {
        def->dm_vital = def->vital_new;
        return 0;
    }
    def->dm_guard_success = code;
    return 1;
}

// States 4 to 7 of family 1 are the guard states chosen above, so a parry out of them is kind 2;
// one out of an earlier parry is kind 1. The kind is stored before grade_add_blocking, which picks
// its counter by it.
void blocking_point_count_up(WORK* def) {
    PLW& p = fighter(def);
    const s16 family = def->routine_no[1], state = def->routine_no[2];
    if (family == 0 && state >= 31 && state <= 35) p.kind_of_blocking = 1;
    else if (family == 1 && state >= 4 && state <= 7) p.kind_of_blocking = 2;
    else p.kind_of_blocking = 0;
    if (p.spmv_ng_flag & 0x80) grade_add_blocking(def);
}

void clear_parry_counters(s16 side) {
    if (side != 0 && side != 1) return;
    // Clears the row of the current play type; the other row keeps its run.
    paring_ctr_vs[play_row()][side] = 0;
    paring_counter[side] = 0;
    paring_bonus_r[side] = 0;
}

void set_guard_status(WORK* att, WORK* def) {
    if (no_freeze(att, def)) return;
    PLW& p = fighter(def);
    def->routine_no[1] = 1;
    def->routine_no[3] = 0;
    if (p.spmv_ng_flag & 0x01000000) effect_02_init(att, p.dm_point, 2, def->dm_rl);
    dm_status_copy(att, def);
    same_dm_stop(att, def);
    not_below_floor(def);
    // Zeroed after dm_status_copy, so a guard adds no stun whatever the copy left here.
    def->dm_piyo = 0;
    ++att->cmwk[8];
    add_sp_arts_gauge_guard(att);
    def->dm_arts_point = 0;
    grade_add_guard_success(side_of(def));
    hit_pattern_extdat_check(att);
}

void set_paring_status(WORK* att, WORK* def) {
    if (no_freeze(att, def)) return;
    PLW& p = fighter(def);
    // Kinds 0 to 7 give strengths 0 to 3; anything higher gets entry 4, which adds nothing.
    const s16 i = att->kind_of_waza < 8 ? static_cast<s16>((att->kind_of_waza / 2) & 3) : 4;
    def->routine_no[1] = 0;
    def->routine_no[3] = 0;
    waza_compel_all_init2(def);
    dm_status_copy(att, def);
    def->dm_piyo = 0;
    def->cg_type = 0;
    // A ground parry of an attacker on the ground freezes it longer the
    // lighter its normal attack.
    const s32 v = (height_of(att) > 0 ? 1 : 0) + 2 * (def->routine_no[2] - 31);
    // v is twice the parry state's distance from 31, plus 1 for an attacker off the ground. States
    // 31 to 33 against a grounded attacker give 0, 2 or 4; the air parry, 34, gives 6 or 7 and
    // takes the flat 16. Kind 0 freezes for 4 + 16 = 20, kind 6 for 17.
    if (v == 0 || v == 2 || v == 4) {
        def->dm_stop = -15;
        att->hit_stop = att->hit_quake = static_cast<s16>(sel_hs_add_tbl[i] + 16);
    } else if (v >= 1 && v <= 9) {
        def->dm_stop = -15;
        att->hit_stop = att->hit_quake = 16;
    } else {
        def->dm_stop = att->hit_stop = att->hit_quake = 0;
    }
    def->dm_quake = 0;
    not_below_floor(def);
    def->dm_arts_point = 0;
    if (att->work_id == 1 && att->pat_status >= 14 && att->pat_status <= 30 && check_normal_attack(att->kind_of_waza))
        remake_mvxy_PoGR(att);
    const s16 side = side_of(def);
    u8 points = 0;
    if (!Bonus_Game_Flag && (p.spmv_ng_flag & 0x80)) {
        paring_bonus_r[side] = 1;
        u8& count = paring_ctr_vs[play_row()][side];
        // Counted before the lookup, so count - 1 lies between 0 and 38. The third parry in a row
        // reads entry 2, which is 12 points in row 0.
        if (count < 39) ++count;
        points = paring_counter[side] = parisucc_pts[play_row()][count - 1];
    }
    fight_log("parry %d %d", side, points);
    ++att->cmwk[8];
    hit_pattern_extdat_check(att);
}
