#pragma once
// The rankings: the working copy of the active set's records, the run record
// of each side, the places a run took, and the final result screen's target.
#include "Source/Game/flow/settings.h"

// 0-4 score, 5-9 wins, 10-14 CPU grade, 15-19 grade; best first.
extern RANKING_RECORD Ranking_Data[20];
// The built-in ranking that sets 0 to 3 start with.
extern const RANKING_RECORD Score_Ranking_Table[20];

// Each side's record of the run that just ended.
extern RANKING_RECORD Present_Data[2];
// Per side and list (score, wins, CPU grade, grade): the place to be named,
// -1 none (255 when cleared).
extern s8 Rank_In[2][4];
// Per side and list: the place the ranking screen shows; -1 none.
extern s8 Request_Disp_Rank[2][4];

// What the final result screen grades.
extern u8 Final_Result_id;
extern u8 WGJ_Target;
extern u16 WGJ_Win;
extern u32 WGJ_Score;

// Each side's grade mark kept for the champion's face (0 none).
extern u8 Keep_Grade[2];

// The name a place keeps until its player enters one.
inline constexpr u8 kUnnamedRank[3] = {12, 10, 25};

// The built-in ranking into sets 0 to 3.
void Ranking_Init();

// Builds side pl's run record, inserts it into the four lists and reports the
// places; 1 when at least one place is to be named.
s32 Check_Ranking(s16 pl);
// Each inserts side pl's record into one list: the place taken, or -1.
s32 Check_Sort_Score(s16 pl);
s32 Check_Sort_Wins(s16 pl);
s32 Check_Sort_CPU_Grade(s16 pl);
s32 Check_Sort_Grade(s16 pl);
// 1 when side pl's record ranks above place i of the CPU-grade / grade list.
s32 Check_CPU_Grade_Score(s16 pl, s16 i);
s32 Check_Grade_Score(s16 pl, s16 i);
// The other side's reported place in list after side pl's record went in.
void Check_Partners_Rank(s16 list, s16 pl);
void Clear_Disp_Ranking(s16 pl);
void Setup_Final_Grade();
