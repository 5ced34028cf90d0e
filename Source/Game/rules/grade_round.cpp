/*
 * Turns a side's round counters into four point totals by way of threshold tables. The get_
 * functions only read the counter rows, so they can also be called for a provisional score. The
 * stage start clears the running totals, each round start clears the counters, and settling a
 * round adds its points to the running totals of the same row. Those stay plain sums here;
 * grade_makeup_stage_parameter later divides them by the round count. Settling therefore has to
 * come before the next round start, which wipes the counters it reads.
 */
#include "Source/Game/rules/grade_round.h"

#include <cstring>
#include <initializer_list>

#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/challenger_grade.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/grade_judges.h"
#include "Source/Game/rules/grade_work.h"

// By the percentage of contacts that were clean hits: 50 reaches the row of 46 and gives 170.
const s16 grade_t_meichuuritsu2[24][2] = {{0, 35},   {6, 50},   {11, 65},  {16, 80},  {21, 95},  {26, 110},
                                          {31, 125}, {36, 140}, {41, 155}, {46, 170}, {51, 185}, {56, 200},
                                          {61, 210}, {66, 220}, {71, 230}, {76, 240}, {81, 250}, {86, 260},
                                          {91, 270}, {93, 280}, {95, 300}, {97, 320}, {99, 340}, {100, 360}};
// The second column is a factor in 32nds, not points: a miss rate of 40 gives 32 and changes
// nothing, 0 gives 2 (a sixteenth), 100 gives 64 (double).
const s16 grade_t_meichuuritsu3[21][2] = {{0, 2},   {5, 10},  {10, 18}, {15, 22}, {20, 26}, {25, 28}, {30, 30},
                                          {35, 31}, {40, 32}, {45, 33}, {50, 34}, {55, 36}, {60, 38}, {65, 40},
                                          {70, 42}, {75, 44}, {80, 48}, {85, 52}, {90, 56}, {95, 60}, {100, 64}};
const s16 grade_t_em_stun[5][2] = {{0, 0}, {1, 100}, {2, 130}, {3, 145}, {4, 150}};
const s16 grade_t_max_combo[19][2] = {{0, 0},    {2, 10},   {3, 30},   {4, 60},   {5, 80},   {6, 100},  {7, 110},
                                      {8, 120},  {9, 130},  {10, 140}, {12, 150}, {14, 160}, {16, 170}, {18, 175},
                                      {19, 180}, {20, 185}, {24, 190}, {28, 195}, {32, 200}};
// By the percentage of the opponent's attacks that did not hit cleanly.
const s16 grade_t_bougyoritsu2[14][2] = {{0, 10},   {10, 20},  {20, 40},  {30, 60},  {40, 80},  {50, 100}, {60, 120},
                                         {70, 140}, {80, 160}, {85, 180}, {90, 200}, {95, 220}, {98, 230}, {100, 250}};
const s16 grade_t_bougyoritsu3[13][2] = {{0, 10},  {10, 20}, {20, 30}, {30, 40},  {40, 50},  {50, 60},  {60, 70},
                                         {70, 80}, {80, 90}, {85, 100}, {90, 110}, {95, 130}, {100, 150}};
// A winner left at exactly 0 scores as one well ahead.
const s16 grade_t_nokori_vital[13][2] = {{0, 60},   {1, 0},    {16, 10},  {32, 20},  {48, 30},  {64, 40},  {80, 50},
                                         {96, 60},  {112, 70}, {128, 80}, {144, 90}, {152, 120}, {160, 160}};
const s16 grade_t_def_nmlblock[11][2] = {{0, 0},   {1, 80},   {2, 90}, {3, 100}, {4, 110}, {5, 120},
                                         {6, 130}, {7, 135}, {8, 140}, {9, 145}, {10, 150}};
const s16 grade_t_def_rpdblock[11][2] = {{0, 0},   {1, 60},   {2, 70}, {3, 80}, {4, 90}, {5, 100},
                                         {6, 110}, {7, 120}, {8, 130}, {9, 140}, {10, 150}};
const s16 grade_t_def_grdblock[9][2] = {{0, 0},   {1, 100}, {2, 110}, {3, 120}, {4, 130},
                                        {5, 135}, {6, 140}, {7, 145}, {8, 150}};
// Points peak at 4 to 7 uses and fall to 0 from 12 on, so overuse is not rewarded. Just the
// thresholds must rise; the lookup does not mind falling points.
const s16 grade_t_leap_attack[10][2] = {{0, 0},  {1, 50}, {2, 60},  {3, 65},  {4, 70},
                                        {8, 60}, {9, 40}, {10, 20}, {11, 10}, {12, 0}};
