#pragma once
// The ranking screen: the five records of a group and the best record of
// its paired group in the attract loop, or the group a finished run reached
// after a game over. It spawns all its pieces in one build step, then waits.
#include "UlmSDK/common/types.h"

// The record being drawn, the drawing cursor (whole pixels, y upward) and
// the done flag.
extern s8 Rank;
extern s16 Rank_Pos_X, Rank_Pos_Y;
extern s32 Ranking_X;

// One frame of the variant D_No[0] (0 attract, 1 after a game over); 1 when
// it is over.
s32 Ranking();

// The piece builders: each draws record Rank at the cursor and moves it on;
// r is the pieces' routine (0 sliding in the attract loop, 5 in place).
void Name_Sub(s16 i, s16 r);
void Setup_Name(s16 r);
void Setup_Score(s16 r);
void Setup_Wins(s16 r);
void Setup_Wins2(s16 r);
void Setup_grade(s16 r);
void Setup_Face(s16 r);
void Setup_Ranking_Obj();
void Setup_Score_Obj();
// Clears the screen's objects and sets up background 1 (group 0) or 6.
void Ranking_Sub();
