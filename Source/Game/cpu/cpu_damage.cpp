/*
 * Plays a computer side from the hit until it can act again. Check_Damage enters mode 10 and
 * Next_Be_Float mode 11; CP_No[id][1] then picks a routine from a table and CP_No[id][2] is its
 * phase. In mode 10 the first routine chooses between riding out the hit, a wake-up attack or
 * guard, and the stun mash. Command_Attack_SP enters wake-up commands through the same element
 * code as the attack step, with its own phase in CP_Index[id][1]. Most routines leave through
 * Exit_Damage_Sub.
 */
#include "Source/Game/cpu/cpu_damage.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_guard.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_rapid.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_situation.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/rules/cmd_tables.h"
#include "Source/Game/rules/waza_init.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

constexpr s16 kDamageFamily = 1;
constexpr s16 kNormalFamily = 0;
constexpr s16 kAttackFamily = 4;
constexpr s16 kStunned = 25;
constexpr u8 kMoveOver = 64;
// The first sub-routine of the stun mash.
constexpr u8 kStunMash = 9;

s16 side(const WORK* wk) { return wk->id & 1; }
PLW& fighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }
u8& sub_routine(const WORK* wk) { return CP_No[side(wk)][1]; }
u8& phase(const WORK* wk) { return CP_No[side(wk)][2]; }
bool damaged(const WORK* wk) { return wk->routine_no[1] == kDamageFamily; }

// The phase goes back to 0 with the change, because the routines do their setup there.
void go_to(WORK* wk, u8 sub) {
    sub_routine(wk) = sub;
    phase(wk) = 0;
}

u16 down_back(WORK* wk) { return static_cast<u16>(Setup_Guard_Lever(wk, 1) | 0x2); }

// The damage modes' levels: the challenger's top value, 0 for the weak
// demonstration side, then the remake.
s32 four_level(WORK* wk) { return emLevelRemake(cpu_adjusted_level(wk, Setup_Lv04(0), 3, 0), 4, 0); }
// Gives 0 to 7, the index of the recovery and stun mash tables.
s32 eight_level(WORK* wk) { return emLevelRemake(cpu_adjusted_level(wk, Setup_Lv08(0), 7, 0), 8, 0); }

// The range test keeps a state beyond the 27 listed from reading past the table; it counts as not
// blown away.
bool blow_away_state(const WORK* wk) {
    const s16 state = wk->routine_no[2];
    return state >= 0 && state < 27 && PL_Blow_Off_Data[state] != 0;
}

// A rank outside the 20 rows uses row 0.
s16 receive_row(WORK* wk) {
    const s16 e = Setup_EM_Rank_Index(wk);
    return e >= 0 && e < 20 ? e : 0;
}

// Phase 0 sorts the hit: stunned goes to the mash, blown away stays here for a wake-up choice, and
// anything else goes to routine 1. Down-back is held meanwhile.
void Damage_1st(WORK* wk) {
    const s16 id = side(wk);
    Lever_Buff[id] = down_back(wk);
    if (phase(wk) == 0) {
        if (fighter(wk).py && fighter(wk).py->flag) {
            go_to(wk, kStunMash);
        } else if (blow_away_state(wk)) {
            phase(wk) = 1;
            const s32 level = eight_level(wk);
            const s16 r = random_32_com();
            // Drawn once per pass through phase 0 and kept for Damage_2nd: a table value of 8
            // recovers in 8 cases out of 32.
            Receive_Flag[id] = r < Receive_Data[receive_row(wk)][level] ? 1 : 0;
        } else {
            go_to(wk, 1);
        }
        return;
    }
    // The state has gone back to its start, so the hit is sorted again from phase 0.
    if (wk->routine_no[3] == 0) {
        phase(wk) = 0;
        return;
    }
    const s32 level = four_level(wk);
    const s16 r = random_32_com() & 31;
    // The table is one below the routine number: 0 leads to Damage_2nd, 4 to the wake-up attack in
    // Damage_6th and 5 to the guard in Damage_7th.
    go_to(wk, static_cast<u8>(Get_Up_Data[cpu_character(wk)][level][r] + 1));
}

// Also routine 0 of the float mode. Down is pressed only if the recovery draw succeeded and the
// fighter reports that it may recover.
void Damage_2nd(WORK* wk) {
    const s16 id = side(wk);
    Check_Guard_Type(wk, wk->target_adrs);
    if (wk->routine_no[2] == kStunned) {
        go_to(wk, kStunMash);
        return;
    }
    if (Receive_Flag[id] && fighter(wk).uot_cd_ok_flag) Lever_Buff[id] = 0x2;
    if (!damaged(wk)) Exit_Damage_Sub(wk);
}

