#pragma once
// The per-play-type grade record of each side, as far as the run records
// read it; the fight grading will fill it.
#include "UlmSDK/common/types.h"

struct JUDGE_ITEM {
    s16 grade;
};

// [side][Play_Type].
extern JUDGE_ITEM judge_item[2][2];
