/*
 * Builds both fighters and brings them from the start of a round to the moment they may fight.
 * plcnt_init picks the path by appear_type: init_app_10000 rebuilds everything from zero, while
 * init_app_30000 keeps the records and hands over to the judges' settle. pcon_rno[1] steps this
 * control side, while each fighter climbs through routine_no[0] in the player_mv functions. The
 * two meet in pli_1000, which waits until both fighters stand at 3 and then sets them to 4. In the
 * build the order matters: memory is cleared first, then base data is filled in, then the effects
 * that depend on it are created.
 */
#include "Source/Game/fighters/pl_setup.h"

#include <cstring>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/after_images.h"
#include "Source/Game/effects/box_display.h"
#include "Source/Game/effects/colour_controllers.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/presentation/training_controllers.h"
#include "Source/Game/fighters/plnormal.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/presentation/judges.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/meta_col.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/rules/cmd_input.h"
#include "Source/Game/rules/defense.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/gauges.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/plw_combo.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_center.h"
#include "UlmSDK/ps2/flps2file.h"

// Indexed by player_number; set_base_data copies the entry into weight_level.
const s8 weight_lv_table[20] = {2, 2, 1, 0, 1, 2, 3, 0, 1, 0, 0, 1, 1, 2, 1, 1, 1, 3, 2, 1};
// One pair per character: the first value goes to kage_hx, the second to kage_char.
const s16 kage_base[20][2] = {{0, 21},  {0, 30}, {0, 21}, {-4, 16}, {4, 21}, {6, 20}, {-4, 26},
                              {-4, 20}, {0, 25}, {-3, 22}, {-4, 16}, {0, 21}, {0, 21}, {0, 21},
                              {0, 21},  {-8, 21}, {0, 23}, {0, 24}, {6, 25}, {-6, 21}};
u8 chainex_check[2][36];
s16 poison_flag[2];
u8 round_slow_flag;
u8 dead_voice_flag;

namespace {

// Finds the record through wk->id, so the id must be written before any helper that uses this is
// called on a freshly zeroed work.
PLW& fighter(const WORK* wk) { return plw[wk->id & 1]; }

// Wipes pointers as well as values: sa, py, cb, rp and the links to the opponent are null until
// setup_base_and_other_data has run.
void zero_fighters() { std::memset(static_cast<void*>(plw), 0, sizeof plw); }

}  // namespace

void plcnt_init() {
    plw[0].reserv_add_y = plw[1].reserv_add_y = 0;
    // Round starts by kind; an unknown kind (2 among them) starts like 1.
    if (appear_type == 3) init_app_30000();
    else init_app_10000();
    // Runs after the start step, so a state written by that step is acted on in the same call.
    move_player_work();
}

void pli_0000() {
    pcon_rno[1] = static_cast<s16>(pcon_rno[1] + 1);
    round_slow_flag = 0;
    zero_fighters();
    setup_base_and_other_data();
}

// The gate into the fight. Both fighters must have finished their entrance and Allow_a_battle_f
// must be set; until then each call changes nothing.
void pli_1000() {
    if (plw[0].wu.routine_no[0] == 3 && plw[1].wu.routine_no[0] == 3 && Allow_a_battle_f) {
        pcon_rno[0] = 1;
        pcon_rno[1] = 0;
        plw[0].wu.routine_no[0] = plw[1].wu.routine_no[0] = 4;
        ca_check_flag = 1;
    }
}

void init_app_10000() {
    if (pcon_rno[1] != 0) {
        round_start_steps();
        return;
    }
    round_build();
    // Must follow round_build, because operator_ is filled there. Only sides with operator_ set
    // are counted, and the range check keeps the index inside the 20 characters.
    if (Play_Type == 0)
        for (s16 side = 0; side < 2; ++side)
            if (plw[side].wu.operator_ && My_char[side] < 20) ++mpp_w.useChar[My_char[side]];
}

void round_build() {
    pli_0000();
    // Replaces the step that pli_0000 has just incremented. The start then runs 0, 2, 3, 1 and
    // stays at 1 until pli_1000 lets the fight begin.
    pcon_rno[1] = 2;
    pcon_dp_flag = 0;
    round_slow_flag = 0;
    dead_voice_flag = 0;
    plw[0].scr_pos_set_flag = plw[1].scr_pos_set_flag = 1;
}

