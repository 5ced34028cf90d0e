/*
 * Measures how far apart the two fighters stand and turns that distance, a level and a random draw
 * into the script number a CPU side runs. The distance functions fill PL_Distance, which Ck_Area
 * and Ck_Area_Shell compare with the side's thresholds, so a measurement has to come first.
 * Select_Active picks an attack and Select_Passive a reaction; both leave the number in
 * Pattern_Index and share Lv and Rnd, which the next choice for either side overwrites.
 * Select_Passive also sets the mode in CP_No, while Next_Another_Menu and Next_End redirect or end
 * a script already under way.
 */
#include "Source/Game/cpu/cpu_select.h"

#include <cstdio>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu_patterns/cpu_patterns.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"

namespace {

s16 x_of(const WORK* wk) { return xy_pos(wk->xyz[0]); }

// The limits are tried in order and a distance equal to a limit still belongs to it, so they have
// to ascend. With limits 40, 80 and 120, a distance of 80 gives class 1, 81 gives class 2 and 121
// gives class 3.
s16 area_against(s16 distance, const s16 (&limits)[3]) {
    for (s16 i = 0; i < 3; ++i) {
        if (distance <= limits[i]) return i;
    }
    return 3;
}

// PL_Distance = the distance; true when the opponent stands at or left of
// the side's x.
bool opponent_on_left(WORK* wk) {
    const s16 id = wk->id & 1;
    PL_Distance[id] = static_cast<s16>(x_of(wk->target_adrs) - x_of(wk));
    // Equal x falls through to the left case, with a distance of 0.
    if (PL_Distance[id] > 0) return false;
    PL_Distance[id] = static_cast<s16>(-PL_Distance[id]);
    return true;
}

}  // namespace

void Ck_Distance(WORK* wk) {
    const s16 d = static_cast<s16>(x_of(wk->target_adrs) - x_of(wk));
    PL_Distance[wk->id & 1] = static_cast<s16>(d < 0 ? -d : d);
}

s16 Ck_Distance_Height(WORK* wk) {
    const s16 d = static_cast<s16>(height_of(wk->target_adrs) - height_of(wk));
    return static_cast<s16>(d < 0 ? -d : d);
}

// Reads the stored PL_Distance and measures nothing itself, so the class is only as fresh as the
// last distance call for this side.
s16 Ck_Area(WORK* wk) {
    const s16 id = wk->id & 1;
    return area_against(PL_Distance[id], Separate_Area[id]);
}

s16 Ck_Area_Shell(WORK* wk) {
    const s16 id = wk->id & 1;
    return area_against(PL_Distance[id], Shell_Separate_Area[id]);
}

// Besides the lever this refreshes PL_Distance, through opponent_on_left.
void Ck_Distance_Lv(WORK* wk) { Lever_Buff[wk->id & 1] = opponent_on_left(wk) ? 4 : 8; }

void Ck_Distance_LvJ(WORK* wk) { Lever_Pool[wk->id & 1] = opponent_on_left(wk) ? 5 : 9; }

s16 Ck_Distance_XX(s16 x1, s16 x2) {
    const s16 d = static_cast<s16>(x1 - x2);
    return static_cast<s16>(d < 0 ? -d : d);
}

// Negative and too large numbers both fold into class 3, which keeps the result a valid index into
// the four-entry selection tables.
s16 cpu_area_class(s16 id) { return Area_Number[id] >= 0 && Area_Number[id] < 3 ? Area_Number[id] : 3; }

s8 Lv;
s8 Rnd;

