#pragma once
// The one-player run record of each side, kept by the fight grading.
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
