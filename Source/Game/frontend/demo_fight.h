#pragma once
// The attract loop's two demonstration fights between computer sides: the
// first after a scripted character select, the second on the pair, arts and
// stage that the ranking screen before it chose and queued.
#include "UlmSDK/common/types.h"

// Per row: the characters of side 0 and 1, and the two stages one of which
// the second demonstration fights on.
extern const s8 Demo_PL_Play_Data[4][2];
extern const s8 Demo_Stage_Play_Data[4][2];
// A super art by a draw of 0-7: 0 and 1 three times each, 2 twice.
extern const u8 Arts_Rnd_Demo_Data[8];
// The side the select script drives, by Select_Demo_Index.
extern const s8 Demo_PL_Data[4];

// One frame of the demonstration that D_No[0] names (1 the first, 0 the
// second); 1 when it is over and has left the screen covered.
s32 Play_Demo();
void Demo00();
void Demo01();

// Row Demo_PL_Index's characters, then the coming fight's rule parameters.
void Setup_Demo_PL();
// Both super arts by a draw each, both colours 0.
void Setup_Demo_Arts();
// One of row Demo_Stage_Index's two stages by a draw; both indices advance,
// and after the fourth row both start again.
void Setup_Demo_Stage();
// Both sides computer-played, then the scripted side read from its script.
void Setup_Select_Demo_PL();
