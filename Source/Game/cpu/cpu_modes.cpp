/*
 * Drives one computer-controlled side through its modes frame by frame. Main_Program refreshes the
 * side's readings, then calls the handler whose number is in CP_No[id][0]. A handler changes mode
 * by writing that number, and the new handler runs on the next call. Com_Free leads to Com_Active,
 * while the two waiting modes count Timer_00 down before they hand over to their script. Once a
 * check such as Check_Damage reports 1 it has already changed the mode, so the handler must return
 * at once.
 */
#include "Source/Game/cpu/cpu_modes.h"

#include <algorithm>

#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_follow.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_script.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_situation.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"

// The three bounds in each row rise from left to right. Com_Initialize copies the character's row
// into Separate_Area.
const s16 Area_Unit_Data[20][3] = {
    {51, 123, 187}, {59, 131, 195}, {55, 127, 191}, {47, 119, 183}, {71, 159, 223},
    {63, 103, 183}, {68, 159, 255}, {59, 120, 199}, {63, 123, 191}, {55, 127, 191},
    {55, 127, 191}, {71, 127, 191}, {55, 127, 191}, {51, 123, 187}, {71, 127, 191},
    {55, 127, 191}, {55, 127, 191}, {55, 127, 191}, {55, 127, 191}, {55, 127, 191},
};

// Rows 1, 10 and 18 end below their middle threshold, as they always have.
const s16 Shell_Area_Unit_Data[20][3] = {
    {51, 155, 219}, {59, 163, 91},  {55, 159, 223}, {47, 151, 215}, {71, 191, 255},
    {63, 135, 215}, {68, 191, 287}, {59, 152, 231}, {63, 155, 223}, {55, 159, 223},
    {55, 159, 87},  {71, 159, 223}, {55, 159, 223}, {51, 155, 219}, {71, 159, 223},
    {71, 159, 223}, {71, 159, 223}, {71, 159, 223}, {59, 163, 91},  {71, 159, 223},
};

const s8 PL_Body_Width_Data[20] = {56, 56, 36, 36, 56, 46, 24, 46, 36, 36, 36, 56, 36, 36, 36, 36, 36, 36, 24, 0};

// Pattern_Bound picks the column with kind & 3, and the value itself still passes: in row 0 an
// attack index of 67 is kept and 68 is replaced, unless the installed table is shorter.
const u8 Pattern_Insurance_Data[20][4] = {
    {67, 157, 10, 3},  {69, 175, 9, 3},   {74, 132, 10, 3},  {71, 135, 10, 3}, {67, 141, 11, 3},
    {66, 101, 10, 3},  {63, 146, 10, 3},  {75, 213, 11, 3},  {70, 213, 10, 3}, {100, 131, 10, 3},
    {69, 137, 10, 3},  {89, 254, 13, 3},  {85, 230, 10, 3},  {80, 163, 11, 3}, {150, 252, 12, 3},
    {68, 163, 13, 3},  {69, 166, 13, 3},  {82, 181, 13, 3},  {108, 203, 13, 3}, {78, 175, 13, 3},
};

// The position is the mode number, and modes are written as plain numbers, such as 12 in
// Check_Flip and 9 in guard_projectile, so reordering the entries would send those writers to the
// wrong handler.
const CpuMode Com_Jmp_Tbl[16] = {
    Com_Initialize, Com_Free,   Com_Active, Com_Before_Follow, Com_Follow,  Com_Before_Passive,
    Com_Passive,    Com_Guard,  Com_VS_Shell, Com_Guard_VS_Shell, Com_Damage, Com_Float,
    Com_Flip,       Com_Caught, Com_Wait_Lie, Com_Catch,
};

namespace {

// The cast holds only for a WORK that heads a PLW, that is, a fighter. A number outside 0 to 19
// falls back to row 0, which keeps the per-character lookups in range.
s16 character_of(WORK* wk) {
    const s16 pl = reinterpret_cast<PLW*>(wk)->player_number;
    return pl >= 0 && pl < 20 ? pl : 0;
}

void run_mode(WORK* wk) {
    const s16 id = wk->id & 1;
    // Every writer keeps the mode within the table; a stray value frees.
    if (CP_No[id][0] >= 16) {
        Next_Be_Free(wk);
        return;
    }
    Com_Jmp_Tbl[CP_No[id][0]](wk);
}

}  // namespace

void Main_Program(WORK* wk) {
    const s16 id = wk->id & 1;
    Ck_Distance(wk);
    Area_Number[id] = Ck_Area(wk);
    // id ^ 1 is the other side. The opponent's flag is read before the mode runs because steps
    // such as Keep_Status wait on it.
    Attack_Flag[id] = static_cast<s8>(plw[id ^ 1].caution_flag);
    Check_At_Count(wk);
    // Cleared before the run because steps set it during the run: Approach_Walk does so on
    // arrival, and the next step then acts in the same frame.
    Disposal_Again[id] = 0;
    run_mode(wk);
    // Once more at most, whatever the second run asks.
    if (Disposal_Again[id]) run_mode(wk);
}

// Clearing Flip_Flag lets Check_Flip act again. Flip_Counter is not touched, so a 255 there goes
// on holding Check_Flip back.
void Clear_Com_Flag(WORK* wk) {
    const s16 id = wk->id & 1;
    Passive_Flag[id] = 0;
    Flip_Flag[id] = 0;
    Counter_Attack[id] = 0;
    Limited_Flag[id] = 0;
    Guard_Flag[id] = 0;
    Before_Jump[id] = 0;
    Shell_Ignore_Timer[id] = 0;
    Pierce_Menu[id] = 0;
    Continue_Menu[id] = 0;
    Standing_Timer[id] = 0;
    Before_Look[id] = 0;
    Attack_Count_No0[id] = 0;
    Turn_Over[id] = 0;
    for (s8& t : Jump_Pass_Timer[id]) t = 0;
    Last_Eftype[id] = 0;
}

