#pragma once
// The player-entry task (slot 1): what a start press means for each side in
// the current scene, each side's personal sequence after a defeat, and the
// prompts at the top of the screen.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

// [0] the entry scene (set by the game flow), [1]..[3] its sub-steps.
extern u8 E_No[4];
extern s16 E_Timer;
extern u8 Cont_No[4];
// 1 when the last test accepted a start press.
extern s16 ENTRY_X;
// The prompt column of each side; the attract prompt's row.
extern const u8 DE_X[2];
extern s16 Insert_Y;

extern s8 Personal_Timer[2];
extern u8 Continue_Count_Down[2];
extern u8 Ignore_Entry[2];
extern u8 Naming_Cut[2];
extern s16 F_Timer[2];

extern u8 end_name_cut[2];

void Entry_Task(_TASK* task);
void Entry_Main_Sub(s16 PL_id, s16 Jump_Index);
s32 Ck_Break_Into(u16 Sw_0, u16 Sw_1, s16 PL_id);
s32 Ck_Break_Into_SP(u16 Sw_0, u16 Sw_1, s16 PL_id);
void Break_Into_Sub(s16 side, s16 kind);
void Break_Into_02(s16 side);
void Break_Into_04(s16 side);
void Break_Into_05(s16 side);
void Break_Into_07(s16 side);
void Break_Into_08(s16 side);
void Break_Into_09(s16 side);
void Break_Into_10(s16 side);
void Flash_Start(s16 side);
void Flash_Please(s16 side);
void Entry_Continue_Sub(s16 side);
void Setup_Next_Step(s16 side);
void In_Game_Sub(s16 side);
void In_Over_Sub(s16 side);
void Naming_Init(s16 side);
void Name_In_Sub(s16 side);
void Continue_Score_Sub(s16 side);
void Correct_BI_Data();
