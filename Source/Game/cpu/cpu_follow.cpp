/*
 * Turns a follow code into a script number through two lookups: code, touched flag and a random
 * draw give a menu row, then the row and the distance class give Pattern_Index. The code and flag
 * travel in CP_No, so Setup_Follow has to run before Decide_Follow_Menu, which has to run before
 * Follow02.
 */
#include "Source/Game/cpu/cpu_follow.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_script.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/fighters/random.h"

namespace {

// The tables stop at character 12; the later ones read character 0's pair.
s16 follow_row(WORK* wk) {
    const s16 pl = cpu_character(wk);
    return pl < 13 ? pl : 0;
}

}  // namespace

s8 Setup_Follow(WORK* wk, u16 Follow_Type) {
    const s16 id = wk->id & 1;
    CP_No[id][0] = 3;
    CP_No[id][1] = static_cast<u8>(Follow_Type & 0xFF);
    CP_No[id][2] = wk->hf.b.player ? 1 : 0;
    CP_No[id][3] = 0;
    const s8 delay = Select_Reflection_Time(wk);
    // A drawn delay of 0 loads 1, so a countdown that decrements before testing for 0 ends on its
    // first frame.
    Timer_00[id] = static_cast<s16>(delay + 1);
    return delay;
}

void Decide_Follow_Menu(WORK* wk) {
    const s16 id = wk->id & 1;
    Rnd = static_cast<s8>(random_32_com());
    const s16 pl = follow_row(wk);
    // Follow codes reach 7 at most; the area class is 0-3.
    const u8 code = CP_No[id][1] & 7;
    const u8 touched = CP_No[id][2] ? 1 : 0;
    const char row = Follow_Menu_1st_Unit_Data[pl]->xxxx[code][touched][Rnd & 31];
    Pattern_Index[id] = static_cast<u16>(Follow_Menu_2nd_Unit_Data[pl]->zzzz[row & 3][Area_Number[id] & 3]);
}

void Follow02(WORK* wk) { cpu_run_script(wk, Follow02_Tbl); }

void Com_Follow(WORK* wk) {
    if (Check_Damage(wk) || Check_Caught(wk) || Check_Flip(wk)) return;
    Pattern_Insurance(wk, 3, 2);
    Follow02(wk);
}
