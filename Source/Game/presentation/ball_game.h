#pragma once
// The ball game's balls (effect I8, run list 3, work_id 2): tossed in from
// beside the screen into the jumping thrower's hands, caught, thrown at
// the player on an arc of their own, bouncing on a floor that sinks at
// each bounce, splashing where it is water. A parry counts in
// Bonus_Game_result, a ball broken by an attack in Bonus_Game_ex_result.
//
// Work fields beyond the common ones: routine_no[1] 0 flight, 1 contact,
// 2 vanishing; routine_no[2] 1 while held; dir_timer the frames to the
// thrower's hands, later the vanishing; dir_step the throw's flight
// frames, dir_old its upward speed, next_x its aim's offset; dm_vital the
// thrower's colour until the first frame; shell_ix[1] set on the frame
// after a bounce, [2] the floor, [3] its drop per bounce; kage_flag also
// marks a ball that has not bounced; refrected one that met anything.
#include "UlmSDK/common/types.h"

struct WORK;
struct BBBS_RECORD;

constexpr s16 kBallGameBall = 188;
// The animations of _plef_char_table: flying in, thrown, bouncing,
// parried.
constexpr s16 kBallGameFlyIn = 117, kBallGameThrown = 137, kBallGameBounce = 138, kBallGameParried = 139;

// Aim heights of a throw by the target's character.
extern const s16 bbbs_emtall[20];
// {x, width, y, height}: the ball's catch box and the thrower's hands.
extern const s16 effI8_hit_box[2][4];

// The record's balls, each with the delays of the rows before it added.
void setup_effI8(WORK* thrower, const BBBS_RECORD& r);
// A ball reaching the thrower's hands after `delay` frames, thrown by
// `row` {delay, flight frames, upward speed, aim offset}. 0, or -1 when
// the pool is full.
s32 effect_I8_init(WORK* thrower, s16 delay, const s16 row[4]);
void effect_I8_move(WORK* wk);
void effI8_main_process(WORK* wk);
// The toss to where the thrower's hands will be after dir_timer frames;
// the throw at the target in dir_step frames.
void cal_speeds_to_me_effI8(WORK* wk, const WORK* thrower);
void cal_speeds_to_em_effI8(WORK* wk, const WORK* target);
