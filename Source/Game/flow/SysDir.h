#pragma once
// Fight-rule parameters from the system direction and the extra options,
// built before every fight.
#include "UlmSDK/common/types.h"

struct _SYSTEM_DIR;
struct _EXTRA_OPTION;

// Per side: a set bit forbids or changes one move or rule.
extern u32 omop_spmv_ng_table[2];
extern u32 omop_spmv_ng_table2[2];

// Value indices from the system direction (equal for both sides).
extern s16 omop_b_block_ix[2];
extern s16 omop_r_block_ix[2];
extern s16 omop_guard_distance_ix[2];
extern s16 omop_use_ex_gauge_ix[2];
extern s16 omop_otedama_ix[2];
// Value indices from the extra options.
extern s16 omop_vital_ix[2];
extern s16 omop_vital_init[2];
extern s16 omop_sag_max_ix[2];
extern s16 omop_sag_len_ix[2];
extern s16 omop_sa_gauge_ix[2];
extern s16 omop_stun_gauge_len[2];
extern s16 omop_stun_gauge_add[2];
extern s16 omop_stun_gauge_rcv[2];

// The head-up display at all, and the round clock.
extern s16 omop_cockpit;
extern s16 omop_round_timer;
// Per side: the vitality, stun and super-art gauges are shown.
extern s16 omop_vt_bar_disp[2];
extern s16 omop_st_bar_disp[2];
extern s16 omop_sa_bar_disp[2];
extern s16 omop_dokidoki;

// 1 when every super art may be tried; 1 when super arts are switched off.
extern s8 cmd_sel[2];
extern s8 no_sa[2];

// The values the indices select.
extern const s16 blok_b_omake[4];
extern const s16 blok_r_omake[4];
extern const s16 guard_distance[4];
extern const s16 use_ex_gauge[4];
extern const s16 base_vital_omake[7];
extern const s16 sag_stock_omake[11];
extern const s16 sag_length_omake[17];
extern const s16 sa_gauge_omake[4];
extern const s16 stun_gauge_len_omake[5];
extern const s16 stun_gauge_omake[4];
extern const s16 stun_gauge_r_omake[4];
// First-word bits of the guard types 0..3, and of each character.
extern const u32 omop_guard_type[4];
extern const u32 sysdir_base_move[20];

void init_omop();
void get_system_direction_parameter(const _SYSTEM_DIR* dir);
void get_extra_option_parameter(const _EXTRA_OPTION* ex);
s32 check_use_all_SA();
s32 check_without_SA();
s32 sag_ikinari_max();
