/*
 * Turns the stage results of a one-player run into its final points, grade and result-screen list.
 * grade_makeup_final_parameter runs the steps in a fixed order: clear, take over the all-clear and
 * continue counts, build the list, then score, since the scoring needs the grade rises counted
 * while listing. Separately, a computer side's totals are averaged per round into judge_com, and
 * two readers give either record as percentages.
 */
#include "Source/Game/rules/grade.h"

#include <algorithm>
#include <cstring>

#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/rules/challenger_grade.h"
#include "Source/Game/rules/grade_work.h"

JUDGE_FINAL judge_final[2][2];
JUDGE_COM judge_com[2];

namespace {

// Rows of these tables pair a key with the points for it; negative points are deductions.
constexpr s16 grade_t_f_stage[][2] = {{0, -40}, {4, -20}, {8, 0}, {10, 60}};
constexpr s16 grade_t_f_continue[][2] = {{0, 100},   {1, -100}, {2, -150}, {3, -180}, {4, -200}, {5, -210},
                                         {6, -220},  {7, -230}, {8, -240}, {9, -250}, {10, -260}};
constexpr s16 grade_t_f_gradeup[][2] = {{0, 0},   {1, 40},  {2, 55},  {3, 70},  {4, 85}, {5, 100},
                                        {6, 120}, {7, 140}, {8, 160}, {9, 180}, {10, 200}};
constexpr s16 grade_t_f_bss_ball[][2] = {{0, 0}, {1, 100}, {2, 80}, {3, 160}};
constexpr s16 grade_t_f_bss_car[][2] = {{0, 0}, {1, 80}, {2, 40}, {3, 100}};
constexpr s16 grade_t_f_all[2] = {0, 100};

// The stage list's label of the intruder fight, and its opponent.
constexpr u8 kIntruderLabel = 9;
constexpr u8 kIntruderPlayer = 18;
constexpr s16 kLastStageLabel = 9;

JUDGE_FINAL& run(s16 pl, s16 type) { return judge_final[pl & 1][type & 1]; }

s16 add16(s16 a, s32 b) { return static_cast<s16>(a + b); }

// A total of 400 gives 80 percent, and 700 would give 140 but is held at 120. The flag is checked
// before it indexes the totals.
s16 percentage(s16 offence, s16 defence, s16 tech, s16 ex, s16 flag) {
    const s16 totals[4] = {offence, defence, tech, ex};
    if (flag < 0 || flag > 3) return 0;
    return static_cast<s16>(std::min<s32>(totals[flag] * 100 / 500, 120));
}

}  // namespace

s16 grade_makeup_stage_para_com(s16 pl) {
    const JUDGE_ITEM& my = judge_item[pl & 1][Play_Type & 1];
    JUDGE_COM& com = judge_com[pl & 1];
    // A record with no rounds counts as one, which keeps the divisions below from dividing by
    // zero.
    com.round = my.round == 0 ? 1 : my.round;
    com.offence_total = static_cast<s16>(my.offence_total / com.round);
    com.defence_total = static_cast<s16>(my.defence_total / com.round);
    com.tech_pts_total = static_cast<s16>(my.tech_pts_total / com.round);
    com.ex_point_total = static_cast<s16>(my.ex_point_total / com.round);
    // Adds averages that were already cut to whole numbers: 100 over 3 rounds contributes 33.
    const s16 points = static_cast<s16>(com.offence_total + com.defence_total + com.tech_pts_total + com.ex_point_total);
    com.grade = get_grade_ix(points);
    return com.grade;
}

// Leaves the vs_cpu arrays and vcr_ix alone, because they are the input of the steps that follow.
void renew_judge_final_work(s16 pl, s16 type) {
    JUDGE_FINAL& f = run(pl, type);
    f.all_clear = f.keizoku = f.sp_point = f.fr_ix = 0;
    std::memset(f.fr_sort_data, 0, sizeof f.fr_sort_data);
}

