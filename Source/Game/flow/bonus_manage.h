#pragma once
// The round manager's bonus-stage branch: start, play, the result count-up
// into the score with its perfect bonuses, the skip and the end.
#include "UlmSDK/common/types.h"

inline constexpr u8 kBonusStageCar = 20;  // against the clock
inline constexpr u8 kBonusStageBall = 21;

// The bonus stage's work counter and results; the fighters' report that
// the stage is over.
extern s16 Bonus_Game_Work;
extern s16 Bonus_Game_result;
extern s16 Bonus_Game_ex_result;
extern s8 Bonus_Game_Complete;
// The ball game's result kept over the count-up; the stage's level (0..4).
extern s16 Stock_Bonus_Game_Result;
extern s16 Bonus_Stage_Level;
// Ball game perfects: 1 result, 2 extra result.
extern u8 PB_Status;
extern const u32 Ball_Perfect_PTS[2][5];
// The bonus being counted; the car's bonus with the time left; the score
// the player ends with, fixed when play ends.
extern u32 Bonus_Score;
extern u32 Bonus_Score_Plus;
extern u32 Final_Bonus_Score;

// One step of a bonus stage's management.
void Game_Manage_12th();
// The sub-steps, by C_No[1].
void Game_Manage_12_0();
void Game_Manage_12_1();
void Game_Manage_12_2();
void Game_Manage_12_3();
void Game_Manage_12_4();
void Game_Manage_12_5();
void Game_Manage_12_7();
void Game_Manage_12_8();
// The score the player ends the stage with, capped.
u32 Setup_Final_Score(u16 Type);
u8 Check_Bonus_Perfect();
void Disp_Bonus_Perfect();
void Flash_Bonus_Perfect();
// Non-zero when the count-up was skipped in this call.
s32 Bonus_Cut_Sub();
// 1 on the call in which the car's time-over is first seen.
s32 Check_Time_Over();
