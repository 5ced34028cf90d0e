#pragma once
// The one-player run record of each side, kept by the fight grading, and a
// computer side's stage totals.
#include "UlmSDK/common/types.h"

// Slots 0-9 the regular stages, 11 the average, 12 the final points and grade,
// 13 and 14 the bonus stages, 15 the intruder fight; -1 marks an empty slot.
struct JUDGE_FINAL {
    s16 vs_cpu_result[16];
    s16 vs_cpu_grade[16];
    s16 vs_cpu_player[16];
    s16 vcr_ix;
    s16 grade;
    s16 all_clear;
    s16 keizoku;
    s16 sp_point;
    s16 fr_ix;
    u8 fr_sort_data[16][4];
};

// [side][Play_Type].
extern JUDGE_FINAL judge_final[2][2];

inline constexpr s16 kGradeSlotAverage = 11;
inline constexpr s16 kGradeSlotFinal = 12;
inline constexpr s16 kGradeSlotBall = 13;
inline constexpr s16 kGradeSlotCar = 14;
inline constexpr s16 kGradeSlotIntruder = 15;

// A computer-operated side's last stage.
struct JUDGE_COM {
    s16 offence_total;
    s16 defence_total;
    s16 tech_pts_total;
    s16 ex_point_total;
    s16 round;
    s16 grade;
};
extern JUDGE_COM judge_com[2];

// A computer side's stage end: its averaged totals into judge_com; its grade.
s16 grade_makeup_stage_para_com(s16 pl);
// The run's final points and grade in judge_final[pl][type], with the stage
// list of the result screen; returns the final grade.
s16 grade_makeup_final_parameter(s16 pl, s16 type);
// The parts of it: the run's counts cleared; the stage list and the grade
// rises; the final points and grade.
void renew_judge_final_work(s16 pl, s16 type);
void makeup_spp_frdat(s16 pl, s16 type);
s16 makeup_final_grade(s16 pl, s16 type);
// Total `flag` (0 offence, 1 defence, 2 technique, 3 extra) of side pl's
// record, or of its computer record, as a percentage of 500 (at most 120;
// 0 for any other flag).
s16 grade_get_my_point_percentage(s16 pl, s16 flag);
s16 grade_get_cm_point_percentage(s16 pl, s16 flag);
