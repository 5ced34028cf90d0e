/*
 * Runs one step of the fight for both fighters and prepares what is drawn. Player_control picks
 * the round phase from pcon_rno[0]; in the fight phase move_player_work settles who goes first,
 * and Player_move stores the input word and dispatches on routine_no[0], with the fight state
 * choosing its family by routine_no[1]. The push-apart follows the moves, then
 * queue_and_place_fighters writes the quake-shifted drawn positions, which also feed the history
 * in zanzou_table. Both sides share Timer_Freeze and pcon_rno, so the order of calls within a step
 * matters.
 */
#include "Source/Game/fighters/player_control.h"

#include "Host/kernel/host_trace.h"
#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/lever_check.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_facing.h"
#include "Source/Game/fighters/pl_families.h"
#include "Source/Game/fighters/pl_settle.h"
#include "Source/Game/fighters/plattack.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/plnormal.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/rules/cmd_input.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/damage.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2file.h"

u16 players_timer;
s16 pcon_rno[4];
u8 pcon_dp_flag;
s8 Timer_Freeze;
ZANZOU_FRAME zanzou_table[2][48];

// Horizontal shake by remaining quake time. The size grows with the index, so a shake fades as its
// time runs down, and entry 0 leaves the fighter at its true x.
const s16 quake_table[64] = {0, -1, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -2, 1, -2, 1, -2, 1, -2, 1, -2,
                             1, -2, 2, -2, 2, -2, 2, -2, 2, -2, 2, -2, 2, -2, 2, -2, 2, -2, 2, -3, 2, -3,
                             2, -3, 2, -3, 2, -3, 2, -3, 2, -3, 2, -3, 2, -3, 2, -3, 3, -3, 3, -3};
// Indexed by the low four input bits. No entry holds both bits 1 and 2 or both bits 4 and 8, so 3
// becomes 2, 7 becomes 5, 12 becomes 8 and 15 becomes 0.
const u16 Correct_Lv_Data[16] = {0, 1, 2, 2, 4, 5, 6, 5, 8, 9, 10, 9, 8, 5, 10, 0};

namespace {

PLW& fighter(const WORK* wk) { return plw[wk->id & 1]; }

// A routine number scripts and state code write; one outside its table
// runs nothing that frame.
void no_entry(const char* table, s16 v) { flLogOut("data error: %s has no entry %d\n", table, v); }

// The zero lasts one step before the reload, so a reload of 50 makes a cycle of 51 steps.
void count_down_clock(u16& clock, u16 reload) {
    if (clock == 0) clock = reload;
    else --clock;
}

void fight_frame(WORK* wk) {
    // This check must come first, because the default below sends every number other than 0 to 3
    // to Player_attack.
    if (!state_in_table(wk, kFamily, wk->routine_no[1])) return;
    switch (wk->routine_no[1]) {
    case 0: Player_normal(wk); break;
    case 1: Player_damage(wk); break;
    case 2: Player_catch(wk); break;
    case 3: Player_caught(wk); break;
    default: Player_attack(wk); break;
    }
}


void one_move(s16 side) {
    WORK* wk = &plw[side].wu;
    Player_move(wk, processed_lvbt(Convert_User_Setting(side)));
    screen_edge_correction(wk);
}

}  // namespace

void Player_control() {
    hostTrace("Player_control");
    pulpul_scene = 1;
    // The sum is zero on the first step of the round start, which therefore runs even with
    // Game_pause or EXE_flag set and leaves the clocks alone.
    if (pcon_rno[0] + pcon_rno[1] != 0) {
        if (Game_pause || EXE_flag) {
            if (Game_pause != 0x81) store_player_after_image_data();
            return;
        }
        // Once the round is decided the clocks are pinned to nonzero values each step instead of
        // counting down.
        if (pcon_dp_flag) {
            vital_inc_timer = 50;
            vital_dec_timer = 40;
            sag_inc_timer[0] = sag_inc_timer[1] = 20;
        } else {
            count_down_clock(vital_inc_timer, 50);
            count_down_clock(vital_dec_timer, 40);
        }
    }
    players_timer = static_cast<u16>((players_timer + 1) & 0x7FFF);
    set_scrrrl();
    switch (pcon_rno[0]) {
    case 0:
        settle_test_rest();
        plcnt_init();
        break;
    case 1: plcnt_move(); break;
    case 2:
        settle_test_rest();
        plcnt_die();
        break;
    default: no_entry("player_main_process", pcon_rno[0]); break;
    }
    // The push-apart needs the positions both fighters have moved to, and must finish before they
    // are copied into the drawn positions.
    check_body_touch();
    check_damage_hosei();
    queue_and_place_fighters();
    if (Game_pause != 0x81) store_player_after_image_data();
}

