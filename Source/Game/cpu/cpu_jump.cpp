#include <cstdio>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_guard.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_shell.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/cpu/cpu_term.h"
#include "Source/Game/fighters/attack_select.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/rules/cmd_tables.h"
#include "Source/Game/rules/waza_init.h"

// The jump steps hold the jump lever (or enter the high-jump command) until
// the fighter leaves the floor, hold the air lever while it flies and press
// the air attack; the fighters' own jump code does the jumping. Each landing
// hands the step to the follow-up decision, or ends the script after an
// air-to-air answer.

namespace {

s16 side(const WORK* wk) { return wk->id & 1; }

bool attacking(const WORK* wk) { return wk->routine_no[1] == 4 && wk->cg_type != 0x40; }

// cpu-log: the opponent entered the air-to-air window; the answer comes in
// `frames` frames.
void log_air_answer(s16 id, s16 frames) {
    if (!cpu_log_on()) return;
    char line[64];
    std::snprintf(line, sizeof line, "cpu %u side %d air answer in %d", fight_frames(), id, frames);
    hostTestOutput(line);
}

}  // namespace

void Jump_Init(WORK* wk, s16 Jump_Dir) {
    const s16 id = side(wk);
    if (Jump_Dir == 2) {
        Lever_Pool[id] = 1;
    } else {
        Ck_Distance_LvJ(wk);
        // Any value but toward jumps away (the data's 64 among them).
        if (Jump_Dir != 0) Lever_Pool[id] ^= 0xC;
    }
    Lever_Buff[id] = Lever_Pool[id];
}

s32 Check_Start_Hi_Jump(WORK* wk) { return attacking(wk) && !(wk->cg_cancel & 0x5) ? 1 : 0; }

u16 Check_SP_Jump_Attack(WORK* wk, u16 Lever_Data) {
    if (!(Lever_Data & 0x8000)) return Lever_Data;
    return static_cast<u16>((Lever_Data & 0x7FFF) | (wk->rl_waza ? 8 : 4) | 2);
}

void Check_Air_Guard(WORK* wk) {
    const s16 id = side(wk);
    if (Lever_LR[id] != 0 || Guard_Counter[id] == Attack_Counter[id] || !Attack_Flag[id]) return;
    const u8 range = wk->target_adrs->hit_range;
    const s16 reach = static_cast<s16>(Hit_Range_Data[range < 34 ? range : 33] + 32 + Com_Width_Data[id]);
    // Not in reach yet: the same attack is judged again next frame.
    if (reach < PL_Distance[id]) return;
    Guard_Counter[id] = Attack_Counter[id];
    s32 level = Setup_Lv10(0);
    if (cpu_weak_side(wk)) level = 2;
    const s16 r = random_16_com();
    level += CC_Value[0];
    if (level >= 7) level = 10;
    level = emLevelRemake(level, 11, 1);
    if (cpu_guard_kind(wk, level, r) == 3) {
        Lever_LR[id] = 0;
        return;
    }
    cpu_set_guard_type(wk, static_cast<u16>(cpu_guard_kind(wk, level, random_16_ex_com()) | 0x8000));
    Lever_LR[id] = static_cast<u16>(Setup_Guard_Lever(wk, 1) | 2);
}

s32 Check_VS_Air_Attack(WORK* wk, s16 Range_JX, s16 Range_JY, u16 J_Lever_Data) {
    const s16 id = side(wk);
    const WORK* em = wk->target_adrs;
    if ((Range_JX == -1 && Range_JY == -1) || J_Lever_Data == 0xFFFF) return 0;
    const s16 posture = em->pat_status;
    if (height_of(em) < 1 && posture != 14 && posture != 20 && posture != 26) return 0;
    if (!Check_Term_Sub_Air(wk, PL_Distance[id], Range_JX) || !Check_Term_Sub(wk, Ck_Distance_Height(wk), Range_JY))
        return 0;
    // The opponent seen in the window: the answer comes after the reaction time.
    if (CP_Index[id][2] == 0) {
        CP_Index[id][2] = 1;
        Timer_01[id] = static_cast<s16>(Select_Reflection_Time(wk) + 1);
        log_air_answer(id, Timer_01[id]);
        return 0;
    }
    if (--Timer_01[id] != 0) return 0;
    Continue_Menu[id] = 1;
    if (!(J_Lever_Data & 0x4000)) {
        // Pressed as it stands: a 0x8000 bit is no down-toward form here.
        Lever_Buff[id] = J_Lever_Data;
        ++CP_Index[id][1];
        return 1;
    }
    if (!cpu_load_command(wk, J_Lever_Data & 0x3FFF)) return -1;
    CP_Index[id][1] = static_cast<u8>(CP_Index[id][1] + 2);
    Tech_Index[id] = 12;
    return -1;
}

