/*
 * Closes the grading of a stage and of a run. The totals summed up round by round in judge_item
 * are averaged, raised by a streak extra for the winner and turned into a grade index through
 * grade_t_table. With Play_Type 0 the result is also filed in judge_final by opponent slot, from
 * which the run's grade is made anew after each stage. grade_check_work_1st_init must have
 * prepared both records before a run, as the slot index and the empty marks start there.
 */
#include "Source/Game/rules/grade_work.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/rules/challenger_grade.h"
#include "Source/Game/rules/grade.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"

// The row number is itself the grade: 1210 points reach the row of 1200, so grade 16 with a bonus
// of 200. Rows cannot be added or moved without shifting the stored grades.
const s16 grade_t_table[32][2] = {
    {0, 20},      {75, 20},     {150, 20},    {225, 40},    {300, 40},    {375, 40},    {450, 60},    {525, 60},
    {600, 60},    {675, 80},    {750, 80},    {825, 80},    {900, 100},   {975, 100},   {1050, 100},  {1125, 150},
    {1200, 200},  {1275, 300},  {1350, 400},  {1425, 600},  {1500, 800},  {1550, 1000}, {1600, 1300}, {1650, 1600},
    {1700, 2000}, {1750, 3000}, {1800, 4000}, {1850, 5000}, {1900, 6000}, {1940, 8000}, {1980, 10000}, {2020, 20000},
};

namespace {

// In all three streak tables a value of 1 stays in row 0 and earns nothing.
constexpr s16 grade_t_straight[][2] = {{0, 0},    {2, 40},   {3, 60},   {4, 80},   {5, 100}, {6, 120},
                                       {7, 140},  {8, 160},  {9, 180},  {10, 190}, {11, 200}};
constexpr s16 grade_t_renshou[][2] = {{0, 0}, {2, 20}, {5, 50}, {8, 80}, {11, 100}, {16, 120}, {21, 160}, {31, 200}};
constexpr s16 grade_t_em_renshou[][2] = {{0, 0},    {2, 20},   {4, 50},   {6, 80},
                                         {9, 100},  {12, 120}, {16, 160}, {20, 200}};

// A full run's regular stages; slot 10 stays empty.
constexpr s16 kRegularSlots = 10;
constexpr u8 kIntruderChar = 17;

// The opponent side is the computer's intruder.
bool rannyuu_Kv_check(s16 side) { return Round_Operator[side & 1] == 0 && My_char[side & 1] == kIntruderChar; }

bool bonus_stage() { return bg_w.stage == kBonusStageCar || bg_w.stage == kBonusStageBall; }

void log_stage(s16 pl, s16 grade, s16 points) { fight_log("stage %d grade %d points %d", pl, grade, points); }

}  // namespace

void grade_check_work_1st_init(s16 pl, s16 type) {
    std::memset(&judge_item[pl & 1][type & 1], 0, sizeof(JUDGE_ITEM));
    JUDGE_FINAL& f = judge_final[pl & 1][type & 1];
    std::memset(&f, 0, sizeof f);
    // Empty slots are marked -1 because 0 is a valid score and grade. The memset above has already
    // put vcr_ix back to the first slot.
    std::fill(std::begin(f.vs_cpu_result), std::end(f.vs_cpu_result), -1);
    std::fill(std::begin(f.vs_cpu_grade), std::end(f.vs_cpu_grade), -1);
    std::fill(std::begin(f.vs_cpu_player), std::end(f.vs_cpu_player), -1);
}

s16 grade_get_my_grade(s16 pl) { return judge_item[pl & 1][Play_Type & 1].grade; }

