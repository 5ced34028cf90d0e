#pragma once
// Game-wide state of the system core that no single module owns: modes,
// pause, region, zooms and the screen position adjustment.
#include "UlmSDK/common/types.h"

// 0 running, kGamePaused paused; bit 7 alone marks a debug slow or stopped frame.
extern u8 Game_pause;
constexpr u8 kGamePaused = 0x81;
// 0 arcade, 1 versus, 3 training, 4 parry training, 5 replay playback.
extern u8 Mode_Type;
inline bool Training_Mode() { return Mode_Type == 3 || Mode_Type == 4; }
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
// The coming values of X_Adjust and Y_Adjust; [2] the newest.
extern s32 X_Adjust_Buff[3];
extern s32 Y_Adjust_Buff[3];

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

// Screen switch: frames held after the wipe covers; the switch runs; the
// super-art freeze, the screen-saver escape and combos are held; a
// challenger's break-in is locked.
extern u8 Gap_Timer;
extern s8 Exec_Wipe;
extern s8 Stop_SG;
extern s8 Escape_SS;
extern s8 Stop_Combo;
// 0 break-ins allowed; kNoBreakIn (255 in the game's byte) none.
extern s8 Forbid_Break;
constexpr s8 kNoBreakIn = -1;
extern s8 Extra_Break;
extern u8 Fade_R_No0;
extern u8 Fade_R_No1;
// Per layer: placed and driven by the scene rather than by a stage script.
extern u8 Unsubstantial_BG[4];
// 0 outside a fight, 1 in a fight, others in an ending.
extern u8 Play_Game;
extern u8 Pause;
extern u32 system_timer;
// The flash pulse: 0 falling, 1 rising; the level 1..127; its step.
extern u8 Synchro_No;
extern s16 Flash_Synchro;
extern s16 Synchro_Level;
// The difficulty clock's upper bound.
extern s16 Limit_Time;
// The frame counter of the current round-manager step.
extern s16 C_Timer;
// Per side: human-operated, mirrored from the fighter; human in this round.
extern s8 Operator_Status[2];
extern s8 Round_Operator[2];
extern s8 Winner_id;
extern s8 COM_id;
// The continue countdown and its cut request.
extern s8 Continue_Count[2];
extern u8 Continue_Cut[2];
// The prompt flashing steps and the personal display.
extern u8 F_No0[2];
extern u8 F_No1[2];
extern u8 F_No2[2];
extern u8 F_No3[2];
extern u8 Personal_Disp_Flag;
// The mark of each won round.
extern u8 win_type[2][4];

// The one-player run of each side.
extern u8 Lost_Round[2];
extern u8 Super_Arts_Finish[2];
extern u8 Perfect_Finish[2];
extern u8 Cheap_Finish[2];
extern s8 Completion_Bonus[2][2];
extern s8 Introduce_Boss[2][2];
extern u8 Stage_Continue[2];
extern u8 Introduce_Break_Into[2];
extern u32 Stock_Score[2];
extern u32 Stage_Stock_Score[2];
extern s16 Arts_Y[2];
extern u8 Continue_Coin2[2];
// A side's pick and super-art choice: 0 choosing, 1 chosen, negative once
// confirmed (-32768 the pick, bit 15 the art); -1 no art to choose.
extern s16 Sel_PL_Complete[2];
extern s16 Sel_Arts_Complete[2];
extern s8 Sel_EM_Complete[2];
extern u8 Personal_Continue_Flag[2];
extern s8 Last_Super_Arts[2];
extern u8 Select_Start[2];
extern u8 Straight_Counter[2];
extern u8 Straight_Flag[2];
extern u8 E_Number[2][4];
extern u8 E_07_Flag[2];
extern s8 Request_Break[2];
extern u8 EM_History[2][10];
extern u8 Used_char[2];
extern u8 Last_My_char2[2];
extern u8 Last_Selected_EM[2];
// The level clock each player carries between fights.
extern s16 SC_Personal_Time[2];
// 255 none.
extern u8 Last_Player_id;
// The select screen's cursor cell per side.
extern s8 Cursor_X[2];
extern s8 Cursor_Y[2];
// Requests between the game flow and the entry task.
extern u8 Request_G_No;
extern u8 Request_E_No;
// Frames of a screen switch's covered phase.
extern s8 Cover_Timer;
// The select screen's clock (two BCD digits) and its frames per count.
extern u8 Select_Timer;
extern s16 Unit_Of_Timer;
// The champion's counts of the current stage, taken back when it is abandoned.
extern u8 Stage_SA_Finish;
extern u8 Stage_Lost_Round;
extern u8 Stage_Perfect_Finish;
extern u8 Stage_Cheap_Finish;
