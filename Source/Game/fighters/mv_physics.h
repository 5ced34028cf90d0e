#pragma once
// The motion record's routines, the push-apart of the two fighters, the
// screen-edge correction and the fighters' left/right relation.
#include "Source/Game/fighters/motion_rows.h"
#include "UlmSDK/common/types.h"

struct WORK;

// Per character: the distance from a fighter's x to the screen edge at
// which it stops.
extern const s16 satse[20];
// check_work_position(plw[0], plw[1]) as the move step took it this frame.
extern s8 ichikannkei;

// Adds move-table row `row`'s speeds and accelerations to the current ones
// and takes its modes; a row the set lacks stops the motion with a data
// error.
void add_to_mvxy_data(WORK* wk, u32 row);
// Loads {speed x, acceleration x, speed y, acceleration y} with the modes.
void setup_move_data_easy(WORK* wk, const s16* adrs, s16 prx, s16 pry);
// Knock-away motion of a hit fighter from the attacker's (`dm_plnum`)
// knock-back block `dm_butt_type`, the row of its `weight_level`. A block
// or character the attacker's set lacks stops the motion with a data error.
void setup_butt_own_data(WORK* wk);
s8 get_weight_point(const WORK* wk);

// One frame of acceleration, per axis by its mode.
void cal_mvxy_speed(WORK* wk);
// Position += speed, x along the facing.
void add_mvxy_speed(WORK* wk);
// As add_mvxy_speed with speed x / div (truncating); -1 reverses it, and 0
// moves by the full speed.
void add_mvxy_speed_exp(WORK* wk, s32 div);
// Position += speed regardless of facing.
void add_mvxy_speed_no_use_rl(WORK* wk);
// Position += (dx, dy) in 1/256 pixel, x along the facing.
void add_mvxy_speed_direct(WORK* wk, s16 dx, s16 dy);
// A falling work bounces up with 30 % of its speed.
void remake_mvxy_PoSB(WORK* wk);
// The rebound of an airborne attacker whose attack was parried.
void remake_mvxy_PoGR(WORK* wk);

// The distance each fighter is pushed for a push-box overlap of d.
s16 meri_case_switch(s16 d);
// Pushes the two fighters apart when their push boxes overlap; sets both
// hos_em_flag.
void check_body_touch();
// Keeps the fighter `satse` of its character inside `edge` (right 1: the
// right edge, else the left); 1 when it is clear of that edge.
s32 set_field_hosei_flag(WORK* wk, s16 edge, s32 right);
// The control frame's screen-edge correction of one fighter: the right
// edge, then the left only when the right returned non-zero; nothing during
// a stage entrance scene (bg_app, bg_app_stop).
void screen_edge_correction(WORK* wk);
// 1 when a counts as standing right of b.
s32 check_work_position(const WORK* a, const WORK* b);
s16 get_sel_hosei_tbl_ix(s16 ch);
// After the push-apart: hands what an edge took from one fighter to the
// other (a held fighter drags its thrower) and clears both hosei_amari.
void check_damage_hosei();
