/*
 * Collects what each side does during a fight into its judge_item row. Functions find the row
 * through grade_row and then raise, cap or overwrite a field; an id that is not a side changes no
 * row. Several also note the call in a global record before that check, so those records include
 * rejected calls. Hits by objects are credited to the fighter who owns them.
 */
#include "Source/Game/rules/grade_counters.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/challenger_grade.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/defense.h"
#include "Source/Game/rules/plw_combo.h"

// Uses of each move by side, indexed as in grade_add_onaji_waza; a count stops at 255.
u8 ji_sat[2][384];

GradeAddOnajiWazaCalls grade_add_onaji_waza_calls;
GradeAddAttRenewCalls grade_add_att_renew_calls;
GradeAddCommandWazaCalls grade_add_command_waza_calls;
GradeSideCalls grade_add_target_combo_calls;
GradeSideCalls grade_add_leap_attack_calls;
GradeSideCalls grade_add_blocking_calls;
GradeSideCalls grade_set_round_result_calls;
GradeSideCalls grade_add_nml_nage_calls;
GradeSideCalls grade_add_personal_action_calls;

JUDGE_ITEM* grade_row(s16 ix) {
    // Callers depend on the null: attacking_side passes -1 for attacks that belong to no fighter.
    if (ix != 0 && ix != 1) return nullptr;
    return &judge_item[ix][Play_Type ? 1 : 0];
}

namespace {

void called(GradeSideCalls& c, s16 id) {
    ++c.count;
    c.id = id;
}

// Adds one to a counter of side ix, which stops at `limit`.
void count_up(s16 ix, s16 JUDGE_ITEM::*field, s16 limit) {
    JUDGE_ITEM* r = grade_row(ix);
    if (r == nullptr) return;
    s16& v = r->*field;
    // A value already at or above the limit is left as it is, never pulled down.
    if (v < limit) ++v;
}

// The fighter side an attack counts for: a fighter's own, or an object's
// fighter master's; -1 for anything else.
s16 attacking_side(const WORK* wk) {
    if (wk == nullptr) return -1;
    if (wk->work_id == 1) return wk->id;
    // Looks one master up, and that master must itself be a fighter.
    const WORK* m = reinterpret_cast<const EFF_WORK*>(wk)->my_master;
    return m != nullptr && m->work_id == 1 ? m->id : -1;
}

void count_attack(const WORK* wk, s16 JUDGE_ITEM::*field) {
    // Nothing is counted while pcon_rno[0] is 0. Unlike count_up, this path has no limit.
    if (pcon_rno[0] == 0) return;
    JUDGE_ITEM* r = grade_row(attacking_side(wk));
    if (r != nullptr) ++(r->*field);
}

const PLW& fighter(const WORK* wk) { return *reinterpret_cast<const PLW*>(wk); }

// Any one test is enough. False is left for a defender below height 2 who could have guarded a
// guardable attack, yet showed none of the lever or parry input tested here. A null cp reads as no
// input.
bool missed_guard(const WORK* as, const WORK* ds, s16 gddir) {
    const PLW& d = fighter(ds);
    const CMD_WORK* cp = d.cp;
    const u16 sw_new = cp ? cp->sw_new : 0;
    if (d.guard_flag == 3) return true;
    if ((as->att.guard & 0x3F) == 0) return true;
    if (height_of(ds) >= 2) return true;
    if (as->work_id == 1 && as->jump_att_flag && (sw_new & 0xF)) return true;
    if (sw_new & 1) return true;
    if (d.saishin_lvdir & gddir) return true;
    return cp != nullptr && cp->waza_flag[3] + cp->waza_flag[4] != 0;
}

}  // namespace

void grade_add_onaji_waza(s16 id) {
    ++grade_add_onaji_waza_calls.count;
    grade_add_onaji_waza_calls.id = id;
    JUDGE_ITEM* r = grade_row(id);
    if (r == nullptr) return;
    const WORK& wu = plw[id].wu;
    // Moves of now_koc 5 are counted 240 entries further on, so char_index 10 becomes 250.
    const s32 index = wu.char_index + (wu.now_koc == 5 ? 240 : 0);
    if (index < 0 || index >= 384) return;
    u8& n = ji_sat[id][index];
    if (n < 255) ++n;
    // The record keeps the highest count of any single move, not the sum of repeats.
    if (n > r->onaji_waza) r->onaji_waza = n;
}

void grade_add_att_renew(WORK* wk) {
    ++grade_add_att_renew_calls.count;
    grade_add_att_renew_calls.wk = wk;
    count_attack(wk, &JUDGE_ITEM::att_renew);
}

void grade_add_clean_hits(WORK* att) { count_attack(att, &JUDGE_ITEM::clean_hits); }

void grade_store_vitality(s16 id) {
    if (JUDGE_ITEM* r = grade_row(id)) r->vitality = plw[id].wu.vital_new;
}

void grade_check_tairyokusa() {
    for (s16 ix = 0; ix < 2; ++ix) {
        JUDGE_ITEM* r = grade_row(ix);
        // How far side ix is behind. At 60 against 100 the gap is 40 for the trailing side and -40
        // for the leader, and each row keeps its largest. No null test is needed, as ix is 0 or 1.
        const s32 gap = plw[1 - ix].wu.vital_new - plw[ix].wu.vital_new;
        if (gap > r->tairyokusa) r->tairyokusa = static_cast<s16>(gap);
    }
}