void queue_and_place_fighters() {
    // set_quake writes next_x and add_next_position reads it, so this order puts the shake into
    // the same step's drawn position.
    set_quake(&plw[0].wu);
    set_quake(&plw[1].wu);
    for (PLW& p : plw)
        if (!p.zuru_flag && !p.zettai_muteki_flag) hit_push_request(&p.wu);
    add_next_position(&plw[0].wu);
    add_next_position(&plw[1].wu);
    check_cg_zoom();
}

void plcnt_move() {
    settle_test_hit();
    // A true result skips both moves and the settle check, while Player_control still does the
    // push-apart and placement.
    if (time_over_check()) return;
    if (Debug_w[27]) plw[0].wu.dm_vital = 0;
    if (Debug_w[28]) plw[1].wu.dm_vital = 0;
    if (Debug_w[25]) plw[0].wu.vital_new = 0;
    if (Debug_w[26]) plw[1].wu.vital_new = 0;
    // Pending damage is dropped before the moves, so none left from the previous step reaches
    // them.
    if (No_Death || Break_Into) plw[0].wu.dm_vital = plw[1].wu.dm_vital = 0;
    if (Mode_Type == 3 && Training[0].contents[0][1][3] == 0) plw[0].wu.dm_nodeathattack = plw[1].wu.dm_nodeathattack = 1;
    move_player_work();
    // Trade damage waits until both fighters have moved, and settle_check comes after it so that a
    // death from the trade is already marked.
    take_trade_damage();
    settle_check();
    if (pcon_rno[0] == 2) {
        settle_result_bits();
        if (Winner_id != Loser_id) grade_store_vitality(Winner_id);
    }
    grade_check_tairyokusa();
}

void move_player_work() {
    for (PLW& p : plw) {
        // Applied to both fighters before begin_move_step measures how they stand to each other,
        // then cleared so that it acts once.
        if (p.reserv_add_y) {
            xy_set_pos(p.wu.xyz[1], static_cast<s16>(xy_pos(p.wu.xyz[1]) + p.reserv_add_y));
            p.reserv_add_y = 0;
        }
    }
    begin_move_step();
    bool first_first;
    // Each sum is 1 when the condition holds for side 0 only and 2 for side 1 only; 0 or 3 cannot
    // separate them and passes the choice to the next test. If side 1 alone is attacking and the
    // first two tests tie, k is 2 and side 1 moves first. With all three tied, an odd Game_timer
    // puts side 0 first.
    const s32 t = (plw[0].tsukami_f != 0) + 2 * (plw[1].tsukami_f != 0);
    const s32 b = (plw[0].wu.operator_ != 0) + 2 * (plw[1].wu.operator_ != 0);
    const s32 k = (plw[0].wu.routine_no[1] == 4) + 2 * (plw[1].wu.routine_no[1] == 4);
    if (t == 1 || t == 2) first_first = t == 1;
    else if (b == 1 || b == 2) first_first = b == 1;
    else if (k == 1 || k == 2) first_first = k == 1;
    else first_first = (Game_timer & 1) != 0;
    one_move(first_first ? 0 : 1);
    one_move(first_first ? 1 : 0);
}

