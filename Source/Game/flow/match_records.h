#pragma once
// Match results and the records of a one-player run that the round manager
// keeps and the end of a run reads.
#include "UlmSDK/common/types.h"

// Winner and loser side of the decided match.
extern s8 WINNER;
extern s8 LOSER;
// The character and colour of the side whose run ended.
extern u8 Stock_My_char[2];
extern s8 Stock_Player_Color[2];
// Challenger wins in a row kept for the ranking.
extern u16 Stock_Win_Record[2];
// Best versus grade of the run; -1 none.
extern s8 Best_Grade[2];
// Grows by 30 per match a human wins against the computer.
extern u16 Result_Timer[2];
