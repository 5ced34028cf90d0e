#pragma once
// The object work at the head of every fighter and effect work, in the
// order of the record.
#include <cstddef>

#include "Source/Game/anim/charset_records.h"
#include "Source/Game/fighters/mvxy.h"
#include "UlmSDK/common/types.h"

// A 16.16 fixed-point coordinate; its integer and fraction halves are
// read and written through the accessors below.
struct WORK_XY {
    s32 cal;
};
inline s16 xy_pos(const WORK_XY& v) { return static_cast<s16>(v.cal >> 16); }
inline u16 xy_low(const WORK_XY& v) { return static_cast<u16>(v.cal); }
inline void xy_set_pos(WORK_XY& v, s16 p) {
    v.cal = static_cast<s32>((static_cast<u32>(static_cast<u16>(p)) << 16) | xy_low(v));
}
inline void xy_set_low(WORK_XY& v, u16 l) { v.cal = static_cast<s32>((static_cast<u32>(v.cal) & 0xFFFF0000u) | l); }

struct WORK_MR {
    s16 x, y;  // zoom steps, 63 = full size
};

struct WORK_ROLL {
    s16 now;  // angle
    s16 add;
    s16 free;
    s16 old;
};

// A script command, and the form of each script register.
struct CHCMD {
    u16 code;
    s16 koc;
    s16 ix;
    s16 pat;
};

union WORK_HF {
    u16 hit_flag;
    struct {
        u8 player, effect;
    } b;
};

struct WORK {
    s8 be_flag;
    s8 disp_flag;     // 0 hidden, 1 shown, 2 blinking
    u8 blink_timing;  // blink phase; pulse kind of an indicator box
    u8 operator_;     // 1 human-operated, 0 computer
    u8 type;
    u8 charset_id;  // character-set slot; corner steps of an indicator box
    s16 work_id;    // 1 fighter; 8, 16, 32, 64 owner-bound effects
    s16 id;         // player number, or effect number
    s8 rl_flag;     // non-zero when facing right
    s8 rl_waza;
    WORK* target_adrs;
    WORK* hit_adrs;
    WORK* dmg_adrs;
    s16 before, myself, behind, listix;
    s16 dead_f;
    s16 timing;
    s16 routine_no[8];
    s16 old_rno[8];
    s16 hit_stop;
    s16 hit_quake;

    s8 cgromtype;
    u8 kage_flag;  // casts a shadow
    s16 kage_hx;
    s16 kage_hy;
    s16 kage_prio;
    s16 kage_width;
    s16 kage_char;

    s16 position_x;
    s16 position_y;
    s16 position_z;  // priority 0..127
    s16 next_x, next_y, next_z;
    s16 scr_mv_x, scr_mv_y;
    WORK_XY xyz[3];
    s16 old_pos[3];
    s16 sync_suzi;
    u16* suzi_offset;

    WORK_MVXY mvxy;
    s16 direction;
    s16 dir_old, dir_step, dir_timer;
    s16 vitality;
    s16 vital_new;
    s16 vital_old;
    s16 dm_vital;
    s16 dmcal_m, dmcal_d;
    s8 weight_level;

    CHCMD cmoa, cmsw, cmlp, cml2, cmja, cmj2, cmj3, cmj4, cmj5, cmj6, cmj7, cmms;
    CHCMD cmmd, cmyd, cmcf, cmcr, cmbk, cmb2, cmb3, cmhs, cmr0, cmr1, cmr2, cmr3;
    s16 cmwk[32];

    u32* char_table[12];
    u32* se_random_table;
    s16* step_xy_table;
    s16* move_xy_table;
    WORK_OVERLAP_PART* overlap_char_tbl;
    s16 (*olc_ix_table)[4];
    s16 cg_olc[4];
    WORK_CATCH_POS* rival_catch_tbl;
    WORK_CATCH_POS* curr_rca;
    u32* set_char_ad;
    s16 cg_ix;
    s16 now_koc;
    s16 char_index;
    s16 current_colcd;
    s16 cgd_type;
    u8 pat_status;
    u8 kind_of_waza;
    u8 hit_range, total_paring, total_att_set, sp_tech_id;
    // The current frame record as copied, 2, 4 or 6 words.
    u8 cg_type;
    u8 cg_ctr;
    u16 cg_se;
    u16 cg_olc_ix;
    u16 cg_number;  // sprite pattern of the frame, 0 = none
    u16 cg_hit_ix;
    s16 cg_att_ix;
    u8 cg_extdat;
    u8 cg_cancel;
    u8 cg_effect;
    u8 cg_eftype;
    u16 cg_zoom;
    u16 cg_rival;
    u16 cg_add_xy;
    u8 cg_next_ix;
    u8 cg_status;
    s16 cg_wca_ix;
    s16 cg_jphos;
    u16 cg_meoshi;
    u8 cg_prio;
    u8 cg_flip;  // bit 0 horizontal, bit 1 vertical
    u16 old_cgnum;
    s16 floor;
    u16 ccoff;
    s16 colcd;  // colour code handed to the transfer

