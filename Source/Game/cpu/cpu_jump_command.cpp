#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_rapid.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_shell.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/cpu/cpu_term.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/rules/waza_init.h"

// Commands entered where a plain stand is not: wherever the fighter is, in
// the air after a jump of the step's own (with a second jump for character
// 9), and the moves started by pressing one button again and again.

namespace {

s16 side(const WORK* wk) { return wk->id & 1; }
PLW& fighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }

bool attacking(const WORK* wk) { return wk->routine_no[1] == 4 && wk->cg_type != 0x40; }
bool move_over(const WORK* wk) { return wk->cg_type == 0x40 || wk->routine_no[1] == 0; }

// A fighter barred from these moves (spmv_ng_flag 0x10000, 0x20000) frees
// the side.
bool barred(WORK* wk) {
    if (!(fighter(wk).spmv_ng_flag & 0x30000)) return false;
    Next_Be_Free(wk);
    return true;
}

// A projectile coming down at the fighter gives the jump up.
void diagonal_test(WORK* wk) {
    if (Check_Diagonal_Shell(wk)) Next_Be_Free(wk);
}

void copy_hit_if_any(WORK* wk) {
    if (wk->hf.b.player) Stock_Hit_Flag[side(wk)] = wk->hf.b.player;
}

// The jump command steps' air phases from `base`: the window, the landing
// after the air-to-air button, the command, and the landing after it.
struct AirPhases {
    u16 Reaction, Tech_Number, Power_Level, Ex_Shot;
    s16 RX, RY, JRX, JRY;
    u16 JLD;
    bool stock_in_window;  // the hit byte copied on every window frame
    u16 landing_mask;      // of Reaction, after the air-to-air button
    bool mash;
};

void air_phases(WORK* wk, u8 base, const AirPhases& a) {
    const s16 id = side(wk);
    u8& phase = CP_Index[id][1];
    const u8 p = static_cast<u8>(phase - base);
    if (p == 0) {
        Check_Air_Guard(wk);
        if (a.stock_in_window) Stock_Hit_Flag[id] = wk->hf.b.player;
        if (Check_Landed(wk, a.Reaction) || Check_VS_Air_Attack(wk, a.JRX, a.JRY, a.JLD)) return;
        const s16 height = height_of(wk);
        if (Check_Term_Sub(wk, PL_Distance[id], a.RX) && Check_Com_Add_Y(wk, height, a.RY) &&
            Check_Term_Sub(wk, height, a.RY))
            phase = static_cast<u8>(base + 2);
    } else if (p == 1) {
        copy_hit_if_any(wk);
        Check_Landed(wk, a.Reaction & a.landing_mask);
    } else if (p == 2) {
        // The landing test comes first: a command the fighter lands before
        // finishing is cut.
        Lever_Buff[id] = Lever_LR[id];
        if (Check_Landed(wk, a.Reaction)) return;
        if (Command_Type_00(wk, a.Power_Level & 15, a.Tech_Number, a.Ex_Shot) == -1) phase = 99;
    } else {
        Stock_Hit_Flag[id] = wk->hf.b.player;
        if (a.mash) Rapid_Sub(wk);
        Check_Landed(wk, a.Reaction & 0xFFF);
    }
}

// The high jump entered by hand: the delay's last frame releases, one
// frame of down, then up with the direction until airborne.
void hand_high_jump_start(WORK* wk, s16 Jump_Dir, u16 Tech_Number, bool mash) {
    const s16 id = side(wk);
    CP_Index[id][1] = 2;
    Tech_Index[id] = 12;
    Jump_Init(wk, Jump_Dir);
    if (mash) Check_Rapid(wk, Tech_Number);
    Lever_Pool[id] &= 0xC;
    Lever_Buff[id] = 0;
    Check_Air_Guard(wk);
    diagonal_test(wk);
}

void hand_high_jump_down(WORK* wk) {
    const s16 id = side(wk);
    if (Check_Passive(wk)) return;
    CP_Index[id][1] = 3;
    Lever_Buff[id] = 2;
    Lever_Pool[id] |= 1;
}

// The high jumps' first frame: waits for a frame the high jump may start
// from.
void hand_high_jump_opening(WORK* wk, u16 Tech_Number) {
    const s16 id = side(wk);
    Lever_Buff[id] = Lever_LR[id];
    if (Check_Passive(wk) || barred(wk) || Check_Start_Hi_Jump(wk)) return;
    Continue_Menu[id] = 0;
    CP_Index[id][1] = 1;
    if (cpu_load_command(wk, Tech_Number)) Check_First_Menu(wk);
}

