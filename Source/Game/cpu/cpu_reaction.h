#pragma once
// The reaction test the moving, watching and attacking steps make, the
// guard and parry decisions, and what follows an attack step's press.
#include "UlmSDK/common/types.h"

struct WORK;

// By the opponent's family: 1 where the full situation test is made.
extern const s8 PL_Status[10];
// An attack's reach in pixels by its hit_range: 8 a unit.
extern const s16 Hit_Range_Data[34];
// The guard kind by row (Setup_EM_Rank_Index), level 0-10 and a draw
// 0-15: 0 by the attack, 1 standing, 2 crouching, 3 none.
extern const char (&Guard_Data)[20][11][16];
// The parry threshold against a draw 0-31, by row and level 0-7.
extern const u8 Flip_Data[20][8];
// Guard_Data of the side's row; levels outside 0-10 read the nearest.
char cpu_guard_kind(WORK* wk, s32 level, s16 draw);

// 1 when it has switched the side to a reaction, guard, parry or
// projectile mode, -1 when the side now waits for a blown-away opponent
// (mode 14), 0 when the step goes on.
s32 Check_Passive(WORK* wk);
// 1 when it has switched the side to the guard or parry mode.
s32 Check_Guard(WORK* wk);
// 1 when the side parries the attack of tmw (a projectile work, or null
// for the opponent fighter).
s32 Check_Flip_Term(WORK* wk, WORK* tmw);
s32 Flip_Term_Correct(WORK* wk);
s32 Check_Flip_Tech(WORK* em);
s32 Check_TEMISA(WORK* wk);
// Enter the guard mode with that guard kind.
void Next_Be_Guard(WORK* wk, WORK* em, u16 Type_Of_Guard);
// The row of the guard, parry and projectile tables: 17 while EM_Rank.
s16 Setup_EM_Rank_Index(WORK* wk);
// That row, 0 for a character outside the tables.
s16 cpu_rank_row(WORK* wk);
// What follows an attack step's press, by the step's code.
void Reaction_Sub(WORK* wk, u16 Reaction, u16 Power_Level);
// Past the current step, in the next frame.
void Reaction_Exit_Sub(WORK* wk);
// The timed link attack: 1 when started; its button word.
s32 Check_Meoshi_Attack(WORK* wk);
u16 Get_Meoshi_Data(WORK* wk);
// The lever a jump-attack step holds, from the bits 0xF000 of its code.
void Setup_Lever_LR(WORK* wk, s16 PL_id, u16 Lever);
