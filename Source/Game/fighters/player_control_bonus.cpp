/*
 * Runs the two bonus games on the fight's own state and helpers. Both entry points share
 * bonus_step, which picks a phase from pcon_rno[0], pushes the fighters apart, stores their frames
 * and returns 1 on the step that ends the game. The phases move both sides through
 * Player_move_bonus, whose table on routine_no[0] covers setup, entrance, waiting and play. In the
 * car game a side without an operator stays hidden, and several branches exist for it alone. The
 * edges in bs_scrrrl must be set before the moves that read them.
 */
#include "Source/Game/fighters/player_control_bonus.h"

#include <iterator>

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/anim/charset_check.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_facing.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/plnormal.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/presentation/bonus_drivers.h"
#include "Source/Game/presentation/car_floor.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/meta_col.h"
#include "Source/Game/rules/cmd_input.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/hit_overlap.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_center.h"
#include "UlmSDK/ps2/flps2file.h"

// Per side the upper and lower x limit that one_move_bonus applies. The ball game sets them once
// when the round is built, the car game anew before each move step.
s16 bs_scrrrl[2][2];
// Indexed by who plays, side and edge: row 0 for both or neither human, 1 for side 0 alone, 2 for
// side 1 alone. The first number is added to 512 and the second subtracted, so row 1 gives side 0
// the span 320 to 576 and side 1, with its -136, 648 to 736.
const s16 bsmr_range_table[3][2][2] = {
    {{192, 192}, {192, 192}},
    {{64, 192}, {224, -136}},
    {{-112, 224}, {216, 40}},
};

const BonusPhase player_bonus_process[3] = {plcnt_b_init, plcnt_b_move, plcnt_b_die};
const BonusPhase player_bonus2_process[3] = {plcnt_b_init, plcnt_b2_move, plcnt_b2_die};
const BonusState plmain_b_lv_00[5] = {player_mvbs_0000, player_mvbs_1000, player_mvbs_2000, player_mvbs_3000,
                                      player_mvbs_4000};

namespace {

constexpr s16 kEdgeBase = 512;
constexpr s16 kHiddenState = 51;
constexpr s16 kWinPose = 40;
// The routine_no[3] value that settle step 3 waits for on both sides.
constexpr s16 kPoseOver = 9;

PLW& fighter(const WORK* wk) { return plw[wk->id & 1]; }
s16 X(const WORK* wk) { return xy_pos(wk->xyz[0]); }
void moveX(WORK* wk, s32 d) { xy_set_pos(wk->xyz[0], static_cast<s16>(X(wk) + d)); }

bool ball_game() { return Bonus_Game_Flag == kBonusStageBall; }
// The car game's other side: never drawn, never posing.
bool hidden_car_side(const WORK* wk) { return !ball_game() && wk->operator_ == 0; }

// The human side of the car game (the first when both or neither are).
s16 human_side() { return plw[0].wu.operator_ || !plw[1].wu.operator_ ? 0 : 1; }

// A routine number outside its table runs nothing that frame.
void no_entry(const char* table, s16 v) { flLogOut("data error: %s has no entry %d\n", table, v); }

// Adds the distance to muriyari_ugoku as well, so the recorded forced movement matches the real
// one.
void give_way(PLW& p, s16 by) {
    moveX(&p.wu, by);
    p.muriyari_ugoku = static_cast<s16>(p.muriyari_ugoku + by);
}

void one_move_bonus(s16 side) {
    WORK* wk = &plw[side].wu;
    Player_move_bonus(wk, processed_lvbt(Convert_User_Setting(side)));
    // The second edge is tried only when the call for the first returns nonzero.
    if (set_field_hosei_flag(wk, bs_scrrrl[side][0], 1)) set_field_hosei_flag(wk, bs_scrrrl[side][1], 0);
}

void clear_pending_damage() { plw[0].wu.dm_vital = plw[1].wu.dm_vital = 0; }

// The bonus games' step: `car` selects the car game's push-apart.
s32 bonus_step(const BonusPhase (&phases)[3], bool car) {
    bool over = false;
    // A pause skips the phase, the push-apart and the end test, so the game cannot report its end
    // while paused.
    if (!Game_pause && !EXE_flag) {
        players_timer = static_cast<u16>((players_timer + 1) & 0x7FFF);
        if (pcon_rno[0] >= 0 && pcon_rno[0] < static_cast<s16>(std::size(phases))) phases[pcon_rno[0]]();
        else no_entry(car ? "player_bonus2_process" : "player_bonus_process", pcon_rno[0]);
        if (!car) {
            check_body_touch();
            check_damage_hosei_bonus();
        } else if (check_be_car_object()) {
            // Here the human is pushed out of the car, not away from the other fighter.
            check_body_touch2();
            check_damage_hosei_bonus();
        }
        queue_and_place_fighters();
        // Settle step 2 always moves on in the step that runs it, so this
        // holds after one step only.
        over = pcon_rno[0] == 2 && pcon_rno[1] == 0 && pcon_rno[2] == 2;
    }
    if (Game_pause != 0x81) store_player_after_image_data();
    if (over) fight_log_bonus_over(car);
    return over ? 1 : 0;
}

void bonus_play(bool car) {
    if (No_Death || Break_Into) clear_pending_damage();
    move_player_work_bonus();
    if (!car) take_trade_damage();
    if (Bonus_Stage_RNO[0] == 2) {
        // The phase changes after this step's moves, so settling first runs on the next step.
        pcon_rno[0] = 2;
        if (car) {
            Time_Stop = 1;
            pcon_rno[1] = pcon_rno[2] = 0;
        }
    }
    // Running out of time ends the car game even when Bonus_Stage_RNO has not reached 2.
    if (car && Time_Over) {
        pcon_rno[0] = 2;
        pcon_rno[1] = pcon_rno[2] = 0;
    }
}

void bonus_settle(bool car) {
    // Repeated on every settle step, so damage still pending cannot reach the moves below.
    clear_pending_damage();
    switch (pcon_rno[2]) {
    case 0:
        for (PLW& p : plw) {
            // wkey_flag makes Player_move_bonus feed a zero word, so no new input keeps the
            // fighters from coming to rest for step 1.
            p.wkey_flag = 1;
            p.image_setup_flag = 0;
        }
        pcon_rno[2] = 1;
        [[fallthrough]];
    case 1:
        // Reaching 2 here is what bonus_step reports as the end of the game; the win pose is set
        // up only on the following step.
        if (footwork_check_bns(0) && footwork_check_bns(1)) pcon_rno[2] = 2;
        break;
    case 2:
        complete_victory_pause();
        pcon_rno[2] = 3;
        for (PLW& p : plw) {
            WORK& w = p.wu;
            w.cg_type = 0;
            // The hidden side is marked as finished at once, so step 3 waits for the human's pose
            // alone.
            if (car && w.operator_ == 0) {
                w.routine_no[3] = kPoseOver;
                continue;
            }
            w.routine_no[1] = 0;
            w.routine_no[2] = kWinPose;
            w.routine_no[3] = 0;
        }
        break;
    case 3:
        if (plw[0].wu.routine_no[3] == kPoseOver && plw[1].wu.routine_no[3] == kPoseOver) pcon_rno[2] = 4;
        break;
    default:
        break;
    }
    // Runs whatever the settle step, even after step 4, so the fighters' states go on running.
    move_player_work_bonus();
}

}  // namespace