// The plain jumps' first frame: waits while the fighter attacks.
void jump_opening(WORK* wk, u16 Tech_Number, bool jump_test) {
    const s16 id = side(wk);
    if (Check_Passive(wk)) return;
    if (jump_test && barred(wk)) return;
    Lever_Buff[id] = Lever_LR[id];
    if (attacking(wk)) return;
    Continue_Menu[id] = 0;
    CP_Index[id][1] = 1;
    if (cpu_load_command(wk, Tech_Number)) Check_First_Menu(wk);
}

// The delay before the jump: true on the frame it runs out.
bool delay_over(WORK* wk) { return !Check_Passive(wk) && --Combo_Speed[side(wk)] == 0; }

// Character 9's second jump: on the first two frames at height JY, rising
// or falling, with its own landing and air-to-air tests.
void second_jump(WORK* wk, const AirPhases& a, s16 JY, s16 Jump_Dir2) {
    const s16 id = side(wk);
    Check_Air_Guard(wk);
    if (Check_Landed(wk, a.Reaction) || Check_VS_Air_Attack(wk, a.JRX, a.JRY, a.JLD)) return;
    if (!Check_Com_Add_Y(wk, height_of(wk), JY)) return;
    Jump_Init(wk, Jump_Dir2);
    if (--Timer_00[id] == 0) ++CP_Index[id][1];
}

// Both forms of character 9's step from the take-off phase `base` on.
void uvo_air(WORK* wk, u8 base, const AirPhases& a, s16 JY, s16 Jump_Dir2) {
    const s16 id = side(wk);
    u8& phase = CP_Index[id][1];
    if (phase == base) {
        if (height_of(wk) < 1) {
            Lever_Buff[id] = Lever_Pool[id];
            Timer_00[id] = 2;
        } else {
            phase = static_cast<u8>(base + 1);
        }
    } else if (phase == base + 1) {
        second_jump(wk, a, JY, Jump_Dir2);
    } else {
        air_phases(wk, static_cast<u8>(base + 2), a);
    }
}

// Rapid_Command_Attack's press and release on alternate frames.
void toggle(s16 id, u16 Shot) {
    if (Rapid_No[id][0] == 0) {
        Rapid_No[id][0] = 1;
        Lever_Buff[id] = Shot;
    } else if (Rapid_No[id][0] == 1) {
        Rapid_No[id][0] = 0;
        Lever_Buff[id] = 0;
    }
}

}  // namespace

void J_Command_Attack(WORK* wk, s16 Reaction, u16 Tech_Number, u16 Power_Level, u16 Ex_Shot) {
    const s16 id = side(wk);
    const u16 T = Tech_Number & 0x80FF;
    u8& phase = CP_Index[id][1];
    switch (phase) {
    case 0:
        if (barred(wk)) return;
        dash_flag_clear(id);
        if (!cpu_load_command(wk, Tech_Number)) return;
        Tech_Index[id] = 12;
        Lever_Buff[id] = Lever_LR[id];
        if (!cpu_command_may_start(wk, Reaction, T)) return;
        Continue_Menu[id] = 0;
        phase = 1;
        Check_First_Menu(wk);
        [[fallthrough]];
    case 1:
        if (Check_Passive(wk)) return;
        if (--Combo_Speed[id] != 0) {
            Lever_Buff[id] = Lever_LR[id];
            return;
        }
        if (Check_Diagonal_Shell(wk)) {
            Next_Be_Free(wk);
            return;
        }
        phase = 2;
        [[fallthrough]];
    case 2:
        if (Check_Passive(wk)) return;
        // A circle's elements go in as motion elements: their lever words
        // are 0, so the stick stays released until the button.
        if (Tech_Address[id][Tech_Index[id]] == 2) {
            if (Command_Type_01(wk)) phase = 3;
        } else if (Command_Type_00(wk, Power_Level & 15, Tech_Number, Ex_Shot) == -1) {
            phase = 99;
        }
        return;
    case 3:
        Check_Rapid(wk, Tech_Number);
        phase = 4;
        return;
    default:
        Lever_Buff[id] = Lever_LR[id];
        Stock_Hit_Flag[id] = wk->hf.b.player;
        if (move_over(wk)) {
            Reaction_Exit_Sub(wk);
            return;
        }
        Rapid_Sub(wk);
        if (Reaction == 12) Reaction_Sub(wk, static_cast<u16>(Reaction), Power_Level);
        else Check_Landed(wk, static_cast<u16>(Reaction) & 0xFFF);
        return;
    }
}

void Jump_Command_Attack_Term(WORK* wk, u16 Reaction, u16 Tech_Number, u16 Power_Level, u16 Ex_Shot, s16 RX, s16 RY,
                              s16 Jump_Dir, s16 JRX, s16 JRY, u16 JLD) {
    const s16 id = side(wk);
    switch (CP_Index[id][1]) {
    case 0: jump_opening(wk, Tech_Number, true); return;
    case 1:
        if (!delay_over(wk)) return;
        CP_Index[id][1] = 2;
        Tech_Index[id] = 12;
        Jump_Init(wk, Jump_Dir);
        Check_Rapid(wk, Tech_Number);
        diagonal_test(wk);
        return;
    case 2:
        Lever_Buff[id] = Lever_Pool[id];
        if (height_of(wk) >= 1) CP_Index[id][1] = 3;
        return;
    default:
        air_phases(wk, 3, {Reaction, Tech_Number, Power_Level, Ex_Shot, RX, RY, JRX, JRY, JLD, true, 0xFFF, true});
        return;
    }
}

