/*
 * Defines storage for the game-wide variables that modules share through the header. None has an
 * initialiser, so all start at zero: Game_pause as running, Mode_Type as arcade, Demo_Flag as
 * attract loop.
 */
#include "Source/Game/flow/game_globals.h"

u8 Game_pause;
u8 Mode_Type;
u8 Present_Mode;
u8 Play_Type;
u8 Play_Mode;
u8 Demo_Flag;
u8 No_Trans;
u8 G_No[4];
u8 My_char[2];
s8 Player_Color[2];
u8 Country;
u8 Turbo_Timer;

f32 SA_Zoom_X;
f32 SA_Zoom_Y;
f32 Frame_Zoom_X;
f32 Frame_Zoom_Y;
f32 Zoom_Base_Position_X;
f32 Zoom_Base_Position_Y;
f32 Zoom_Base_Position_Z;

s32 X_Adjust;
s32 Y_Adjust;

s8 Champion;
s8 New_Challenger;
s8 Player_id;
s8 Super_Arts[2];
s16 Bonus_Game_Flag;
s8 Demo_Time_Stop;
s8 Break_Into;
s8 Time_Stop;
s8 Time_Over;
u8 Continue_Coin[2];
u16 Win_Record[2];
u16 VS_Win_Record[2];
s8 Fade_Flag;
u16 Fade_Number;
