#pragma once
// Game state the menus and the select screen set before a mode starts.
#include "UlmSDK/common/types.h"

// The side that chose the mode.
extern s8 Decide_ID;
// The stage of a versus fight; 20 lets the versus screen choose.
extern s8 VS_Stage;
// The computer opponent's character (0 is the final boss).
extern s8 EM_id;
// The front end's screens' step vectors: game over, the screens between
// fights; each side's row in the shown ranking group (5 or more none); the
// next demonstration's index.
extern u8 GO_No[4];
extern u8 SC_No[4];
extern u8 Present_Rank[2];
extern u8 Get_Demo_Index;
