#pragma once
// The arcade screens between fights of a one-player run: the choice of the
// next opponent out of two candidates, the single opponents of the last two
// fights with the boss speech, the bonus stage's announcement, the screen
// after a bonus stage and the special challenger's. Each returns SEL_CPU_X:
// 0 while running, 1 when a fight follows, 2 when a bonus stage does.
#include "UlmSDK/common/types.h"

// Per player (by Player_id): the two candidates of the coming fight and the
// one under the cursor (1 or 2).
extern u8 EM_List[2][2];
extern s8 Temporary_EM[2];
// The button word that decides the computer's colour.
extern s16 Com_Color_Shot;
// Presses left before a slide runs at full speed.
extern s8 Cut_Scroll;
extern u8 SEL_CPU_X;
// The camera x a layer slide started from.
extern s16 Start_X;

// Per player character: whether the boss speaks before fight 9 (first
// byte) or fight 10 (second).
extern const u8 Boss_Speech_Data[20][2];
extern const u8 Arts_Rnd_Data[8];
extern const u16 EM_Select_Voice_Data[4];
extern const u8 Voice_EM_Random_Data[16];

s32 Select_CPU_First();
s32 Next_CPU();
s32 After_Bonus();
s32 Next_Kv();

// 1 when a bonus stage comes next, prepared; Bonus_Type is written every
// call (0 when none).
s32 Check_Bonus_Stage();
// 0, 20 or 21.
u8 Check_Bonus_Type();

// The computer side's character is EM_id; its stage, super art and colour.
void Setup_Next_Fighter();
void Setup_Com_Arts();
void Setup_Com_Color();
// The two candidates of the coming fight, entry 9 of the lists set first.
void Setup_EM_List();
// 1 when a human side has newly pressed an attack this frame; the first
// also takes one off Cut_Scroll.
s32 Check_Auto_Cut();
s32 Auto_Cut_Sub();
// Non-zero when the boss speech before the coming fight is due.
s32 Check_EM_Speech();
void Sel_CPU_Sub(s16 pl_id, u16 sw);
void Setup_Regular_OBJ(s16 pl_id);
void Setup_History_OBJ(s16 pl_id);
void Setup_Next_Stage(s16 dir_step);
void Setup_VS_OBJ(s16 option);
// Both sides' name plates, name displays and covers of a versus panel,
// shown at once.
void Setup_VS_Names();

// Layer 3 slides `dx` right of where it is, speeds in 16.16 pixels.
void Slide_Layer_3(s16 dx, s32 speed, s32 accel);
// The announcer's voice of the screen, after 10 frames.
void Choice_Announcer();
// The last count of a choice: the music fades from 9 (at once when
// skipping); true at 0.
bool Choice_Fade_Count(bool skip);
// The versus panel's fade frame, S_Timer counting: true once it is in
// (a count below 0 then 1).
bool Versus_Fade_Done();
// The panel's hold: S_Timer down (to 1 at once when skipping); true at 0.
bool Panel_Hold_Done();
// A result or versus object in `slot` with its command.
void Result_Object(u8 slot, u8 order, u8 dir, u8 timer);

// The announcer, the group end and layer 3's slide of the choice and the
// bonus announcement.
void Choice_Slide_Commands();

// The steps the screens share.
void Next_CPU_1st();
void Next_CPU_2nd();
void Next_CPU_3rd();
void Next_CPU_4th();
void Next_CPU_6th();
void Next_Bonus_1st();
void Next_Bonus_2nd();
void Next_Bonus_3rd();
// The after-bonus screen's set-up, also the challenger screen's.
void After_Bonus_1st();
void Next_Bonus_End();
// Load waits 1, 2 and 3: on to indices 5, 10 and 7 with SEL_CPU_X 1, 2, 2.
void Wait_Load_Complete();
void Wait_Load_Complete2();
void Wait_Load_Complete3();
