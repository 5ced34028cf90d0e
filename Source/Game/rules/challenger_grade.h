#pragma once
// The per-play-type grading record of each side: the fight's counters, the
// round and stage totals and the last stage's grade.
#include "UlmSDK/common/types.h"

struct JUDGE_ITEM {
    s16 offence_total;
    s16 defence_total;
    s16 tech_pts_total;
    s16 ex_point_total;
    s16 em_stun;
    s16 max_combo;
    s16 clean_hits;
    s16 att_renew;
    s16 guard_succ;
    s16 vitality;
    s16 nml_blocking;
    s16 rpd_blocking;
    s16 grd_blocking;
    s16 def_free;
    s16 first_attack;
    s16 leap_attack;
    s16 target_combo;
    s16 nml_nage;
    s16 grap_def;
    s16 quick_stand;
    s16 personal_act;
    s16 reversal;
    s16 comwaza;
    s16 sa_exec;
    s16 tairyokusa;
    s16 kimarite;
    s16 renshou;
    s16 em_renshou;
    s16 app_nml_block;
    s16 app_rpd_block;
    s16 app_grd_block;
    s16 onaji_waza;
    s16 grd_miss;
    s16 grd_mcnt;
    s16 grade;
    s16 round;
    s16 win_round;
    s16 no_lose;
};
static_assert(sizeof(JUDGE_ITEM) == 38 * sizeof(s16));

// [side][Play_Type].
extern JUDGE_ITEM judge_item[2][2];