// Averages the totals in place, so it may run once per stage and side; a second call would divide
// them again.
s16 grade_makeup_stage_parameter(s16 pl) {
    pl &= 1;
    JUDGE_ITEM& my = judge_item[pl][Play_Type & 1];
    // A computer side in these modes is graded from judge_com, and its judge_item row is left as
    // it was.
    if (Round_Operator[pl] == 0 && Mode_Type != 1 && Mode_Type != 5) {
        const s16 grade = grade_makeup_stage_para_com(pl);
        const JUDGE_COM& com = judge_com[pl];
        log_stage(pl, grade,
                  static_cast<s16>(com.offence_total + com.defence_total + com.tech_pts_total + com.ex_point_total));
        return grade;
    }
    // Keeps the divisions below from dividing by zero when no round was settled.
    if (my.round == 0) my.round = 1;
    my.offence_total = static_cast<s16>(my.offence_total / my.round);
    my.defence_total = static_cast<s16>(my.defence_total / my.round);
    my.tech_pts_total = static_cast<s16>(my.tech_pts_total / my.round);
    my.ex_point_total = static_cast<s16>(my.ex_point_total / my.round);
    // The streak counts just when every round of the stage was won; one lost or drawn round makes
    // it 0.
    my.no_lose = my.round == my.win_round ? Straight_Counter[pl] : 0;
    const bool winner = pl == WINNER;
    if (winner) {
        s16 extra;
        if (Play_Type == 0)
            extra = grade_lookup(grade_t_straight, my.no_lose);
        else if (my.renshou != 0)
            extra = grade_lookup(grade_t_renshou, my.renshou);
        else  // won against the other's streak
            extra = grade_lookup(grade_t_em_renshou, my.em_renshou);
        // Added after the averaging, so the extra counts in full however many rounds were fought.
        my.ex_point_total = static_cast<s16>(my.ex_point_total + extra);
    }
    const s16 points = static_cast<s16>(my.offence_total + my.defence_total + my.tech_pts_total + my.ex_point_total);
    const s16 grade = get_grade_ix(points);
    log_stage(pl, grade, points);
    if (Play_Type != 0) {
        my.grade = grade;
        return grade;
    }
    JUDGE_FINAL& f = judge_final[pl][0];
    const bool bonus = bonus_stage();
    const bool intruder = !bonus && rannyuu_Kv_check(1 - pl);
    bool recorded = false;
    // The intruder has a fixed slot and does not advance vcr_ix; vs_cpu_player keeps the position
    // in the run there, not a character.
    if (intruder) {
        f.vs_cpu_result[kGradeSlotIntruder] = points;
        f.vs_cpu_grade[kGradeSlotIntruder] = grade;
        f.vs_cpu_player[kGradeSlotIntruder] = f.vcr_ix;
        my.grade = grade;
    } else if (!bonus) {
        // Once the regular slots are full the stage still gets its own grade but is no longer
        // filed.
        if (f.vcr_ix >= 0 && f.vcr_ix < kRegularSlots) {
            f.vs_cpu_result[f.vcr_ix] = points;
            f.vs_cpu_grade[f.vcr_ix] = grade;
            f.vs_cpu_player[f.vcr_ix] = old_my_char_check(My_char[1 - pl], 0);
            ++f.vcr_ix;
            recorded = true;
        }
        my.grade = grade;
    }
    // Must come before the slot is given back below, so that the returned grade still includes the
    // lost stage.
    const s16 final_grade = grade_makeup_final_parameter(pl, 0);
    // A lost stage is fought again after a continue: its slot is given back.
    if (!winner) {
        // Stepping the index back is enough: the next regular stage overwrites the old entry.
        if (recorded) --f.vcr_ix;
        if (intruder) {
            f.vs_cpu_result[kGradeSlotIntruder] = -1;
            f.vs_cpu_grade[kGradeSlotIntruder] = -1;
            f.vs_cpu_player[kGradeSlotIntruder] = -1;
        }
    }
    return final_grade;
}

void grade_final_grade_bonus() {
    const s16 t = WGJ_Target & 1;
    const s16 p = Final_Play_Type[t] & 1;
    // The clamp keeps the index inside the 32 rows. Grade 16 then adds 100 * 200 = 20000 to the
    // score.
    const s16 grade = std::clamp<s16>(judge_final[t][p].grade, 0, 31);
    // Past the cap of every other addition, on purpose.
    Score[t][p] += 100u * static_cast<u32>(grade_t_table[grade][1]);
}

// Negative points give grade 0, and 2020 or more give 31.
s16 get_grade_ix(s16 points) { return static_cast<s16>(grade_lookup_row(grade_t_table, points)); }