s32 Check_Landed(WORK* wk, u16 Reaction) {
    const s16 id = side(wk);
    const bool floor_now = height_of(wk) == 0;
    const bool just_landed = wk->old_pos[1] != 0 && floor_now;
    const bool stood = wk->old_pos[1] == 0 && floor_now && wk->routine_no[1] != 4;
    if (!just_landed && !stood) return 0;
    Lever_Buff[id] = 0;
    if (Continue_Menu[id]) {
        Next_End(wk);
    } else {
        Reaction_Sub(wk, Reaction, 0);
        if (just_landed) {
            Lever_Buff[id] |= Lever_LR[id];
            Check_Guard(wk);
        } else if (Check_Guard(wk) == 1) {
            return 1;
        }
    }
    // The next command may start on the landing frame itself.
    Before_Jump[id] = 1;
    return 1;
}

namespace {

PLW& fighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }

bool airborne(const WORK* wk) { return height_of(wk) > 0; }

// The jumps the fighter may not make: the side goes back to the free mode.
bool gives_up(WORK* wk) {
    if (!(fighter(wk).spmv_ng_flag & 0x30000)) return false;
    Next_Be_Free(wk);
    return true;
}

// The first frame's set-up of the attack steps.
void clear_attack_result(WORK* wk) {
    Continue_Menu[side(wk)] = 0;
    wk->hf.b.player = 0;
}

// The delay before the take-off, the stick released, after the reaction
// test: true on the frame it runs out.
bool delay_over(WORK* wk) {
    if (Check_Passive(wk)) return false;
    return --Combo_Speed[side(wk)] == 0;
}

// A projectile coming down at the fighter gives the jump up: true then.
bool shell_from_above(WORK* wk) {
    if (!Check_Diagonal_Shell(wk)) return false;
    Next_Be_Free(wk);
    return true;
}

// The take-off's set-up: false when the step was given up.
bool take_off(WORK* wk, s16 Jump_Dir) {
    CP_Index[side(wk)][1] = 2;
    Jump_Init(wk, Jump_Dir);
    return !shell_from_above(wk);
}

// The high-jump command: slot 2 of character pl's list.
void load_high_jump(WORK* wk, s16 pl) {
    const s16 id = side(wk);
    const s16 ch = pl >= 0 && pl < kCommandCharacters ? pl : fighter(wk).player_number;
    const s16* const* list = command_list(id);
    if (ch >= 0 && ch < kCommandCharacters) list = cmd_sel[id] ? pl_CMD[ch] : pl_cmd[ch];
    Tech_Address[id] = const_cast<s16*>(list ? list[2] : nullptr);
}

// The high jump's take-off: direction only, entered by the command.
void high_take_off_setup(WORK* wk) {
    const s16 id = side(wk);
    Tech_Index[id] = 12;
    Lever_Pool[id] &= 0xC;
    Lever_Buff[id] = 0;
}

// One element of the high-jump command a frame, the up element with the
// jump's direction: true once it is entered.
bool enter_high_jump(WORK* wk) {
    const s16 id = side(wk);
    if (!Tech_Address[id]) {
        Next_Be_Free(wk);
        return false;
    }
    const bool done = Command_Type_00(wk, 8, 0xFFFF, 0xFFFF) == -1;
    if (done || !(Lever_Buff[id] & 2)) Lever_Buff[id] |= Lever_Pool[id];
    return done;
}