void Player_move(WORK* wk, u16 word) {
    PLW& p = fighter(wk);
    CMD_WORK& cw = wcp[wk->id & 1];
    // A side without an operator has the word passed in replaced by the CPU's, which then goes
    // through the same filters as a player's.
    if (wk->operator_ == 0) word = processed_lvbt(cpu_algorithm(wk));
    cw.sw_lvbt = word;
    cw.sw_lvbt = check_illegal_lever_data(cw.sw_lvbt);
    if (p.metamor_over || p.resurrection_resv || p.dead_flag || p.wkey_flag) cw.sw_lvbt = 0;
    // Must run before the state changes routine_no and xyz, or old_rno and old_pos would hold the
    // new values.
    player_move_bookkeeping(wk);
    if (p.sa_stop_flag == 1) key_thru(wk);
    else waza_check(wk);
    set_script_registers(wk);
    switch (wk->routine_no[0]) {
    case 0: player_mv_0000(wk); break;
    case 1: player_mv_1000(wk); break;
    case 2: player_mv_2000(wk); break;
    case 3: player_mv_3000(wk); break;
    case 4: player_mv_4000(wk); break;
    default: no_entry("plmain_lv_00", wk->routine_no[0]); break;
    }
}

void begin_move_step() {
    ichikannkei = static_cast<s8>(check_work_position(&plw[0].wu, &plw[1].wu));
    set_rl_waza(&plw[0].wu);
    set_rl_waza(&plw[1].wu);
    // Cleared once for the pair, so a freeze raised by the first mover still holds while the
    // second one moves.
    Timer_Freeze = 0;
}

void player_move_bookkeeping(WORK* wk) {
    PLW& p = fighter(wk);
    if (!p.dead_flag && !p.wkey_flag) p.hurimukenai_flag = 0;
    for (s16 i = 0; i < 8; ++i) wk->old_rno[i] = wk->routine_no[i];
    for (s16 i = 0; i < 3; ++i) wk->old_pos[i] = xy_pos(wk->xyz[i]);
    get_saikinnno_idouryou(wk);
    p.old_gdflag = p.guard_flag;
    wk->renew_attack = 0;
    wk->vital_old = wk->vital_new;
}

void set_script_registers(WORK* wk) {
    const CMD_WORK& cw = wcp[wk->id & 1];
    wk->cmwk[10] = cw.lgp;
    // A running sum of lgp, masked to 15 bits so that it wraps without turning negative.
    wk->cmwk[11] = static_cast<s16>((wk->cmwk[11] + cw.lgp) & 0x7FFF);
    wk->cmwk[12] = static_cast<s16>(cw.sw_new);
    wk->cmwk[13] = static_cast<s16>(cw.sw_now);
}

// Both sides' damage is subtracted before deaths are counted, so both can die in the same step. A
// death replaces the stop and quake of both fighters: 4 and 8 frames for one death, 2 and 4 for a
// double.
void take_trade_damage() {
    if (!aiuchi_flag) return;
    subtract_dm_vital_aiuchi(&plw[0].wu);
    subtract_dm_vital_aiuchi(&plw[1].wu);
    const s32 dead = (plw[0].dead_flag != 0) + (plw[1].dead_flag != 0);
    if (!dead) return;
    for (PLW& p : plw) {
        p.wu.hit_stop = dead == 2 ? 2 : 4;
        p.wu.hit_quake = dead == 2 ? 4 : 8;
        p.wu.dm_stop = p.wu.dm_quake = 0;
    }
}

void player_mv_4000(WORK* wk) { fight_state_frame(wk, true); }

void fight_state_frame(WORK* wk, bool vital_option) {
    PLW& p = fighter(wk);
    p.permited_koa = 0;
    check_extra_jump_timer(wk);
    if (p.sa_stop_flag != 1) check_lever_data(wk);
    // A held fighter gets no stop of its own. This has to precede check_hit_stop, which would
    // otherwise keep its state from running.
    if (p.tsukamare_f) wk->dm_stop = wk->hit_stop = 0;
    if (check_hit_stop(wk) == 0) {
        fight_frame(wk);
        // hit_stop is tested again because check_hit_stop can let the state run with stop left.
        // The step of 2 makes parity matter: 5 runs 3, 1, -1 and sets zuru_flag, while 4 runs 2, 0
        // and leaves it clear.
        if (!Timer_Freeze && wk->hit_stop == 0 && p.zuru_timer > 0) p.zuru_timer = static_cast<s16>(p.zuru_timer - 2);
        p.zuru_flag = p.zuru_timer < 0 ? 1 : 0;
        if (vital_option) check_omop_vital(wk);
    }
    if (!Timer_Freeze) look_after_timers(wk);
    about_gauge_process(wk);
}

