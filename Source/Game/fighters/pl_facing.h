#pragma once
// Facing predicates of the fighters and their tests against the car of
// the car bonus game. The car is the object the other fighter's
// `my_effadrs` holds; without one a fighter is never over it.
#include "UlmSDK/common/types.h"

struct WORK;

// The facing the fighter should have: towards the opponent; in the car
// game a computer keeps its facing and a human over the car turns by its
// lever.
void set_rl_waza(WORK* wk);
// 1 when the fighter already has the facing it should have.
s32 check_rl_flag(WORK* wk);
// 1 when the fighter faces where its opponent stood before moving this
// frame (its old_pos).
s32 check_hurimuki(WORK* wk);
// The recovery command (slot 7) is recognised.
s32 check_ukemi_flag(WORK* wk);
// In the car game, a human fighter with a car top: refreshes bs2_area_car
// and bs2_over_car and returns 1 while its x lies over the car
// (bs2_hosei), where its lever reads against its displayed facing.
s32 check_rl_on_car(WORK* wk);
// Refreshes bs2_area_car2 and bs2_over_car2; 0 only when the fighter is
// over the car, not above its top and not rising (1 while the round is
// decided).
s32 saishin_bs2_area_car(WORK* wk);
// bs2_on_car, cleared first when the fighter is more than 2 above the top.
s32 saishin_bs2_on_car(WORK* wk);
// Standing on the car but no longer over it.
s32 check_floor(WORK* wk);
// As check_floor, and push-box row 1 clear of the car's push box.
s32 check_floor_2(WORK* wk);
// The car object, or null.
WORK* bonus_car(const WORK* wk);
// Row `row` of the work's push-box table into box; false when its set lacks
// the row.
bool push_box_row(const WORK* wk, u32 row, s16 box[4]);
// The left edge and width of the car's push box for the fighter's
// character; false without a car or its row.
bool car_push_box(const WORK* wk, s16* x, s16* width);
// 1 when the work lies right of x (at equal x, when it faces left).
s32 check_work_position_bonus(const WORK* wk, s16 x);
// The wall counter and the air-jump window, every fight frame.
void check_extra_jump_timer(WORK* wk);
