/*
 * Defines the match and run records, which start as zero.
 */
#include "Source/Game/flow/match_records.h"

s8 WINNER;
s8 LOSER;
u8 Stock_My_char[2];
s8 Stock_Player_Color[2];
u16 Stock_Win_Record[2];
s8 Best_Grade[2];
u16 Result_Timer[2];
