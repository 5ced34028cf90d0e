#pragma once
// The state and the routines every menu page shares: the menu pad words,
// the cursor mover with its input repeat, the page exit and the choice of
// the human side.
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/types.h"

// Menu pad words of this and the previous frame, per side.
extern u16 plsw_00[2];
extern u16 plsw_01[2];
// The input the page acts on this frame: 0 none, 1 up, 2 down, else one
// button bit.
extern u16 IO_Result;
extern s8 Menu_Cursor_Y[2];
extern s8 Menu_Cursor_X[2];
// Labels still sliding in; each decrements it when its slide ends, so a
// refused label can leave it below 0.
extern s8 Menu_Cursor_Move;
// Remembered cursor row per side and menu level.
extern char Cursor_Y_Pos[2][4];
extern s8 Deley_Shot_No[2];
extern s8 Deley_Shot_Timer[2];
extern const u8 Menu_Deley_Time[6];
// 1 while both ports hold a controller.
extern u8 Connect_Status;
extern u8 r_no_plus;
// The rule and extra-option pages: the page shown, the page being built,
// the selector's row (the page's count of rows above it) and the last page
// offered.
extern s8 Menu_Page;
extern s8 Menu_Page_Buff;
extern s8 Menu_Max;
extern s8 Page_Max;

// Copies the menu pad words from PLsw.
void Setup_Pad_or_Stick();
// The new button presses of `side`, or a new or repeated direction, or 0.
u16 Check_Menu_Lever(u8 side, s16 raw);
// Moves Menu_Cursor_Y[cursor] by one word of input over rows 0..max,
// passing `skip` while one controller is connected; the result also goes
// to IO_Result.
u16 MC_Move_Sub(u16 sw, u8 cursor, s16 max, s16 skip);
// Polls side 0's lever and, only when that gave nothing, side 1's through
// MC_Move_Sub on the shared cursor; the side polled last.
s16 Poll_Shared_Cursor(s16 max, s16 skip);
// Spawns the labels first_label.. of a page's `rows` rows for `owner`,
// sliding in one frame apart on background layer `layer`, in the font of
// glyph base `letter_type`; the count of labels that will slide (a label
// the pool refused never counts itself off).
s8 Spawn_Menu_Labels(s16 first_label, s16 owner, s16 rows, u16 letter_type = 28743, s16 layer = 0);
// The page exit's fade; 1 in the frame it opens `page`, storing both sides'
// rows at level `slot`.
s32 Exit_Sub(_TASK* task, s16 slot, s16 page);
void Menu_Common_Init();
// Step 0 of a page reached from the mode menu: black, the repeat reset, the
// cursor back on the level-1 row, the mode menu's widgets sent away.
void Menu_in_Sub(_TASK* task);
// Step 0's common part of a page two levels under the mode menu: black,
// the hold's timer, the repeat reset, the level-1 widgets sent away.
void Menu_Sub_Page_In(_TASK* task);
// Back from an option sub-page to the option menu, without a fade.
void Return_Option_Mode_Sub(_TASK* task);
// Back to the mode menu, rebuilt from its first step; the page's widgets
// (owner 1) go.
void Leave_To_Mode_Menu(_TASK* task);
// Back to the system-direction menu (page 5); the page's widgets (owner 2)
// go.
void Leave_To_Direction_Menu(_TASK* task);
// Returns 1 in the frame a page's black hold ends.
s32 Menu_Sub_case1(_TASK* task);
// A page's fade-in step; on completion the input step follows.
void Menu_Fade_In_Sub(_TASK* task);
// Makes `side` the human and the other side the computer.
void Decide_PL(s16 side);
