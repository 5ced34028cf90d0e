/*
 * Works out what a hit deals and later applies it. The set_damage functions leave pending damage
 * in dm_vital and pending stun in dm_piyo of the defender, passing them through base value,
 * posture, attacker's levels and combo scaling. add_combo_work and nise_combo_work count hits into
 * the records that scaling reads, so counting a hit before its damage is set would make it scale
 * itself. The subtract functions then move the pending values into vitality, stun and score, and
 * clear them. Each step truncates to whole numbers, so changing their order changes results.
 */
#include "Source/Game/rules/damage.h"

#include <cstddef>
#include <iterator>

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/damage_tables.h"
#include "Source/Game/rules/plw_combo.h"
#include "Source/Game/rules/rules.h"

namespace {

// An index held inside its table: kinds of attack reach 127 (a timed art
// ORs in 32) and option bytes come from stored settings and replays.
template <typename T, std::size_t N>
T& held(T (&table)[N], s32 ix) {
    // For a two-dimensional table the element is a whole row, so base_stun can hold the row and
    // the column in turn.
    return table[ix < 0 ? 0 : ix >= static_cast<s32>(N) ? N - 1 : ix];
}

bool is_fighter(const WORK* wk) { return wk != nullptr && wk->work_id == 1; }
// The cast relies on WORK standing at the start of the larger record. Check is_fighter first, as a
// wrong record would be read as garbage.
PLW& fighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }
EFF_WORK& object(WORK* wk) { return *reinterpret_cast<EFF_WORK*>(wk); }

s16 to_s16(s32 v) { return static_cast<s16>(v); }
s16 at_least_1(s32 v) { return to_s16(v < 1 ? 1 : v); }

// The attack's power at the round's percentage; two humans always play at 100.
s16 base_damage(const WORK* att) {
    const s32 percent = Play_Type == 1 ? Pow_Control_Data_1[3] : held(Pow_Control_Data_1, Round_Level);
    return to_s16(Power_Data[att->att.pow] * percent / 100);
}

void defend(WORK* def) {
    // def_plus counts eighths: 8 changes nothing, and 6 turns 100 into 75. An object as defender
    // takes the damage unchanged.
    if (is_fighter(def)) def->dm_vital = to_s16(def->dm_vital * fighter(def).def_plus / 8);
}

u16 base_stun(const WORK* att, s32 character, s32 side) {
    const u8 stun = held(held(_add_piyo_gauge, character), att->att.piyo);
    const s16 option = held(stun_gauge_omake, omop_stun_gauge_add[side & 1]);
    // The option is a factor in 32nds: a stun of 10 with 40 gives 12, and 32 leaves it as it is.
    return static_cast<u16>(stun * option / 32);
}

// A crouching, airborne or off-balance defender takes more.
void posture(WORK* def) {
    switch (def->pat_status) {
        case 3: case 25: case 32: def->dm_vital = to_s16(def->dm_vital * 125 / 100); break;
        case 7: case 23: case 35: def->dm_vital = to_s16(def->dm_vital * 150 / 100); break;
        case 1: case 21: case 37: def->dm_vital = to_s16(def->dm_vital * 2); break;
        default: break;
    }
}

// A level adds 32nds: level 8 turns 100 into 125, level 0 changes nothing.
s32 powered(s32 v, s16 level) { return v * (level + 32) / 32; }
// Each use costs two and stops at zero: 5, 3, 1, 0.
void decay(s16& level) { level = to_s16(level > 2 ? level - 2 : 0); }

// The attacker's personal-action levels: throw levels apply to a throw,
// attack levels to an attack, stun levels to any stun. A fighter spends
// them; an object applies the copies it was launched with.
struct Levels {
    // References, so decay writes straight into the fighter's own record. For an object they point
    // at a local array instead.
    s16& dageki;
    s16& nage;
    s16& kizetsu;
    s16 family;
    bool spends;
};

