#pragma once
// Game-wide state of the system core that no single module owns: modes,
// pause, region, zooms and the screen position adjustment.
#include "UlmSDK/common/types.h"

// 0 running, 0x81 paused; bit 7 alone marks a debug slow or stopped frame.
extern u8 Game_pause;
// 0 arcade, 1 versus, 3 training, 4 parry training, 5 replay playback.
extern u8 Mode_Type;
// Index of the active settings set.
extern u8 Present_Mode;
// 0 one side against the computer, 1 two humans.
extern u8 Play_Type;
// 0 normal, 1 recording, 3 playback.
extern u8 Play_Mode;
// 0 in the attract loop, 1 in real play.
extern u8 Demo_Flag;
// 1 on logic steps that must not draw.
extern u8 No_Trans;
extern u8 G_No[4];
// Each side's character and colour choice.
extern u8 My_char[2];
extern s8 Player_Color[2];
extern u8 Country;
extern u8 Turbo_Timer;

extern f32 SA_Zoom_X;
extern f32 SA_Zoom_Y;
extern f32 Frame_Zoom_X;
extern f32 Frame_Zoom_Y;
extern f32 Zoom_Base_Position_X;
extern f32 Zoom_Base_Position_Y;
extern f32 Zoom_Base_Position_Z;

// Screen position adjustment of the options (-10..10).
extern s32 X_Adjust;
extern s32 Y_Adjust;

// Side numbers of the champion and of a new challenger.
extern s8 Champion;
extern s8 New_Challenger;
// The side of the human in a one-player game.
extern s8 Player_id;
// Each side's chosen super art.
extern s8 Super_Arts[2];
// The running bonus stage, 0 none.
extern s16 Bonus_Game_Flag;
// The round clock is held by the demonstration.
extern s8 Demo_Time_Stop;
// A challenger's break-in is being carried out.
extern s8 Break_Into;
// The bonus clock is held; it has run out.
extern s8 Time_Stop;
extern s8 Time_Over;
// Continues taken per side, at most 99.
extern u8 Continue_Coin[2];
// One-player and versus wins in a row per side.
extern u16 Win_Record[2];
extern u16 VS_Win_Record[2];
// 1 while a table fade runs; the fade it runs.
extern s8 Fade_Flag;
extern u16 Fade_Number;
