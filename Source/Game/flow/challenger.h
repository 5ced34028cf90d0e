#pragma once
// The records a one-player run keeps between rounds and matches: the level
// clock, the opponent ladder, the special challenger's entry conditions,
// continues, win records and the step into the ending.
#include "UlmSDK/common/types.h"

// The special challenger's character, from outside the ladder.
inline constexpr u8 kSpecialChallenger = 17;

// Super-art finishes the special challenger asks for, by rounds to win
// minus one (first row).
extern const u8 BIC_SA_Data[2][4];

// After each counted round win: the computer's level clock follows the result.
void Update_Level_Control();
// After each counted round win; the run records when the match is decided.
void Update_VS_Data();
// Win records once the match is decided.
void Ck_Win_Record();
// The finish counters of the round's winner.
void Update_BI_Term();
// 1 when the special challenger breaks into side pl's run.
s32 Check_Break_Into_CPU(s16 pl);
// 1 when every fight of side pl's run so far was graded 9 or better.
s32 Check_BI_Grade(s16 pl);
// 1 when a double knockout goes to the judges.
s32 Judge_Next_Disposal();
// When a round has been counted: the break-in locks and the match loser.
void Quick_Entry();
// 1 when a second player may break in now.
s32 Check_Entry_Again();
// The match loser's side hands its fighter to the computer.
void Loser_Sub();
// Arcade: the entry task offers the match loser a continue.
void Be_Continue();
// Arcade: side pl gets no ranking entry unless it is entering one.
void Check_Naming(s16 pl);
// 1 when the match winner's run is over and the ending follows.
s32 Check_Ending();
// 1 when the match winner has beaten the whole ladder.
s32 Check_Ending_Sub();