    s16 my_col_mode;
    s16 my_col_code;
    s16 my_priority;
    s16 my_family;  // index into BgMATRIX
    s16 my_ext_pri;
    s16 my_bright_type;
    s16 my_bright_level;
    s16 my_clear_level;  // alpha = 255 - value
    s16 my_mts;          // texture-cache slot, 0 = none
    s16 my_mr_flag;
    WORK_MR my_mr;
    s16 my_trans_mode;
    s16 my_roll_flag;
    WORK_ROLL my_roll;
    s16 waku_work_index;
    s16 olc_work_ix[4];

    WORK_BOX_SET* hit_ix_table;
    WORK_BOX_SET cg_ja;
    WORK_BOX4* body_adrs;
    WORK_BOX4* h_bod;
    WORK_BOX4* hand_adrs;
    WORK_BOX4* h_han;
    WORK_BOX4* dumm_adrs;
    WORK_BOX4* h_dumm;
    WORK_BOX* catch_adrs;
    WORK_BOX* h_cat;
    WORK_BOX* caught_adrs;
    WORK_BOX* h_cau;
    WORK_BOX4* attack_adrs;
    WORK_BOX4* h_att;
    WORK_BOX4* h_eat;
    WORK_BOX* hosei_adrs;
    WORK_BOX* h_hos;

    WORK_ATTACK_DATA* att_ix_table;
    WORK_ATTACK_DATA att;
    u16 zu_flag;
    u16 at_attribute;
    s16 kezuri_pow;
    u16 add_arts_point;
    u16 buttobi_type;
    u16 att_zuru;
    u16 at_ten_ix;
    s16 dir_atthit;
    s16 vs_id;
    u8 att_hit_ok;
    u8 meoshi_hit_flag;
    u16 at_koa;
    u8 paring_attack_flag;
    s8 no_death_attack;
    u8 jump_att_flag;
    s8 shell_vs_refrect;
    s16 renew_attack;
    u16 attack_num;
    u16 uketa_att[4];
    WORK_HF hf;
    s16 hit_mark_x, hit_mark_y, hit_mark_z;
    s16 kohm;

    u8 dm_fushin;
    s8 dm_weight;
    u16 dm_butt_type;
    u16 dm_zuru;
    u16 dm_attribute;
    s16 dm_guard_success;
    s16 dm_plnum;
    s16 dm_attlv;
    s16 dm_dir;
    s8 dm_rl;
    u8 dm_impact;
    s16 dm_stop, dm_quake;
    u16 dm_piyo;
    u16 dm_ten_ix;
    u16 dm_koa;
    s16 dm_work_id;
    u16 dm_arts_point;
    u8 dm_jump_att_flag;
    u8 dm_free;
    s16 dm_count_up;
    s8 dm_nodeathattack;
    u8 dm_exdm_ix;
    u8 dm_dip;
    u8 dm_kind_of_waza;
    s16 attpow, defpow;

    void* my_effadrs;
    s16 shell_ix[8];
    s16 hm_dm_side;
    s16 extra_col;
    s16 extra_col_2;
    s16 original_vitality;
    u8 hit_work_id, dmg_work_id;
    s8 K5_init_flag;
    s8 K5_exec_ok;
    u8 kow;
    u8 swallow_no_effect;
    s16 E3_work_index, E4_work_index;
    u8 kezurare_flag;
    u8 wrd_free[53];

    // Our own: the summary of the accepted set of `charset_id`, null when
    // the slot holds none (set_char_base_data).
    const struct CharsetSummary* charset_summary;
    // Our own: non-zero after a data error ended the animation; the engine
    // runs nothing until the next good start.
    u8 cg_stopped;
};

// The decoded frame is one block in record order, so the engine can copy
// 2, 4 or 6 words into it and zero words from its end.
static_assert(offsetof(WORK, cg_status) - offsetof(WORK, cg_type) == 23);
static_assert(offsetof(WORK, cg_number) - offsetof(WORK, cg_type) == 6);
static_assert(offsetof(WORK, cg_extdat) - offsetof(WORK, cg_type) == 12);
static_assert(offsetof(WORK, cg_zoom) - offsetof(WORK, cg_type) == 16);
static_assert(offsetof(WORK, cg_type) % 4 == 0);
inline u8* work_frame_bytes(WORK* wk) { return &wk->cg_type; }
// A work's height above the floor, in pixels.
inline s16 height_of(const WORK* wk) { return xy_pos(wk->xyz[1]); }
constexpr u32 kWorkFrameBytes = 24;