void Hi_Jump_Command_Attack_Term(WORK* wk, u16 Reaction, u16 Tech_Number, u16 Power_Level, u16 Ex_Shot, s16 RX,
                                 s16 RY, s16 Jump_Dir, s16 JRX, s16 JRY, u16 JLD) {
    const s16 id = side(wk);
    switch (CP_Index[id][1]) {
    case 0: hand_high_jump_opening(wk, Tech_Number); return;
    case 1:
        if (delay_over(wk)) hand_high_jump_start(wk, Jump_Dir, Tech_Number, false);
        return;
    case 2: hand_high_jump_down(wk); return;
    case 3:
        Lever_Buff[id] = Lever_Pool[id] | 1;
        if (height_of(wk) > 0) CP_Index[id][1] = 4;
        return;
    default:
        // No mash: the step never sets one up nor runs it.
        air_phases(wk, 4, {Reaction, Tech_Number, Power_Level, Ex_Shot, RX, RY, JRX, JRY, JLD, false, 0xFFF, false});
        return;
    }
}

void UVO_JCA_Term(WORK* wk, u16 Reaction, s16 Jump_Dir, s16 JY, s16 Jump_Dir2, s16 RX, s16 RY, u16 Tech_Number,
                  u16 Power_Level, u16 Ex_Shot, s16 RJX, s16 RJY, u16 JLD) {
    const s16 id = side(wk);
    switch (CP_Index[id][1]) {
    case 0: jump_opening(wk, Tech_Number, false); return;
    case 1:
        if (!delay_over(wk)) return;
        CP_Index[id][1] = 2;
        Tech_Index[id] = 12;
        dash_flag_clear(id);
        Jump_Init(wk, Jump_Dir);
        Check_Rapid(wk, Tech_Number);
        Check_Air_Guard(wk);
        diagonal_test(wk);
        return;
    default:
        uvo_air(wk, 2, {Reaction, Tech_Number, Power_Level, Ex_Shot, RX, RY, RJX, RJY, JLD, false, 0x7F, true}, JY,
                Jump_Dir2);
        return;
    }
}

void UVO_HJCA_Term(WORK* wk, u16 Reaction, s16 Jump_Dir, s16 JY, s16 Jump_Dir2, s16 RX, s16 RY, u16 Tech_Number,
                   u16 Power_Level, u16 Ex_Shot, s16 RJX, s16 RJY, u16 JLD) {
    const s16 id = side(wk);
    switch (CP_Index[id][1]) {
    case 0: hand_high_jump_opening(wk, Tech_Number); return;
    case 1:
        if (delay_over(wk)) hand_high_jump_start(wk, Jump_Dir, Tech_Number, true);
        return;
    case 2: hand_high_jump_down(wk); return;
    default:
        uvo_air(wk, 3, {Reaction, Tech_Number, Power_Level, Ex_Shot, RX, RY, RJX, RJY, JLD, false, 0x7F, true}, JY,
                Jump_Dir2);
        return;
    }
}

void Rapid_Command_Attack(WORK* wk, s16 Reaction, u16 Tech_Number, u16 Shot, s16 Time) {
    const s16 id = side(wk);
    const u16 T = Tech_Number & 0x80FF;
    u8& phase = CP_Index[id][1];
    const bool running = wk->sp_tech_id == Tech_Number;
    switch (phase) {
    case 0:
        dash_flag_clear(id);
        Lever_Buff[id] = Lever_LR[id];
        if (!cpu_command_may_start(wk, Reaction, T)) return;
        phase = 1;
        Check_First_Menu(wk);
        [[fallthrough]];
    case 1:
        if (--Combo_Speed[id] != 0) {
            Lever_Buff[id] = Lever_LR[id];
            return;
        }
        phase = 2;
        Rapid_No[id][0] = Rapid_No[id][1] = 0;
        Timer_00[id] = Time;
        [[fallthrough]];
    case 2:
        // No time limit: a reaction or the mode machine ends a move that
        // never starts.
        toggle(id, Shot);
        if (running) phase = 3;
        return;
    case 3:
        if (--Timer_00[id] == 0) {
            phase = 4;
            return;
        }
        toggle(id, Shot);
        if (!running) phase = 4;
        return;
    default:
        if (!running && move_over(wk)) Reaction_Exit_Sub(wk);
        return;
    }
}
