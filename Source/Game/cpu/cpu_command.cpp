/*
 * Carries out the attack step of a computer side as a phase machine in CP_Index[id][1]: load the
 * descriptor, wait for a moment to start, enter the elements, then follow the move until it ends.
 * Tech_Address and Tech_Index form the cursor that the element readers share, so both must be set
 * before any of them runs. Elements of type 2 go to Command_Type_01, type 7 to Command_Type_06 and
 * the rest to enter_element, which puts the frame's input in Lever_Buff. The functions at the end
 * decide whether a command may start, including whether a dash would run into a shell.
 */
#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_rapid.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/effects/shell_list.h"
#include "Source/Game/fighters/attack_check.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/cmd_tables.h"
#include "Source/Game/rules/waza_init.h"
#include "UlmSDK/ps2/flps2file.h"

// The computer enters a command as a pad would: one element of the
// character's descriptor a frame, the button on the last, and the
// fighters' recogniser finds the move. Nothing here starts a move itself.

const u16 Power_Lv_Data[4] = {0x10, 0x20, 0x40, 0x70};

// Frames waited after a dash that was entered with Reaction 12, by character and by command 0 or
// 1: 16 for character 1, 20 for character 6, 10 for the others.
const u8 Dash_Time_Data[20][2] = {
    {10, 10}, {16, 16}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {20, 20}, {10, 10}, {10, 10}, {10, 10},
    {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10},
};

// Stick directions entered one a frame up to 0xFFFF: four frames in row 0, eight in row 1. The
// ninth column leaves room for the terminator after the longer row.
const u16 Rolling_Lv_Data[2][9] = {
    {4, 1, 8, 2, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
    {4, 2, 8, 1, 4, 2, 8, 1, 0xFFFF},
};

// By character: whether Zempa_Check applies at all, then the command number it applies to.
const s32 Zempa_Check_Data[20][2] = {
    {0, 0}, {0, 0}, {1, 29}, {0, 0}, {1, 31}, {0, 0},  {1, 32}, {1, 33}, {0, 0}, {0, 0},
    {1, 31}, {1, 29}, {0, 0}, {0, 0}, {1, 31}, {0, 0}, {1, 30}, {0, 0}, {0, 0}, {0, 0},
};

// How far in x a shell is looked for, by character: first for command 0, then for command 1.
const s16 Dash_Distance_Data[20][2] = {
    {165, 140}, {165, 140}, {165, 140}, {165, 140}, {165, 140}, {165, 140}, {165, 140},
    {165, 140}, {165, 140}, {165, 140}, {165, 140}, {165, 140}, {165, 140}, {165, 140},
    {165, 140}, {165, 140}, {165, 140}, {165, 140}, {165, 140}, {165, 140},
};

namespace {

// The type word that stands after the last element of a descriptor.
constexpr s16 kElementEnd = 28;

s16 side(const WORK* wk) { return wk->id & 1; }
PLW& fighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }

// Descriptor levers are written facing left: facing right, toward and away
// swap.
u16 mirrored(const WORK* wk, u16 lever) { return wk->rl_waza && (lever & 0xC) ? lever ^ 0xC : lever; }

// Reads relative to the current element. An element is four words, with its type at 0, its charge
// time at 1 and its lever at 3, so offset 4 is already the type of the next one.
s16 element_word(s16 id, s16 at) { return Tech_Address[id][Tech_Index[id] + at]; }

// A strength outside light..all-three (the data's -1, or a follow-up's
// stray value) presses the light button rather than reading a header word
// that is no button.
s16 strength_word(u16 Power_Level) {
    const u16 s = Power_Level & 15;
    return static_cast<s16>(s >= 8 && s <= 11 ? s : 8);
}

// Header words 8 to 11 hold the button of each strength, so the strength itself serves as the
// index into the descriptor.
u16 strength_button(s16 id, u16 Power_Level) {
    return renbanshot_conpaneshot(reinterpret_cast<const u16*>(Tech_Address[id]), strength_word(Power_Level));
}

bool move_over(const WORK* wk) { return wk->cg_type == 0x40 || wk->routine_no[1] == 0; }

bool is_dash(u16 T) { return T == 0 || T == 1; }

s32 enter_element(WORK* wk, u16 Power_Level, u16 Tech_Number, u16 Ex_Shot, bool attack_phases);

}  // namespace

