#pragma once
// The computer opponent's level thresholds over the difficulty clock.
#include "UlmSDK/common/types.h"

struct WORK;

// Rows 0 to 7 by difficulty; row 8 for the attack delay.
extern const u16 Level_18_Data[9][17];
extern const u16 Level_10_Data[9];

// The ten-step level 0-9: how many of Level_10_Data's thresholds, from
// entry xx on, Control_Time exceeds (equal does not count).
s16 Setup_Lv10(s16 xx);
// The computer opponent's difficulty values.
extern u8 CC_Value[2];

extern const u16 Level_04_Data[3];
extern const u16 Level_08_Data[3][7];
// How many thresholds Control_Time exceeds: 0-3 from Level_04_Data[xx],
// 0-7 over row xx of Level_08_Data, 0-17 over row xx of Level_18_Data.
s16 Setup_Lv04(s16 xx);
s16 Setup_Lv08(s16 xx);
s16 Setup_Lv18(s16 xx);
// The level corrected for the difficulty option, within 0..max - 1.
s32 emLevelRemake(s32 now, s32 max, s32 exd);
// The parries in a row after which projectiles are no longer parried.
s32 emGetMaxBlocking();
// The active settings' difficulty, 0-7 (a value past 7 reads as 7).
s32 cpu_difficulty();

// The side that plays weakly in the attract loop's demonstration fights;
// it counts only while Demo_Flag is 0.
extern s8 Weak_PL;
bool cpu_weak_side(WORK* wk);
// The level of a choice after the special challenger's top value and the
// weak side's low one, before the difficulty's remake.
s32 cpu_adjusted_level(WORK* wk, s32 level, s32 top, s32 weak);

// Frames before an attack step presses, and of the reaction delay, by
// character, level 0-19 and a draw 0-31; built from their given levels
// when compiled.
extern const s8 (&Combo_Speed_Unit_Data)[20][20][32];
extern const s8 (&Reflection_Speed_Unit_Data)[20][20][32];
extern const u8 VS_Catch_Data[8];
extern const u8 (&LOOK_POSITION_Data)[8][32];
extern const u8 Wait_Time_Data[4][8];

// The attack delay and the reaction delay in frames; the chance out of 32
// to answer a throw attempt.
s8 Select_Combo_Speed(WORK* wk);
s8 Select_Reflection_Time(WORK* wk);
u8 Setup_VS_Catch_Data(WORK* wk);
// The level's wait and watch times, for a Wait or Look of time 0.
s16 Setup_WT_Data(WORK* wk);
s16 Setup_LP_Data(WORK* wk);