void power_up(WORK* def, const Levels& lv) {
    const bool fighter_def = is_fighter(def);
    if (def->dm_vital != 0) {
        // family is 2 for a throw and 4 for an attack. Any other value leaves the damage alone.
        s16* used = lv.family == 2 ? &lv.nage : lv.family == 4 ? &lv.dageki : nullptr;
        if (used != nullptr) {
            // The level applies at full strength and drops afterwards, so the utk_ copies handed
            // to the defender hold the lowered value. A hit without damage spends neither of these
            // two levels.
            def->dm_vital = to_s16(powered(def->dm_vital, *used));
            if (lv.spends) decay(*used);
        }
        if (fighter_def) {
            fighter(def).utk_nage = lv.nage;
            fighter(def).utk_dageki = lv.dageki;
        }
    }
    if (def->dm_piyo != 0) {
        def->dm_piyo = static_cast<u16>(powered(def->dm_piyo, lv.kizetsu));
        if (lv.spends) decay(lv.kizetsu);
        if (fighter_def) fighter(def).utk_kizetsu = lv.kizetsu;
    }
}

// Score index from the unscaled damage, then the combo scalings and the
// defender's toughness; only a fighter keeps combo records.
void finish(WORK* att, WORK* def) {
    // Must come before the combo scaling: the index reflects posture and levels, but not the
    // reduction for a long combo.
    att->at_ten_ix = remake_score_index(def->dm_vital);
    if (!is_fighter(def)) return;
    cal_combo_waribiki(att, def);
    cal_dm_vital_gauge_hosei(def);
    cal_combo_waribiki2(def);
}

s16& counted(PLW_COMBO& c, s32 kind) {
    // Kinds above 79 share the last counter, which keeps the indices within [9][3][1].
    const s32 k = kind > 79 ? 79 : kind;
    return c.kind_of[k / 8][(k / 2) & 3][k & 1];
}

// Both records take the hit because they serve different scalings: cb.total drives the stun's, and
// the counts in rp drive the damage's.
void count_hit(WORK* att, PLW& d) {
    const u8 k = att->kind_of_waza;
    d.cb->new_dm = k;
    d.kizetsu_kow = k;
    ++counted(*d.cb, k);
    // Groups of eight kinds: kind 37 goes to group 4. SCORE_CALCULATION reads groups 1 to 8 and
    // takes kinds 0..7 from the finer counters.
    ++held(calc_hit[d.wu.id & 1], (k & 0x78) / 8);
    ++d.cb->total;
    ++counted(*d.rp, k);
    ++d.rp->total;
}

bool quiet_state(const WORK* wk) {
    switch (wk->routine_no[2]) {
        case 1: case 2: case 3: case 12: case 13: case 16: case 19: return true;
        default: return false;
    }
}

void knock_out(WORK* wk, PLW& p) {
    // Pinned to -1 whatever the excess damage, since a negative vitality is the sign of defeat.
    wk->vital_new = -1;
    p.dead_flag = 1;
    dead_voice_flag = 1;
    if (wk->dm_guard_success != -1) p.kezurijini_flag = 1;
    // The flag lets the slow conclusion start once, even if both fighters fall together.
    if (round_slow_flag == 0) {
        set_conclusion_slow();
        round_slow_flag = 1;
    }
}

void add_stun(PLW_PIYORI& py, u16 stun) {
    const s32 now = py.now.quantity.h + stun;
    // Reaching the limit is enough: with 60 stored and a limit of 64, a stun of 4 sets the flag.
    // The stored quantity then stays at 60.
    if (now >= py.genkai) {
        py.now.timer = 0;
        py.flag = 1;
    } else {
        py.now.quantity.h = to_s16(now);
    }
}

