#pragma once
// The parry mode (12), the thrown mode (13) and the holding mode (15).
// Check_Flip, Check_Caught and Be_Catch are in cpu_modes.h, Next_Be_Flip
// with the steps.
#include "UlmSDK/common/types.h"

struct WORK;

// 1 for the parry states 31 to 35 of the normal family, by state.
extern const u8 PL_Damage_Data[50];
// Whether the fighter is in a parry state; a state past the table is none.
bool cpu_parrying(WORK* wk);
// The chance in 32 of a counter after a parry, by table row and level 0-7.
extern const s8 (&Flip_Attack_Data)[20][8];
// The chance in 32 of parrying a projectile's next hit, by character and
// level 0-7.
extern const u8 Shell_Renzoku_Flip_Data[20][8];
// The chance in 32 of breaking a throw at once, by table row and level 0-17.
extern const u8 (&Exit_Throw_Data)[20][18];
// Frames between presses in a hold, by level 0-7 and a draw 0-7.
extern const u8 Rapid_Exit_Data[8][8];
// Frames between presses while holding a throw, by level 0-3 and a draw 0-7.
extern const u8 Rapid_Hit_Data[4][8];

// The sub-routines of the parry mode, by CP_No[id][1].
void Flip_Zero(WORK* wk);  // timing the tap
void Flip_1st(WORK* wk);   // parried in the air
void Flip_2nd(WORK* wk);   // parried on the ground
void Flip_3rd(WORK* wk);   // parried a projectile
void Flip_4th(WORK* wk);   // waiting for the projectile's next hit

// Puts the parry lever out: 1 when it did. With Option 0 it waits for the
// attack to be able to hit, and guards instead (0) when the lever was
// already the previous frame's word.
s32 Check_Flip_GO(WORK* wk, s16 Option);
// The lever that parries the projectile in Shell_Address: 1 when put out.
s32 SetShellFlipLever(WORK* wk);
// After a parried projectile: -1 nothing left to parry, 0 the parry is
// over, 1 the same projectile again, 2 guard it, 3 another one after the
// wait in Timer_00.
s32 Check_Shell_Flip(WORK* wk);
// 1 when a counter follows the parry (situation 13).
s32 Check_Flip_Attack(WORK* wk);
// 1 when a throw other than a hold is broken at once.
s32 Decide_Exit_Catch(WORK* wk);