u16 Pattern_Bound(s16 pl, s16 kind) {
    const u16 data = Pattern_Insurance_Data[pl][kind & 3];
    if (kind != CPU_ATTACK && kind != CPU_PASSIVE) return data;
    // Tables shorter than the character's value are bounded by their own
    // last entry; an empty one lets nothing through.
    const u16 scripts = cpu_installed_table(static_cast<CpuTableKind>(kind), pl).scripts;
    // With 50 scripts installed for character 0 the attack bound is min(67, 49) = 49. Zero is
    // tested first because 0 - 1 would wrap to 65535 and leave the data value as the bound.
    return scripts == 0 ? 0 : std::min<u16>(data, scripts - 1);
}

void Pattern_Insurance(WORK* wk, s16 Kind_Of_Insurance, s16 Forced_Number) {
    const s16 id = wk->id & 1;
    if (Pattern_Index[id] > Pattern_Bound(character_of(wk), Kind_Of_Insurance)) {
        Pattern_Index[id] = static_cast<u16>(Forced_Number);
    }
}

void Setup_Bullet_Counter(WORK* wk) {
    Bullet_Counter[wk->id & 1] = static_cast<u8>(3 + (random_32_com() & 1));
}

void Com_Initialize(WORK* wk) {
    const s16 id = wk->id & 1;
    const s16 pl = character_of(wk);
    CP_No[id][0] = 1;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    Lever_Squat[id] = 0;
    Lever_Store[id][0] = Lever_Store[id][1] = Lever_Store[id][2] = 0;
    Attack_Counter[id] = 0;
    Bullet_No[id] = 0;
    // The cast gives -1, which differs from the 0 that Attack_Counter starts with.
    Last_Attack_Counter[id] = static_cast<s16>(65535);
    Guard_Counter[id] = static_cast<s16>(65535);
    Turn_Over_Timer[id] = 1;
    Attack_Count_Index[id] = 0;
    Flip_Counter[id] = 0;
    // A link return with nothing saved in this fight ends its script.
    Return_CP_No[id] = Return_CP_Index[id] = Return_Pattern_Index[id] = 0;
    Lever_LR[0] = Lever_LR[1] = 0;
    for (int k = 0; k < 3; ++k) {
        Separate_Area[id][k] = Area_Unit_Data[pl][k];
        Shell_Separate_Area[id][k] = Shell_Area_Unit_Data[pl][k];
    }
    Com_Width_Data[id] = PL_Body_Width_Data[pl];
    Clear_Com_Flag(wk);
    Standing_Master_Timer[id] = Setup_Next_Stand_Timer(wk);
    Setup_Next_Squat_Timer();
    Squat_Master_Timer[id] = 0;
    Setup_Bullet_Counter(wk);
    // Check_Flip_GO compares its lever with entry 0, so a word left from an earlier fight must not
    // count as already held.
    for (u16& l : Resume_Lever[id]) l = 0;
    // Entry 3 keeps what it held.
    Attack_Count_Buff[id][0] = Attack_Count_Buff[id][1] = Attack_Count_Buff[id][2] = 255;
}

void Com_Free(WORK* wk) {
    const s16 id = wk->id & 1;
    Lever_Buff[id] = Lever_LR[id];
    if (Check_Damage(wk)) return;
    if (Check_Caught(wk)) return;
    CP_No[id][0] = 2;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    // Read before Clear_Com_Flag, which zeroes both fields. Only after a Look step does the
    // standing time survive into the next choice.
    const s8 standing = Before_Look[id] ? Standing_Timer[id] : 0;
    Clear_Com_Flag(wk);
    Standing_Timer[id] = standing;
    for (u8& s : CP_Index[id]) s = 0;
    Select_Active(wk);
}

void Com_Active(WORK* wk) {
    if (Check_Damage(wk) || Check_Caught(wk) || Check_Flip(wk)) return;
    // Checked on every frame before the script runs, so an index that a step has changed is
    // bounded as well.
    Pattern_Insurance(wk, 0, 0);
    Char_Jmp_Tbl[character_of(wk)](wk);
}

void Com_Passive(WORK* wk) {
    if (Check_Damage(wk) || Check_Caught(wk) || Check_Flip(wk)) return;
    Pattern_Insurance(wk, 1, 1);
    Passive_Jmp_Tbl[character_of(wk)](wk);
}

void Com_Before_Follow(WORK* wk) {
    const s16 id = wk->id & 1;
    Lever_Buff[id] = Lever_LR[id];
    if (Check_Damage(wk) || Check_Caught(wk) || Check_Guard(wk) || Check_Flip(wk)) return;
    // The timer must be at least 1 on entry: with 3, two frames pass and the third one chooses.
    if (--Timer_00[id] != 0) return;
    Decide_Follow_Menu(wk);
    CP_No[id][0] = 4;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    CP_Index[id][0] = CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
    Clear_Com_Flag(wk);
}

void Com_Before_Passive(WORK* wk) {
    const s16 id = wk->id & 1;
    Lever_Buff[id] = Lever_LR[id];
    if (Check_Damage(wk) || Check_Caught(wk) || Check_Flip(wk)) return;
    // A limited or counter reaction skips the guard test. Check_Flip_Attack sets Counter_Attack
    // for this, so guarding does not cancel the counter that follows a parry.
    if (!Limited_Flag[id] && !Counter_Attack[id] && Check_Guard(wk)) return;
    if (--Timer_00[id] != 0) return;
    // The flags stay: the reaction runs with them.
    CP_No[id][0] = 6;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    CP_Index[id][0] = CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
}
