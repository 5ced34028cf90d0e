#pragma once
// Fight-rule state read by the game flow and the head-up display.
#include "UlmSDK/common/types.h"

// 0 on steps on which the fight logic runs; non-zero on the steps the
// knockout slow motion skips.
extern s16 EXE_flag;
// The fight may start; the fighters stay in their entrance until then.
extern s8 Allow_a_battle_f;
// The match result is decided.
extern s8 Conclusion_Flag;
// Per side and play type; index 0 is the one-player score.
extern u32 Score[2][3];
// The arcade difficulty 0 to 7 that the damage reads.
extern s16 Round_Level;
// The parry counts and parry bonus of each side.
extern u8 paring_counter[2];
extern u8 paring_bonus_r[2];

// Knockout slow motion: steps left, and the factor (the logic runs on one
// step in SLOW_flag + 1).
extern s16 SLOW_timer;
extern s16 SLOW_flag;
extern const s8 slow_timer_to_flag[32];

// Clears EXE_flag and the slow-motion state.
void init_slow_flag();
// A knockout: 95 steps of slow motion, restarted when already under way.
void set_conclusion_slow();
// Per fight step: whether the fight logic runs in this step.
void set_EXE_flag();
// How the round was settled: 0 knockout, 1 double knockout, 2 time over.
extern s8 Conclusion_Type;