// The low byte of Tech_Number is the slot, so 0x8015 loads slot 21. On failure the side is sent to
// the free mode and Tech_Address keeps its old value, so a caller must return at once on false.
bool cpu_load_command(WORK* wk, u16 Tech_Number) {
    const s16 id = side(wk);
    const s16 slot = Tech_Number & 0xFF;
    const s16* const* list = command_list(id);
    const s16* desc = list && slot < kCommandSlots ? list[slot] : nullptr;
    if (!desc) {
        flLogOut("data error: computer side %d: command slot %d of character %d has no descriptor\n", id, slot,
                 fighter(wk).player_number);
        Next_Be_Free(wk);
        return false;
    }
    Tech_Address[id] = const_cast<s16*>(desc);
    return true;
}

void Command_Attack(WORK* wk, s16 Reaction, u16 Tech_Number, u16 Power_Level, u16 Ex_Shot) {
    const s16 id = side(wk);
    // Keeps the slot and the 0x8000 flag, the two parts that the start tests compare.
    const u16 T = Tech_Number & 0x80FF;
    u8& phase = CP_Index[id][1];
    switch (phase) {
    case 0: {
        // Old lever history must not complete a dash the step did not enter.
        dash_flag_clear(id);
        Lever_Buff[id] = Lever_LR[id];
        if (!cpu_load_command(wk, Tech_Number)) return;
        Tech_Index[id] = 12;
        // The phase stays 0 on a refusal, so the descriptor is loaded and the tests are made again
        // on the next frame.
        if (!cpu_command_may_start(wk, Reaction, T)) return;
        phase = 1;
        Check_First_Menu(wk);
        const u16 s = Power_Level & 15;
        // With 0x4000 set, a button is held while the move plays: Power_Level 0x4009 gives
        // strength 9 and Free_Lever 0x20. Phase 3 puts it in the buffer.
        Free_Lever[id] = (Power_Level & 0x4000) && s >= 8 && s <= 11 ? Power_Lv_Data[s - 8] : 0;
        [[fallthrough]];
    }
    case 1:
        // A Combo_Speed of 1 passes at once, so loading and the first element can share one frame;
        // a value of 3 enters the first element two frames later.
        if (--Combo_Speed[id] != 0) {
            Lever_Buff[id] = Lever_LR[id];
            return;
        }
        if (Zempa_Check(wk, T)) {
            // Back to 1, so that the decrement reaches 0 again next frame and the lever history is
            // tested once more.
            if (!Check_Passive(wk)) Combo_Speed[id] = 1;
            return;
        }
        phase = 2;
        Check_Rapid(wk, Tech_Number);
        [[fallthrough]];
    case 2: {
        if (Check_Passive(wk)) return;
        const s16 type = element_word(id, 0);
        if (type == 7) {
            if (Command_Type_06(wk, Power_Level & 15, Tech_Number)) phase = 3;
        } else if (type == 2) {
            if (Command_Type_01(wk)) phase = 3;
        } else if (enter_element(wk, Power_Level & 15, Tech_Number, Ex_Shot, true) == -1) {
            // A result of -1 is a command completed without a button. Slots whose low digit is
            // above 1 are followed like an attack; the others are timed under Reaction 12 or
            // followed through running_f in phase 4.
            if ((Tech_Number & 15) > 1) {
                phase = 3;
            } else if (Reaction == 12) {
                phase = 99;
                Timer_00[id] = Dash_Time_Data[cpu_character(wk)][Tech_Number & 1];
            } else {
                phase = 4;
            }
        }
        return;
    }
    case 3:
        Lever_Buff[id] = Lever_LR[id];
        if (fighter(wk).tsukami_f) return;
        if (move_over(wk)) {
            Reaction_Exit_Sub(wk);
            return;
        }
        // Free_Lever replaces the standing lever here, before Rapid_Sub and Reaction_Sub run.
        Lever_Buff[id] = Free_Lever[id];
        Rapid_Sub(wk);
        Stock_Hit_Flag[id] = wk->hf.b.player;
        Reaction_Sub(wk, static_cast<u16>(Reaction), Power_Level);
        return;
    case 4:
        Lever_Buff[id] = Lever_LR[id];
        if (wk->cg_type == 0x40 || fighter(wk).running_f == 0) Reaction_Exit_Sub(wk);
        return;
    case 5:
        // Holds the button while the opponent is 113 or more away and releases it once nearer.
        // enter_element brings character 6 here after command 0x8016.
        Lever_Buff[id] = PL_Distance[id] >= 113 ? 0x40 : 0;
        if (move_over(wk)) Reaction_Exit_Sub(wk);
        return;
    default:
        Lever_Buff[id] = Lever_LR[id];
        // Phase 99: the dash timer set on completion runs down, and the step ends on 0.
        if (--Timer_00[id] == 0) Reaction_Exit_Sub(wk);
        return;
    }
}

