/*
 * Turns the judgement's queue entries into consequences for the two works involved.
 * set_struck_status and set_caught_status take the index of the entry hit or thrown, find the
 * other side through its dm_me and link the two works. Strikes then split by whether each side is
 * a fighter or an object, and a struck fighter goes through a decision that ends in a parry, a
 * guard or a hit. When two fighters strike or grab each other, flags in hs are cleared to drop the
 * losing side's action. check_result_extra needs both strikes already applied, since it reads the
 * states and stops they leave.
 */
#include "Source/Game/rules/hit_resolve.h"

#include <algorithm>
#include <cstdlib>

#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/hit_marks.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/damage.h"
#include "Source/Game/rules/defense.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/hit_apply.h"
#include "Source/Game/rules/rules.h"

namespace {

bool is_fighter(const WORK* wk) { return wk->work_id == 1; }
// Valid only for a work that really is a PLW, because the cast relies on the WORK lying at its
// start.
PLW& fighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }

void link_pair(WORK* a, WORK* d) {
    a->hit_adrs = d;
    d->dmg_adrs = a;
    a->hit_work_id = static_cast<u8>(d->work_id);
    d->dmg_work_id = a->work_id;
}

// Two fighters that hit each other: false when A's hit gives way.
bool a_wins_or_trades(s16 a, s16 d) {
    // Without a strike coming back from d there is nothing to compare, and A's hit stands.
    if (!(hs[a].flag & 0x0001) || hs[a].dm_me != d) return true;
    const s32 ca = trade_class(q_hit_push[a]);
    const s32 cd = trade_class(q_hit_push[d]);
    // The higher class keeps its hit: the loser's "struck someone" and the winner's "struck" bits
    // are cleared together so the two entries still agree. Class 3 against class 1 leaves one hit;
    // equal classes clear nothing and both hits land.
    if (ca > cd) {
        hs[d].flag &= ~0x0010;
        hs[a].flag &= ~0x0001;
    } else if (cd > ca) {
        hs[a].flag &= ~0x0010;
        hs[d].flag &= ~0x0001;
        return false;
    }
    return true;
}

enum class Clash { kWins, kCancelled };

// An even match is decided by the timer's lowest bit: on an odd count the throw being resolved
// wins, on an even one it gives way.
Clash on_parity() { return (Game_timer & 1) ? Clash::kWins : Clash::kCancelled; }

// Two fighters grabbing each other in one step.
Clash throw_clash(WORK* t, WORK* v) {
    const u8 td = t->att.dipsw;
    const u8 vd = v->att.dipsw;
    // Bit 0x40 beats everything but another 0x40, and 0x20 beats a throw with neither bit. Only
    // when both sides have neither does the parry input decide.
    if (td & 0x40) return (vd & 0x40) ? on_parity() : Clash::kWins;
    if (td & 0x20) {
        if (vd & 0x40) return Clash::kCancelled;
        return (vd & 0x20) ? on_parity() : Clash::kWins;
    }
    if (vd & 0x60) return Clash::kCancelled;
    PLW& pt = fighter(t);
    PLW& pv = fighter(v);
    // The side that holds the parry input loses the clash to one that does not, and is flagged for
    // it. With both or neither holding it the timer decides, and both sides get the same flag.
    switch (check_blocking_flag(t, v)) {
    case 3:
        pt.hazusenai_flag = pv.hazusenai_flag = 1;
        return on_parity();
    case 2:
        pt.hazusenai_flag = 1;
        return Clash::kCancelled;
    case 1:
        pv.hazusenai_flag = 1;
        return Clash::kWins;
    default:
        pt.cat_break_reserve = pv.cat_break_reserve = 1;
        return on_parity();
    }
}

bool parry_input(const WORK* wk) {
    const CMD_WORK& c = wcp[wk->id & 1];
    return c.waza_flag[3] + c.waza_flag[4] != 0;
}

}  // namespace

s32 trade_class(const WORK* wk) {
    // Tested from the highest class down, so an attack with several bits takes the strongest:
    // kind_of_waza 0x06 gives 3, not 2.
    if (wk->att.dipsw & 0x40) return 4;
    if ((wk->att.dipsw & 0x20) || (wk->kind_of_waza & 0x04)) return 3;
    if (wk->kind_of_waza & 0x02) return 2;
    return 1;
}

s32 check_blocking_flag(const WORK* thrower, const WORK* victim) {
    // Bit 1 stands for the victim and bit 2 for the thrower, so 3 means both have the input.
    return (parry_input(victim) ? 1 : 0) | (parry_input(thrower) ? 2 : 0);
}

// Strikes treat a fighter in this range as airborne even at height 0.
bool check_pat_status(const WORK* wk) { return wk->pat_status >= 14 && wk->pat_status <= 30; }

