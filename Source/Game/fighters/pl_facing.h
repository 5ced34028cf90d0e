#pragma once
// Facing predicates of the fighters.
#include "UlmSDK/common/types.h"

struct WORK;

// The facing the fighter should have: towards the opponent.
void set_rl_waza(WORK* wk);
// The recovery command (slot 7) is recognised.
s32 check_ukemi_flag(WORK* wk);
// Non-zero while a human fighter stands within the car's range in the
// car bonus game, where its lever reads against its displayed facing;
// nothing puts a fighter there yet.
s32 check_rl_on_car(WORK* wk);
// The air-jump window; nothing opens it yet.
void check_extra_jump_timer(WORK* wk);