// Writes one row per stage played: label, grade, opponent and a mark for a grade rise. Expects
// rows cleared by renew_judge_final_work, since the unplayed ones get nothing but a label.
void makeup_spp_frdat(s16 pl, s16 type) {
    JUDGE_FINAL& f = run(pl, type);
    s16 rows = 0;
    auto add = [&](u8 label, s16 grade, s16 player) {
        u8* row = f.fr_sort_data[rows++];
        row[0] = label;
        row[1] = static_cast<u8>(grade);
        row[2] = static_cast<u8>(player);
        row[3] = 0;
    };
    // The intruder slot of vs_cpu_player holds a stage index, not an opponent: 3 puts the
    // intruder's row between stages 2 and 3.
    for (s16 i = 0; i < f.vcr_ix; ++i) {
        // The intruder comes before the stage fought after it.
        if (i == f.vs_cpu_player[kGradeSlotIntruder])
            add(kIntruderLabel, f.vs_cpu_grade[kGradeSlotIntruder], kIntruderPlayer);
        add(static_cast<u8>(i), f.vs_cpu_grade[i], f.vs_cpu_player[i]);
    }
    // Set before the unplayed stages are appended, so the rise count below skips them.
    f.fr_ix = rows;
    for (s16 label = f.vcr_ix, r = rows; label <= kLastStageLabel && r < 16; ++label, ++r)
        f.fr_sort_data[r][0] = static_cast<u8>(label);
    f.sp_point = 0;
    // Each row is compared with the one before, the intruder's included. Grades 3, 5, 5, 4, 6 give
    // two rises, at the second and fifth rows.
    for (s16 r = 1; r < f.fr_ix; ++r) {
        if (f.fr_sort_data[r][1] <= f.fr_sort_data[r - 1][1]) continue;
        ++f.sp_point;
        f.fr_sort_data[r][3] = 1;
    }
}

s16 makeup_final_grade(s16 pl, s16 type) {
    JUDGE_FINAL& f = run(pl, type);
    const bool intruder = f.vs_cpu_result[kGradeSlotIntruder] != -1;
    // At least 1, so a run without a finished stage can still be divided.
    s16 n = f.vcr_ix == 0 ? 1 : f.vcr_ix;
    s16 sum = 0;
    for (s16 i = 0; i < f.vcr_ix; ++i) sum = add16(sum, f.vs_cpu_result[i]);
    if (intruder) {
        sum = add16(sum, f.vs_cpu_result[kGradeSlotIntruder]);
        ++n;
    }
    // Four stages of 300 average 300 here, while the final points below start from 1200 / 10 =
    // 120.
    f.vs_cpu_result[kGradeSlotAverage] = static_cast<s16>(sum / n);
    f.vs_cpu_grade[kGradeSlotAverage] = get_grade_ix(f.vs_cpu_result[kGradeSlotAverage]);
    // Divided by a full run's count of stages, whatever was played.
    s16 points = add16(static_cast<s16>(sum / (intruder ? 11 : 10)), grade_lookup(grade_t_f_stage, f.vcr_ix));
    // Continues cost points just in a cleared run, where the grade rises and bonus stages also
    // count.
    if (f.all_clear) {
        points = add16(points, grade_t_f_all[1]);
        points = add16(points, grade_lookup(grade_t_f_continue, f.keizoku));
        points = add16(points, grade_lookup(grade_t_f_gradeup, f.sp_point));
        if (f.vs_cpu_grade[kGradeSlotBall] != -1)
            points = add16(points, grade_lookup(grade_t_f_bss_ball, f.vs_cpu_grade[kGradeSlotBall]));
        if (f.vs_cpu_grade[kGradeSlotCar] != -1)
            points = add16(points, grade_lookup(grade_t_f_bss_car, f.vs_cpu_grade[kGradeSlotCar]));
    }
    // Deductions can outweigh the sum, so points are raised to 0 before the grade is looked up.
    if (points < 0) points = 0;
    f.vs_cpu_result[kGradeSlotFinal] = points;
    f.grade = f.vs_cpu_grade[kGradeSlotFinal] = get_grade_ix(points);
    return f.grade;
}

s16 grade_makeup_final_parameter(s16 pl, s16 type) {
    renew_judge_final_work(pl, type);
    JUDGE_FINAL& f = run(pl, type);
    f.all_clear = VS_Index[WINNER & 1] >= 10 ? 1 : 0;
    f.keizoku = Continue_Coin[pl & 1];
    makeup_spp_frdat(pl, type);
    return makeup_final_grade(pl, type);
}

s16 grade_get_my_point_percentage(s16 pl, s16 flag) {
    const JUDGE_ITEM& my = judge_item[pl & 1][Play_Type & 1];
    return percentage(my.offence_total, my.defence_total, my.tech_pts_total, my.ex_point_total, flag);
}

// Reads per-round averages, so grade_makeup_stage_para_com must have filled judge_com first; the
// other reader uses the raw totals of the current play type.
s16 grade_get_cm_point_percentage(s16 pl, s16 flag) {
    const JUDGE_COM& com = judge_com[pl & 1];
    return percentage(com.offence_total, com.defence_total, com.tech_pts_total, com.ex_point_total, flag);
}