namespace {

void put_on_floor(WORK* wk) { xy_set_pos(wk->xyz[1], 0); }
EFF_WORK& object(WORK* wk) { return *reinterpret_cast<EFF_WORK*>(wk); }
bool bonus_object(const WORK* wk) { return wk->id == 122 || wk->id == 123; }
bool projectile(const WORK* wk) { return wk->id == 13; }

void hit(WORK* a, WORK* d, s16 g, bool air) {
    if (air) hit_in_air(a, d, g);
    else hit_on_ground(a, d, g);
}

// A struck fighter's hurt box, guard direction and reaction facing, and
// the spark's place; the guard direction is returned.
s16 face_the_hit(s16 a_ix, s16 d_ix, void (*reaction_facing)(WORK*, WORK*)) {
    WORK* a = q_hit_push[a_ix];
    WORK* d = q_hit_push[d_ix];
    // Must be set before the hit is applied: the ground reaction and the spark both read dm_point,
    // and a body reaction reads the dm_rl that reaction_facing sets below.
    fighter(d).dm_point = hs[d_ix].dm_body;
    const s16 g = static_cast<s16>(get_guard_direction(a, d));
    setup_saishin_lvdir(d, static_cast<u8>(g));
    reaction_facing(a, d);
    cal_hit_mark_pos(a, d, a_ix, d_ix);
    return g;
}

}  // namespace

void plef_at_vs_player_damage_union(WORK* a, WORK* d, s16 g) {
    d->dm_guard_success = -1;
    const PLW& pd = fighter(d);
    const bool can_defend = pd.guard_flag != 3 && a->att.guard != 0 && !pd.py->flag;
    bool ground = false;
    // A fighter who cannot defend in pat_status 10, or in 12 below height 6, is set down and
    // judged as grounded: height 5 is grounded, height 6 is not. One already in the damage routine
    // is hit without asking the defence. Others still go on to the defence call.
    if (!can_defend) {
        if (d->pat_status == 10 || (d->pat_status == 12 && height_of(d) < 6)) {
            put_on_floor(d);
            ground = true;
        } else if (d->routine_no[1] == 1) {
            hit(a, d, g, height_of(d) > 0 || check_pat_status(d));
            return;
        }
    }
    const bool air = !ground && (height_of(d) > 0 || check_pat_status(d));
    switch (air ? defense_sky(a, d, g) : defense_ground(a, d, g)) {
    case 0: set_paring_status(a, d); break;
    case 1: set_guard_status(a, d); break;
    default: hit(a, d, g, air); break;
    }
}

void player_at_vs_player_dm(s16 a_ix, s16 d_ix) {
    // Comes first so that a hit which gives way causes no rumble, damage or reaction.
    if (!a_wins_or_trades(a_ix, d_ix)) return;
    WORK* a = q_hit_push[a_ix];
    WORK* d = q_hit_push[d_ix];
    pp_pulpara_hit(a, a->kind_of_waza);
    const s16 g = face_the_hit(a_ix, d_ix, setup_dm_rl);
    set_damage_and_piyo(a, d);
    plef_at_vs_player_damage_union(a, d, g);
}

void effect_at_vs_player_dm(s16 a_ix, s16 d_ix) {
    WORK* a = q_hit_push[a_ix];
    WORK* d = q_hit_push[d_ix];
    const s16 g = face_the_hit(a_ix, d_ix, setup_dm_rl_pldm);
    set_damage_and_piyo_eff(a, d);
    // The object gets its own dm_vital for connecting, even if the fighter then parries or guards.
    a->dm_vital = 256;
    // Cleared before the defence is asked, so a counter stance does not outlast an object's hit,
    // whichever box it met.
    fighter(d).atemi_flag = 0;
    plef_at_vs_player_damage_union(a, d, g);
}