const s16 grade_t_target_combo[8][2] = {{0, 0}, {1, 40}, {2, 50}, {4, 60}, {8, 80}, {12, 100}, {16, 120}, {24, 140}};
const s16 grade_t_nml_nage[10][2] = {{0, 0},  {1, 50}, {2, 60},  {3, 70},  {4, 75},
                                     {5, 80}, {6, 60}, {8, 40}, {10, 20}, {12, 0}};
const s16 grade_t_grap_def[6][2] = {{0, 0}, {1, 60}, {2, 80}, {4, 100}, {8, 120}, {16, 140}};
const s16 grade_t_quick_stand[4][2] = {{0, 0}, {1, 40}, {3, 50}, {6, 60}};
const s16 grade_t_personal_act[4][2] = {{0, 0}, {1, 50}, {2, 53}, {3, 55}};
const s16 grade_t_reversal[8][2] = {{0, 0}, {1, 50}, {2, 60}, {3, 70}, {4, 80}, {6, 90}, {8, 95}, {10, 100}};
const s16 grade_t_command_waza[9][2] = {{0, 0},   {1, 30},  {3, 40},  {6, 50}, {10, 60},
                                        {15, 70}, {21, 80}, {28, 90}, {36, 100}};
const s16 grade_t_sa_stock_1[6][2] = {{0, 0}, {1, 60}, {2, 70}, {3, 80}, {4, 90}, {5, 100}};
const s16 grade_t_sa_stock_2[6][2] = {{0, 0}, {1, 55}, {2, 65}, {3, 75}, {4, 85}, {5, 95}};
const s16 grade_t_sa_stock_3[6][2] = {{0, 0}, {1, 50}, {2, 60}, {3, 70}, {4, 80}, {5, 90}};
// By the winner's largest vitality deficit in the round: a comeback from 100 behind gives 180.
const s16 grade_t_tairyokusa[21][2] = {{0, 0}, {9, 10}, {17, 20}, {25, 30}, {33, 40}, {41, 50},
                                       {49, 60}, {57, 80}, {65, 100}, {73, 120}, {81, 140}, {89, 160},
                                       {97, 180}, {105, 200}, {113, 220}, {121, 240}, {129, 260}, {137, 270},
                                       {145, 280}, {153, 290}, {160, 300}};
// Falls with repetition: up to 5 counts keep the full 100, 30 or more give nothing.
const s16 grade_t_onaji_waza[6][2] = {{0, 100}, {6, 70}, {12, 50}, {18, 30}, {24, 10}, {30, 0}};
// By vitality, the lowest paying most. A value of -1 would also land in row 0 and collect the full
// points, so get_ex_point_total tests for it before the lookup.
const s16 grade_t_app_nmlblock[7][2] = {{0, 120}, {1, 110}, {9, 100}, {17, 80}, {33, 50}, {49, 30}, {81, 15}};
const s16 grade_t_app_rpdblock[7][2] = {{0, 90}, {1, 80}, {9, 70}, {17, 50}, {33, 30}, {49, 20}, {81, 10}};
const s16 grade_t_app_grdblock[7][2] = {{0, 150}, {1, 140}, {9, 120}, {17, 100}, {33, 70}, {49, 40}, {81, 20}};

namespace {

// x * 100 / of, 0 for no attempts.
s32 rate(s32 x, s32 of) { return of == 0 ? 0 : x * 100 / of; }

// The mask keeps the side at 0 or 1, for which grade_row has a row, so the result can be
// dereferenced without a null check.
const JUDGE_ITEM& my(s16 ix) { return *grade_row(static_cast<s16>(ix & 1)); }
const JUDGE_ITEM& em(s16 ix) { return *grade_row(static_cast<s16>((ix & 1) ^ 1)); }

// Side ix's four round totals; wf for the winner.
struct RoundPoints {
    s16 offence, defence, tech, ex;
};
RoundPoints round_points(s16 ix, s16 wf) {
    return {get_offence_total(ix), get_defence_total(ix, wf), get_tech_pts_total(ix), get_ex_point_total(ix, wf)};
}

// Unlike the getters this does not mask ix, so callers must pass 0 or 1. The points come from the
// counters alone and not from the running totals, so the two sides can be added in either order.
void add_round(s16 ix, s16 wf) {
    const RoundPoints p = round_points(ix, wf);
    JUDGE_ITEM& r = *grade_row(ix);
    r.offence_total = static_cast<s16>(r.offence_total + p.offence);
    r.defence_total = static_cast<s16>(r.defence_total + p.defence);
    r.tech_pts_total = static_cast<s16>(r.tech_pts_total + p.tech);
    r.ex_point_total = static_cast<s16>(r.ex_point_total + p.ex);
    // Counts lost and drawn rounds too; it is the divisor for the stage's averages.
    ++r.round;
}

}  // namespace

