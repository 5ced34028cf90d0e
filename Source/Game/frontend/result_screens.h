#pragma once
// The screens after a decided match: the winner screen (portrait, quote,
// score, grading lines, win record) and the loser screen, both on the
// result background in the winner's colour; then, for an arcade loser, the
// continue screen and, once the count has run out, the game over with the
// run's results.
#include "UlmSDK/common/types.h"

extern s16 M_Timer;
extern u8 WIN_X;
// Per character: the result background's variant.
extern const u8 PL_Color_Data[20];
// The result background of character `c` (variant 0 outside 0-19).
u8 Result_Background(s16 c);

// The winner and loser screens' step vector; the game flow clears it
// before the scene.
extern u8 M_No[4];

// 0 while running, 1 from the frame of the end; the winner screen answers
// 0 and runs nothing while a break-in is handled, the loser screen runs
// its step first.
u8 Winner_Scene();
u8 Loser_Scene();
// The win record's objects by the winner's wins.
void Setup_Wins_OBJ();

extern s16 Cont_Timer;
extern u8 CONTINUE_X, GAME_OVER_X;
// 0 while running, 1 when over. The continue screen's skip reads the value
// the loser screen left; the game over answers 0 during a break-in.
u8 Continue_Scene();
u8 Game_Over();
// The frames the continue screen still waits, 0 for not yet.
s16 Check_Exit_Continue();