void player_at_vs_effect_dm(s16 a_ix, s16 d_ix) {
    WORK* a = q_hit_push[a_ix];
    WORK* d = q_hit_push[d_ix];
    pp_pulpara_hit(a, a->kind_of_waza);
    d->dm_rl = a->rl_flag;
    cal_hit_mark_pos(a, d, a_ix, d_ix);
    const bool bonus = bonus_object(d);
    if (bonus) cal_damage_vitality(a, d);
    else d->dm_vital = 256;
    const bool raised = height_of(d) > 0;
    if (bonus && d->work_id == 2) a->hf.b.player = raised ? 1 : 2;
    else a->hf.b.player = raised ? 0x10 : 0x20;
    d->routine_no[1] = 1;
    d->routine_no[2] = 0;
    // Object 135 of work_id 2 gets no spark, and a projectile gets one only with charset 2 or when
    // its own dipsw has 0x02.
    if (!(d->work_id == 2 && d->id == 135)) {
        if (d->att.dipsw & 0x02) effect_02_init(a, 2, 2, d->dm_rl);
        else if (projectile(d)) {
            if (d->charset_id == 2) effect_02_init(a, 2, 2, d->dm_rl);
        } else {
            effect_02_init(a, 2, 1, d->dm_rl);
        }
    }
    dm_status_copy(a, d);
    if (d->work_id == 2 && !bonus) {
        // A breakable prop does not stop the attack.
        a->att_hit_ok = 1;
        // Halving has to follow dm_status_copy, which writes both stops from the attack row. A
        // stop of 9 becomes 4, and -9 becomes -4.
        a->hit_stop = static_cast<s16>(a->hit_stop / 2);
        d->dm_stop = static_cast<s16>(d->dm_stop / 2);
    }
    hit_pattern_extdat_check(a);
    log_hit(a, d, hs[d_ix].dm_body);
}

void effect_at_vs_effect_dm(s16 a_ix, s16 d_ix) {
    WORK* a = q_hit_push[a_ix];
    WORK* d = q_hit_push[d_ix];
    a->dm_rl = d->rl_flag;
    d->dm_rl = a->rl_flag;
    cal_hit_mark_pos(a, d, a_ix, d_ix);
    if (d->att.dipsw & 0x02) {
        d->dm_vital = a->dm_vital = 128;
        // The attacker is marked refrected only if it lacks the 0x02 bit itself and its
        // shell_vs_refrect is 0; otherwise both sides just take the 128.
        if (!(a->att.dipsw & 0x02) && a->shell_vs_refrect == 0) {
            EFF_WORK& e = object(a);
            e.dm_refrect = e.refrected = 1;
            a->att_hit_ok = 1;
        }
    } else if (!projectile(d)) {
        if (bonus_object(d)) {
            cal_damage_vitality(a, d);
            a->dm_vital = 256;
        } else {
            d->dm_vital = 256;
        }
    } else if (a->work_id == 4) {
        // Two projectiles wear each other down.
        d->dm_vital = a->dm_vital = std::min(a->vital_new, d->vital_new);
    }
    a->hf.b.effect = height_of(d) <= 0 ? 1 : 2;
    d->routine_no[1] = 1;
    d->routine_no[2] = 0;
    // dm_status_copy is not used between objects, so the freeze is a fixed 6 for both and only the
    // direction and kind of the attack are handed over.
    a->hit_stop = d->hit_stop = 6;
    d->dm_dir = a->dir_atthit;
    d->dm_kind_of_waza = a->kind_of_waza;
    if (bonus_object(d)) effect_02_init(a, 2, 1, d->dm_rl);
    hit_pattern_extdat_check(a);
    log_hit(a, d, hs[d_ix].dm_body);
}

void set_struck_status(s16 ix) {
    const s16 a_ix = static_cast<s16>(hs[ix].dm_me);
    WORK* a = q_hit_push[a_ix];
    WORK* d = q_hit_push[ix];
    // Linked before the cases split, so the links stand even where the hit is then dropped.
    link_pair(a, d);
    // A fighter attacking adds 1 and a fighter struck adds 2, so an object striking a fighter is
    // case 2.
    switch ((is_fighter(a) ? 1 : 0) + (is_fighter(d) ? 2 : 0)) {
    case 3: player_at_vs_player_dm(a_ix, ix); break;
    case 1: player_at_vs_effect_dm(a_ix, ix); break;
    case 2:
        // The fighter hit this very object: only its hit counts.
        if ((hs[ix].flag & 0x0010) && hs[ix].my_hit == a_ix) {
            a->att_hit_ok = 1;
            return;
        }
        effect_at_vs_player_dm(a_ix, ix);
        break;
    default: effect_at_vs_effect_dm(a_ix, ix); break;
    }
}