const s16 grade_t_first_attack[2] = {0, 100};
const s16 grade_t_round_result[4] = {0, 50, 100, 160};

// Level 0 starts with ten chances all missed; real chances dilute them.
const s16 ji_grd_init_data[16] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1};

// Example: 10 clean hits, 6 guarded and 4 parried make 20 contacts, so 50% and 170 points. With 25
// attacks the reach is 80%, leaving 136. An opponent who missed 3 of 6 guard chances gives the
// factor 34/32, so 144. One stun (100) and a best combo of 3 (30) bring the total to 274.
s16 get_offence_total(s16 ix) {
    const JUDGE_ITEM& m = my(ix);
    const JUDGE_ITEM& e = em(ix);
    // Attacks that reached the opponent: hits, guards and parries.
    const s32 reached = m.clean_hits + e.guard_succ + e.nml_blocking + e.rpd_blocking + e.grd_blocking;
    const s32 hit_pts = grade_lookup(grade_t_meichuuritsu2, rate(m.clean_hits, reached));
    // With no attacks this is 0 and cancels the 35 points that the hit table gives even for a rate
    // of 0. It is not capped: more contacts than attack numbers push it above 100.
    const s32 reach = rate(reached, m.att_renew);
    // Uses the opponent's guard chances. With none recorded the rate is 0 and the factor drops to
    // 2/32.
    const s32 miss_pts = grade_lookup(grade_t_meichuuritsu3, rate(e.grd_miss, e.grd_mcnt));
    // Evaluated left to right in s32, multiplying before each division, so regrouping the terms
    // would change the rounding. The stun and combo points are added after the scaling and do not
    // depend on accuracy.
    const s32 total = hit_pts * reach / 100 * miss_pts / 32 + grade_lookup(grade_t_em_stun, m.em_stun) +
                      grade_lookup(grade_t_max_combo, m.max_combo);
    return static_cast<s16>(total);
}

// Example: the opponent landed 5 of 20 attacks cleanly, so 75% were avoided for 140 points. Own
// attacks hit or were guarded 16 times out of 25, so 64% for 70 more. A winner with 100 vitality
// left adds 60, for 270 before parries.
s16 get_defence_total(s16 ix, s16 wf) {
    const JUDGE_ITEM& m = my(ix);
    const JUDGE_ITEM& e = em(ix);
    // More clean hits than attack numbers make the rate negative, which falls into row 0 for 10
    // points.
    const s32 avoid = grade_lookup(grade_t_bougyoritsu2, rate(e.att_renew - e.clean_hits, e.att_renew));
    s32 second = grade_lookup(grade_t_bougyoritsu3, rate(m.clean_hits + e.guard_succ, m.att_renew));
    // Against an opponent who never attacked the avoidance rate is 0 and pays just 10, so the
    // side's own attacking counts twice instead.
    if (e.att_renew == 0) second *= 2;
    s32 total = avoid + second;
    // The round start sets vitality to 0, and 0 is worth 60 points here, so the winner's vitality
    // has to be stored before the round is settled.
    if (wf) total += grade_lookup(grade_t_nokori_vital, m.vitality);
    total += grade_lookup(grade_t_def_nmlblock, m.nml_blocking) + grade_lookup(grade_t_def_rpdblock, m.rpd_blocking) +
             grade_lookup(grade_t_def_grdblock, m.grd_blocking);
    return static_cast<s16>(total);
}

s16 get_tech_pts_total(s16 ix) {
    const JUDGE_ITEM& m = my(ix);
    // The super-art table goes by the chosen art's stocks.
    const s16 stocks = super_arts[ix & 1].store_max;
    // Any stock count other than 1 or 2 takes the third table. The fewer stocks an art has, the
    // more its use pays: two uses give 70, 65 or 60.
    const s32 sa = stocks == 1   ? grade_lookup(grade_t_sa_stock_1, m.sa_exec)
                   : stocks == 2 ? grade_lookup(grade_t_sa_stock_2, m.sa_exec)
                                 : grade_lookup(grade_t_sa_stock_3, m.sa_exec);
    // The comparison with 1 keeps first_attack from being used as an index into a table of two.
    const s32 total = (m.first_attack == 1 ? grade_t_first_attack[1] : grade_t_first_attack[0]) +
                      grade_lookup(grade_t_leap_attack, m.leap_attack) +
                      grade_lookup(grade_t_target_combo, m.target_combo) + grade_lookup(grade_t_nml_nage, m.nml_nage) +
                      grade_lookup(grade_t_grap_def, m.grap_def) + grade_lookup(grade_t_quick_stand, m.quick_stand) +
                      grade_lookup(grade_t_personal_act, m.personal_act) +
                      grade_lookup(grade_t_reversal, m.reversal) + grade_lookup(grade_t_command_waza, m.comwaza) + sa;
    return static_cast<s16>(total);
}