namespace {

const CpuSelection* g_installed = nullptr;

// The installed pointer is looked at on each call, so a change of tables takes effect from the
// next choice.
const CpuSelection& selection() {
    static const CpuSelection game = {
        {&Active_A_Unit_Data, &Active_B_Unit_Data, &Active_C_Unit_Data, &Active_D_Unit_Data},
        {&SA_Active_A_Unit_Data, &SA_Active_B_Unit_Data, &SA_Active_C_Unit_Data, &SA_Active_D_Unit_Data},
        {&Passive_A_Unit_Data_04, &Passive_B_Unit_Data_04, &Passive_C_Unit_Data_04},
        &Passive_D_Unit_Data_04,
    };
    return g_installed ? *g_installed : game;
}

PLW_SUPER_ARTS* arts_of(WORK* wk) { return reinterpret_cast<PLW*>(wk)->sa; }

// Numbers outside 0 to 19 read as character 0, because the selection tables have 20 character
// rows.
s16 character_of(WORK* wk) {
    const s16 pl = reinterpret_cast<PLW*>(wk)->player_number;
    return pl >= 0 && pl < 20 ? pl : 0;
}

void log_attack(s16 id, s16 area) {
    if (!cpu_log_on()) return;
    char line[96];
    std::snprintf(line, sizeof line, "cpu %u side %d attack %u class %d level %d", fight_frames(), id,
                  Pattern_Index[id], area, Lv);
    hostTestOutput(line);
}

void log_reaction(s16 id, s16 situation, s16 area, u8 v) {
    if (!cpu_log_on()) return;
    char pattern[8] = "none";
    // Prints Pattern_Index rather than v, so a script forced through Debug_w shows up in the log
    // as the one that will run.
    if (v != 255) std::snprintf(pattern, sizeof pattern, "%u", Pattern_Index[id]);
    char line[112];
    std::snprintf(line, sizeof line, "cpu %u side %d situation %d class %d level %d pattern %s", fight_frames(), id,
                  situation, area, Lv, pattern);
    hostTestOutput(line);
}

// The reaction table's entry, 255 for a row the class's table lacks: a
// split situation's levels 4 to 7 are the next row's 0 to 3.
u8 reaction_entry(s16 area, s16 pl, s16 situation, s16 level, s16 column) {
    if (level >= 4) {
        ++situation;
        level = static_cast<s16>(level - 4);
    }
    if (situation < 0 || level < 0 || level >= 4) return 255;
    if (area == 3) return situation < 16 ? (*selection().passive_d)[pl][situation][level][column] : 255;
    return situation < 32 ? (*selection().passive[area])[pl][situation][level][column] : 255;
}

}  // namespace

// Keeps the pointer and copies nothing, so the tables must stay alive as long as they are
// installed.
void cpu_install_selection(const CpuSelection* tables) { g_installed = tables; }

s16 Check_SA_Active(WORK* wk, s16* pl_id) {
    const PLW_SUPER_ARTS* sa = arts_of(wk);
    // Only the value -1 counts as ready here, whereas Check_Dramatic accepts any nonzero ok.
    if (sa == nullptr || sa->ok != -1) return 0;
    const s16 art = sa->kind_of_arts;
    s16 n = 0;
    switch (My_char[wk->id & 1]) {
    case 9: n = art == 0 ? 3 : 2; break;
    case 3:
    case 10: n = art == 2 ? 1 : 0; break;
    case 17: n = art == 2 ? 4 : 0; break;
    default: break;
    }
    // pl_id is left untouched when no row applies, so a caller has to set its own default.
    if (n != 0 && pl_id != nullptr) *pl_id = n;
    return n;
}

void Select_Active(WORK* wk) {
    const s16 id = wk->id & 1;
    // The eight-level value suits the ordinary attack table; a ready super art replaces it below,
    // since that table has only four levels. The draw Rnd is taken once and serves both.
    Lv = static_cast<s8>(emLevelRemake(cpu_adjusted_level(wk, Setup_Lv08(0), 7, 2), 8, 0));
    Rnd = static_cast<s8>(random_32_ex_com());
    const s16 area = cpu_area_class(id);
    s16 row = 0;
    if (const s16 n = Check_SA_Active(wk, &row)) {
        Lv = static_cast<s8>(emLevelRemake(cpu_adjusted_level(wk, Setup_Lv04(0), 3, 2), 4, 0));
        // Rows are numbered from 1 so that 0 can mean none, hence n - 1.
        Pattern_Index[id] = (*selection().super_art[area])[n - 1][Lv][Rnd];
    } else {
        Pattern_Index[id] = (*selection().active[area])[character_of(wk)][Lv][Rnd];
    }
    // A forced script; the bound catches one past the table when it runs.
    if (Debug_w[54]) Pattern_Index[id] = static_cast<u16>(Debug_w[54] - 1);
    log_attack(id, area);
}

// Break_Into_CPU 2 raises only Lv to the top of its range; the returned value stays the one from
// the set-up.
s16 Devide_Level(s16 xx) {
    const s16 level = xx != 0 ? Setup_Lv08(2) : Setup_Lv04(0);
    Lv = static_cast<s8>(level);
    if (Break_Into_CPU == 2) Lv = xx != 0 ? 7 : 3;
    return level;
}

