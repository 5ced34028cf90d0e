#pragma once
// Trajectory arithmetic: the solvers that choose a work's speeds and
// accelerations to reach a point in a number of frames, directions between
// points, movement along a direction, height prediction, and the packed
// decimal of the grading screens.
//
// Directions: 256 per turn, 0 up (+y), 64 right (+x), 128 down, 192 left.
// The motion the solvers aim at: each frame the position takes the speed,
// then the speed takes the acceleration, per axis, in 16.16.
#include "Source/Game/anim/work.h"
#include "UlmSDK/common/types.h"

// Per direction {x, y}: x = 65536 sin, y = 50972 cos (the vertical scaled
// by 7/9), 16.16.
extern const s32 (&rate_256_table)[256][2];
// [dx][dy] -> the direction 0..64 of the first-quadrant vector (dx, dy),
// both below 128.
extern const u8 (&dir_sel_table)[128][128];

// The solvers' scratch record.
struct CMSD_WORK {
    s32 timer;   // frames n
    s32 timer2;  // n + n(n - 1) / 2
    WORK_XY x;   // distance per axis, 16.16
    WORK_XY y;
    s32 spx, dlx;  // x speed, acceleration
    s32 spy, dly;
    s32 amx, amy;  // remainders, added to the position at once
    s8 swx, swy;   // mode per axis
};

// Solver modes per axis; any other value moves at constant speed.
constexpr s16 kCalModeUntouched = -1;  // the axis is left as it is
constexpr s16 kCalModeAccelerate = 1;  // from rest
constexpr s16 kCalModeDecelerate = 2;  // to a stop on the point

u8 caldir_pos_256(s16 x1, s16 y1, s16 x2, s16 y2);
// 32 per turn.
u8 caldir_pos_032(s16 x1, s16 y1, s16 x2, s16 y2);
// Moves the work along its `direction` (64 per turn) by `sp` / 256 pixels.
void add_pos_dir_064(WORK* wk, s16 sp);
// The distance between the points measured along their direction (the
// vertical counts about 7/9).
s16 cal_move_quantity2(s16 x1, s16 y1, s16 x2, s16 y2);
// The integer height after `tm` frames.
s16 cal_move_quantity3(const WORK* wk, s16 tm);
// Frames until a rising work stops rising, 0 when it is not rising under
// a downward acceleration.
s16 cal_time_of_sign_change(const WORK* wk);
// The integer height at the top of the rise.
s16 cal_top_of_position_y(const WORK* wk);
// The direction (32 per turn) to where the work will be after `tm` frames.
u8 cal_move_dir_forecast(const WORK* wk, s16 tm);

// Reach (x1, y1) in `tm` frames: the fractions become one half, speeds and
// accelerations by mode, the division remainders added to the position,
// kop cleared.
void cal_all_speed_data(WORK* wk, s16 tm, s16 x1, s16 y1, s16 xsw, s16 ysw);
// The same keeping the accelerations: start speeds only (fractions 0).
void cal_initial_speed(WORK* wk, s16 tm, s16 x1, s16 y1);
void cal_initial_speed_y(WORK* wk, s16 tm, s16 y1);
// The same keeping the speeds: accelerations (fractions 0); an axis at
// speed 0 is solved as by cal_all_speed_data with its mode.
void cal_delta_speed(WORK* wk, s16 tm, s16 x1, s16 y1, s16 xsw, s16 ysw);

// Packed decimal of `num` in `keta` digits (2, 3, else 4); `num` is held
// to what the digits can show.
s16 remake_2_10(s16 num, s16 keta);