// The plain jumps from their take-off phase on: the jump lever until
// airborne, then the held lever, the air guard judged on the first airborne
// frame (and every frame while `guarding`); at the landing the next step,
// with no flags and no second run.
void plain_jump_air(WORK* wk, u8 take_off_phase, bool guarding) {
    const s16 id = side(wk);
    u8& phase = CP_Index[id][1];
    if (phase == take_off_phase) {
        Lever_Buff[id] = Lever_Pool[id];
        if (!airborne(wk)) return;
        phase = static_cast<u8>(take_off_phase + 1);
        Lever_Buff[id] = Lever_LR[id];
        Check_Air_Guard(wk);
        return;
    }
    Lever_Buff[id] = Lever_LR[id];
    if (guarding) Check_Air_Guard(wk);
    if (airborne(wk)) return;
    ++CP_Index[id][0];
    CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
}

// After the air attack: its hit result kept, then the landing.
void land_after_attack(WORK* wk, u16 Reaction) {
    const s16 id = side(wk);
    if (wk->hf.b.player) Stock_Hit_Flag[id] = wk->hf.b.player;
    Check_Landed(wk, Reaction);
}

void land_recording_hit(WORK* wk, u16 Reaction) {
    Stock_Hit_Flag[side(wk)] = wk->hf.b.player;
    Check_Landed(wk, Reaction);
}

// The air command of the air-to-air answer, until the landing.
void air_command(WORK* wk, u16 Reaction) {
    if (Check_Landed(wk, Reaction)) return;
    if (Command_Type_00(wk, 8, 0xFFFF, 0xFFFF) == -1) CP_Index[side(wk)][1] = 99;
}

// The link attack after a high jump's air attack, once the opponent's
// attack is over.
void link_attack(WORK* wk, u8 next) {
    const s16 id = side(wk);
    Check_Air_Guard(wk);
    if (Attack_Flag[id]) return;
    CP_Index[id][1] = next;
    if (wk->hf.b.player && (wk->cg_cancel & 0x8)) Lever_Buff[id] = Get_Meoshi_Data(wk);
}

// The opponent inside the attack window, the fighter falling.
bool in_window(WORK* wk, s16 Range_X, s16 Range_Y) {
    const s16 h = height_of(wk);
    return Check_Term_Sub(wk, PL_Distance[side(wk)], Range_X) && Check_Com_Add_Y(wk, h, Range_Y) &&
           Check_Term_Sub(wk, h, Range_Y);
}

// The attack window of the window steps: the press and phase `pressed`, or
// the landing or the air-to-air answer first.
void attack_window(WORK* wk, s16 Range_X, s16 Range_Y, u16 Reaction, u16 word, s16 Range_JX, s16 Range_JY,
                   u16 J_Lever_Data, u8 pressed) {
    const s16 id = side(wk);
    Check_Air_Guard(wk);
    if (Check_Landed(wk, Reaction) || Check_VS_Air_Attack(wk, Range_JX, Range_JY, J_Lever_Data)) return;
    if (!in_window(wk, Range_X, Range_Y)) return;
    Lever_Buff[id] = word;
    CP_Index[id][1] = pressed;
    Stock_Hit_Flag[id] = 0;
}

// Jump, and with `high` Hi_Jump: the high jump waits for a cancel rather
// than for the attack's end and enters its command before the take-off.
void plain_jump(WORK* wk, bool high, s16 Pl_Number, s16 Jump_Dir) {
    const s16 id = side(wk);
    u8& phase = CP_Index[id][1];
    switch (phase) {
    case 0:
        Lever_Buff[id] = Lever_LR[id];
        if (Check_Passive(wk) || gives_up(wk) || (high ? Check_Start_Hi_Jump(wk) : attacking(wk))) return;
        if (high) load_high_jump(wk, Pl_Number);
        else hi_jump_flag_clear(id);
        phase = 1;
        Check_First_Menu(wk);
        return;
    case 1:
        if (!delay_over(wk)) return;
        if (high) Tech_Index[id] = 12;
        if (take_off(wk, Jump_Dir) && high) Lever_Buff[id] = 0;
        return;
    case 2:
        if (high) {
            if (!Check_Passive(wk) && enter_high_jump(wk)) phase = 3;
            return;
        }
        [[fallthrough]];
    default: plain_jump_air(wk, high ? 3 : 2, high); return;
    }
}

