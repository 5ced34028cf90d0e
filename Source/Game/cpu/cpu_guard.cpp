/*
 * Runs the guard of a computer-controlled side frame by frame. Com_Guard keeps the guard lever
 * held while Ck_Exit_Guard returns 1, then tries a reaction, then a counterattack, and otherwise
 * goes back to the free mode. Com_Guard_VS_Shell holds the same lever against a projectile but has
 * its own exits. Both count Timer_00 down before testing their exits, so it has to be loaded
 * beforehand.
 */
#include "Source/Game/cpu/cpu_guard.h"

#include <cstdio>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_damage.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_shell.h"
#include "Source/Game/cpu/cpu_situation.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/fight_log.h"

void cpu_set_guard_type(WORK* wk, u16 kind) {
    const s16 id = wk->id & 1;
    Guard_Type[id] = kind;
    if (!cpu_log_on()) return;
    char line[64];
    std::snprintf(line, sizeof line, "cpu %u side %d guard %u", fight_frames(), id, kind);
    hostTestOutput(line);
}

void Check_Guard_Type(WORK* wk, WORK* em) {
    const s16 id = wk->id & 1;
    Lever_Buff[id] = Setup_Guard_Lever(wk, 1);
    const u16 kind = Guard_Type[id];
    const bool standing_move = em->pat_status >= 14 && em->pat_status <= 30;
    const bool low = (em->att.guard & 0x8) && !(em->att.guard & 0x10);
    // Kind 2 adds down against any attack, kind 0 only for a guard value with 0x8 but not 0x10:
    // 0x08 adds it, 0x18 does not. A kind stored with 0x8000 by the air guard matches neither.
    if (kind == 2 || (kind == 0 && !standing_move && low)) Lever_Buff[id] |= 2;
}

s32 Ck_Exit_Guard(WORK* wk, WORK* em) {
    const s16 id = wk->id & 1;
    // Expects a timer of at least 1: loaded with 5, the guard is held four frames and tested on
    // the fifth.
    if (--Timer_00[id] != 0) return 1;
    Timer_00[id] = 1;  // from now on tested every frame
    if (!Ck_Exit_Guard_Sub(wk, em)) return 0;
    if (Guard_Counter[id] == Attack_Counter[id]) return 1;
    // A new attack: its guard kind is drawn anew.
    Guard_Counter[id] = Attack_Counter[id];
    const s32 level = emLevelRemake(cpu_adjusted_level(wk, Setup_Lv10(0), 10, 2) + CC_Value[0], 11, 1);
    cpu_set_guard_type(wk, static_cast<u16>(cpu_guard_kind(wk, level, random_16_com())));
    return 1;
}

s32 Ck_Exit_Guard_Sub(WORK* wk, WORK* em) {
    if (!Attack_Flag[wk->id & 1]) return 0;
    return wk->routine_no[1] == 1 || em->routine_no[1] == 4 ? 1 : 0;
}

s32 Check_Counter_Attack(WORK* wk) {
    const s16 id = wk->id & 1;
    // Class 3 gets no counter; class 2 still gets the types below, though Check_Hamari refuses it.
    if (Area_Number[id] == 3) return 0;
    // The mask drops the low three bits, so 8-15 share a case, and 40 falls between the cases to
    // the default.
    switch (Type_of_Attack[id] & 0xF8) {
    case 8: VS_Tech[id] = 28; return 1;
    case 24:
    case 32:
    case 48: VS_Tech[id] = 14; return 1;
    default: return Check_Hamari(wk);
    }
}

s32 Check_Hamari(WORK* wk) {
    const s16 id = wk->id & 1;
    if (Area_Number[id] == 2 || Area_Number[id] == 3) return 0;
    const u8 k0 = Attack_Count_Buff[id][0];
    // An even draw asks for three equal entries from the start of the buffer, an odd one for four;
    // against player 4 a run of 3s needs one fewer.
    s16 n = static_cast<s16>(3 + (random_32_com() & 1));
    if (reinterpret_cast<PLW*>(wk->target_adrs)->player_number == 4 && k0 == 3)
        --n;
    else if (k0 != 0 && k0 != 1)
        return 0;
    for (s16 k = 1; k < n; ++k)
        if (Attack_Count_Buff[id][k] != k0) return 0;
    VS_Tech[id] = 32;
    return 32;
}

void Com_Guard(WORK* wk) {
    const s16 id = wk->id & 1;
    WORK* em = wk->target_adrs;
    if (Check_Damage(wk) || Check_Caught(wk) || Check_Flip(wk)) return;
    const s16 state = wk->routine_no[2];
    // The range test comes first because state indexes the table.
    if (wk->routine_no[1] == 1 && state >= 0 && state < 27 && PL_Blow_Off_Data[state] == 2) {
        Next_Be_Float(wk);
        return;
    }
    if (Ck_Exit_Guard(wk, em)) {
        Check_Guard_Type(wk, em);
        return;
    }
    Passive_Flag[id] = 0;
    // Passive_Mode has no side index, so it is set again right before the reaction test.
    Passive_Mode = 4;
    if (Ck_Passive_Term(wk)) {
        // Declined, the guard mode asks again next frame.
        Select_Passive(wk);
        Counter_Attack[id] |= 2;
    } else if (Check_Counter_Attack(wk)) {
        if (Select_Passive(wk) == -1) Next_Be_Free(wk);
    } else {
        Next_Be_Free(wk);
    }
}

s32 Check_QUARDO_Shell_Guard(WORK* wk, WORK* sh) {
    const s16 x = xy_pos(wk->xyz[0]);
    const s16 sx = xy_pos(sh->xyz[0]);
    // With x at 200, the projectile counts as past from 249 up, or from 151 down when rl_flag is
    // set.
    return (wk->rl_flag ? sx < x - 48 : sx > x + 48) ? 1 : 0;
}

void Com_Guard_VS_Shell(WORK* wk) {
    const s16 id = wk->id & 1;
    WORK* sh = cpu_shell_work(id);
    if (Check_Caught(wk) || Check_Flip(wk)) return;
    if (sh == nullptr) {
        // Nothing to guard against: the guard is over.
        Exit_Damage_Sub(wk);
        Timer_00[id] = 1;
        return;
    }
    Check_Guard_Type(wk, sh);
    // A timer of 5 waits five frames and tests the exits on the sixth. If none holds, the 1 loaded
    // below has them tested every other frame.
    if (Timer_00[id] != 0) {
        --Timer_00[id];
        return;
    }
    // Each exit that holds leaves once more; the last one's choice stands.
    const bool passed = cpu_character(wk) == 18 ? Check_QUARDO_Shell_Guard(wk, sh) : wk->routine_no[1] != 1;
    if (passed) Exit_Damage_Sub(wk);
    if (sh->routine_no[0] == 2) Exit_Damage_Sub(wk);
    if (sh->id != 13) Exit_Damage_Sub(wk);
    // Whatever mode an exit entered, its counter is now 1.
    Timer_00[id] = 1;
}
