#include "Source/Game/cpu/cpu_term.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_shell.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/flow/game_globals.h"

const s16 Correct_VS_Air_Data[20] = {0, 32, 0, 0, 0, 32, 32, 0, 32, 0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0};

namespace {

s16 vertical_speed(const WORK* wk) { return wk->mvxy.a[1].h(); }

// Only a within range takes the extra condition and the widening; the
// sum is cut to 15 bits as the limit itself is.
s32 in_range(s16 value, s16 Range, bool within_also, s16 widen) {
    if (Range == -1) return 1;
    if (!(Range & 0x8000)) return value >= Range ? 1 : 0;
    const s16 limit = static_cast<s16>((Range + widen) & 0x7FFF);
    return value <= limit && within_also ? 1 : 0;
}

// A waiting step's frame up to its own tests: the lever held, the first
// frame's set-up, the reaction test. False when the frame is over (an
// argument past the tables ends the script).
bool wait_goes_on(WORK* wk, bool known) {
    const s16 id = wk->id & 1;
    Lever_Buff[id] = Lever_LR[id];
    if (!known) {
        End_Pattern(wk);
        return false;
    }
    if (CP_Index[id][1] == 0) {
        CP_Index[id][1] = 1;
        Term_No[id] = 0;
    } else if (CP_Index[id][1] > 1) {
        return false;
    }
    return Check_Passive(wk) == 0;
}

}  // namespace

s32 Check_Term_Sub(WORK*, s16 Distance, s16 Range) { return in_range(Distance, Range, true, 0); }

s32 Check_Term_Sub_Y(WORK* wk, s16 Distance, s16 Range) {
    return in_range(Distance, Range, vertical_speed(wk->target_adrs) <= 0, 0);
}

s32 Check_Com_Add_Y(WORK* wk, s16 Pos_Y, s16 Range) { return in_range(Pos_Y, Range, vertical_speed(wk) < 0, 0); }

s32 Check_Term_Sub_Air(WORK*, s16 Distance, s16 Range) {
    return in_range(Distance, Range, true, Correct_Unit_PL());
}

s16 Correct_Unit_PL() {
    // The human side's character, whichever side asks.
    const u8 pl = My_char[Player_id & 1];
    return pl < 20 ? Correct_VS_Air_Data[pl] : 0;
}

void EM_Term(WORK* wk, s16 Range_X, s16 Range_Y, s16 Exit_Number, s16 Next_Action, u16 Next_Menu) {
    const s16 id = wk->id & 1;
    WORK* em = wk->target_adrs;
    if (!wait_goes_on(wk, Exit_Number >= 0 && Exit_Number <= 8)) return;
    switch (Check_Exit_Term(wk, em, Exit_Number)) {
    case 0: break;
    case 1:
        Disposal_Again[id] = 1;
        Next_Another_Menu(wk, Next_Action, Next_Menu);
        return;
    case 2: return;
    case 3: Select_Passive(wk); return;
    default:
        Counter_Attack[id] = 1;
        Select_Passive(wk);
        return;
    }
    // Exit 8 waits for the side's own landing: its own height is the one.
    const s32 high = Exit_Number == 8 ? Check_Term_Sub(wk, height_of(wk), Range_Y)
                                      : Check_Term_Sub_Y(wk, height_of(em), Range_Y);
    if (!high || !Check_Term_Sub(wk, PL_Distance[id], Range_X)) return;
    Disposal_Again[id] = 1;
    Step_Advance(wk);
}

void SHELL_Term(WORK* wk, s16 Next_Command, s16 Exit_Number, s16 Next_Action, u16 Next_Menu) {
    const s16 id = wk->id & 1;
    WORK* tmw = cpu_shell_work(id);
    const bool known = Exit_Number >= 0 && Exit_Number <= 8 && Next_Command >= 0 && Next_Command <= 3;
    if (!wait_goes_on(wk, known)) return;
    // No projectile answered (a script entered otherwise) is one gone.
    if (tmw == nullptr || Check_Exit_Term(wk, tmw, Exit_Number) == 1) {
        Next_Another_Menu(wk, Next_Action, Next_Menu);
        return;
    }
    if (Compute_Hit_Time(wk, tmw) >= Shell_Dodge_Data[Next_Command][cpu_character(wk)]) return;
    Disposal_Again[id] = 1;
    Step_Advance(wk);
}

s32 Check_Exit_Guard(WORK* wk, s16 Option) {
    if (wk->routine_no[1] == 1) return 1;
    if (Option) return Attack_Flag[wk->id & 1];
    return wk->target_adrs->routine_no[1] == 4 ? 1 : 0;
}