// Takes the larger magnitude and the sign of a, since in check_hit_stop the sign says how the stop
// is spent: -3 with 8 gives -8.
s16 select_hit_stop(s16 a, s16 b) {
    // In 32 bits, so -32768 keeps its size.
    const s32 aa = a < 0 ? -static_cast<s32>(a) : a, bb = b < 0 ? -static_cast<s32>(b) : b;
    const s32 m = aa > bb ? aa : bb;
    const s32 r = a >= 0 ? m : -m;
    // A magnitude of 32768 has no positive s16, so 5 with -32768 ends as 32767.
    return static_cast<s16>(r > 32767 ? 32767 : r < -32768 ? -32768 : r);
}

// A positive hit_stop counts down with the fighter frozen; a negative one counts up with char_move
// still called each frame. The frame that brings it to zero normally still returns 1.
s32 check_hit_stop(WORK* wk) {
    PLW& p = fighter(wk);
    s32 r = 0;
    // With both stops pending one survives, at the larger size. Past step 0 of the state it is
    // hit_stop, which is then counted below; at step 0 it is dm_stop, and returning 0 lets that
    // step run now.
    if (wk->dm_stop && wk->hit_stop) {
        if (wk->routine_no[3] != 0) {
            wk->hit_stop = select_hit_stop(wk->hit_stop, wk->dm_stop);
            wk->dm_stop = 0;
        } else {
            wk->dm_stop = select_hit_stop(wk->dm_stop, wk->hit_stop);
            wk->hit_stop = 0;
            return 0;
        }
    }
    if (wk->hit_stop) {
        r = 1;
        if (wk->hit_stop > 0) {
            --wk->hit_stop;
            if (p.sa_stop_flag == 2) {
                // The decrement is undone on the frame noted in just_sa_stop_timer, so that frame
                // costs no stop time.
                if (Game_timer == p.just_sa_stop_timer) ++wk->hit_stop;
                // When the stop has fallen to sa_stop_sai the low byte of the input word is kept.
                // With the flag at 1, Player_move calls key_thru instead of the command check from
                // the next frame.
                if (wk->hit_stop <= p.sa_stop_sai) {
                    p.sa_stop_lvdir = static_cast<u8>(wcp[wk->id & 1].sw_lvbt);
                    p.sa_stop_flag = 1;
                }
            }
        } else {
            ++wk->hit_stop;
            char_move(wk);
        }
        const WORK& other = plw[(wk->id + 1) & 1].wu;
        const bool held_or_hit = wk->routine_no[1] == 1 || wk->routine_no[1] == 3;
        const bool other_free = other.routine_no[1] != 1 && other.routine_no[1] != 3;
        // Step 0 of a damage or caught state runs despite the stop when the other fighter is in
        // neither, so the reaction starts at once.
        if (wk->routine_no[3] == 0 && held_or_hit && other_free) r = 0;
        if (wk->hit_stop == 0 && p.hsjp_ok) char_move_cmhs(wk);
    }
    if (p.sa_stop_flag) Timer_Freeze = 1;
    return r;
}

void look_after_timers(WORK* wk) {
    PLW& p = fighter(wk);
    if (p.tsukamarenai_flag) --p.tsukamarenai_flag;
    if (p.cat_break_ok_timer) --p.cat_break_ok_timer;
    if (p.uot_cd_ok_flag) {
        // The count is tested before the input, so a timer of 1 closes the window without asking
        // check_ukemi_flag.
        if (--p.ukemi_ok_timer < 1) {
            p.ukemi_ok_timer = 0;
            p.uot_cd_ok_flag = 0;
            p.ukemi_success = 0;
        } else if (check_ukemi_flag(wk)) {
            p.ukemi_ok_timer = 0;
            p.uot_cd_ok_flag = 0;
            p.ukemi_success = 1;
        }
    }
    if (p.bullet_hcnt && --p.bhcnt_timer < 1) p.bullet_hcnt = 0;
    recover_kizetsu_point(wk);
    if (Debug_w[9] && p.sa) {
        const PLW_SUPER_ARTS& sa = *p.sa;
        for (u8 ix : {sa.nmsa_g_ix, sa.exsa_g_ix, sa.exs2_g_ix, sa.nmsa_a_ix, sa.exsa_a_ix, sa.exs2_a_ix})
            if (ix && ix < kCommandSlots) wcp[wk->id & 1].waza_flag[ix] = 9;
    }
}