void take_over(WORK* wk, bool trade) {
    PLW& p = fighter(wk);
    // A fighter already beaten takes no damage, stun or score, but its pending values are still
    // cleared below.
    if (p.dead_flag == 0) {
        // A guard or light reaction scores only after its first frame.
        const bool light_start = wk->routine_no[1] == 1 && wk->routine_no[2] < 12 && wk->routine_no[3] == 0;
        if (wk->dm_vital != 0 && !light_start) Additinal_Score_DM(wk->dmg_adrs, wk->dm_ten_ix);
        if (!trade) add_sp_arts_gauge_hit_dm(wk);
        // Keeps the damage taken under atemi_flag for set_damage_and_piyo to add to this fighter's
        // own hit. It must be read before the option below can zero it.
        p.dm_vital_backup = p.atemi_flag ? wk->dm_vital : 0;
        p.dm_vital_use = 0;
        // This option cancels the damage after score and backup have used it, and stun still
        // applies.
        if (omop_vital_ix[wk->id & 1] == 5) wk->dm_vital = 0;
        // Zero is still alive. With 10 left, an unguarded 11 or 12 ends at 0 and 13 knocks out,
        // while a guarded 11 knocks out unless dm_nodeathattack is set.
        wk->vital_new = to_s16(wk->vital_new - wk->dm_vital);
        // A clean hit leaves a living fighter a sliver; chip damage does not.
        if (wk->dm_guard_success == -1 && wk->vital_old > 0 && (wk->vital_new == -1 || wk->vital_new == -2))
            wk->vital_new = 0;
        if (wk->dm_nodeathattack && wk->vital_new < 0) wk->vital_new = 0;
        if (wk->vital_new < 0) knock_out(wk, p);
        else if (p.py->flag == 0) add_stun(*p.py, wk->dm_piyo);
    }
    if (trade || (p.guard_chuu == 0 && !quiet_state(wk))) pp_pulpara_remake_dm_all(wk, wk->dm_kind_of_waza);
    if (Mode_Type == 3 && Training_ID != (wk->id & 1))
        Training_Damage_Set(wk->dm_vital, static_cast<s16>(wk->dm_piyo), wk->kezurare_flag);
    // Cleared last, after the training display has read them, so a second call cannot apply the
    // same hit twice.
    wk->dm_vital = 0;
    wk->dm_piyo = 0;
}

}  // namespace

void cal_damage_vitality(WORK* att, WORK* def) {
    def->dm_vital = base_damage(att);
    // Eighths again, truncated before the defence: 27 with att_plus 9 gives 30, and def_plus 7
    // then gives 26.
    if (is_fighter(att)) def->dm_vital = to_s16(fighter(att).att_plus * def->dm_vital / 8);
    defend(def);
}

void cal_damage_vitality_eff(WORK* att, WORK* def) {
    def->dm_vital = base_damage(att);
    defend(def);
}

// The attacker must be a fighter, as its record is cast without a check. Objects go through
// set_damage_and_piyo_eff.
void set_damage_and_piyo(WORK* att, WORK* def) {
    PLW& a = fighter(att);
    cal_damage_vitality(att, def);
    def->dm_piyo = base_stun(att, a.player_number, att->id);
    posture(def);
    power_up(def, {a.tk_dageki, a.tk_nage, a.tk_kizetsu, att->routine_no[1], true});
    finish(att, def);
    // The stored damage is added after finish, so neither combo scaling nor score index sees it.
    // Mode 2 halves the store and adds that half, so 40 adds 20 and keeps 20; mode 1 adds it all
    // and empties the store.
    if (a.dm_vital_use == 2) {
        a.dm_vital_backup = to_s16(a.dm_vital_backup / 2);
        def->dm_vital = to_s16(def->dm_vital + a.dm_vital_backup);
    } else if (a.dm_vital_use == 1) {
        def->dm_vital = to_s16(def->dm_vital + a.dm_vital_backup);
        a.dm_vital_backup = 0;
    }
}

void set_damage_and_piyo_eff(WORK* att, WORK* def) {
    const EFF_WORK& e = object(att);
    cal_damage_vitality_eff(att, def);
    def->dm_piyo = base_stun(att, e.master_player, e.master_id);
    posture(def);
    if (is_fighter(e.my_master)) {
        // The owner's levels as they were when the object was launched.
        s16 copy[4] = {att->olc_work_ix[0], att->olc_work_ix[1], att->olc_work_ix[2], att->olc_work_ix[3]};
        // Works on copies with spending off, so several hits of one object all use the levels it
        // was launched with. The fourth word is the family.
        power_up(def, {copy[0], copy[1], copy[2], copy[3], false});
    }
    finish(att, def);
}