void Damage_Nothing(WORK*) {}

// The get-up steps' first phase: up already, the side leaves; on the
// frame of that type the command step starts (true).
bool at_get_up_frame(WORK* wk, u8 type) {
    if (!damaged(wk)) {
        Exit_Damage_Sub(wk);
        return false;
    }
    if (wk->cg_type != type) return false;
    phase(wk) = 1;
    // Command_Attack_SP loads its command only in phase 0; a phase left by the interrupted step
    // would make it go on with an old descriptor.
    CP_Index[side(wk)][1] = 0;
    return true;
}

// Unreached by the wake-up table: a special move from the get-up.
void Damage_5th(WORK* wk) {
    if (wk->routine_no[3] == 0) {
        go_to(wk, 0);
        return;
    }
    switch (phase(wk)) {
    case 0:
        at_get_up_frame(wk, 9);
        return;
    case 1:
        if (Command_Attack_SP(wk, cpu_character(wk), 46, 8) == 1) phase(wk) = 2;
        return;
    default:
        // Stays while the move is being performed; its end, or any other state, leaves the mode.
        if (wk->routine_no[1] == kAttackFamily && wk->cg_type != kMoveOver) return;
        Exit_Damage_Sub(wk);
        return;
    }
}

// The wake-up attack's command and power into CP_Index[id][0] and [7].
void choose_wake_up_attack(WORK* wk) {
    const s16 id = side(wk);
    const s16 pl = cpu_character(wk);
    // Four pairs lie side by side, so a draw of 2 reads the command at 4 and its power at 5.
    const u16* pairs = Get_Up_Action_Tech_Data[pl][four_level(wk)];
    const s16 r = random_32_com() & 3;
    u16 command = pairs[2 * r] & 0xFF;
    u16 power = pairs[2 * r + 1];
    if (command == 255) {
        // Pair 0 may hold 255 too: that slot has no command, and the
        // command step then enters nothing.
        command = pairs[0] & 0xFF;
        // The super art is taken only if the ok field is set and the table has one for the
        // equipped art; otherwise the command of pair 0 goes in at light strength.
        power = 8;
        const PLW_SUPER_ARTS* sa = fighter(wk).sa;
        const s16 art = sa ? sa->kind_of_arts : -1;
        if (sa && sa->ok && art >= 0 && art < 3 && Arts_Super_Name_Data[pl][art] != -1)
            command = Arts_Super_Name_Data[pl][art] & 0xFF;
    }
    // These two slots must stay untouched until Damage_6th is done, as it passes them to
    // Command_Attack_SP on each call.
    CP_Index[id][0] = static_cast<u8>(command);
    CP_Index[id][7] = static_cast<u8>(power);
}

// Phase 0 waits for the get-up frame of type 12, phase 1 enters the command and phase 2 waits for
// the move to be over.
void Damage_6th(WORK* wk) {
    const s16 id = side(wk);
    if (wk->routine_no[3] == 0) {
        go_to(wk, 0);
        return;
    }
    if (wk->routine_no[2] == kStunned) {
        go_to(wk, kStunMash);
        return;
    }
    // Written before the command step runs, so that an element entered this frame replaces it. On
    // the frame that only loads the command, down-back stays.
    Lever_Buff[id] = down_back(wk);
    switch (phase(wk)) {
    case 0:
        if (at_get_up_frame(wk, 12)) choose_wake_up_attack(wk);
        return;
    case 1:
        if (Command_Attack_SP(wk, cpu_character(wk), CP_Index[id][0], CP_Index[id][7]) == 1) phase(wk) = 2;
        return;
    default:
        if (Command_Attack_SP(wk, cpu_character(wk), CP_Index[id][0], CP_Index[id][7]) == 1) Exit_Damage_Sub(wk);
        return;
    }
}

