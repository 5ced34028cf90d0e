#include "Source/Game/cpu/cpu_select.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu_patterns/cpu_patterns.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/fighters/random.h"

namespace {

s16 x_of(const WORK* wk) { return xy_pos(wk->xyz[0]); }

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

s16 Ck_Area(WORK* wk) {
    const s16 id = wk->id & 1;
    return area_against(PL_Distance[id], Separate_Area[id]);
}

s16 Ck_Area_Shell(WORK* wk) {
    const s16 id = wk->id & 1;
    return area_against(PL_Distance[id], Shell_Separate_Area[id]);
}

void Ck_Distance_Lv(WORK* wk) { Lever_Buff[wk->id & 1] = opponent_on_left(wk) ? 4 : 8; }

void Ck_Distance_LvJ(WORK* wk) { Lever_Pool[wk->id & 1] = opponent_on_left(wk) ? 5 : 9; }

s16 Ck_Distance_XX(s16 x1, s16 x2) {
    const s16 d = static_cast<s16>(x1 - x2);
    return static_cast<s16>(d < 0 ? -d : d);
}

s8 Lv;
s8 Rnd;

// Not built yet: no super-art choice, no reaction.
s16 Check_SA_Active(WORK*, s16*) { return 0; }
s32 Select_Passive(WORK*) { return -1; }
s16 Devide_Level(s16) { return Lv = 0; }
s8 Setup_Random(WORK*) { return Rnd = 0; }
s8 Check_Dramatic(WORK*, s16) { return Rnd; }
void Check_First_Menu(WORK* wk) { Combo_Speed[wk->id & 1] = 1; }

void Select_Active(WORK* wk) {
    const s16 id = wk->id & 1;
    const s16 area = Area_Number[id] >= 0 && Area_Number[id] < 3 ? Area_Number[id] : 3;
    Pattern_Index[id] = Standin_Active_Data[area][random_32_ex_com() & 3];
    if (Debug_w[54]) Pattern_Index[id] = static_cast<u16>(Debug_w[54] - 1);
}

void Next_Another_Menu(WORK* wk, s16 Next_Action, u16 Next_Menu) {
    const s16 id = wk->id & 1;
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
    if (const s32 r = Check_Guard(wk)) return r;
    CP_Index[id][0] = 255;
    CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
    return 0;
}
