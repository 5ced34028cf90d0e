#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/rules/waza_init.h"

// Every ground attack waits in phase 0 until the fighter may start, counts
// the combo delay in phase 1 and presses on the frame it runs out; from
// then on the follow-up decision owns the step. Phase 0 runs straight on
// into phase 1 in the same frame, the reaction test of both included.

namespace {

s16 side(const WORK* wk) { return wk->id & 1; }

void begin_delay(WORK* wk) {
    CP_Index[side(wk)][1] = 1;
    Check_First_Menu(wk);
}

// The hit result of the press, for the follow-up decision.
void after_press(WORK* wk, s16 Reaction) {
    Stock_Hit_Flag[side(wk)] = wk->hf.b.player;
    Reaction_Sub(wk, static_cast<u16>(Reaction), 0);
}

// Normal_Attack, and with `adjust` Adjust_Attack, whose height follows the
// opponent's posture and which leaves the held lever alone until the press.
void press_attack(WORK* wk, s16 Reaction, u16 Lever_Data, bool adjust) {
    const s16 id = side(wk);
    switch (CP_Index[id][1]) {
    case 0:
        if (Check_Passive(wk)) return;
        if (!adjust) {
            // A crouching attack waits in crouch guard; any other drops the lever.
            Lever_LR[id] = Lever_Data & 2 ? Setup_Guard_Lever(wk, 1) | 2 : 0;
            Lever_Buff[id] = Lever_LR[id];
        }
        if (Check_Start_Normal_Attack(wk, Reaction)) return;
        begin_delay(wk);
        [[fallthrough]];
    case 1:
        if (Check_Passive(wk)) return;
        if (adjust) {
            Lever_Buff[id] = Lever_LR[id] | Small_Jump_Measure(wk);
            if (--Combo_Speed[id] != 0) return;
            CP_Index[id][1] = 2;
            Lever_Buff[id] = Lever_Data | Check_Squat(wk) | Small_Jump_Measure(wk);
            Lever_LR[id] = Check_Squat(wk);
            return;
        }
        if (--Combo_Speed[id] == 0) {
            CP_Index[id][1] = 2;
            Lever_Buff[id] = Lever_Data;
        }
        Lever_Buff[id] |= Lever_LR[id];
        return;
    default:
        Lever_Buff[id] = Lever_LR[id];
        after_press(wk, Reaction);
        return;
    }
}

// Phase 2 on of the _SP steps: the word held until Timer_00 runs out, a
// frame of nothing, then the follow-up decision.
void hold_attack(WORK* wk, s16 Reaction, u16 Lever_Data) {
    const s16 id = side(wk);
    if (CP_Index[id][1] != 2) {
        after_press(wk, Reaction);
        return;
    }
    if (--Timer_00[id] == 0) {
        CP_Index[id][1] = 3;
        return;
    }
    Lever_Buff[id] = Lever_Data;
    Lever_Squat[id] = Lever_Data & 2;
}

// Phase 0 of the lever attacks: false while the fighter may not start.
bool lever_attack_starts(WORK* wk) {
    if (Check_Passive(wk) || Check_Start_Lever_Attack(wk)) return false;
    dash_flag_clear(side(wk));
    begin_delay(wk);
    return true;
}

// Phase 1 of the lever attacks, silent until the press: true on the press.
bool lever_attack_press(WORK* wk, u16 Lever, u16 Lever_Data) {
    const s16 id = side(wk);
    if (Check_Passive(wk) || --Combo_Speed[id] != 0) return false;
    Lever_Buff[id] = Lever_Data | Setup_Guard_Lever(wk, Lever);
    CP_Index[id][1] = 2;
    return true;
}

}  // namespace

s32 Check_Start_Normal_Attack(WORK* wk, s16 Reaction) {
    const PLW& p = *reinterpret_cast<const PLW*>(wk);
    if (wk->routine_no[1] != 4 || wk->cg_type == 64 || (wk->cg_cancel & 4) || (p.permited_koa & 0x10)) return 0;
    return (wk->cg_cancel & 8) && Reaction == 14 ? 0 : 1;
}

s32 Check_Start_Lever_Attack(WORK* wk) {
    return wk->routine_no[1] != 4 || wk->cg_type == 64 || (wk->cg_cancel & 0xC) ? 0 : 1;
}

u16 Check_Squat(WORK* wk) { return wk->target_adrs->pat_status == 32 ? 0 : 2; }

u16 Small_Jump_Measure(WORK* wk) { return Lever_Squat[side(wk)] & 2 ? Setup_Guard_Lever(wk, 1) : 0; }

void Normal_Attack(WORK* wk, s16 Reaction, u16 Lever_Data) { press_attack(wk, Reaction, Lever_Data, false); }

void Adjust_Attack(WORK* wk, s16 Reaction, u16 Lever_Data) { press_attack(wk, Reaction, Lever_Data, true); }

void Normal_Attack_SP(WORK* wk, s16 Reaction, u16 Lever_Data, s16 Time) {
    const s16 id = side(wk);
    switch (CP_Index[id][1]) {
    case 0:
        if (Check_Passive(wk) || Check_Start_Normal_Attack(wk, Reaction)) return;
        Timer_00[id] = Time;
        begin_delay(wk);
        [[fallthrough]];
    case 1:
        if (Check_Passive(wk)) return;
        if (--Combo_Speed[id] != 0) {
            Lever_Buff[id] = Lever_Squat[id];
            return;
        }
        Lever_Buff[id] = Lever_Data;
        Lever_Squat[id] = Lever_Data & 2;
        CP_Index[id][1] = 2;
        --Timer_00[id];
        return;
    default: hold_attack(wk, Reaction, Lever_Data); return;
    }
}

void Lever_Attack(WORK* wk, s16 Reaction, u16 Lever, u16 Lever_Data) {
    switch (CP_Index[side(wk)][1]) {
    case 0:
        if (!lever_attack_starts(wk)) return;
        [[fallthrough]];
    case 1: lever_attack_press(wk, Lever, Lever_Data); return;
    default:
        // The press became a throw: the holding mode takes over.
        if (wk->routine_no[1] == 2) {
            Be_Catch(wk);
            return;
        }
        after_press(wk, Reaction);
        return;
    }
}

void Lever_Attack_SP(WORK* wk, s16 Reaction, u16 Lever, u16 Lever_Data, s16 Time) {
    const s16 id = side(wk);
    switch (CP_Index[id][1]) {
    case 0:
        if (!lever_attack_starts(wk)) return;
        Timer_00[id] = Time;
        [[fallthrough]];
    case 1:
        if (lever_attack_press(wk, Lever, Lever_Data)) --Timer_00[id];
        return;
    default: hold_attack(wk, Reaction, Lever_Data); return;
    }
}