s32 Player_control_bonus() { return bonus_step(player_bonus_process, false); }
s32 Player_control_bonus2() { return bonus_step(player_bonus2_process, true); }

void plcnt_b_init() {
    if (pcon_rno[1] == 0) {
        round_build();
        for (PLW& p : plw) clear_super_arts_point(&p.wu);
        // These edges do not follow the camera, so setting them once, ahead of the first move
        // below, is enough.
        if (ball_game()) setup_bs_scrrrl_bs();
    } else {
        round_start_steps();
    }
    move_player_work_bonus();
}

void plcnt_b_move() { bonus_play(false); }
void plcnt_b2_move() { bonus_play(true); }
void plcnt_b_die() { bonus_settle(false); }
void plcnt_b2_die() { bonus_settle(true); }

// A human side moves before a computer one, and side 0 goes first when both are human. The car
// game takes its edges from the current centre before either side moves.
void move_player_work_bonus() {
    begin_move_step();
    if (!ball_game()) setup_bs_scrrrl_bs2();
    if (plw[0].wu.operator_) move_P1_move_P2_bonus();
    else move_P2_move_P1_bonus();
}

void move_P1_move_P2_bonus() {
    one_move_bonus(0);
    one_move_bonus(1);
    // Cleared after the move, so a state that raised disp_flag cannot make this side visible.
    if (!ball_game()) plw[1].wu.disp_flag = 0;
}

void move_P2_move_P1_bonus() {
    one_move_bonus(1);
    one_move_bonus(0);
    if (!ball_game()) plw[0].wu.disp_flag = 0;
}