// How the plain-jump attacks open: the timed one tests for a reaction
// first and sets its time, the window one does neither, character 9's
// gives up before anything and judges the air guard at the take-off.
enum class Opening { Timed, Window, Second_Jump };

// Their phases 0 to 2: the opening, running on into the delay in the same
// frame, the delay and the take-off. False from phase 3 on.
bool jump_attack_opening(WORK* wk, Opening kind, u16 Reaction, s16 Jump_Dir, s16 Time_Data) {
    const s16 id = side(wk);
    u8& phase = CP_Index[id][1];
    const bool timed = kind == Opening::Timed;
    switch (phase) {
    case 0:
        if (kind == Opening::Second_Jump && gives_up(wk)) return true;
        Setup_Lever_LR(wk, id, Reaction & 0xF000);
        if (timed && Check_Passive(wk)) return true;
        if ((kind != Opening::Second_Jump && gives_up(wk)) || attacking(wk)) return true;
        phase = 1;
        if (timed) Timer_00[id] = Time_Data;
        clear_attack_result(wk);
        hi_jump_flag_clear(id);
        Check_First_Menu(wk);
        [[fallthrough]];
    case 1:
        if (!delay_over(wk)) return true;
        if (timed) Timer_00[id] = Time_Data;
        phase = 2;
        dash_flag_clear(id);
        Jump_Init(wk, Jump_Dir);
        if (kind == Opening::Second_Jump) Check_Air_Guard(wk);
        shell_from_above(wk);
        return true;
    case 2:
        if (airborne(wk)) phase = 3;
        else Lever_Buff[id] = Lever_Pool[id];
        return true;
    default: return false;
    }
}

// Phases 0 to 3 of the high-jump attacks: the opening, the delay, the
// command and the take-off; `time` the air attack's, or none. False from
// phase 4 on. Only the timed attack judges the air guard at the take-off.
bool high_attack_opening(WORK* wk, u16 Reaction, s16 Jump_Dir, const s16* time) {
    const s16 id = side(wk);
    u8& phase = CP_Index[id][1];
    switch (phase) {
    case 0:
        Setup_Lever_LR(wk, id, Reaction & 0xF000);
        if (Check_Passive(wk) || gives_up(wk) || Check_Start_Hi_Jump(wk)) return true;
        clear_attack_result(wk);
        phase = 1;
        load_high_jump(wk, fighter(wk).player_number);
        if (time) Timer_00[id] = *time;
        Check_First_Menu(wk);
        return true;
    case 1:
        if (!delay_over(wk)) return true;
        phase = 2;
        dash_flag_clear(id);
        Jump_Init(wk, Jump_Dir);
        high_take_off_setup(wk);
        if (time) Check_Air_Guard(wk);
        shell_from_above(wk);
        return true;
    case 2:
        if (!Check_Passive(wk) && enter_high_jump(wk)) phase = 3;
        return true;
    case 3:
        if (airborne(wk)) phase = 4;
        else Lever_Buff[id] = Lever_Pool[id] | 1;
        return true;
    default: return false;
    }
}

// The lever held in the air from phase `from` on.
void hold_air_lever(WORK* wk, u8 from) {
    const s16 id = side(wk);
    if (CP_Index[id][1] >= from) Lever_Buff[id] |= Lever_LR[id];
}

}  // namespace

void Jump(WORK* wk, s16 Jump_Dir) { plain_jump(wk, false, 0, Jump_Dir); }

void Hi_Jump(WORK* wk, s16 Pl_Number, s16 Jump_Dir) { plain_jump(wk, true, Pl_Number, Jump_Dir); }

