#pragma once
// The character select screen: every human side picks a character on the
// face grid, a colour by its button and a super art on three plates, under
// a shared countdown. The screen talks to its widgets only through the
// command channel and reads back the flags they set.
#include "UlmSDK/common/types.h"

// The face grid by [Cursor_Y][Cursor_X]; -1 a cell without a face.
constexpr s16 kGridRows = 3, kGridColumns = 8;
extern const s8 Face_Cursor_Data[kGridRows][kGridColumns];
// The grid the widgets read, copied at the screen's start.
extern s8 ID_of_Face[kGridRows][kGridColumns];
// For super art s, the row of plates 0, 1 and 2.
extern const u8 Arts_Y_Data[3][3];
extern const s16 Cursor_Y_Data[6];
extern const s16 Correct_Cont_Time_Data[2][16];
// The announcer's voices of a side after a pick or a choice.
extern const u8 Voice_Random_Data[2][4][3];
// The frames to the first, second and every later repeat of a held
// direction on the grid, and on the plates.
extern const u8 Repeat_Time_Data[3];
extern const u8 Repeat_Time_Data_Wife[3];

// The attract loop's select scripts: words, or 0x8000 + frames to wait.
struct SelectScript {
    const u16* words;
    u16 length;
};
extern const SelectScript Sel_PL_Data_Address[4];

// Screen state: the face panel's step and slide, the widget step, each
// side's steps (side, super art, handicap, sub-step).
extern u8 Face_No[2];
extern u8 SO_No[2];
extern u8 SP_No[2][4];
// Bit 0 side 0 human, bit 1 side 1 human; recomputed every frame.
extern s8 Select_Status;
// The first human side (0 or 1), 153 when both were human at the start.
extern u8 Aborigine;
extern s16 Play_Type_1st;
extern s8 Face_MV_Request;
extern s8 Face_MV_Time;
extern s8 Appear_Cursor;
extern s16 ID;
extern s8 ID2;
// 1 from the frame the exit is done.
extern u8 SEL_PL_X;
// The exit step, 0 while the players choose.
extern u8 Exit_No;

// Per side: the cursor held; its wait and move; the hold repeat; the
// delayed press; the voices still to say.
extern s8 Stop_Cursor[2];
extern s8 Cursor_Timer[2];
extern s8 Cursor_Move[2];
extern s8 Auto_No[2];
extern s8 Auto_Cursor[2];
extern s8 Auto_Timer[2];
extern s8 Auto_Index[2];
extern u16 Color7[2];
extern const u8* Free_Ptr[2];

// One frame of the screen; 1 once its exit is done, 0 before (and at once
// while a break-in is handled).
s32 Select_Screen();
// The exit: waits for every human side's confirmed super-art choice, then
// the first opponent or the handicap screen, the versus panel, and ends
// once the fight's loads are done (select_exit.h).
void Check_Exit();

// The choice of one side (real play: the delayed press; attract: the
// script's word).
void Sel_PL_Sub(s16 pl_id, u16 sw);
void Sel_Arts_Sub(s16 pl_id, u16 sw);
u16 Deley_Shot_Sub(s16 pl_id);
u16 Disposal_Of_Diagonal(u16 sw);
void Setup_PL_Color(s16 pl_id, u16 sw);
// The difficulty clock after continues, at a one-player pick.
void Correct_Control_Time(s16 pl_id);
// 1 when the final boss comes next (and the clock is set for it).
s32 Check_Boss(s16 pl_id);
// Character 0 only with every first-side colour flag of set 1, in sets 1,
// 4 and 5.
void Check_Use_Torv();
void Setup_Plates(s8 pl_id, s16 time);
// Sends the position plates away.
void Go_Away_Red_Lines();
// A pick's or a choice's sound, then the side's next announcer voice.
void Select_Announce(s16 side);
// A side's choice is over: Setup_ID, and the record of whom it played.
void Select_Arts_Taken(s16 side);
// The side's face under its cursor (-1 none).
s8 Face_Under_Cursor(s16 pl_id);