void set_caught_status(s16 ix) {
    const s16 t_ix = static_cast<s16>(hs[ix].dm_me);
    WORK* t = q_hit_push[t_ix];
    WORK* v = q_hit_push[ix];
    // Each caught the other. Either outcome clears one side's "thrown" bit and the other's "threw"
    // bit, so one throw survives and the clash is not run again for the second entry.
    if ((hs[t_ix].flag & 0x0100) && hs[t_ix].dm_me == ix) {
        if (throw_clash(t, v) == Clash::kCancelled) {
            hs[t_ix].flag &= ~0x1000;
            hs[ix].flag &= ~0x0100;
            return;
        }
        hs[t_ix].flag &= ~0x0100;
        hs[ix].flag &= ~0x1000;
    }
    PLW& pt = fighter(t);
    PLW& pv = fighter(v);
    link_pair(t, v);
    // A throw has no struck hurt box, so box 1 stands in for the spark and the log.
    pv.dm_point = 1;
    const s16 g = static_cast<s16>(get_guard_direction(t, v));
    setup_saishin_lvdir(v, static_cast<u8>(g));
    setup_dm_rl(t, v);
    set_catch_hit_mark_pos(t, v);
    set_damage_and_piyo(t, v);
    v->dm_guard_success = -1;
    const bool ground = height_of(v) <= 0;
    // Unlike a strike, a throw on a victim who cannot defend skips the defence call altogether.
    if (pv.guard_flag != 3 && t->att.guard != 0 && !pv.py->flag) {
        const s32 r = ground ? defense_ground(t, v, g) : defense_sky(t, v, g);
        if (r == 0) {
            set_paring_status(t, v);
            return;
        }
        if (r == 1) {
            set_guard_status(t, v);
            pp_pulpara_hit(t, t->kind_of_waza);
            return;
        }
        t->hf.b.player = ground ? 1 : 2;
    } else {
        t->hf.b.player = ground && !check_pat_status(v) ? 1 : 2;
    }
    v->routine_no[2] = t->att.reaction;
    // Taken from behind when both face one way; a type-10 damage frame
    // has the victim turned round.
    bool behind = t->rl_flag == v->rl_flag;
    // Reads the victim's routine before it is overwritten with 3 further down; moving this below
    // that write would lose the turned-round case.
    if (v->routine_no[1] == 1 && v->cg_type == 10) behind = !behind;
    const CHCMD& move = behind ? t->cmcr : t->cmcf;
    t->routine_no[1] = move.koc;
    t->routine_no[2] = move.ix;
    t->char_index = move.pat;
    v->kezurare_flag = 0;
    t->routine_no[3] = 0;
    // The mask picks out the victim's input, so results 1 and 3 both set the flag.
    if (pv.guard_flag == 3 || (check_blocking_flag(t, v) & 1)) pv.hazusenai_flag = 1;
    pt.tsukami_num = pv.player_number;
    pt.tsukami_f = 1;
    pv.tsukamare_f = 1;
    // Routine 3 is the caught state, as 1 is the struck one, which keeps a thrown fighter out of
    // the trade test in check_result_extra.
    v->routine_no[1] = 3;
    v->routine_no[2] = t->att.ng_type;
    v->routine_no[3] = 0;
    grade_add_clean_hits(t);
    check_guard_miss(t, v, g);
    // With ng_type 2 the victim is moved to the thrower's height.
    if (t->att.ng_type == 2) xy_set_pos(v->xyz[1], height_of(t));
    effect_02_init(t, pv.dm_point, 1, v->dm_rl);
    dm_status_copy(t, v);
    // These three must follow dm_status_copy, which would otherwise leave the attack row's stops
    // on both fighters. The catch itself carries no damage and no freeze.
    v->dm_vital = 0;
    v->dm_stop = 0;
    t->hit_stop = 0;
    ++t->cmwk[8];
    ++t->cmwk[15];
    ++v->dm_count_up;
    hit_pattern_extdat_check(t);
    clear_parry_counters(static_cast<s16>(v->id & 1));
    pp_pulpara_hit(t, t->kind_of_waza);
    log_hit(t, v, pv.dm_point);
}

void setup_catch_atthit(WORK* thrower, WORK* victim) {
    set_damage_and_piyo(thrower, victim);
    dm_status_copy(thrower, victim);
    // The copy has just set both stops, so they are cleared after it; unlike the catch, dm_vital
    // is left alone here.
    victim->dm_stop = 0;
    thrower->hit_stop = 0;
}

void check_result_extra() {
    WORK* w[2] = {&plw[0].wu, &plw[1].wu};
    for (WORK* f : w)
        if (f->routine_no[1] != 1 || f->routine_no[3] != 0 || !f->dmg_adrs || f->dmg_adrs->work_id != 1) return;
    aiuchi_flag = 1;
    // Both maxima are taken before the loop clears their sources. Stops are compared by size, so
    // -8 and 6 give both fighters 8.
    const s16 m = static_cast<s16>(std::max(std::abs(w[0]->dm_stop), std::abs(w[1]->dm_stop)));
    const s16 k = std::max(w[0]->dm_quake, w[1]->dm_quake);
    for (WORK* f : w) {
        if (m) {
            f->hit_stop = m;
            f->hit_quake = k;
        }
        // The freeze now lives in hit_stop and hit_quake, so the damage-side copies are dropped
        // and neither fighter is held longer than the other.
        f->dm_stop = f->dm_quake = 0;
        f->dm_nodeathattack = 0;
    }
}
