#pragma once
// What a finished round counts for: the judged winner, the round's win mark,
// the perfect test, the run's counters and the stage bonuses that end up in
// the score when the match is won.
#include "UlmSDK/common/types.h"

// Bits of Round_Result.
inline constexpr u16 kResultTimeWin = 0x0001;
inline constexpr u16 kResultPerfect = 0x0002;
inline constexpr u16 kResultSuperArt = 0x0180;
inline constexpr u16 kResultCheap = 0x0200;
inline constexpr u16 kResultDrawKo = 0x0400;
inline constexpr u16 kResultSuperArtEx = 0x0800;
inline constexpr u16 kResultJudged = 0x8000;

// No score ever passes this.
inline constexpr u32 kScoreCap = 99999900;

// The outcome of the current round, cleared at round start.
extern u16 Round_Result;
// The winner's round was perfect.
extern s8 Perfect_Flag;
// 1 while the winner's name is shown.
extern s8 Disp_Win_Name;
// Per side: perfect rounds and rounds won on time in the stage.
extern u8 Perfect_Counter[2];
extern u8 Stage_Time_Finish[2];
// Stage bonuses per side, cleared at stage start; the completion bonus of the
// match just won.
extern u32 Perfect_Bonus[2];
extern u32 Vital_Bonus[2];
extern u32 Time_Bonus[2];
extern u32 Complete_Bonus;
// Completion bonus for 1 to 11 straight perfect matches.
extern const u32 Comp_Bonus_Data[11];

// The mark slot of the side's next won round; a fifth win has no slot.
void Set_Next_Mark(s16 side, u8 mark);
// Adds points to a score, holding it at kScoreCap; a score already past
// it (after the uncapped final bonus) stays as it is.
void add_capped_score(u32& score, u32 points);

// Counts the end of the fight.
void Check_Conclusion_Type();
// Counts a round lost to the computer.
void chkComWins();
// Winner_id and Loser_id after the judges.
void Judge_Winner();
// Mark and sounds of a knockout.
void Setup_Win_Mark();
// Perfect test of the winning side.
void Check_Perfect(s16 PL_id);
// End-of-run marker and the break-in counters.
void setFinishType();
// Adds the round's bonuses of the winning side.
void Pool_Score(s16 PL_id);
// Puts all bonuses into the side's score; returns the completion bonus.
u32 Additional_Bonus(s16 PL_id);
u32 Setup_Comp_Bonus();
// 1 when the winner's name is shown.
s32 Check_Disp_Winner();
void Disp_Winner();