void Player_move_bonus(WORK* wk, u16 word) {
    PLW& p = fighter(wk);
    // The computer side is driven by a routine for each game and leaves a zero word, so the
    // command check sees no input; the fight would take a word from cpu_algorithm instead.
    if (wk->operator_ == 0) {
        if (ball_game()) bbbs_com_execute(wk);
        else bbbs_com_execute2(wk);
        word = 0;
    } else if (p.metamor_over) {
        word = 0;
    }
    // A revival under way keeps its input here, unlike the fight.
    if (p.dead_flag || p.wkey_flag) word = 0;
    wcp[wk->id & 1].sw_lvbt = check_illegal_lever_data(word);
    player_move_bookkeeping(wk);
    // With sa_stop_flag at 1 the command check is skipped, and no key_thru takes its place as it
    // does in the fight.
    if (p.sa_stop_flag != 1) waza_check(wk);
    set_script_registers(wk);
    const s16 r = wk->routine_no[0];
    if (r >= 0 && r < static_cast<s16>(std::size(plmain_b_lv_00))) plmain_b_lv_00[r](wk);
    else no_entry("plmain_b_lv_00", r);
}

void player_mvbs_0000(WORK* wk) {
    PLW& p = fighter(wk);
    player_round_clearing(wk);
    p.auto_guard = 1;
    // Filled before about_gauge_process, so that call already works on the full gauge.
    if (p.sa) demo_set_sa_full(p.sa);
    about_gauge_process(wk);
    if (p.player_number == 18) metamor_color_restore(wk->id);
}

void player_mvbs_1000(WORK* wk) {
    const bool hidden = hidden_car_side(wk);
    // Kinds 3 and 0 go straight to state 3, placed with 128 and 96, and kind 0 adds one to
    // Appear_end for each fighter. The remaining kinds go to state 2, where check_entrance_end is
    // called each frame.
    if (appear_type == 3) {
        plmv_b_1010(wk);
        plmv_b_1020(wk, 128);
    } else if (appear_type == 0) {
        plmv_b_1010(wk);
        plmv_b_1020(wk, 96);
        Appear_end = static_cast<s16>(Appear_end + 1);
    } else {
        // Kind 1, and any other, with the entrance script.
        wk->routine_no[0] = 2;
        if (!hidden) {
            wk->routine_no[1] = wk->routine_no[2] = wk->routine_no[3] = 0;
            wk->disp_flag = 1;
        }
        appear_data_init_set(wk);
    }
    // Must follow the branches above, whose placement would otherwise override the parking
    // position of the hidden side.
    if (hidden) {
        wk->routine_no[1] = 0;
        wk->routine_no[2] = kHiddenState;
        wk->routine_no[3] = 0;
        xy_set_pos(wk->xyz[0], kHiddenCarSideX);
        wk->xyz[1].cal = 0;
    }
    Player_normal(wk);
}

void plmv_b_1010(WORK* wk) {
    wk->routine_no[0] = 3;
    // The hidden side gets state 3 but leaves before the normal state is chosen and disp_flag
    // raised; the caller parks it.
    if (hidden_car_side(wk)) return;
    wk->routine_no[1] = 0;
    wk->routine_no[2] = 1;
    wk->routine_no[3] = 0;
    wk->disp_flag = 1;
}

void plmv_b_1020(WORK* wk, s16 d) { place_for_round(wk, d); }

void player_mvbs_2000(WORK* wk) {
    // The hidden side has no entrance to wait for and moves on after one frame.
    if (hidden_car_side(wk)) {
        wk->routine_no[0] = 3;
        wk->cg_type = 0;
    } else {
        check_entrance_end(wk);
    }
    Player_normal(wk);
}

void player_mvbs_3000(WORK* wk) { Player_normal(wk); }

// Passing false leaves out check_omop_vital; the rest of the frame is the same as in the fight.
void player_mvbs_4000(WORK* wk) { fight_state_frame(wk, false); }

void setup_bs_scrrrl_bs() {
    const bool h0 = plw[0].wu.operator_ != 0, h1 = plw[1].wu.operator_ != 0;
    const s32 k = h0 && !h1 ? 1 : !h0 && h1 ? 2 : 0;
    for (s16 side = 0; side < 2; ++side) {
        bs_scrrrl[side][0] = static_cast<s16>(kEdgeBase + bsmr_range_table[k][side][0]);
        bs_scrrrl[side][1] = static_cast<s16>(kEdgeBase - bsmr_range_table[k][side][1]);
    }
}

void setup_bs_scrrrl_bs2() {
    const s16 c = get_center_position();
    for (auto& edges : bs_scrrrl) {
        edges[0] = static_cast<s16>(c + kHalfView);
        edges[1] = static_cast<s16>(c - kHalfView);
    }
}