// For callers with their own phases: completing the input here just adds one to CP_Index[id][1],
// without the character cases.
s32 Command_Type_00(WORK* wk, u16 Power_Level, u16 Tech_Number, u16 Ex_Shot) {
    return enter_element(wk, Power_Level, Tech_Number, Ex_Shot, false);
}

namespace {

// One element of the command. The character cases name steps and phases
// of Command_Attack's script (character 2's hold step after it, its phase
// 5, its step's end): only its own calls (`attack_phases`) take them; the
// other callers move their phase on.
s32 enter_element(WORK* wk, u16 Power_Level, u16 Tech_Number, u16 Ex_Shot, bool attack_phases) {
    const s16 id = side(wk);
    const u16 lever = static_cast<u16>(element_word(id, 3)) & 0x7FFF;
    // Returns 1 while more elements follow, 0 when the last went in with its button, and -1 when
    // the last takes no button. The cursor moves only in the first case.
    if (element_word(id, 4) != kElementEnd) {
        Lever_Buff[id] = mirrored(wk, datacmd_conpanecmd(lever));
        Tech_Index[id] += 4;
        return 1;
    }
    Lever_Buff[id] = mirrored(wk, lever);
    // Header word 7 of 0x80 marks a command made of the lever alone.
    if (Tech_Address[id][7] == 0x80) return -1;
    const PLW_SUPER_ARTS* sa = fighter(wk).sa;
    // The two Ex_Shot values are whole button masks and are used only while the ex field is set;
    // otherwise the button of the strength is pressed.
    if (sa && sa->ex && (Ex_Shot == 0x70 || Ex_Shot == 0x700)) Lever_Buff[id] |= Ex_Shot;
    else Lever_Buff[id] |= strength_button(id, Power_Level);
    const s16 pl = cpu_character(wk);
    // The step number moves on here, so CP_Index[id][1] below is the starting phase of the
    // following step. Only the button bits go into Lever_LR, which drops the direction.
    if (attack_phases && My_char[id] == 2 && Tech_Number == 0x8015 && Power_Level != 8) {
        // The charged special's hold step follows with the buttons held.
        ++CP_Index[id][0];
        Lever_LR[id] = Lever_Buff[id] & 0xFF0;
        CP_Index[id][1] = Power_Level == 10 ? 1 : 0;
        return 0;
    }
    // In the damage mode, number 10, the buttons just pressed are kept for Command_Attack_SP,
    // which presses Lever_Pool again when the move is over.
    if (CP_No[id][0] == 10) Rapid_Index[id] = static_cast<s16>(Lever_Pool[id] = Lever_Buff[id] & 0xFF0);
    if (attack_phases && pl == 6 && Tech_Number == 0x8016) CP_Index[id][1] = 5;
    else if (attack_phases && pl == 7 && Tech_Number == 31) Reaction_Exit_Sub(wk);
    else ++CP_Index[id][1];
    return 0;
}

}  // namespace

