#pragma once
// The round manager: the course of one match on a stage.
#include "UlmSDK/common/types.h"

// A judges' decision is in progress.
extern s8 judge_flag;
// The state vector.
extern u8 C_No[4];
// The head-up display is shown.
extern s8 Disp_Cockpit;
// Rounds won in the match; rounds played.
extern u8 PL_Wins[2];
extern u8 Round_num;

// One step of the match; 1 on the step in which a bonus stage's management
// ends.
s8 Game_Management();
// 1 when the round may start.
s32 Wait_Seek_Time();
