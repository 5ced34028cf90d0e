#pragma once
// Answers to the opponent's projectiles: which one matters, when it
// arrives, and whether to ignore, guard, parry or run a projectile script
// (mode 8), with the tests the jump and parry steps share.
#include "UlmSDK/common/types.h"

struct CPU_TABLE;
struct WORK;

// 1 when it has switched the side to a projectile answer (mode 8, or the
// projectile guard, mode 9).
s32 Check_Shell(WORK* wk);
// 1 when a projectile comes down at the fighter: its jump is given up.
s32 Check_Diagonal_Shell(WORK* wk);
// The arrival time of the first projectile that counts, recorded in
// Shell_Address[id]; 0 when there is none.
s32 Check_Shell_Another_in_Flip(WORK* wk);
// Frames until tmw reaches the fighter, never negative but for -32768.
s16 Compute_Hit_Time(WORK* wk, WORK* tmw);
// 1 when tmw is behind the fighter.
s32 Check_Behind(WORK* wk, WORK* tmw);
// 1 for the kinds that fly diagonally (the two are the same test).
s32 Check_Ignore_Shell(WORK* tmw);
s32 Check_Ignore_Shell2(WORK* tmw);
// 1 when the side ignores the projectile (and will ignore them for 60
// frames), 0 when it answers.
s32 Decide_Shell_Guard(WORK* wk);
// Pattern_Index[id] = the answer for arrival time xx, then its set-up.
void Guard_or_Jump_VS_Shell(WORK* wk, WORK* tmw, s16 xx);
void Setup_Shell_Disposal(WORK* wk, WORK* tmw);
// The projectile guard (mode 9) from its start.
void Next_Be_Shell_Guard(WORK* wk, WORK* tmw);
// The projectile script of reaction row dir_step (255: none, 0).
u16 Decide_Shell_Reaction(WORK* wk, WORK* tmw, u16 dir_step);

// The projectile answered, null before any.
WORK* cpu_shell_work(s16 id);

// By reaction row and level 0-9: answer when a draw 0-31 is below it.
extern const char (&Shell_Guard_Data)[20][10];
// By dodge kind 0-3 and character: arrival times in frames.
extern const u8 Shell_Dodge_Data[4][20];
// By projectile kind: the reaction row 0-3, 255 none.
extern const u8 (&Shell_Change_Data_For_Reaction)[331];
u8 shell_reaction_row(s32 kind);
// By character, reaction row, level 0-7 and a draw 0-15: the script.
extern const u8 (&VS_Shell_Active_Data)[20][4][8][16];
// By level: answer a diagonal projectile when a draw 0-15 is not above it.
extern const u8 VS_Diagonal_Shell_Data[8];

// The projectile script tables and their dispatchers, by character.
extern const CPU_TABLE Shell00_Tbl, Shell01_Tbl, Shell03_Tbl, Shell04_Tbl, Shell05_Tbl, Shell07_Tbl, Shell11_Tbl,
    Shell12_Tbl, Shell13_Tbl, Shell14_Tbl;
void Shell00(WORK* wk);
void Shell01(WORK* wk);
void Shell03(WORK* wk);
void Shell04(WORK* wk);
void Shell05(WORK* wk);
void Shell07(WORK* wk);
void Shell11(WORK* wk);
void Shell12(WORK* wk);
void Shell13(WORK* wk);
void Shell14(WORK* wk);
using CpuShellDispatch = void (*)(WORK*);
extern const CpuShellDispatch VS_Shell_Jmp_Tbl[20];
// The table the character's dispatcher runs.
const CPU_TABLE& cpu_shell_table(s16 pl);