void round_start_steps() {
    switch (pcon_rno[1]) {
    case 2:
        pcon_rno[1] = 3;
        // A side without an operator gets 0 instead of its stored parry count.
        for (s16 side = 0; side < 2; ++side)
            paring_ctr_vs[0][side] = plw[side].wu.operator_ ? static_cast<u8>(paring_ctr_ori[side]) : 0;
        break;
    case 3:
        pcon_rno[1] = 1;
        break;
    case 1:
        pli_1000();
        break;
    default:
        break;
    }
}

// Restart for the judges. Nothing is zeroed as a whole here, so vitality and the other records
// survive from the round that has just ended.
void init_app_30000() {
    switch (pcon_rno[1]) {
    case 0:
        pcon_rno[1] = static_cast<s16>(pcon_rno[1] + 1);
        round_slow_flag = dead_voice_flag = 0;
        for (PLW& p : plw) {
            // routine_no[0] starts at 1 rather than 0, which skips the round clearing and its
            // setup_vitality call.
            for (s16 i = 1; i < 8; ++i) p.wu.routine_no[i] = 0;
            p.wu.routine_no[0] = 1;
            p.do_not_move = 0;
        }
        K7_muriyari_metamor_rebirth(&plw[0].wu);
        K7_muriyari_metamor_rebirth(&plw[1].wu);
        break;
    case 1:
        if (plw[0].wu.routine_no[0] != 3 || plw[1].wu.routine_no[0] != 3) break;
        // Written by hand instead of through setup_settle_rno: phase 2, type 3, and step 1 in
        // place of 0, which is where settle_type_30000 begins to wait for the judges.
        pcon_rno[0] = 2;
        pcon_rno[1] = 3;
        pcon_rno[2] = 1;
        setup_EJG_index();
        for (s16 k = 0; k < 3; ++k) effect_C9_init(&plw[0].wu, k);
        load_any_color(63, 0);
        load_any_texture_patnum(29152, 14);
        effect_work_kill(4, 217);
        for (PLW& p : plw)
            if (p.player_number == 6) effect_33_init(&p.wu);
        break;
    default:
        break;
    }
}

void setup_base_and_other_data() {
    make_texcash_work(3);
    make_texcash_work(4);
    make_texcash_work(6);
    // 3 and 4 are two of the texture cache works made just above, one for each side.
    plw[0].wu.my_mts = 3;
    plw[1].wu.my_mts = 4;
    set_base_data(&plw[0].wu, 0);
    set_base_data(&plw[1].wu, 1);
    for (s16 side = 0; side < 2; ++side) {
        plw[side].sa = &super_arts[side];
        plw[side].py = &piyori_type[side];
    }
    // Needs player_number from set_base_data, and the loop above must already have linked the
    // gauge and stun records.
    setup_other_data(&plw[0].wu);
    setup_other_data(&plw[1].wu);
    effect_work_list_init(6, 197);
    plw[0].torv_ccch_go = plw[1].torv_ccch_go = 0;
    effect_J7_init(&plw[0].wu);
    effect_J7_init(&plw[1].wu);
    effect_E5_init(&plw[0].wu);
    effect_E5_init(&plw[1].wu);
    // The flags are only ever raised here; the zeroing at the start of the build provides the 0
    // for fighters that differ.
    if (plw[0].wu.my_priority == plw[1].wu.my_priority) plw[0].the_same_players = plw[1].the_same_players = 1;
    poison_flag[0] = poison_flag[1] = 0;
    if (Mode_Type == 3 || Mode_Type == 4) {
        effect_E3_init(&plw[0].wu);
        effect_E3_init(&plw[1].wu);
        effect_E4_init(&plw[0].wu);
        effect_E4_init(&plw[1].wu);
    }
}

