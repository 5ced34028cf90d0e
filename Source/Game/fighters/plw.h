#pragma once
// The two fighters: an object work followed by the fighter's own state.
#include <cstddef>

#include "Source/Game/anim/work.h"

struct CMD_WORK;
struct PLW_ATTACK_SELECT;
struct PLW_SUPER_ARTS;
struct PLW_COMBO;
struct PLW_PIYORI;

struct PLW {
    WORK wu;  // id = side, work_id = 1
    CMD_WORK* cp;
    u32 spmv_ng_flag;   // forbidden moves and rules, mask 1
    u32 spmv_ng_flag2;  // mask 2; 0x60000 chooses the gauge's round start
    s16 player_number;  // character number 0..19
    s16 zuru_timer;
    u16 zuru_ix_counter;
    u8 zuru_flag;  // 1: not queued for hit judgement
    s8 tsukamarenai_flag;
    u8 kizetsu_kow;
    u8 micchaku_flag;  // screen edge touched: 1 right, 2 left
    u8 hos_fi_flag;
    u8 hos_em_flag;  // push-apart direction: 2 towards +x, 1 towards -x
    s16 tsukami_num;
    s8 tsukami_f;
    s8 tsukamare_f;
    s8 kind_of_catch;
    u8 old_gdflag;
    u8 guard_flag;
    u8 guard_chuu;
    s16 dm_ix;
    s16 hosei_amari;  // signed distance an edge moved the fighter
    s8 dm_hos_flag;
    u8 dm_point;
    s16 muriyari_ugoku;
    s8 scr_pos_set_flag;
    s8 hoshi_flag;
    s8 the_same_players;
    s8* dm_step_tbl;
    s8 running_f;
    s8 cancel_timer;
    s8 jpdir;
    s8 jptim;
    s16 current_attack;
    const PLW_ATTACK_SELECT* as;
    PLW_SUPER_ARTS* sa;  // super_arts[id]
    PLW_COMBO* cb;       // combo_type[id]
    PLW_PIYORI* py;      // piyori_type[id]
    s8 wkey_flag;        // the input word is forced to 0
    s8 dead_flag;
    s16 ukemi_ok_timer;
    s16 backup_ok_timer;
    s8 uot_cd_ok_flag;
    s8 ukemi_success;
    s16 old_pos_data[8];  // last eight integer x, oldest first
    s16 move_distance;
    s16 move_power;
    s16 sa_stop_sai;
    u8 saishin_lvdir;
    u8 sa_stop_lvdir;
    u8 sa_stop_flag;  // 0 none, 2 freeze running, 1 freeze over
    u8 kezurijini_flag;
    WORK* illusion_work;
    s16 image_setup_flag;
    s16 image_data_index;
    u8 caution_flag;
    u8 tc_1st_flag;
    PLW_COMBO* rp;  // remake_power[id]
    s16 bullet_hcnt;
    s16 bhcnt_timer;
    s8 cat_break_ok_timer;
    s8 cat_break_reserve;
    s8 hazusenai_flag;
    s8 hurimukenai_flag;
    u8 tk_success;
    u8 resurrection_resv;
    s16 tk_dageki, tk_nage, tk_kizetsu, tk_konjyou;
    s16 utk_dageki, utk_nage, utk_kizetsu;
    u8 atemi_flag;
    u8 atemi_point;
    s16 dm_vital_backup;
    u8 dm_refrect;
    u8 dm_vital_use;
    u8 exdm_ix;
    u8 meoshi_jump_flag;
    s16 cmd_request;
    s16 rl_save;
    u8 zettai_muteki_flag;
    u8 do_not_move;
    u16 just_sa_stop_timer;
    s16 total_att_hit_ok;
    u8 sa_healing;
    u8 auto_guard;
    u8 hsjp_ok;
    u8 high_jump_flag;
    s16 att_plus;  // eighths, 8 = normal
    s16 def_plus;
    s8 bs2_on_car, bs2_area_car, bs2_over_car, bs2_area_car2, bs2_over_car2;
    u8 micchaku_wall_time;
    u8 extra_jump;
    u8 air_jump_ok_time;
    s16 waku_ram_index;
    u16 permited_koa;
    u8 ja_nmj_rno, ja_nmj_cnt;
    u8 kind_of_blocking;
    u8 metamorphose;
    s16 metamor_index;
    u8 metamor_over;
    u8 torv_ccch_go;
    u8 renew_attchar;
    s16 omop_vital_timer;
    s16 korvane_pos;
    u8 init_E3_flag, init_E4_flag;
    u16 pl09_dat_index;
    s16 reserv_add_y;
    u8 pt_free[20];
};
// Code handed a fighter's WORK* reaches its PLW by a cast.
static_assert(offsetof(PLW, wu) == 0);

extern PLW plw[2];

// What the normal and attack families clear at the start of each frame:
// depth, running, stun, holds, recovery windows, freeze, throw escape and
// the guard kind; the camera follows the fighter.
void clear_frame_flags(PLW& p);

// Non-zero while either fighter is in the super-art freeze.
s32 sa_stop_check();