// Sub-routines 6, 7 and 8: the wake-up guard of kind 0, 1 and 2.
void Damage_7th(WORK* wk) {
    const s16 id = side(wk);
    if (phase(wk) == 0) {
        if (!damaged(wk)) {
            Exit_Damage_Sub(wk);
            return;
        }
        phase(wk) = 1;
        // Routines 6, 7 and 8 become guard kinds 0, 1 and 2.
        cpu_set_guard_type(wk, static_cast<u16>(sub_routine(wk) - 6));
        return;
    }
    Check_Guard_Type(wk, wk->target_adrs);
    const bool up = wk->cg_type == kMoveOver || wk->routine_no[1] == kNormalFamily;
    // Once up, the guard still goes on while Attack_Flag is set.
    if (up && !Attack_Flag[id]) Exit_Damage_Sub(wk);
}

void Damage_8th(WORK* wk) {
    const s16 id = side(wk);
    if (!damaged(wk)) {
        Exit_Damage_Sub(wk);
        return;
    }
    if (phase(wk) == 0) {
        if (wk->routine_no[2] != kStunned || wk->routine_no[3] == 0) return;
        phase(wk) = 1;
        // With 1 the first press comes on the next call; after that Timer_01 sets the gap.
        Timer_00[id] = 1;
        const s32 level = eight_level(wk);
        Timer_01[id] = Faint_Rapid_Data[level][random_16_com() & 7];
        return;
    }
    Lever_Buff[id] = Com_Rapid_Sub(wk, 0, &CP_No[id][3]);
}

using DamageRoutine = void (*)(WORK*);
// Indexed by CP_No[id][1]. Entries 2 and 3 only hold their places, so that the numbers used by
// go_to and the wake-up table fit.
const DamageRoutine Damage_Jmp_Tbl[10] = {
    Damage_1st, Damage_2nd, Damage_Nothing, Damage_Nothing, Damage_5th,
    Damage_6th, Damage_7th, Damage_7th,     Damage_7th,     Damage_8th,
};

// The button goes in for one frame. A side still in the damage family then passes to mode 10
// through Check_Damage, and one standing again is freed.
void Float_2nd(WORK* wk) {
    const s16 id = side(wk);
    if (phase(wk) == 0) {
        phase(wk) = 1;
        Lever_Buff[id] = 0x10;  // light punch: recover in the air
        return;
    }
    if (damaged(wk)) Check_Damage(wk);
    else if (wk->routine_no[1] == kNormalFamily) Next_Be_Free(wk);
}

// An air move toward (lever 0) or away (1): pressed at once, after 4
// frames, then every 3. Freed on landing, the routine still runs this
// frame from its first phase.
void float_lever(WORK* wk, u16 toward_or_away) {
    const s16 id = side(wk);
    if (!damaged(wk)) Next_Be_Free(wk);
    if (phase(wk) == 0) {
        phase(wk) = 1;
        Timer_00[id] = 4;
        Lever_Pool[id] = Setup_Guard_Lever(wk, toward_or_away);
        Lever_Buff[id] = Lever_Pool[id];
        return;
    }
    if (--Timer_00[id] != 0) return;
    Timer_00[id] = 3;
    Lever_Buff[id] = Lever_Pool[id];
}

void Float_3rd(WORK* wk) { float_lever(wk, 0); }
void Float_4th(WORK* wk) { float_lever(wk, 1); }

// Indexed by CP_No[id][1] in mode 11; higher numbers go to the damage table in Com_Float.
const DamageRoutine Float_Jmp_Tbl[4] = {Damage_2nd, Float_2nd, Float_3rd, Float_4th};

}  // namespace

void Exit_Damage_Sub(WORK* wk) {
    Clear_Com_Flag(wk);
    if (Check_Passive(wk) == 0) Next_Be_Free(wk);
}

void Com_Wait_Lie(WORK* wk) {
    // While this test holds, the side remains in its present mode.
    if (Check_Blow_Off(wk, wk->target_adrs, 0)) return;
    Exit_Damage_Sub(wk);
}

// Returns 1 only when it has switched the side to mode 10. Modes 7 and 9, a set Guard_Flag and bit
// 0x2 of Counter_Attack keep the side where it is even when hit.
s32 Check_Damage(WORK* wk) {
    const s16 id = side(wk);
    if (Counter_Attack[id] & 0x2) return 0;
    if (!damaged(wk)) return 0;
    if (CP_No[id][0] == 7 || CP_No[id][0] == 9) return 0;
    if (Guard_Flag[id]) return 0;
    CP_No[id][0] = 10;
    // Also clears the stick alternation of the stun mash, which lives in CP_No[id][3].
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    Receive_Flag[id] = 0;
    Lever_Buff[id] = 0x2;
    Clear_Com_Flag(wk);
    return 1;
}

