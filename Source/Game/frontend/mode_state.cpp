/*
 * Defines the shared mode state, zero at start; VS_Stage is defined with the mode menu.
 */
#include "Source/Game/frontend/mode_state.h"

s8 Decide_ID;
s8 EM_id;
u8 GO_No[4];
u8 SC_No[4];
u8 Present_Rank[2];
u8 Get_Demo_Index;