// The charge timer starts from the frames this direction has already been held, so an earlier
// crouch or retreat counts. The data's lever is then turned to the side's facing.
void Setup_Command_01(WORK* wk) {
    const s16 id = side(wk);
    Timer_00[id] = static_cast<s16>(Lever_Pool[id] == 2 ? Lever_Store[id][0] : Lever_Store[id][2]);
    Lever_Pool[id] = mirrored(wk, Lever_Pool[id]);
}

// Returns 1 only when the charge was the last element; otherwise the cursor moves on and the next
// frame reads the following one. CP_Index[id][2] must be 0 on the first call, or the timers are
// not set up.
s32 Command_Type_01(WORK* wk) {
    const s16 id = side(wk);
    u8& p = CP_Index[id][2];
    if (p == 0) {
        p = 1;
        // The target is two frames over the data: a time of 40 asks for 42, and with 30 already
        // stored the lever is held for 12 more frames, provided the fighter may charge by then.
        Timer_01[id] = static_cast<s16>(element_word(id, 1) + 2);
        Lever_Pool[id] = static_cast<u16>(element_word(id, 3));
        Setup_Command_01(wk);
    }
    Lever_Buff[id] = Lever_Pool[id];
    ++Timer_00[id];
    // Held on without end until the fighter may charge at all.
    if (p == 1) {
        if (!(fighter(wk).permited_koa & 0x2)) return 0;
        p = 2;
    }
    if (Timer_00[id] < Timer_01[id]) return 0;
    Tech_Index[id] += 4;
    return element_word(id, 0) == kElementEnd ? 1 : 0;
}

// CP_Index[id][2] walks the row and must start at 0. The button joins the direction just before
// the terminator, the fourth frame of row 0 or the eighth of row 1, and that frame returns 1.
s32 Command_Type_06(WORK* wk, u16 Power_Level, u16 Tech_Number) {
    const s16 id = side(wk);
    const s16 r = (Tech_Number & 0x8000) && My_char[id] == 6 && Super_Arts[id] == 0 ? 1 : 0;
    u8& p = CP_Index[id][2];
    Lever_Buff[id] = Rolling_Lv_Data[r][p];
    ++p;
    if (Rolling_Lv_Data[r][p] != 0xFFFF) return 0;
    Lever_Buff[id] |= strength_button(id, Power_Level);
    return 1;
}

// Down, 4 and 8 map to counters 0, 1 and 2; any other lever has no counter and fails.
s32 Check_Store_Direction(WORK* wk, s16 lever, s16 time) {
    const s16 id = side(wk);
    // The counters are kept facing-relative already.
    const s16 k = lever == 2 ? 0 : lever == 4 ? 1 : lever == 8 ? 2 : -1;
    return k >= 0 && static_cast<s32>(Lever_Store[id][k]) >= time ? 1 : 0;
}

// Goes on to the next step only if the command's first element is already charged, by the same
// time plus 2 that Command_Type_01 asks for. Otherwise it branches to the given menu.
void Check_Store_Lever(WORK* wk, u16 Tech_Number, s16 Next_Action, u16 Next_Menu) {
    const s16 id = side(wk);
    Lever_Buff[id] = Lever_LR[id];
    if (!cpu_load_command(wk, Tech_Number)) return;
    const s16* first = Tech_Address[id] + 12;
    if (Check_Store_Direction(wk, first[3], static_cast<s16>(first[1] + 2))) ++CP_Index[id][0];
    else Next_Another_Menu(wk, Next_Action, Next_Menu);
}