s16 get_ex_point_total(s16 ix, s16 wf) {
    const JUDGE_ITEM& m = my(ix);
    s32 total = 0;
    if (wf) {
        total += grade_lookup(grade_t_tairyokusa, m.tairyokusa);
        // kimarite indexes the table directly, without a lookup to limit it, so a value outside 0
        // to 3 has to be skipped.
        if (m.kimarite >= 0 && m.kimarite < 4) total += grade_t_round_result[m.kimarite];
    }
    // Given to winner and loser alike; a side that did nothing still gets the full 100, as its
    // repeat count is 0.
    total += grade_lookup(grade_t_onaji_waza, m.onaji_waza);
    // A parry at low vitality is worth more; -1 is no parry of that kind.
    if (m.app_nml_block != -1) total += grade_lookup(grade_t_app_nmlblock, m.app_nml_block);
    if (m.app_rpd_block != -1) total += grade_lookup(grade_t_app_rpdblock, m.app_rpd_block);
    if (m.app_grd_block != -1) total += grade_lookup(grade_t_app_grdblock, m.app_grd_block);
    return static_cast<s16>(total);
}

// Has to run before the stage's first round is settled, since add_round adds to whatever is there.
// The round counters are left to grade_check_work_round_init.
void grade_check_work_stage_init(s16 ix) {
    JUDGE_ITEM* r = grade_row(ix);
    if (r == nullptr) return;
    r->offence_total = r->defence_total = r->tech_pts_total = r->ex_point_total = 0;
    r->round = r->win_round = 0;
    const bool versus = Play_Type == 1;
    // Both streaks are taken at the stage start, so the extra at its close goes by the records as
    // they stood before this match. Outside versus play they are 0.
    r->renshou = versus ? static_cast<s16>(Win_Record[ix]) : 0;
    r->em_renshou = versus ? static_cast<s16>(Win_Record[1 - ix]) : 0;
}

void grade_check_work_round_init(s16 ix) {
    JUDGE_ITEM* r = grade_row(ix);
    if (r == nullptr) return;
    // A new per-round counter must be added to this list, or its value carries over into the next
    // round. The running totals and round counts are left out because they have to survive until
    // the stage closes.
    for (s16 JUDGE_ITEM::*f :
         {&JUDGE_ITEM::em_stun,      &JUDGE_ITEM::max_combo,    &JUDGE_ITEM::clean_hits,   &JUDGE_ITEM::att_renew,
          &JUDGE_ITEM::guard_succ,   &JUDGE_ITEM::vitality,     &JUDGE_ITEM::nml_blocking, &JUDGE_ITEM::rpd_blocking,
          &JUDGE_ITEM::grd_blocking, &JUDGE_ITEM::first_attack, &JUDGE_ITEM::leap_attack,  &JUDGE_ITEM::target_combo,
          &JUDGE_ITEM::nml_nage,     &JUDGE_ITEM::grap_def,     &JUDGE_ITEM::quick_stand,  &JUDGE_ITEM::personal_act,
          &JUDGE_ITEM::reversal,     &JUDGE_ITEM::comwaza,      &JUDGE_ITEM::sa_exec,      &JUDGE_ITEM::tairyokusa,
          &JUDGE_ITEM::kimarite,     &JUDGE_ITEM::onaji_waza})
        r->*f = 0;
    // 0 is a valid vitality for a parry, so "none yet" needs a value of its own.
    r->app_nml_block = r->app_rpd_block = r->app_grd_block = -1;
    // Equal chances and misses mean a 100% miss rate, which doubles the opponent's hit points.
    // From 10 of 10, ten more chances without a miss give 10 of 20, and the factor falls from
    // 64/32 to 34/32. A side with an operator starts from 0.
    const s16 start = Round_Operator[ix] ? 0 : ji_grd_init_data[Setup_Lv10(0)];
    r->grd_miss = r->grd_mcnt = start;
    std::memset(ji_sat[ix], 0, sizeof ji_sat[ix]);
    judge_gals[ix] = JUDGE_GALS{};
}

// A winner other than 0 or 1 settles nothing: neither side gets points or a counted round.
void grade_makeup_round_parameter(s16 ix) {
    if (ix != 0 && ix != 1) return;
    const s16 l = static_cast<s16>(1 - ix);
    add_round(ix, 1);
    add_round(l, 0);
    ++grade_row(ix)->win_round;
}

// Both round counts rise but no win_round does, so neither side can pass the stage's test for
// having won every round.
void grade_makeup_round_para_dko() {
    add_round(0, 0);
    add_round(1, 0);
}
