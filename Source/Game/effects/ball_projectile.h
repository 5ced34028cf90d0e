#pragma once
// Character 12's ball (effect D7, run list 3, work_id 2): called in from
// beside the screen by the personal action, caught in the owner's hands,
// thrown at the opponent, judged as an attack with the boxes of character
// set 11, bouncing on a floor that sinks at each bounce until it leaves.
// The ball game's balls share its placement, range test and aiming.
//
// Work fields beyond the common ones: routine_no[1] the state (0 flight,
// 1 contact, 2 destroyed), routine_no[2] 1 while held; shell_ix[0] the
// owner's tk_success at the spawn, [1] set on the frame after a bounce,
// [2] the floor height, [3] its sink per bounce; dm_vital the owner's
// colour until the first frame; dir_timer the frames left once destroyed;
// type 1 while queued for the hit judgement.
#include "UlmSDK/common/types.h"

struct WORK;

constexpr s16 kBallEffect = 137;
// States (routine_no[1]).
constexpr s16 kBallFlight = 0, kBallContact = 1, kBallDestroyed = 2;
// The animations of _plef_char_table: flying in, thrown, bouncing.
constexpr s16 kBallFlyIn = 117, kBallThrown = 118, kBallBounce = 119;

// {x, width, y, height}: the ball's box and the owner's hands.
extern const s16 effD7_hit_box[2][4];

// 0, or -1 (nothing spawned) while a ball of the owner's side lives or the
// pool is full.
s32 effect_D7_init(WORK* owner);
// A ball of the owner's side is found from the head or the tail of run
// list 3.
bool my_ball_live_check(const WORK* owner);
void effect_D7_move(WORK* wk);
void effD7_main_process(WORK* wk);

// 288 pixels from the camera centre on the owner's side (right when the
// owner stands right of it, or on it facing right), at height 128.
void ball_init_position_effD7(WORK* wk, const WORK* owner);
// True when the ball lies more than 288 pixels from the camera centre or
// below height -40.
bool screen_range_check_effD7(const WORK* wk);
// Speeds that reach (x, y) in `frames` from an upward speed of `up` pixels
// a frame, in the sign convention of the ball's facing.
void cal_speeds_effD7(WORK* wk, s16 frames, s16 x, s16 y, s16 up);
// The aims of the toss to the owner's hands and of the throw at the
// opponent.
void cal_speeds_to_me(WORK* wk, const WORK* owner);
void cal_speeds_to_em(WORK* wk, const WORK* opponent);
