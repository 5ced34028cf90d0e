#pragma once
// Services the game-flow scenes and the front end share.
#include "UlmSDK/common/types.h"

// Screen switch by wipe: 1 once the wipe is done and its gap has passed.
void Switch_Screen_Init();
s32 Switch_Screen(u8 dir);
s32 Switch_Screen_Revival(u8 dir);
// Table fades: 0 while one runs (nothing changes), else started and 1.
s32 Request_Fade(u16 fade);
s32 Check_Fade_Complete();
s32 Check_Fade_Complete_SP();

// Scene skips by an attack button of a human side.
s32 Cut_Cut_Cut();
s32 Cut_Cut_C_Timer();
s32 Cut_Cut_Sub(s32 v);
s32 Cut_Cut_Loser();
// The side whose button may shorten a wait.
s16 Setup_Target_PL();
// Counts *timer down: 1 at 0, or on a button of the target side once the counter is at most threshold.
s32 Button_Cut_EX(s16* timer, s16 threshold);
s32 Check_Count_Cut(s16 pl, s16 limit);

// The start button on a latched pad word.
constexpr u16 kStartButton = 0x4000;
// Start is down now and was up the frame before.
inline bool New_Start(u16 now, u16 before) { return (now & kStartButton) && !(before & kStartButton); }
// The side that pressed start this frame, side 0 first; -1 if neither did.
s16 New_Start_Side();

void Setup_Play_Type();
// Makes a side's fighter human (1) or computer (0) operated, and its status.
void Set_Operator(s16 side, u8 human);
void Setup_ID();
s32 Check_PL_Load();
// The menu task is running; in training, only while its steps are 7 and 7.
s32 Check_Menu_Task();

void Setup_BG(s16 layer, s16 x, s16 y);
void Setup_Virtual_BG(s16 layer, s16 x, s16 y);
void BG_move();
void BG_move_Ex(s16 layer);
void BG_Draw_System();
void Basic_Sub();
void Basic_Sub_Ex();
void System_all_clear_Level_B();
void Switch_Priority_76();

// The soft reset: back to the title after start with the sound, loads,
// vibration, menus and card work stopped.
void Soft_Reset_Sub();
void Reset_Sub0();

void Setup_Limit_Time();
void Setup_Training_Difficulty();

// The select screen's demonstration input of side pl for this frame.
u16 Check_Demo_Data(s16 pl);

void Clear_Flash_Init(s16 step);
s16 Clear_Flash_Sub();

// Unpacks a word-packed image; sizes in bytes. Returns the words written. A
// pack that would read or write out of bounds, or copy from before the
// output, is a fatal stop.
u32 Meltw(const u16* src, u32 src_size, u16* dst, u32 dst_size);

void Clear_Personal_Data(s16 pl);
void Clear_Flash_No();
void Clear_Win_Type();
void All_Clear_Random_ix();
void Setup_Net_Random_ix();
void All_Clear_Timer();
void All_Clear_ETC();
void All_Clear_Suicide();
// Clear_Break_Com is with the opponent candidates (candidates.h).
void Check_Off_Vib();
s32 Flash_Violent();