void cal_combo_waribiki(WORK* att, WORK* def) {
    // With nothing counted yet, the first hit keeps its full damage.
    const PLW_COMBO& rp = *fighter(def).rp;
    if (def->dm_vital == 0 || rp.total == 0) return;
    const s32 entry = att->kind_of_waza / 2;
    const s16* w = held(_exchange_koa, entry);
    // 64 bits: the weighted count cannot wrap however long the combo runs.
    s64 sum = 0;
    for (int g = 0; g < 9; ++g)
        for (int s = 0; s < 4; ++s) sum += static_cast<s64>(rp.kind_of[g][s][0] + rp.kind_of[g][s][1]) * w[g * 4 + s] * 256;
    // A weight of 256 counts as one whole hit, and fractions round up: three earlier hits of
    // weight 128 make 1.5, so column 2 is used. The clamp keeps the column within 0..31.
    s64 hits = (sum >> 16) + ((sum & 0xFFFF) != 0 ? 1 : 0);
    hits = hits < 0 ? 0 : hits > 31 ? 31 : hits;
    const u16* row = held(_exchange_pow, entry);
    // The special table replaces just the factors; the weighted count stays the same.
    if (is_fighter(att)) {
        const PLW& a = fighter(att);
        if ((a.player_number == 3 || a.player_number == 10) && a.sa && a.sa->kind_of_arts == 2 && a.sa->ok == -1)
            row = held(_exchange_pow_pl03_sa3, entry);
    }
    // A 32-bit product: a 16-bit one wraps on heavy damage late in a combo.
    def->dm_vital = at_least_1(def->dm_vital * row[hits] / 32);
}

void cal_combo_waribiki2(WORK* def) {
    const PLW_COMBO& cb = *fighter(def).cb;
    if (def->dm_piyo == 0 || cb.total == 0) return;
    // Each counted hit takes two 32nds off: after 4 hits a stun of 20 becomes 15. From 16 hits on
    // the factor stays at 1/32, and the result is at least 1.
    const s32 f = 32 - 2 * cb.total;
    def->dm_piyo = static_cast<u16>(at_least_1(def->dm_piyo * (f < 1 ? 1 : f > 32 ? 32 : f) / 32));
}

void add_combo_work(WORK* att, WORK* def) {
    // Once a fighter has been beaten through its guard, further hits are no longer counted.
    if (!is_fighter(def) || fighter(def).kezurijini_flag) return;
    count_hit(att, fighter(def));
}

void nise_combo_work(WORK* att, WORK* def, s16 n) {
    if (!is_fighter(def)) return;
    for (s16 i = 0; i < n; ++i) count_hit(att, fighter(def));
}

u16 remake_score_index(s16 dm) {
    // The first row whose limit lies above the damage wins, so the rows must be in rising order.
    for (const auto& row : rsix_r_table)
        if (row[0] > dm) return static_cast<u16>(row[1]);
    return 17;
}

void Additinal_Score_DM(WORK* wk, u16 ix) {
    if (wk == nullptr || ix >= std::size(Score_Data)) return;
    // An object's points go to its owner, and if that is not a fighter nobody scores.
    WORK* scorer = is_fighter(wk) ? wk : object(wk).my_master;
    if (!is_fighter(scorer)) return;
    const u32 points = static_cast<u32>(Score_Data[ix]);
    u32(&score)[3] = Score[scorer->id & 1];
    add_capped_score(score[2], points);
    if (Mode_Type == 1 || Mode_Type == 5 || scorer->operator_ != 0) add_capped_score(score[Play_Type & 1], points);
}

void subtract_dm_vital(WORK* wk) { take_over(wk, false); }
// A trade skips add_sp_arts_gauge_hit_dm and makes the pp_pulpara call whatever the fighter's
// state.
void subtract_dm_vital_aiuchi(WORK* wk) { take_over(wk, true); }