// Passes one fighter's leftover correction, hosei_amari, to the other when a hold or damage state
// binds them. If side 0 alone has a leftover of -6 and drags, side 1 moves by -6 and records it in
// muriyari_ugoku. With leftovers on both sides and equal hos_fi_flag, the held fighter's amount
// moves the other.
void check_damage_hosei_bonus() {
    PLW& a = plw[0];
    PLW& b = plw[1];
    a.muriyari_ugoku = a.hosei_amari;
    b.muriyari_ugoku = b.hosei_amari;
    // A thrower of kind 1, a held fighter or one whose damage state asks
    // for it drags the other along.
    const auto drags = [](const PLW& p) {
        return (p.tsukami_f && p.kind_of_catch == 1) || p.tsukamare_f || p.dm_hos_flag;
    };
    const s32 k = (a.hosei_amari != 0) + 2 * (b.hosei_amari != 0);
    if (k == 1) {
        if (drags(a)) give_way(b, a.hosei_amari);
    } else if (k == 2) {
        if (drags(b)) give_way(a, b.hosei_amari);
    } else if (k == 3 && a.hos_fi_flag == b.hos_fi_flag) {
        if (a.tsukamare_f) give_way(b, a.hosei_amari);
        else if (b.tsukamare_f) give_way(a, b.hosei_amari);
    }
    // Cleared after use, so the same leftover is not passed on again in the next step.
    a.hosei_amari = b.hosei_amari = 0;
}

void check_body_touch2() {
    PLW& H = plw[human_side()];
    PLW& O = plw[human_side() ^ 1];
    WORK* h = &H.wu;
    H.hos_em_flag = O.hos_em_flag = 0;
    if (saishin_bs2_on_car(h)) return;
    const WORK* car = bonus_car(h);
    if (!car) return;
    // A table index of 0 gives row 1, or row 3 when dir_timer is 1.
    const u32 row = static_cast<u32>(get_sel_hosei_tbl_ix(H.player_number) + 1 + (car->dir_timer == 1 ? 2 : 0));
    s16 car_box[4], own_box[4];
    if (!push_box_row(car, row, car_box) || !push_box_row(h, 1, own_box)) return;
    // Centre of the car's box: an X of 500 with offset -60 and width 120 gives 500.
    const s16 cx = static_cast<s16>(X(car) + car_box[0] + car_box[1] / 2);
    if (hoseishitemo_eenka(h, cx)) return;
    // Raises the lower end by cg_jphos and shortens the box by as much, so the top stays in place:
    // 0 and 90 with 20 become 20 and 70.
    own_box[2] = static_cast<s16>(own_box[2] + h->cg_jphos);
    own_box[3] = static_cast<s16>(own_box[3] - h->cg_jphos);
    car_box[2] = static_cast<s16>(car_box[2] - xy_pos(car->xyz[1]));
    const s16 d = hit_check_subroutine(h, car, own_box, car_box);
    if (d <= 0) return;
    const s16 m = meri_case_switch(d);
    // Only the human is moved; the car stays put. A micchaku_flag of 1 blocks the shift by m and 2
    // the one by -m, but the hos_em_flag pair is set either way.
    if (check_work_position_bonus(h, cx)) {
        if (H.micchaku_flag != 1) moveX(h, m);
        H.hos_em_flag = 2;
        O.hos_em_flag = 1;
    } else {
        if (H.micchaku_flag != 2) moveX(h, -m);
        H.hos_em_flag = 1;
        O.hos_em_flag = 2;
    }
}

s32 check_be_car_object() {
    // This and the next early return can give 1 while no car exists, so check_body_touch2 has to
    // test for null itself.
    if (pcon_rno[0] == 0) return 1;
    const WORK* h = &plw[human_side()].wu;
    if (plw[human_side() ^ 1].wu.routine_no[0] == 0) return 1;
    // No car spawned (none yet): no push-apart.
    const WORK* car = bonus_car(h);
    return car && car->be_flag > 0 ? 1 : 0;
}

// 1 lets the fighter move on without being pushed out. At 400 against an x of 512 with rl_flag 0,
// rising with negative vx or falling with positive vx gives 1. A vy of 0 gives 0 in every case.
s32 hoseishitemo_eenka(WORK* wk, s16 x) {
    const s16 vx = wk->mvxy.a[0].h();
    const s16 vy = wk->mvxy.a[1].h();
    const s32 top = cal_top_of_position_y(wk) + wk->cg_jphos;
    // At or below this height only a falling fighter goes on to the direction tests.
    if (top <= bs2_floor[2] && vy >= 0) return 0;
    const bool rising = vy > 0, falling = vy < 0;
    const bool away = X(wk) < x ? wk->rl_flag == 0 : wk->rl_flag != 0;
    if (away) return (rising && vx < 0) || (falling && vx > 0) ? 1 : 0;
    return rising && vx > 0 ? 1 : 0;
}

// At rest means state 1 of the normal family. The hidden side is parked in state 51 and would not
// qualify, so it answers 1 at once; otherwise settle step 1 would keep waiting for it.
s32 footwork_check_bns(s16 pl) {
    const WORK& w = plw[pl & 1].wu;
    if (hidden_car_side(&w)) return 1;
    return w.routine_no[1] == 0 && w.routine_no[2] == 1 ? 1 : 0;
}
