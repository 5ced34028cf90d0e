#pragma once
// The computer opponent's mode machine: sixteen modes per side, run once
// (twice when a step asks for it) per frame by Main_Program.
#include "Source/Game/cpu/cpu.h"

struct WORK;

// One frame of the mode machine.
void Main_Program(WORK* wk);
// The handlers by CP_No[id][0].
using CpuMode = void (*)(WORK*);
extern const CpuMode Com_Jmp_Tbl[16];

void Com_Initialize(WORK* wk);       // 0: per fight, then free
void Com_Free(WORK* wk);             // 1: choose an attack script
void Com_Active(WORK* wk);           // 2: run it
void Com_Before_Follow(WORK* wk);    // 3: wait, then choose a follow-up
void Com_Follow(WORK* wk);           // 4: run it
void Com_Before_Passive(WORK* wk);   // 5: the reaction delay
void Com_Passive(WORK* wk);          // 6: run the reaction script
void Com_Guard(WORK* wk);            // 7
void Com_VS_Shell(WORK* wk);         // 8: answer a projectile
void Com_Guard_VS_Shell(WORK* wk);   // 9
void Com_Damage(WORK* wk);           // 10
void Com_Float(WORK* wk);            // 11
void Com_Flip(WORK* wk);             // 12
void Com_Caught(WORK* wk);           // 13
void Com_Wait_Lie(WORK* wk);         // 14
void Com_Catch(WORK* wk);            // 15

// Clears the side's reaction flags and the jump-pass timers.
void Clear_Com_Flag(WORK* wk);
// A Pattern_Index above the character's bound of that kind (0 attack,
// 1 reaction, 2 projectile reaction, 3 follow-up) becomes Forced_Number.
void Pattern_Insurance(WORK* wk, s16 Kind_Of_Insurance, s16 Forced_Number);
// The bound Pattern_Insurance uses: the table's last index where that is
// lower than the character's value.
u16 Pattern_Bound(s16 pl, s16 kind);
void Setup_Bullet_Counter(WORK* wk);

// Switch the side to the damage, thrown or parry mode and report it.
s32 Check_Damage(WORK* wk);
s32 Check_Caught(WORK* wk);
s32 Check_Flip(WORK* wk);
// The press became a throw: the holding mode (15) from its start.
void Be_Catch(WORK* wk);

// The side's character, 0-19 (0 for a value outside the tables).
s16 cpu_character(WORK* wk);

// Per character.
extern const s16 Area_Unit_Data[20][3];
extern const s16 Shell_Area_Unit_Data[20][3];
extern const s8 PL_Body_Width_Data[20];
extern const u8 Pattern_Insurance_Data[20][4];