void set_base_data(WORK* wk, s16 pl) {
    PLW& p = plw[pl & 1];
    // A character number of 20 or more falls back to character 0, which keeps the table lookups
    // below in range.
    const s16 ch = My_char[pl & 1] < 20 ? My_char[pl & 1] : 0;
    wk->be_flag = 1;
    wk->disp_flag = 0;
    wk->blink_timing = static_cast<u8>(pl);
    // Set early because set_player_shadow finds its record through the id; with the zeroed id,
    // side 1 would write from side 0's character.
    wk->id = pl;
    wk->work_id = 1;
    wk->operator_ = static_cast<u8>(Operator_Status[pl & 1]);
    wk->charset_id = static_cast<u8>(plid_data[ch]);
    p.dead_flag = p.wkey_flag = 0;
    set_char_base_data(wk);
    WORK* other = &plw[(pl + 1) & 1].wu;
    wk->target_adrs = wk->hit_adrs = wk->dmg_adrs = other;
    // Has to precede the weight and shadow lookups further down, which use it as their index.
    p.player_number = ch;
    cmd_init(wk);
    p.cb = &combo_type[pl & 1];
    p.rp = &remake_power[pl & 1];
    // Side 1 gets bit 16 in its colour code, so 3 becomes 19; with OR, a code that already has the
    // bit does not change.
    if (pl == 1) wk->my_col_code = static_cast<s16>(wk->my_col_code | 16);
    p.spmv_ng_flag = omop_spmv_ng_table[pl & 1];
    p.spmv_ng_flag2 = omop_spmv_ng_table2[pl & 1];
    wk->weight_level = weight_lv_table[p.player_number];
    set_player_shadow(wk);
    wk->cg_hit_ix = 0;
    wk->cg_olc_ix = 0;
    // The body boxes start from row 0. A character without the table keeps what is there, while
    // the line below falls back to an all-zero box set.
    if (wk->olc_ix_table) std::memcpy(wk->cg_olc, wk->olc_ix_table[0], sizeof wk->cg_olc);
    wk->cg_ja = wk->hit_ix_table ? wk->hit_ix_table[0] : WORK_BOX_SET{};
    set_jugde_area(wk);
}

// Refreshes a fighter in place. The id, the links to the opponent and player_number are not
// written here, and pl may differ from wk->id, in which case the colour bit and the masks follow
// pl.
void set_base_data_metamorphose(WORK* wk, s16 pl) {
    // The fighter's own masks, from side pl's option set.
    PLW& p = fighter(wk);
    set_char_base_data(wk);
    if (pl == 1) wk->my_col_code = static_cast<s16>(wk->my_col_code | 16);
    cmd_init(wk);
    p.spmv_ng_flag = omop_spmv_ng_table[pl & 1];
    p.spmv_ng_flag2 = omop_spmv_ng_table2[pl & 1];
    set_player_shadow(wk);
}

void set_player_shadow(WORK* wk) {
    const s16 ch = fighter(wk).player_number;
    // Out-of-range characters use row 0. Character 3, for example, gets an offset of -4 and shadow
    // 16.
    const s16 c = ch >= 0 && ch < 20 ? ch : 0;
    wk->kage_flag = 1;
    wk->kage_prio = 68;
    wk->kage_hx = kage_base[c][0];
    wk->kage_char = kage_base[c][1];
}

void setup_other_data(WORK* wk) {
    if (fighter(wk).player_number == 0) setup_TORV_exsa_obj();
    for (s16 k = 0; k < 4; ++k) effect_01_init(wk, k);
    effect_K5_init(wk);
    effect_00_init(wk);
}

void clear_chainex_check(s16 pl) { std::memset(chainex_check[pl & 1], 0, sizeof chainex_check[0]); }

void player_mv_0000(WORK* wk) {
    PLW& p = fighter(wk);
    player_round_clearing(wk);
    p.resurrection_resv = 0;
    p.omop_vital_timer = 40;
    if (p.player_number == 18) metamor_color_restore(wk->id);
    // Two option bits choose the super art gauge at the round's start: 0x40000 clears the points,
    // neither bit fills the gauge every round, 0x20000 fills it in the first round only, and both
    // together do nothing. It must come after player_round_clearing, which zeroes the gauge
    // counters and would undo a fill.
    switch (p.spmv_ng_flag2 & 0x60000) {
    case 0x40000:
        clear_super_arts_point(wk);
        spgauge_cont_init();
        break;
    case 0:
        demo_set_sa_full(p.sa);
        spgauge_cont_demo_init();
        break;
    case 0x20000:
        if (Round_num == 0) {
            demo_set_sa_full(p.sa);
            spgauge_cont_demo_init();
        }
        break;
    default:
        break;
    }
    about_gauge_process(wk);
}

