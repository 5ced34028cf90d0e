#pragma once
// The fighters' control frame: once per fight step both fighters take
// their input words, run their states, are pushed apart, kept on screen
// and queued for the hit judgement.
#include "UlmSDK/common/types.h"

struct WORK;

// The fighters' frame counter (15 bits).
extern u16 players_timer;
// [0] phase: 0 round start, 1 fight, 2 settle; [1] sub-step of the round
// start or settle type; [2] settle step.
extern s16 pcon_rno[4];
// 1 from the moment the round is decided until the next round start.
extern u8 pcon_dp_flag;
// 1 while a fighter is in the super-art freeze.
extern s8 Timer_Freeze;

struct ZANZOU_FRAME {
    s16 pos_x, pos_y, pos_z;
    u16 cg_num;
    s16 renew;
    u16 hit_ix;
    s8 flip;
    u8 cg_flp;
    s16 kowaza;
};
// Per side the last 48 frames of the fighter, entry 0 the newest.
extern ZANZOU_FRAME zanzou_table[2][48];
extern const s16 quake_table[64];
extern const u16 Correct_Lv_Data[16];

// Back to the round's start state.
inline void Clear_Pcon() {
    for (s16& r : pcon_rno) r = 0;
}

// One fight logic step of both fighters.
void Player_control();
void plcnt_move();
void move_player_work();
void Player_move(WORK* wk, u16 word);
void player_mv_4000(WORK* wk);
// The fight state's frame; the vitality option runs only with vital_option.
void fight_state_frame(WORK* wk, bool vital_option);
// Pieces of the move step the bonus games share: the relation and facings
// taken before the moves; a move's bookkeeping before the command check;
// the script registers after it; the trade's damage after both moves;
// the quake, hit queue, drawn positions and zoom after the push-apart.
void begin_move_step();
void player_move_bookkeeping(WORK* wk);
void set_script_registers(WORK* wk);
void take_trade_damage();
void queue_and_place_fighters();
// 1 when the fighter's state must not run this frame.
s32 check_hit_stop(WORK* wk);
s16 select_hit_stop(s16 a, s16 b);
void look_after_timers(WORK* wk);
void set_quake(WORK* wk);
void add_next_position(WORK* wk);
void store_player_after_image_data();
// Queues both fighters for drawing.
void reqPlayerDraw();
u16 check_illegal_lever_data(u16 word);
void get_saikinnno_idouryou(WORK* wk);
void clear_attack_num(WORK* wk);
void clear_tk_flags(WORK* wk);
// Removes the fighter-bound effect works when a round is restarted.
void erase_extra_plef_work();
// One step of the two bonus stages (ball game, car game); 1 when it ended.
s32 Player_control_bonus();
s32 Player_control_bonus2();