void Com_Damage(WORK* wk) {
    // Either test may take the side over, so the routine of this frame is then skipped.
    if (Check_Caught(wk) || Check_Flip(wk)) return;
    const u8 sub = sub_routine(wk);
    // Every writer keeps the sub-routine within the table.
    if (sub >= 10) {
        Next_Be_Free(wk);
        return;
    }
    Damage_Jmp_Tbl[sub](wk);
}

void Next_Be_Float(WORK* wk) {
    const s16 id = side(wk);
    CP_No[id][0] = 11;
    CP_No[id][2] = CP_No[id][3] = 0;
    Clear_Com_Flag(wk);
    // Takes the plain level, without the adjustment that four_level applies.
    const s16 level = Setup_Lv04(0);
    const s16 r = random_16_com() & 15;
    CP_No[id][1] = static_cast<u8>(Float_Attack_Data[emLevelRemake(level, 4, 0)][r]);
}

void Com_Float(WORK* wk) {
    if (Check_Caught(wk) || Check_Flip(wk)) return;
    const u8 sub = sub_routine(wk);
    if (sub < 4) {
        Float_Jmp_Tbl[sub](wk);
    } else if (sub < 10) {
        // Stunned after landing from the float (sub-routine 0 is the hit
        // routine): the damage mode's routine of that number runs.
        Damage_Jmp_Tbl[sub](wk);
    } else {
        Next_Be_Free(wk);
    }
}

// Timer_00 counts down to a press and is reloaded from Timer_01: with 1 and 5 the first call
// presses, then every fifth one after it.
u16 Com_Rapid_Sub(WORK* wk, u16 Shot, u8* p) {
    const s16 id = side(wk);
    if (--Timer_00[id] != 0) return 0;
    Timer_00[id] = Timer_01[id];
    const u16 word = static_cast<u16>(Rapid_Lever_Data[*p & 1] | Shot);
    *p = *p ? 0 : 1;
    return word;
}

s32 Command_Attack_SP(WORK* wk, s16 character, u16 Tech_Number, u16 Power_Level) {
    const s16 id = side(wk);
    u8& step_phase = CP_Index[id][1];
    if (step_phase == 0) {
        step_phase = 1;
        dash_flag_clear(id);
        const s16 slot = Tech_Number & 0xFF;
        const s16 pl = character >= 0 && character < kCommandCharacters ? character : 0;
        const s16* desc = slot < kCommandSlots ? player_cmd[pl][slot] : nullptr;
        // The shared dm_cmd_xx entry counts as an empty slot.
        if (!desc || desc == dm_cmd_xx) {
            // Nothing to enter: the side waits for the move that never
            // comes to be over, that is until it stands.
            flLogOut("data error: computer side %d: command slot %d of character %d has no descriptor\n", id, slot,
                     pl);
            Rapid_No[id][0] = 0;
            step_phase = 99;
            return 0;
        }
        Tech_Address[id] = const_cast<s16*>(desc);
        Tech_Index[id] = 12;
        // The charge step's own phase, left by the step the hit cut short.
        CP_Index[id][2] = 0;
        Check_Rapid(wk, Tech_Number);
        // Starting values for the repeated press; in the damage mode enter_element replaces both
        // with the buttons of the last element.
        Rapid_Index[id] = 0x110;
        Lever_Pool[id] = 0x110;
        // This frame only loads, so the first element goes in on the next call.
        return 0;
    }
    if (step_phase == 1) {
        if (Tech_Address[id][Tech_Index[id]] == 2) {
            if (Command_Type_01(wk)) step_phase = 2;
        } else if (Command_Type_00(wk, Power_Level & 15, Tech_Number, 0xFFFF) == -1) {
            step_phase = 99;
        }
        // On completion Command_Type_00 itself raises CP_Index[id][1], which step_phase refers to,
        // from 1 to 2.
        return step_phase == 2 ? 1 : 0;
    }
    if (step_phase == 2 && wk->cg_type == kMoveOver) {
        Lever_Buff[id] = Lever_Pool[id];
        // Phase 3 limits this extra press to one frame.
        step_phase = 3;
    }
    Rapid_Sub(wk);
    const PLW& p = fighter(wk);
    // From phase 2 on, 1 means the fighter stands again with caution_flag clear; the caller must
    // tell this 1 from the earlier one by its own phase.
    return wk->routine_no[1] == kNormalFamily && p.caution_flag == 0 ? 1 : 0;
}