void player_round_clearing(WORK* wk) {
    PLW& p = fighter(wk);
    for (s16& x : p.old_pos_data) x = 0;
    setup_vitality(wk, p.player_number);
    set_player_shadow(wk);
    p.bhcnt_timer = p.bullet_hcnt = 0;
    p.auto_guard = 0;
    wk->dm_stop = wk->hit_stop = wk->dm_quake = wk->hit_quake = 0;
    p.tsukamarenai_flag = 0;
    p.zuru_timer = 0;
    p.zuru_flag = 0;
    p.tsukamare_f = p.tsukami_f = 0;
    clear_kizetsu_point(wk);
    p.ukemi_ok_timer = 0;
    p.uot_cd_ok_flag = p.ukemi_success = 0;
    clear_my_shell_ix(wk);
    // The record may be missing, hence the test. Only counters and routine numbers are reset; the
    // gauge's type is left as it is.
    if (PLW_SUPER_ARTS* sa = p.sa) {
        sa->mp = sa->ok = sa->ex = 0;
        sa->mp_rno = sa->mp_rno2 = sa->sa_rno = sa->sa_rno2 = sa->ex_rno = 0;
    }
    p.metamorphose = p.metamor_over = p.sa_healing = 0;
    p.dm_hos_flag = 0;
    // settle_result_bits reads this flag, so a value left from the last round would mark the new
    // one.
    p.kezurijini_flag = 0;
    wk->floor = 0;
    p.bs2_area_car = p.bs2_over_car = p.bs2_on_car = 0;
    wk->extra_col_2 = wk->extra_col = 0;
    p.sa_stop_flag = 0;
    clear_tk_flags(wk);
    wk->routine_no[0] = 1;
    wk->routine_no[6] = 0;
    wk->cmwk[0] = 0;
}

void player_mv_1000(WORK* wk) {
    PLW& p = fighter(wk);
    // The judges' restart skips the entrance and places the fighters 128 from the centre, wider
    // than the 88 of a normal start.
    if (appear_type == 3) {
        plmv_1010(wk);
        plmv_1020(wk, 128);
    } else if (appear_type == 0 || !staged_entrances()) {
        plmv_1010(wk);
        if (Combo_Demo_Flag) {
            set_super_arts_status(wk->id);
            demo_set_sa_full(p.sa);
        } else {
            plmv_1020(wk, 88);
        }
        // A fighter that skips the entrance script adds its own count here.
        Appear_end = static_cast<s16>(Appear_end + 1);
    } else {
        // Kind 1, and any other, with the entrance script.
        wk->routine_no[0] = 2;
        // State 2 runs the script from its beginning; player_mv_2000 then watches for its end.
        wk->routine_no[1] = wk->routine_no[2] = wk->routine_no[3] = 0;
        if (!Combo_Demo_Flag) wk->disp_flag = 1;
        appear_data_init_set(wk);
    }
    Player_normal(wk);
    about_gauge_process(wk);
}

// Straight to the waiting state 3. The values 0 and 1 in routine_no[1] and [2] are the neutral
// state that footwork_check looks for.
void plmv_1010(WORK* wk) {
    wk->routine_no[0] = 3;
    wk->routine_no[1] = 0;
    wk->routine_no[2] = 1;
    wk->routine_no[3] = 0;
    if (!Combo_Demo_Flag) wk->disp_flag = 1;
}

void plmv_1020(WORK* wk, s16 d) {
    place_for_round(wk, d);
    about_gauge_process(wk);
}

// Side 0 stands to the left with rl_flag 1, side 1 to the right with 0. With the centre at 512 and
// d at 88 they land on 424 and 600.
void place_for_round(WORK* wk, s16 d) {
    const s16 centre = get_center_position();
    const bool first = wk->id == 0;
    wk->rl_flag = first ? 1 : 0;
    xy_set_pos(wk->xyz[0], static_cast<s16>(first ? centre - d : centre + d));
    wk->xyz[1].cal = 0;
}

void check_entrance_end(WORK* wk) {
    if (wk->routine_no[2] != 1) return;
    wk->routine_no[0] = 3;
    if (!Combo_Demo_Flag) wk->disp_flag = 1;
    // Drops the script's last frame signal so that the waiting state does not react to it.
    wk->cg_type = 0;
}

// The end is tested before the move, so the first waiting step happens in the same call.
void player_mv_2000(WORK* wk) {
    check_entrance_end(wk);
    Player_normal(wk);
    about_gauge_process(wk);
}

// Has no exit of its own; the fighter idles here until pli_1000 writes 4.
void player_mv_3000(WORK* wk) {
    Player_normal(wk);
    about_gauge_process(wk);
}
