#pragma once
// A round's grading: the threshold tables that turn counters into points,
// and the four round totals of a side.
#include "UlmSDK/common/types.h"

// The threshold tables, {threshold, points} rows in rising threshold order,
// read with grade_lookup (grade_work.h).
extern const s16 grade_t_meichuuritsu2[24][2];
extern const s16 grade_t_meichuuritsu3[21][2];
extern const s16 grade_t_em_stun[5][2];
extern const s16 grade_t_max_combo[19][2];
extern const s16 grade_t_bougyoritsu2[14][2];
extern const s16 grade_t_bougyoritsu3[13][2];
extern const s16 grade_t_nokori_vital[13][2];
extern const s16 grade_t_def_nmlblock[11][2];
extern const s16 grade_t_def_rpdblock[11][2];
extern const s16 grade_t_def_grdblock[9][2];
extern const s16 grade_t_leap_attack[10][2];
extern const s16 grade_t_target_combo[8][2];
extern const s16 grade_t_nml_nage[10][2];
extern const s16 grade_t_grap_def[6][2];
extern const s16 grade_t_quick_stand[4][2];
extern const s16 grade_t_personal_act[4][2];
extern const s16 grade_t_reversal[8][2];
extern const s16 grade_t_command_waza[9][2];
extern const s16 grade_t_sa_stock_1[6][2];
extern const s16 grade_t_sa_stock_2[6][2];
extern const s16 grade_t_sa_stock_3[6][2];
extern const s16 grade_t_tairyokusa[21][2];
extern const s16 grade_t_onaji_waza[6][2];
extern const s16 grade_t_app_nmlblock[7][2];
extern const s16 grade_t_app_rpdblock[7][2];
extern const s16 grade_t_app_grdblock[7][2];
// By first_attack and by kimarite.
extern const s16 grade_t_first_attack[2];
extern const s16 grade_t_round_result[4];

// A computer side's starting guard chances and misses, by its level.
extern const s16 ji_grd_init_data[16];

// The round's points of side ix from its counters in the current play
// type's row; wf is set for the round's winner.
s16 get_offence_total(s16 ix);
s16 get_defence_total(s16 ix, s16 wf);
s16 get_tech_pts_total(s16 ix);
s16 get_ex_point_total(s16 ix, s16 wf);
