#pragma once
// The computer opponent's state: global arrays of two, indexed by the id of
// the side's fighter work, alive for the whole run and set up again per
// fight (mode 0) and per pattern.
#include "UlmSDK/common/types.h"

struct WORK;

// Mode and pattern registers.
extern u8 CP_No[2][4];  // [0] the mode 0-15, [1] to [3] its sub-steps
extern u8 CP_Index[2][8];  // [0] the step, [1] its phase, [2] to [7] scratch
extern u16 Pattern_Index[2];
extern s16 Last_Pattern_Index[2];
extern s8 Disposal_Again[2];  // the mode handler runs once more this frame
extern s16 Return_CP_No[2];
extern s16 Return_CP_Index[2];
extern s16 Return_Pattern_Index[2];

// Output and lever history.
extern u16 Lever_Buff[2];  // this frame's word
extern u16 Lever_LR[2];    // the lever held between steps
extern u16 Lever_Pool[2];
extern u16 Free_Lever[2];
extern u16 Lever_Squat[2];
extern u16 Resume_Lever[2][20];  // newest first
extern u16 Lever_Store[2][3];    // frames down, toward, away

// The opponent as seen.
extern s16 PL_Distance[2];
extern s16 Area_Number[2];
extern s16 Separate_Area[2][3];
extern s16 Shell_Separate_Area[2][3];
extern s16 Com_Width_Data[2];
extern s8 Attack_Flag[2];
extern s16 Attack_Counter[2];
extern s16 Last_Attack_Counter[2];
extern s16 Guard_Counter[2];
extern u8 Type_of_Attack[2];
extern u8 Attack_Count_Buff[2][4];
extern u8 Attack_Count_Index[2];
extern s8 Attack_Count_No0[2];
extern u8 Reset_Timer[2];
extern s8 Lie_Flag[2];
extern s16 VS_Tech[2];
extern s8 Standing_Timer[2];
extern s8 Standing_Master_Timer[2];
extern s8 Squat_Timer[2];
extern s8 Squat_Master_Timer[2];
extern s8 Jump_Pass_Timer[2][4];

// Reaction control, cleared by Clear_Com_Flag.
extern s8 Passive_Flag[2];
extern s8 Flip_Flag[2];
extern s8 Counter_Attack[2];
extern s8 Limited_Flag[2];
extern s8 Guard_Flag[2];
extern s8 Pierce_Menu[2];
extern s8 Turn_Over[2];
extern s8 Before_Look[2];
extern s8 Before_Jump[2];
extern s8 Continue_Menu[2];
extern s8 Shell_Ignore_Timer[2];
extern s16 Last_Eftype[2];

// Timers, step data and per-fight parameters.
extern s16 Timer_00[2];
extern s16 Timer_01[2];
extern u16 Guard_Type[2];
extern s8 Receive_Flag[2];
extern s8 Combo_Speed[2];
extern u8 Stock_Hit_Flag[2];
extern WORK* Shell_Address[2];  // the projectile answered
extern s16* Tech_Address[2];
extern s16 Tech_Index[2];
extern s16 Rapid_Index[2];
extern s8 Rapid_No[2][4];
extern u16 TALVOR_No[2];
extern u8 TALVOR_Term[2];
extern s16 Term_No[2];
extern u16 M_Lv[2];
extern u8 Flip_Counter[2];
extern u8 Bullet_Counter[2];
extern u8 Bullet_No[2];
extern s8 Turn_Over_Timer[2];
// Written by the get-up and lying steps; the opponent's roll.
extern s8 Rolling_Flag[2];
extern s8 Passive_Mode;
extern s8 PASSIVE_X;
// 2 for the special challenger's fight.
extern s8 EM_Rank;

// Replay recording of the computer's word; the lag is the replay code's.
extern u8 CPU_Time_Lag[2];
// Set when the computer side wrote its pad word this frame.
extern u8 CPU_Rec[2];
