/*
 * Supplies the small script steps that set levers, wait, or branch by area or by a draw. Lever_LR
 * is the direction kept from frame to frame, while Lever_Buff is the input of the current one.
 * Instant steps set Disposal_Again and leave the phases alone; steps that last several frames
 * finish through Step_Advance, which clears them for the next step.
 */
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/random.h"

// Sixteen equally likely draws for each type, giving the menu number. Type 3 picks menus 0 to 3 in
// 5, 8, 2 and 1 cases out of 16.
const u8 Com_Rnd_Select_Data[6][16] = {
    {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}, {0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3},
    {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3},
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3},
};

namespace {

// An instant step: the next one runs in this frame's second run.
void instant_advance(s16 id) {
    ++CP_Index[id][0];
    Disposal_Again[id] = 1;
}

}  // namespace

// Lever 0 is toward the opponent and 1 away, as stick bits 8 (right) and 4 (left); any other value
// gives neutral.
u16 Setup_Guard_Lever(WORK* wk, u16 Lever) {
    if (Lever == 0) return wk->rl_waza ? 8 : 4;
    if (Lever == 1) return wk->rl_waza ? 4 : 8;
    return 0;
}

void Step_Advance(WORK* wk) {
    const s16 id = wk->id & 1;
    ++CP_Index[id][0];
    // Steps that last several frames set themselves up when they find phase 0, so a value left
    // here would make the next one skip its setup.
    CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
    Flip_Flag[id] = 0;
    Limited_Flag[id] = 0;
}

void Step_Finish(WORK* wk) {
    Step_Advance(wk);
    const s16 id = wk->id & 1;
    // Mode 6 keeps its passive flag from one step to the next.
    if (CP_No[id][0] != 6) Passive_Flag[id] = 0;
}

void End_Pattern(WORK* wk) { Next_Be_Free(wk); }
void Next_Be_Passive(WORK* wk) { Next_Be_Free(wk); }

void Turn_Over_On(WORK* wk) {
    const s16 id = wk->id & 1;
    Turn_Over[id] = 1;
    instant_advance(id);
}

void Pierce_On(WORK* wk) {
    const s16 id = wk->id & 1;
    Pierce_Menu[id] = 1;
    Lever_Buff[id] = Lever_LR[id];
    instant_advance(id);
}

void Lever_On(WORK* wk, u16 LR_Lever, u16 UD_Lever) {
    const s16 id = wk->id & 1;
    // Away with down, facing right, is 4 | 2 = 6. The result stays in Lever_LR for later steps.
    Lever_LR[id] = LR_Lever == 0 || LR_Lever == 1 ? Setup_Guard_Lever(wk, LR_Lever) : 0;
    // -1 stands for no vertical lever; ORed in, it would hold every button.
    if (UD_Lever != 0xFFFF) Lever_LR[id] |= UD_Lever;
    Lever_Buff[id] = Lever_LR[id];
    instant_advance(id);
}

void Lever_Off(WORK* wk) {
    const s16 id = wk->id & 1;
    Lever_LR[id] = 0;
    instant_advance(id);
}

// Disposal_Again is not set, so the press has this frame to itself.
void Only_Shot(WORK* wk, u16 Lever_Data) {
    const s16 id = wk->id & 1;
    Lever_Buff[id] = Lever_Data;
    ++CP_Index[id][0];
}

void Branch_Unit_Area(WORK* wk, s16 Next_Action, u16 Menu_00, u16 Menu_01, u16 Menu_02, u16 Menu_03) {
    const s16 id = wk->id & 1;
    const u16 menu[4] = {Menu_00, Menu_01, Menu_02, Menu_03};
    CP_No[id][0] = static_cast<u8>(Next_Action);
    Lever_Buff[id] = Lever_LR[id];
    Disposal_Again[id] = 1;
    Next_Another_Menu(wk, Next_Action, menu[cpu_area_class(id)]);
}

void Com_Random_Select(WORK* wk, s16 Next_Action, u16 Menu_00, u16 Menu_01, u16 Menu_02, u16 Menu_03,
                       s16 Rnd_Type) {
    const s16 id = wk->id & 1;
    const u16 menu[4] = {Menu_00, Menu_01, Menu_02, Menu_03};
    // A type outside the table draws from row 0.
    const u8 k = Com_Rnd_Select_Data[Rnd_Type >= 0 && Rnd_Type < 6 ? Rnd_Type : 0][random_16_com() & 15];
    Lever_Buff[id] = Lever_LR[id];
    // Menu 255 ends the script here instead of branching.
    if (menu[k] == 255) {
        Next_End(wk);
        return;
    }
    Disposal_Again[id] = 1;
    Next_Another_Menu(wk, Next_Action, menu[k]);
}

void Branch_Wait_Area(WORK* wk, s16 Time_00, s16 Time_01, s16 Time_02, s16 Time_03) {
    const s16 id = wk->id & 1;
    // The stick is released and no reaction is tested while it waits.
    if (CP_Index[id][1] == 0) {
        const s16 time[4] = {Time_00, Time_01, Time_02, Time_03};
        // The first call only sets the timer, so a time of 5 moves on at the sixth call.
        CP_Index[id][1] = 1;
        Timer_00[id] = time[cpu_area_class(id)];
        return;
    }
    if (--Timer_00[id] != 0) return;
    Step_Finish(wk);
}
