#pragma once
// Distances to the opponent, the choice of the attack script and the two
// branches of the pattern scripts.
#include "UlmSDK/common/types.h"

struct WORK;

// PL_Distance[id] = |opponent x - own x| (integer parts).
void Ck_Distance(WORK* wk);
// |opponent y - own y|.
s16 Ck_Distance_Height(WORK* wk);
// The distance class 0-3 against Separate_Area (the first threshold the
// distance does not pass), and against Shell_Separate_Area.
s16 Ck_Area(WORK* wk);
s16 Ck_Area_Shell(WORK* wk);
// The signed distance with the lever toward the opponent's side into
// Lever_Buff (4 or 8), or into Lever_Pool as a jump (5 or 9).
void Ck_Distance_Lv(WORK* wk);
void Ck_Distance_LvJ(WORK* wk);
// |x1 - x2| in 16 bits.
s16 Ck_Distance_XX(s16 x1, s16 x2);
// The class a per-class argument or table is read by: Area_Number[id] 0
// to 2, any other value 3.
s16 cpu_area_class(s16 id);

// The level and the draw of the latest choice, one pair for both sides.
extern s8 Lv;
extern s8 Rnd;

// The selection tables the choices read, by distance class A to D.
struct CpuSelection {
    const u8 (*active[4])[20][8][32];
    const u8 (*super_art[4])[4][4][32];
    const u8 (*passive[3])[20][32][4][16];
    const u8 (*passive_d)[20][16][4][16];
};
// Makes `tables` the ones the choices read (a test's own); nullptr brings
// back the game's, which serve from the start.
void cpu_install_selection(const CpuSelection* tables);

// Pattern_Index[id] = the attack script the free mode starts.
void Select_Active(WORK* wk);
// The super-art row (1-4) of a ready art, also stored through pl_id; 0
// when none.
s16 Check_SA_Active(WORK* wk, s16* pl_id);
// Chooses the reaction to the situation in VS_Tech[id]: 1 when a reaction
// starts (mode 5 or 6), -1 when the situation is not answered.
s32 Select_Passive(WORK* wk);
// The reaction's level: 8 levels for a split situation, else 4; sets Lv.
s16 Devide_Level(s16 xx);
// The reaction's draw; sets Rnd.
s8 Setup_Random(WORK* wk);
// Rnd with bit 3 set when an art is ready or either fighter is low.
s8 Check_Dramatic(WORK* wk, s16 PL_id);
// Combo_Speed[id]: 1 on a script's first step, else the attack delay.
void Check_First_Menu(WORK* wk);

// Switches the side to script Next_Menu of mode Next_Action (1: free).
void Next_Another_Menu(WORK* wk, s16 Next_Action, u16 Next_Menu);
// Ends the running script at its next run unless the guard test takes
// over; returns what the guard test returned.
s32 Next_End(WORK* wk);