// The match is exact: toward together with up or down does not count among the nine stored levers.
s32 Check_Resume_Lever(WORK* wk) {
    const s16 id = side(wk);
    const u16 toward = wk->rl_waza ? 8 : 4;
    for (s32 i = 0; i < 9; ++i)
        if (Resume_Lever[id][i] == toward) return 1;
    return 0;
}

// Reports that a lever toward the opponent is still in the history, which makes Command_Attack
// wait before it enters this one command.
s32 Zempa_Check(WORK* wk, u16 Tech_Number) {
    const s32* z = Zempa_Check_Data[cpu_character(wk)];
    if (!z[0] || Tech_Number != z[1]) return 0;
    return Check_Resume_Lever(wk);
}

// Nonzero means wait, 0 means the command may start. During a move (routine 4) that is not over,
// cg_cancel decides: bit 0x2 lets a dash through, 0x40 a 0x8000 command, 0x20 any command but a
// dash, and 0x8 one under Reaction 14.
s32 Check_Start_Command_Attack(WORK* wk, s16 Reaction, u16 Tech_Number) {
    const s16 id = side(wk);
    if (Before_Jump[id]) {
        // The flag is used up by one command, which then starts whatever the fighter is doing.
        Before_Jump[id] = 0;
        return 0;
    }
    if (wk->routine_no[1] == 2) return 1;
    if (wk->routine_no[1] != 4 || wk->cg_type == 0x40) return 0;
    const u8 cancel = wk->cg_cancel;
    if (is_dash(Tech_Number)) return cancel & 0x2 ? 0 : 1;
    if ((Tech_Number & 0x8000) && (cancel & 0x40)) return 0;
    if (cancel & 0x20) return 0;
    if ((cancel & 0x8) && Reaction == 14) return 0;
    return 1;
}

bool cpu_command_may_start(WORK* wk, s16 Reaction, u16 T) {
    if (Check_Start_Command_Attack(wk, Reaction, T)) return false;
    if (!Check_Dash_Hit(wk, T)) return true;
    Next_Be_Free(wk);
    return false;
}

// Takes own x minus the other's x and returns 1 when the other is behind: facing right, own 300
// against 250 gives 50, so 1.
s32 Setup_Front_or_Back(WORK* wk, s16 xx) {
    if (wk->rl_waza) return xx >= 0 ? 1 : 0;
    return xx < 0 ? 1 : 0;
}

// Tests the reach on one side only, so the caller settles front or back first. Facing right with
// command 0 from x 300, a shell up to 465 counts.
s32 Check_Hit_Shell(WORK* wk, WORK* tmw, u16 Tech_Number) {
    const bool plus_x = (Tech_Number == 0) == (wk->rl_waza != 0);
    const s16 d = Dash_Distance_Data[cpu_character(wk)][Tech_Number & 1];
    const s16 x = xy_pos(wk->xyz[0]);
    const s16 tx = xy_pos(tmw->xyz[0]);
    return plus_x ? (tx <= x + d ? 1 : 0) : (tx >= x - d ? 1 : 0);
}

s32 Check_Dash_Hit(WORK* wk, u16 Tech_Number) {
    if (!is_dash(Tech_Number)) return 0;
    WORK* em = wk->target_adrs;
    const s16 em_id = em->id & 1;
    for (s16 i = 0; i < 8; ++i) {
        WORK* tmw = nullptr;
        // The first index for which both lookups fail ends the scan.
        if (!get_vs_shell_adrs(em, em_id, i, &tmw) && !get_vs_shell_adrs(wk, em_id, i, &tmw)) return 0;
        if (tmw->routine_no[1] == 2) continue;
        const s16 behind = static_cast<s16>(Setup_Front_or_Back(wk, xy_pos(wk->xyz[0]) - xy_pos(tmw->xyz[0])));
        // Command 0 is matched with shells in front and command 1 with those behind, since the
        // command number equals the result of the side test.
        if (behind == static_cast<s16>(Tech_Number) && Check_Hit_Shell(wk, tmw, Tech_Number)) return 1;
    }
    return 0;
}