void set_quake(WORK* wk) {
    // A negative quake time stops; one past the table counts down in full
    // and reads its last entry.
    if (wk->hit_quake < 0) wk->hit_quake = 0;
    if (wk->hit_quake) {
        // Decremented before the lookup, so a quake of 4 reads entries 3, 2, 1, 0, giving -1, 0,
        // -1, 0, with the sign turned when rl_flag is set.
        --wk->hit_quake;
        const s16 q = quake_table[wk->hit_quake < 63 ? wk->hit_quake : 63];
        wk->next_x = wk->rl_flag ? static_cast<s16>(-q) : q;
    } else {
        wk->next_x = 0;
    }
}

// The shake goes into position_x only and leaves xyz untouched. next_y is used up here, whereas
// set_quake rewrites next_x each step.
void add_next_position(WORK* wk) {
    wk->position_x = static_cast<s16>(xy_pos(wk->xyz[0]) + wk->next_x);
    wk->position_y = static_cast<s16>(xy_pos(wk->xyz[1]) + wk->next_y);
    wk->position_z = wk->next_z;
    wk->next_y = 0;
}

void store_player_after_image_data() {
    for (s16 side = 0; side < 2; ++side) {
        // Shifted from the old end, so no entry is overwritten before it has been copied.
        for (s16 k = 47; k > 0; --k) zanzou_table[side][k] = zanzou_table[side][k - 1];
        const WORK& w = plw[side].wu;
        zanzou_table[side][0] = ZANZOU_FRAME{w.position_x, w.position_y, w.position_z, w.cg_number, w.renew_attack,
                                             w.cg_hit_ix,  w.rl_flag,   w.cg_flip,    w.kind_of_waza};
    }
}

void reqPlayerDraw() {
    hostTrace("reqPlayerDraw");
    if (Debug_w[15]) return;
    // Effect list 6 is moved here, not in Player_control, so it advances with drawing, and
    // Debug_w[15] stops it along with the fighters.
    move_effect_work(6);
    sort_push_request(&plw[0].wu);
    sort_push_request(&plw[1].wu);
}

u16 check_illegal_lever_data(u16 word) { return static_cast<u16>((word & 0xFFF0) | Correct_Lv_Data[word & 15]); }

void get_saikinnno_idouryou(WORK* wk) {
    PLW& p = fighter(wk);
    // Eight samples, each taken before a move, span seven steps. An x of 100 in the oldest and 121
    // in the newest makes move_distance 21.
    for (s16 i = 0; i < 7; ++i) p.old_pos_data[i] = p.old_pos_data[i + 1];
    p.old_pos_data[7] = xy_pos(wk->xyz[0]);
    p.move_distance = static_cast<s16>(p.old_pos_data[7] - p.old_pos_data[0]);
    p.move_power = static_cast<s16>(cal_move_quantity2(p.old_pos_data[0], 0, p.old_pos_data[7], 0) >> 3);
}

void clear_attack_num(WORK* wk) {
    for (u16& u : wk->uketa_att) u = 0;
    wk->attack_num = 0;
}

void clear_tk_flags(WORK* wk) {
    PLW& p = fighter(wk);
    p.tk_success = 0;
    p.tk_dageki = p.tk_nage = p.tk_kizetsu = p.tk_konjyou = 0;
    p.att_plus = p.def_plus = 8;
}

void erase_extra_plef_work() {
    // Effect numbers: two digits, then A0 (100) onwards.
    effect_work_list_init(0, 0);
    effect_work_list_init(1, 1);
    effect_work_list_init(3, 145);  // E5
    effect_work_list_init(3, 147);  // E7
    effect_work_list_init(3, 148);  // E8
    effect_work_list_init(4, 129);  // C9
    effect_work_list_init(4, 37);
    effect_work_list_init(4, 172);  // H2
    effect_work_list_init(6, -1);
}
