#pragma once
// The computer opponent's scripts by character: the attack scripts it
// starts on its own (mode 2) and the reaction scripts (mode 6).
#include <span>

#include "Source/Game/cpu/cpu_script.h"

extern const CPU_TABLE* const Pattern_Tbl[20];
extern const CPU_TABLE* const Passive_Tbl[20];

// The stand-in set's attack scripts by distance class, which the stand-in
// selection tables draw from.
extern const std::span<const u16> Standin_Active_Data[4];
// The command slot of each character's stand-in special move (attack
// script 10): its projectile's, else its first special's on the demo disc.
extern const u16 Standin_Special_Slot[20];

// The selection tables by distance class A to D (0 to 3), entries script
// numbers: attack scripts by character, level 0-7 and draw 0-31; those of
// a ready super art by its row 0-3 (Check_SA_Active - 1), level 0-3 and
// draw; reactions by character, situation, level 0-3 and draw 0-15, 255
// for none (class D has situations 0-15 only).
extern const u8 (&Active_A_Unit_Data)[20][8][32];
extern const u8 (&Active_B_Unit_Data)[20][8][32];
extern const u8 (&Active_C_Unit_Data)[20][8][32];
extern const u8 (&Active_D_Unit_Data)[20][8][32];
extern const u8 (&SA_Active_A_Unit_Data)[4][4][32];
extern const u8 (&SA_Active_B_Unit_Data)[4][4][32];
extern const u8 (&SA_Active_C_Unit_Data)[4][4][32];
extern const u8 (&SA_Active_D_Unit_Data)[4][4][32];
extern const u8 (&Passive_A_Unit_Data_04)[20][32][4][16];
extern const u8 (&Passive_B_Unit_Data_04)[20][32][4][16];
extern const u8 (&Passive_C_Unit_Data_04)[20][32][4][16];
extern const u8 (&Passive_D_Unit_Data_04)[20][16][4][16];