s8 Check_Dramatic(WORK* wk, s16 PL_id) {
    const PLW_SUPER_ARTS* sa = arts_of(wk);
    const s16 me = PL_id & 1;
    if ((sa != nullptr && sa->ok != 0) || plw[me].wu.vital_new <= 48 || plw[me ^ 1].wu.vital_new <= 48) {
        // Setting bit 3 moves a draw from the lower half of a 16-column row to the upper half: 3
        // becomes 11, while 11 stays 11.
        return static_cast<s8>(Rnd | 8);
    }
    return Rnd;
}

s8 Setup_Random(WORK* wk) {
    const s16 id = wk->id & 1;
    if (VS_Tech[id] == 32) {
        // A repeated attack: the ordinary half of the counters' row.
        Rnd = static_cast<s8>(random_16_com() & 7);
        // The situation itself is rewritten from 32 to 28, so the table lookup must come after
        // this call. Check_Dramatic is skipped, as it could set the bit just masked off.
        VS_Tech[id] = 28;
        return Rnd;
    }
    Rnd = static_cast<s8>(random_16_com());
    Rnd = Check_Dramatic(wk, id);
    return Rnd;
}

s32 Select_Passive(WORK* wk) {
    const s16 id = wk->id & 1;
    // Logged as the code proper: the split bits only choose the levels.
    const s16 situation = static_cast<s16>(VS_Tech[id] & 0x0FFF);
    // A projectile is measured against the projectile classes, until the
    // next frame measures again.
    if (VS_Tech[id] == 11) Area_Number[id] = Ck_Area_Shell(wk);
    Last_Attack_Counter[id] = Attack_Counter[id];
    Standing_Timer[id] = 0;
    // The top four bits of VS_Tech mark a split situation, so they are read here before being
    // masked away: 0x1005 asks for eight levels and then becomes situation 5.
    Devide_Level(static_cast<s16>(VS_Tech[id] >> 12));
    // Comes after Devide_Level so that the weak side's level also wins over the one forced by
    // Break_Into_CPU.
    if (cpu_weak_side(wk)) Lv = 1;
    VS_Tech[id] = static_cast<s16>(VS_Tech[id] & 0x0FFF);
    Setup_Random(wk);
    const s16 area = cpu_area_class(id);
    const u8 v = reaction_entry(area, character_of(wk), VS_Tech[id], Lv, Rnd & 15);
    if (v == 255) {
        Counter_Attack[id] = 0;
        Passive_Flag[id] = 0;
        // An unanswered situation stores 120 for this distance class only; an answered one stores
        // 0. CP_No and Pattern_Index keep their old values on this path.
        Jump_Pass_Timer[id][area] = 120;
        log_reaction(id, situation, area, v);
        return -1;
    }
    Pattern_Index[id] = v;
    Jump_Pass_Timer[id][area] = 0;
    Passive_Flag[id] = 1;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    Timer_00[id] = Select_Reflection_Time(wk);
    if (Debug_w[55]) Pattern_Index[id] = static_cast<u16>(Debug_w[55] - 1);
    log_reaction(id, situation, area, v);
    // Situations 25 and 19 go straight to mode 6 whatever their timer says, as does any reaction
    // whose time came out 0. The others enter mode 5 with the time in Timer_00.
    if (VS_Tech[id] != 25 && VS_Tech[id] != 19 && Timer_00[id] != 0) {
        CP_No[id][0] = 5;
        return 1;
    }
    CP_No[id][0] = 6;
    CP_Index[id][0] = CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
    return 1;
}

void Check_First_Menu(WORK* wk) {
    const s16 id = wk->id & 1;
    Combo_Speed[id] = CP_Index[id][0] == 0 ? 1 : Select_Combo_Speed(wk);
}

void Next_Another_Menu(WORK* wk, s16 Next_Action, u16 Next_Menu) {
    const s16 id = wk->id & 1;
    // Going free ignores Next_Menu and leaves everything to Next_Be_Free.
    if (Next_Action == 1) {
        Next_Be_Free(wk);
        return;
    }
    CP_No[id][0] = static_cast<u8>(Next_Action);
    Pattern_Index[id] = Next_Menu;
    CP_Index[id][0] = CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
}

s32 Next_End(WORK* wk) {
    const s16 id = wk->id & 1;
    // When the guard test takes over, the script position is left as that test set it.
    if (const s32 r = Check_Guard(wk)) return r;
    CP_Index[id][0] = 255;
    CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
    return 0;
}