void Jump_Attack(WORK* wk, u16 Reaction, s16 Time_Data, u16 Lever_Data, s16 Jump_Dir) {
    const s16 id = side(wk);
    u8& phase = CP_Index[id][1];
    if (!jump_attack_opening(wk, Opening::Timed, Reaction, Jump_Dir, Time_Data)) {
        Check_Air_Guard(wk);
        if (phase != 3) {
            land_after_attack(wk, Reaction & 0xFFF);
        } else if (--Timer_00[id] == 0) {
            Lever_Buff[id] = Check_SP_Jump_Attack(wk, Lever_Data);
            phase = 4;
        }
    }
    hold_air_lever(wk, 3);
}

void Hi_Jump_Attack(WORK* wk, u16 Reaction, s16 Time_Data, u16 Lever_Data, s16 Jump_Dir) {
    const s16 id = side(wk);
    u8& phase = CP_Index[id][1];
    if (!high_attack_opening(wk, Reaction, Jump_Dir, &Time_Data)) {
        switch (phase) {
        case 4:
            Check_Air_Guard(wk);
            if (--Timer_00[id] != 0) break;
            Lever_Buff[id] = Check_SP_Jump_Attack(wk, Lever_Data);
            phase = Reaction & 0x80 ? 7 : 6;
            break;
        case 6: link_attack(wk, 7); break;
        default: land_after_attack(wk, Reaction & 0xFFF); break;
        }
    }
    hold_air_lever(wk, 4);
}

void Jump_Attack_Term(WORK* wk, s16 Range_X, s16 Range_Y, u16 Reaction, u16 Lever_Data, s16 Jump_Dir, s16 Range_JX,
                      s16 Range_JY, u16 J_Lever_Data) {
    if (!jump_attack_opening(wk, Opening::Window, Reaction, Jump_Dir, 0)) {
        switch (CP_Index[side(wk)][1]) {
        case 3:
            attack_window(wk, Range_X, Range_Y, Reaction, Check_SP_Jump_Attack(wk, Lever_Data), Range_JX, Range_JY,
                          J_Lever_Data, 4);
            break;
        case 4:
            Check_Air_Guard(wk);
            land_after_attack(wk, Reaction & 0x7F);
            break;
        case 5: air_command(wk, Reaction & 0x7F); break;
        default: land_recording_hit(wk, Reaction & 0xFFF); break;
        }
    }
    hold_air_lever(wk, 3);
}

void Hi_Jump_Attack_Term(WORK* wk, s16 Range_X, s16 Range_Y, u16 Reaction, u16 Lever_Data, s16 Jump_Dir,
                         s16 Range_JX, s16 Range_JY, u16 J_Lever_Data) {
    if (!high_attack_opening(wk, Reaction, Jump_Dir, nullptr)) {
        switch (CP_Index[side(wk)][1]) {
        case 4:
            attack_window(wk, Range_X, Range_Y, Reaction, Check_SP_Jump_Attack(wk, Lever_Data), Range_JX, Range_JY,
                          J_Lever_Data, Reaction & 0x80 ? 8 : 5);
            break;
        case 5: land_after_attack(wk, Reaction & 0xFFF); break;
        // The air-to-air command: phase 7 after one with a button, 99 after
        // one without; 7 then waits for the landing as 8 does.
        case 6: air_command(wk, Reaction); break;
        case 7:
        case 8: land_recording_hit(wk, Reaction & 0xFFF); break;
        default: link_attack(wk, 8); break;
        }
    }
    hold_air_lever(wk, 4);
}

