#pragma once
// The head-up display's scores and win records, large numbers and the
// title screens' copyright notice, drawn with the score-screen font.
#include "UlmSDK/common/types.h"

extern u32 Keep_Score[2];
// While set the shown score stays at Keep_Score.
extern u8 Stop_Update_Score;
// Entries 6 and 7: the columns of side 0's and side 1's last score digit.
extern const u8 Coin_Message_Data[8];  // generated with the sheet
// The title screens' notice: the one-line form is line 0 alone; the
// two-line form of some regions adds line 1 below it.
extern const char* const Copyright_Text[2];

void Score_Sub();
void Disp_Win_Record();
void Disp_Win_Record_Sub(u16 n, u16 x);
void Disp_Digit16x24(u32 value, u16 x, u16 y, u8 palette);
void Disp_Personal_Count(u8 pl, s8 n);
void Disp_Copyright();