void grade_add_command_waza(s16 id) {
    called(grade_add_command_waza_calls, id);
    count_up(id, &JUDGE_ITEM::comwaza, 36);
}

void grade_add_target_combo(s16 id) {
    called(grade_add_target_combo_calls, id);
    count_up(id, &JUDGE_ITEM::target_combo, 24);
}

void grade_add_leap_attack(s16 id) {
    called(grade_add_leap_attack_calls, id);
    count_up(id, &JUDGE_ITEM::leap_attack, 12);
}

void grade_add_grap_def(s16 id) { count_up(id, &JUDGE_ITEM::grap_def, 16); }

void grade_add_guard_success(s16 id) {
    // Has no upper limit, unlike most of the counters around it.
    if (JUDGE_ITEM* r = grade_row(id)) ++r->guard_succ;
}

void grade_add_em_stun(s16 id) { count_up(id, &JUDGE_ITEM::em_stun, 4); }
void grade_add_quick_stand(s16 id) { count_up(id, &JUDGE_ITEM::quick_stand, 6); }
void grade_add_reversal(s16 id) { count_up(id, &JUDGE_ITEM::reversal, 10); }

void check_guard_miss(WORK* att, WORK* def, s16 g) {
    JUDGE_ITEM* r = grade_row(def->id);
    if (r == nullptr) return;
    // Hits inside a combo give the defender no chance to guard.
    const PLW_COMBO* rp = fighter(def).rp;
    // A null rp is treated as no combo running, so the hit is counted.
    if (rp != nullptr && rp->total != 0) return;
    // Every hit that gets this far raises grd_mcnt, and grd_miss rises for some of them, so the
    // two form a ratio.
    ++r->grd_mcnt;
    if (missed_guard(att, def, g)) ++r->grd_miss;
}

// kind_of_blocking must be up to date; blocking_point_count_up sets it just before calling here.
void grade_add_blocking(WORK* wk) {
    called(grade_add_blocking_calls, wk->id);
    JUDGE_ITEM* r = grade_row(wk->id);
    if (r == nullptr) return;
    // Left unset until the switch picks a pair; an unknown kind returns before either is used.
    s16 JUDGE_ITEM::*count;
    s16 JUDGE_ITEM::*at;
    switch (fighter(wk).kind_of_blocking) {
    case 0:
        count = &JUDGE_ITEM::nml_blocking;
        at = &JUDGE_ITEM::app_nml_block;
        break;
    case 1:
        count = &JUDGE_ITEM::rpd_blocking;
        at = &JUDGE_ITEM::app_rpd_block;
        break;
    case 2:
        count = &JUDGE_ITEM::grd_blocking;
        at = &JUDGE_ITEM::app_grd_block;
        break;
    default:
        return;
    }
    // The vitality is stored at each parry, even once the counter has stopped at 15.
    r->*at = wk->vital_new;
    count_up(wk->id, count, 15);
}

// Masks are tried in order and the first match wins: 0x0040 gives class 2, but 0x0041 gives 0
// because bit 0x0001 belongs to the first mask. A result matching none is also 0.
void grade_set_round_result(s16 id) {
    called(grade_set_round_result_calls, id);
    JUDGE_ITEM* r = grade_row(id);
    if (r == nullptr) return;
    // The decisive blow's class: none (time, guard damage, judged), then
    // ever stronger finishes.
    if (Round_Result & 0x8201) r->kimarite = 0;
    else if (Round_Result & 0x002C) r->kimarite = 1;
    else if (Round_Result & 0x0050) r->kimarite = 2;
    else if (Round_Result & 0x0980) r->kimarite = 3;
    else r->kimarite = 0;
}

void grade_add_nml_nage(WORK* wk) {
    called(grade_add_nml_nage_calls, wk->id);
    // Throws of the special-move class are noted in the call record but not counted.
    if (check_normal_attack(wk->kind_of_waza)) count_up(wk->id, &JUDGE_ITEM::nml_nage, 12);
}

void grade_add_personal_action(s16 id) {
    called(grade_add_personal_action_calls, id);
    // The call is recorded in any case; the counter moves while pcon_dp_flag is 0.
    if (pcon_dp_flag == 0) count_up(id, &JUDGE_ITEM::personal_act, 3);
}

void grade_max_combo_check(s16 id, s16 num) {
    JUDGE_ITEM* r = grade_row(id);
    if (r != nullptr && num > r->max_combo) r->max_combo = num;
}

void grade_get_first_attack(s16 id) {
    // A mark rather than a count, so repeated calls change nothing.
    if (JUDGE_ITEM* r = grade_row(id)) r->first_attack = 1;
}

void grade_add_super_arts(s16 id, s16 num) {
    JUDGE_ITEM* r = grade_row(id);
    if (r == nullptr) return;
    // num may be more than one, so the sum is formed in 32 bits and then capped: 4 and 3 are
    // stored as 5.
    const s32 n = r->sa_exec + num;
    r->sa_exec = static_cast<s16>(n > 5 ? 5 : n);
}
