#pragma once
// Vitality, stun and super-art records: their match and round set-up from
// the character tables and the rule options, the per-frame vitality option,
// the stun recovery, the last adjustment of a hit's damage and the combo
// test of the combo window.
#include "UlmSDK/common/types.h"

struct WORK;
struct PLW_SUPER_ARTS;

// Length of the vitality bar in units (160, set at boot).
extern s16 Max_vitality;

// One super art of a character.
struct SA_DATA_ROW {
    // nmsa_g_ix, exsa_g_ix, exs2_g_ix, nmsa_a_ix, exsa_a_ix, exs2_a_ix
    u8 ix[6];
    u8 ex4th_full;
    u8 gauge_type;  // 0 stock, 1 timed, 3 revival
    s16 gauge_len;  // base units of a stock
    s16 store_max;  // base stocks
    s32 dtm;        // 16.16 drain per frame of a timed art
};
static_assert(sizeof(SA_DATA_ROW) == 16);

// By character and art; the second table is used when every art may be
// tried or super arts are switched off.
// Both are built from their rules when compiled.
extern const SA_DATA_ROW (&super_arts_data)[20][4];
extern const SA_DATA_ROW (&super_arts_DATA)[20][4];
// Vitality in table units by character, damage level and column.
extern const s16 (&Com_Vital_Unit_Data)[20][4][12];
// Stun limit and stun recovery per frame by character.
extern const s16 pl_piyo_tbl[20];
extern const s16 pl_nr_piyo_tbl[20];
// Damage scale in 32nds by character and vitality sixteenth.
extern const s16 konjyou_tbl[20][6];
// Vitality option kinds of the neutral and damage states: bit 0x1 drains,
// bit 0x2 regenerates slowly.
extern const u8 plpnm_mvkind[59];
extern const u8 plpdm_mvkind[32];
// Families that pause the regeneration after a pause (damage, thrown).
extern const u8 plpxx_kind[5];

// Match set-up of super_arts[pl] from the side's character and art.
void set_super_arts_status(s16 pl);
// The art's table values again, its state untouched.
void set_super_arts_status_dc(s16 pl);
s16 remake_sa_gauge_len(s16 pl, s16 len);
s16 remake_sa_store_max(s16 pl, s16 n);
void clear_super_arts_point(WORK* wk);
void demo_set_sa_full(PLW_SUPER_ARTS* sa);

// Match set-up of piyori_type[pl]; round set-up of a fighter's stun record.
void set_kizetsu_status(s16 pl);
void clear_kizetsu_point(WORK* wk);
// One frame of stun recovery (the control frame's timer upkeep).
void recover_kizetsu_point(WORK* wk);

// Round set-up of the vitality fields for character `pl_char`.
void setup_vitality(WORK* wk, s16 pl_char);
// This frame's pending damage from table units to bar units, at least 1.
void cal_dm_vital_gauge_hosei(WORK* wk);
// The vitality option's drain or regeneration of one fight frame.
void check_omop_vital(WORK* wk);
// 1 while a combo on fighter pl can go on.
s32 check_combo_end(s16 pl);
