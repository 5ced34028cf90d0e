#pragma once
// The scenes after a fight and between the fights of a run: winner, loser,
// next opponent, game over, continue, ending, bonus stage, after the bonus
// stage and the special challenger.
#include "UlmSDK/common/types.h"

void Game03();
void Game04();
void Game05();
void Game06();
void Game07();
void Game08();
void Game09();
void Game10();
void Game11();
// One bonus-stage logic step; the round manager's result.
s8 Bonus_Sub();
// Joins a side whose break-in was requested.
void Request_Break_Sub(s16 side);
// The ranking after a game over: the page a side's entry is on (-1 none),
// whether either side has one to show, and the display (1 when done).
s16 Disp_Rank_Sub(s16 side);
s32 Check_Disp_Ranking();
s32 Disp_Ranking();
