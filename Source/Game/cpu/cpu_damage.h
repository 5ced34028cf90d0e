#pragma once
// The damage, float and knock-down modes: holding down-back while hit,
// recovering in the air, the wake-up choice and the stun mash.
#include "UlmSDK/common/types.h"

struct WORK;

// Clear the flags, then the reaction test, else the free mode.
void Exit_Damage_Sub(WORK* wk);
// Enter the float mode (11) with its sub-routine drawn by level.
void Next_Be_Float(WORK* wk);
// This frame's mash word of the stun (0 between presses); *p is the
// stick's alternation, flipped on every press.
u16 Com_Rapid_Sub(WORK* wk, u16 Shot, u8* p);
// Enters the character's command Tech_Number (its low byte is the slot)
// at strength Power_Level during a damage mode, phase in CP_Index[id][1]:
// 1 on the frame the input is complete, then 1 once the move is over.
s32 Command_Attack_SP(WORK* wk, s16 character, u16 Tech_Number, u16 Power_Level);

// The recovery chance out of 32, by row (Setup_EM_Rank_Index) and level 0-7.
extern const u8 Receive_Data[20][8];
// The wake-up choice by character, level 0-3 and a draw 0-31: 0 nothing
// special, 4 a wake-up attack, 5 a wake-up guard (the sub-routine is one
// more).
extern const u8 (&Get_Up_Data)[20][4][32];
// The wake-up attack: four (command, power) pairs by character and level
// 0-3; command 255 asks for the super art.
extern const u16 (&Get_Up_Action_Tech_Data)[20][4][8];
// The command of a wake-up super art by character and equipped art; -1 none.
extern const s16 (&Arts_Super_Name_Data)[20][3];
// Frames between the stun mash's presses, by level 0-7 and a draw 0-7.
extern const u8 Faint_Rapid_Data[8][8];
// The float sub-routine by level 0-3 and a draw 0-15.
extern const s8 Float_Attack_Data[4][16];
// The stun mash's stick: right, then left.
extern const u8 Rapid_Lever_Data[2];
