#pragma once
// The normal (neutral) family of a fighter's states: standing, turning,
// walking, dashing, crouching, jumps, guards, parries, free states, poses,
// push-backs and throw escapes, the wall and air jumps and the car game's
// jumps. The handlers animate and move; only states 52, 53 and 54 change
// the state themselves.
#include "UlmSDK/common/types.h"

struct WORK;

// {animation of table 0, motion row} of jump states 18 to 26.
struct NmJumpRow {
    s16 anim, row;
};
extern const NmJumpRow jpdat_tbl[9];
// {animation, motion row, grounded} of states 42-46 and 47-50.
struct NmPushRow {
    s16 anim, row;
    bool grounded;
};
extern const NmPushRow nmPB_data[5];
extern const NmPushRow nmCE_data[4];
extern const u8 guard_kind[12];

// The family handler, once per frame outside hit stop.
void Player_normal(WORK* wk);
// The family's resets at the start of each frame.
void setup_normal_process_flags(WORK* wk);
// The jump animation and motion of posture `ps`, for an air attack that
// hands the fighter back to its jump.
void Normal_18000_init_unit(WORK* wk, s16 ps);
// Set-ups of the car game's jumps off the car.
void make_nm55_init_sp(WORK* wk);
void nm56_char_select(WORK* wk);
void nm57_dir_select(WORK* wk);
