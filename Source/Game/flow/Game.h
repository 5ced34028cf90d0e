#pragma once
// The game-flow task of slot 5: the scene sequence from the attract loop
// through the title, the mode menu and character select to the fights.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

// Fight steps run while not paused.
extern u16 Game_timer;
// The scenes' frame counter.
extern s16 G_Timer;
// Frames left of the current unit of the difficulty clock.
extern s16 Time_in_Time;
// 1 from boot until the attract loop first starts.
extern u8 Reset_Bootrom;
// The scene-skip request of the current step.
extern u8 Scene_Cut;
// 255 none.
extern u8 Player_Number;
// The attract screens' step vector and frame countdown; the select
// screen's step vector.
extern u8 D_No[4];
extern s16 D_Timer;
extern u8 S_No[4];
// The ranking group the attract ranking shows; which demonstration ran last.
extern s8 Rank_Type;
extern s8 Demo_Type;
// The attract loop's demonstration choices.
extern u8 Demo_PL_Index;
extern u8 Demo_Stage_Index;
extern u8 Select_Demo_Index;
extern u8 check_screen_L;
extern u8 check_screen_S;
// The entrance of the fight being set up: 1 or 2 staged, 0 none, 3 judges.
extern s16 appear_type;
extern s8 Game_difficulty;
extern s8 End_Training;
// The fighters start with full gauges and stay undrawn through the entrance.
extern s8 Combo_Demo_Flag;
// The computer's colour and art kept over a run; 0xFFFF and 255 none.
extern u16 Stock_Com_Color[2];
extern s8 Stock_Com_Arts[2];
// The bonus stage being set up: 0, 20 or 21.
extern u8 Bonus_Type;
// The horizontal screen zoom kept while the boot notice shows.
extern f32 Keep_Zoom_X;
// No music fade-in; no knockout; the super-art background scene is up.
extern s8 PB_Music_Off;
extern s8 No_Death;
extern s8 vandel_flag;

void Game_Task(_TASK* task_ptr);
// The scene and its sub-steps; the entry task's scene and sub-steps.
void Set_G_No(u8 scene, u8 sub2, u8 sub3);
void Set_E_No(u8 e0, u8 e1 = 0, u8 e2 = 0, u8 e3 = 0);
void Wait_Auto_Load();
void Loop_Demo();
void Game();
void Game00();
void Game01();
void Game02();
void Game12();
void Game0_0();
void Game0_1();
void Game0_2();
void Game12_0();
void Game12_1();
void Game12_2();
void Game2_0();
void Game2_1();
void Game2_2();
void Game2_3();
void Game2_4();
void Game2_5();
void Game2_6();
void Game2_7();
// The round clock and the difficulty clock of one fight step.
void Time_Control();
// The attract loop's start test: 1 when the game is to start.
s32 Ck_Coin();
// The start of a played game: the title after start.
void Next_Title_Sub();
// Back to the start of the attract loop.
void Next_Demo_Loop();
void Loop_Demo_Sub();
// A game's state reset before character select.
void Before_Select_Sub();
// The head-up display and match counters reset before a fight.
void Game01_Sub();
// Into a fight from the screen before it: Game01_Sub, the covered phase of
// 5 steps, the first round's entrance, the hit marks' colours and the
// fight's texture caches.
void Fight_Entry_Setup();
// The title-after-start time-out.
void Check_Back_Demo();
