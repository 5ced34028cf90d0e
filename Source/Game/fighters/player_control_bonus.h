#pragma once
// The fighter control of the two bonus games: phases, move order, input,
// round start, push-apart and ending differ from the fight's. One side is
// the human player; the other is driven by the game's own driver: in the
// ball game the thrower, in the car game a hidden side that holds the car
// in its my_effadrs.
#include "Source/Game/fighters/player_control.h"
#include "UlmSDK/common/types.h"

struct WORK;

// Per side {right edge, left edge} of the bonus games' screen-edge
// correction.
extern s16 bs_scrrrl[2][2];
// Ball-game edge offsets from 512 by which side is human (0 both or
// neither, 1 only the first, 2 only the second): [k][side] {right, left}.
extern const s16 bsmr_range_table[3][2][2];

// The phases by pcon_rno[0] (ball game, car game) and the fighter's states
// by routine_no[0].
using BonusPhase = void (*)();
using BonusState = void (*)(WORK*);
extern const BonusPhase player_bonus_process[3];
extern const BonusPhase player_bonus2_process[3];
extern const BonusState plmain_b_lv_00[5];

// Player_control_bonus (ball) and Player_control_bonus2 (car) are declared
// with Player_control: 1 on the one step that brings the settle to its
// step 2, else 0.

// Phase 0 of both games: the round start, then both moves.
void plcnt_b_init();
// Phase 1: play until the game's driver reports it over (the car game also
// ends on time).
void plcnt_b_move();
void plcnt_b2_move();
// Phase 2: both stand, then the poses.
void plcnt_b_die();
void plcnt_b2_die();

// Moves both fighters once: a human side first.
void move_player_work_bonus();
void move_P1_move_P2_bonus();
void move_P2_move_P1_bonus();
// One fighter's frame; a computer side runs the game's driver and takes 0.
void Player_move_bonus(WORK* wk, u16 word);

void player_mvbs_0000(WORK* wk);
void player_mvbs_1000(WORK* wk);
void plmv_b_1010(WORK* wk);
void plmv_b_1020(WORK* wk, s16 d);
void player_mvbs_2000(WORK* wk);
void player_mvbs_3000(WORK* wk);
void player_mvbs_4000(WORK* wk);

// The ball game's edges, once at the round start; the car game's, every
// move step (the camera's view).
void setup_bs_scrrrl_bs();
void setup_bs_scrrrl_bs2();

// After the push-apart: hands what an edge took from one fighter to the
// other, then clears both hosei_amari.
void check_damage_hosei_bonus();
// The car pushes the human fighter off itself; the car never moves.
void check_body_touch2();
// 1 while the car game's push-apart runs: the round start, the other
// side's clearing frame, or while its car is in use (0 with no car).
s32 check_be_car_object();
// 1 when the human fighter's jump is to pass the car at x without a push.
s32 hoseishitemo_eenka(WORK* wk, s16 x);
// Fighter pl stands in the neutral state; the car game's computer side
// always counts as standing.
s32 footwork_check_bns(s16 pl);