namespace {

// Character 9's air phases from the second jump on, `base` the phase of the
// second jump (3 after a jump, 4 after a high jump).
void uvo_air(WORK* wk, u8 base, u16 Reaction, s16 JY, s16 Jump_Dir2, s16 RX, s16 RY, u16 Lever_Data, s16 RJX,
             s16 RJY, u16 JLD) {
    const s16 id = side(wk);
    u8& phase = CP_Index[id][1];
    const s32 at = phase - base;
    if (at == 0) {
        Check_Air_Guard(wk);
        if (Lever_Data != 0xFFFF) {
            if (Check_Landed(wk, Reaction) || Check_VS_Air_Attack(wk, RJX, RJY, JLD)) return;
            if (!Check_Com_Add_Y(wk, height_of(wk), JY)) return;
        }
        if (fighter(wk).air_jump_ok_time != 0 || wk->position_y < 48) return;
        Jump_Init(wk, Jump_Dir2);
        // Without an air attack straight on to the landing.
        phase = static_cast<u8>(phase + (Lever_Data == 0xFFFF ? 2 : 1));
    } else if (at == 1) {
        attack_window(wk, RX, RY, Reaction, Lever_Data, RJX, RJY, JLD, static_cast<u8>(base + 2));
    } else if (at == 2) {
        land_after_attack(wk, Reaction & 0x7F);
    } else if (at == 3) {
        air_command(wk, Reaction & 0x7F);
    } else {
        land_recording_hit(wk, Reaction & 0xFFF);
    }
}

}  // namespace

void UVO_JA_Term(WORK* wk, u16 Reaction, s16 Jump_Dir, s16 JY, s16 Jump_Dir2, s16 RX, s16 RY, u16 Lever_Data,
                 s16 RJX, s16 RJY, u16 JLD) {
    if (!jump_attack_opening(wk, Opening::Second_Jump, Reaction, Jump_Dir, 0))
        uvo_air(wk, 3, Reaction, JY, Jump_Dir2, RX, RY, Lever_Data, RJX, RJY, JLD);
    hold_air_lever(wk, 3);
}

void UVO_HJA_Term(WORK* wk, u16 Reaction, s16 Jump_Dir, s16 JY, s16 Jump_Dir2, s16 RX, s16 RY, u16 Lever_Data,
                  s16 RJX, s16 RJY, u16 JLD) {
    const s16 id = side(wk);
    u8& phase = CP_Index[id][1];
    switch (phase) {
    case 0:
        Lever_Buff[id] = Lever_LR[id];
        if (Check_Passive(wk) || gives_up(wk) || Check_Start_Hi_Jump(wk)) return;
        Continue_Menu[id] = 0;
        phase = 1;
        load_high_jump(wk, fighter(wk).player_number);
        Check_First_Menu(wk);
        return;
    case 1:
        if (!delay_over(wk)) return;
        phase = 2;
        Jump_Init(wk, Jump_Dir);
        high_take_off_setup(wk);
        Check_Air_Guard(wk);
        shell_from_above(wk);
        return;
    case 2:
        // Entered by hand: down for a frame, then up with the direction.
        if (Check_Passive(wk)) return;
        phase = 3;
        Lever_Buff[id] = 2;
        Lever_Pool[id] |= 1;
        break;
    case 3:
        if (airborne(wk)) phase = 4;
        else Lever_Buff[id] = Lever_Pool[id];
        break;
    default: uvo_air(wk, 4, Reaction, JY, Jump_Dir2, RX, RY, Lever_Data, RJX, RJY, JLD); break;
    }
    hold_air_lever(wk, 3);
}

void Short_Range_Attack(WORK* wk, s16 Reaction, u16 Lever_Data, s16 Next_Action, u16 Next_Menu) {
    const s16 id = side(wk);
    u8& phase = CP_Index[id][1];
    switch (phase) {
    case 0:
        if (Check_Passive(wk) || Check_Start_Normal_Attack(wk, Reaction)) return;
        phase = 1;
        Check_First_Menu(wk);
        Ck_Distance_LvJ(wk);
        // Out of the move's reach (none at all for 0): the other script.
        if (get_nearing_range(fighter(wk).player_number, Lever_Data & 0xFF0) < PL_Distance[id])
            Next_Another_Menu(wk, Next_Action, Next_Menu);
        return;
    case 1:
        if (!delay_over(wk)) return;
        Lever_Buff[id] = Lever_Data;
        phase = 2;
        return;
    default:
        Stock_Hit_Flag[id] = wk->hf.b.player;
        Reaction_Sub(wk, static_cast<u16>(Reaction), 0);
        return;
    }
}
