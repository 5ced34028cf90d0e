#pragma once
// The follow-up after a guarded, parried or missed attack step: mode 3
// waits the reaction delay, mode 4 runs a short script of Follow02_Tbl.
#include "UlmSDK/common/types.h"

struct CPU_TABLE;
struct WORK;

// The menu row 0-3 by follow code 0-7, touched flag and a draw 0-31.
struct FOLLOW_1ST_UNIT {
    char xxxx[8][2][32];
};
// The follow-up script by menu row and distance class.
struct FOLLOW_MENU {
    char zzzz[4][4];
};
extern const FOLLOW_1ST_UNIT COM00_Flollow_1st_Unit_Data;
extern const FOLLOW_1ST_UNIT COM02_Flollow_1st_Unit_Data;
extern const FOLLOW_MENU Com00_Follow_Menu;
extern const FOLLOW_MENU Com02_Follow_Menu;
// By character 0-12.
extern const FOLLOW_1ST_UNIT* const Follow_Menu_1st_Unit_Data[13];
extern const FOLLOW_MENU* const Follow_Menu_2nd_Unit_Data[13];
// The four follow-up scripts every character runs.
extern const CPU_TABLE Follow02_Tbl;

// Enters mode 3 with the follow code's low byte, whether the attack
// touched, and the reaction delay + 1; returns the delay drawn.
s8 Setup_Follow(WORK* wk, u16 Follow_Type);
// Pattern_Index[id] = the follow-up script.
void Decide_Follow_Menu(WORK* wk);
// Runs follow-up script Pattern_Index[id].
void Follow02(WORK* wk);
