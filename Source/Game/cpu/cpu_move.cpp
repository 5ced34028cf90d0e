#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_situation.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/cpu/cpu_term.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/rules/waza_init.h"
#include "Source/Game/stages/bg_work.h"

const s16 Back_Jump_Data[20] = {128, 128, 128, 128, 128, 128, 128, 128, 128, 128,
                                128, 128, 128, 128, 128, 128, 128, 128, 128, 128};

namespace {

PLW& own(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }

// A step's first frame: phase 1 and the dash slots restarted, so that the
// step's walking is not read as a dash.
void start_phase(WORK* wk) {
    const s16 id = wk->id & 1;
    CP_Index[id][1] = 1;
    dash_flag_clear(id);
}

// The guard lever away from the opponent, crouched when the data's down
// bit is set; nothing for no data.
u16 away_lever(WORK* wk, u16 Lever_Data) { return Lever_Data ? Setup_Guard_Lever(wk, 1) | (Lever_Data & 2) : 0; }

// The word a wait on the downed opponent holds: set on its first frame,
// with the opponent's roll forgotten, and output on every frame.
void hold_down_wait(WORK* wk, u16& held, u16 Lever_Data) {
    const s16 id = wk->id & 1;
    if (CP_Index[id][1] == 0) {
        start_phase(wk);
        Rolling_Flag[id] = 0;
        held = away_lever(wk, Lever_Data);
    }
    Lever_Buff[id] = held;
}

// Room of `room` pixels behind the fighter before the stage's limit.
bool room_behind(WORK* wk, s16 room) {
    const s32 x = xy_pos(wk->xyz[0]);
    const BG_LAYER& base = bg_w.bgw[1];
    if (wk->rl_waza) return x - room >= base.l_limit2 - bg_w.pos_offset;
    return x + room <= base.r_limit2 + bg_w.pos_offset;
}

}  // namespace

s32 Check_Arrival(WORK* wk, s16 Target_Pos, s16 Option) {
    const s16 id = wk->id & 1;
    if (Option == 3) return PL_Distance[id] >= Target_Pos || own(wk).micchaku_flag != 0;
    return own(wk).hos_em_flag != 0 || PL_Distance[id] <= Target_Pos;
}

void Approach_Walk(WORK* wk, s16 Target_Pos, s16 Option) {
    const s16 id = wk->id & 1;
    if (CP_Index[id][1] == 0) {
        start_phase(wk);
        Timer_00[id] = 120;
    }
    // Walking is not the opponent's standing still: its count stays.
    const s8 standing = Standing_Timer[id];
    if (!Lie_Flag[id] && Check_Passive(wk)) return;
    Standing_Timer[id] = standing;
    if (--Timer_00[id] == 0) {
        Next_Be_Free(wk);
        return;
    }
    if (Check_Arrival(wk, Target_Pos, Option)) {
        Disposal_Again[id] = 1;
        Step_Finish(wk);
        return;
    }
    Ck_Distance_Lv(wk);
    if (Option == 3) Lever_Buff[id] ^= 12;
}

void Setup_KA_Jump(WORK* wk) {
    const s16 pl = own(wk).player_number;
    const s16 room = Back_Jump_Data[pl >= 0 && pl < 20 ? pl : 0];
    // A back jump where it fits, else forward over the opponent.
    CP_Index[wk->id & 1][3] = room_behind(wk, room) ? 2 : 1;
}

void Setup_KA_Walk(WORK* wk) { CP_Index[wk->id & 1][3] = 4; }

void Keep_Away(WORK* wk, s16 Target_Pos, s16 Option) {
    const s16 id = wk->id & 1;
    if (CP_Index[id][3] == 0) {
        switch (Option) {
        case 0:
            if (random_16_com() < 4) Setup_KA_Jump(wk);
            else Setup_KA_Walk(wk);
            break;
        case 1: Setup_KA_Jump(wk); break;
        case 2:
        case 3: CP_Index[id][3] = static_cast<u8>(Option + 1); break;
        default: break;
        }
    }
    switch (CP_Index[id][3]) {
    case 1:
    case 2: Jump(wk, static_cast<s16>(CP_Index[id][3] - 1)); break;
    case 3:
    case 4: Approach_Walk(wk, Target_Pos, static_cast<s16>(CP_Index[id][3] - 1)); break;
    default: break;
    }
}

void Walk(WORK* wk, u16 Lever, s16 Time) {
    const s16 id = wk->id & 1;
    if (CP_Index[id][1] == 0) {
        start_phase(wk);
        Timer_00[id] = Time;
        Timer_01[id] = wk->rl_flag;
        Free_Lever[id] = Setup_Guard_Lever(wk, Lever);
    }
    if (!Lie_Flag[id] && Check_Passive(wk)) return;
    if (--Timer_00[id] == 0) {
        Step_Finish(wk);
        return;
    }
    // Crossed over, at the edge or pushing: the script ends, after this
    // frame's step.
    if (wk->rl_flag != Timer_01[id] || own(wk).micchaku_flag || own(wk).hos_em_flag) Next_Be_Free(wk);
    Lever_Buff[id] = Free_Lever[id];
}

void Search_Back_Term(WORK* wk, s16 Move_Value, s16 Next_Action, u16 Next_Menu) {
    const s16 id = wk->id & 1;
    Lever_Buff[id] = Lever_LR[id];
    if (room_behind(wk, Move_Value)) ++CP_Index[id][0];
    else Next_Another_Menu(wk, Next_Action, Next_Menu);
}

void Forced_Guard(WORK* wk, u16 Guard_Type) {
    const s16 id = wk->id & 1;
    // Whatever the opponent does: the guard mode lets go when nothing comes.
    Next_Be_Guard(wk, wk->target_adrs, Guard_Type);
    Lever_Buff[id] |= Lever_Squat[id];
}

void Provoke(WORK* wk, u16 Lever) {
    const s16 id = wk->id & 1;
    if (CP_Index[id][1] == 0) {
        if (Check_Passive(wk)) return;
        if (own(wk).spmv_ng_flag & 1) {
            Next_Be_Free(wk);
            return;
        }
        CP_Index[id][1] = 1;
        if (Lever < 65535) Lever_LR[id] = Setup_Guard_Lever(wk, Lever & 1) | (Lever & 2);
    }
    if (CP_Index[id][1] == 1) {
        // Heavy punch and kick together, once the taunt may start.
        if (own(wk).permited_koa & 0x80) {
            CP_Index[id][1] = 2;
            Lever_Buff[id] = 0x440;
        }
        return;
    }
    Lever_Buff[id] = Lever_LR[id];
    if (wk->routine_no[1] != 4 || wk->routine_no[2] != 30) Reaction_Exit_Sub(wk);
}

void Wait(WORK* wk, s16 Time) {
    const s16 id = wk->id & 1;
    Lever_Buff[id] = Lever_LR[id];
    if (CP_Index[id][1] == 0) {
        CP_Index[id][1] = 1;
        Timer_00[id] = Time != 0 ? Time : Setup_WT_Data(wk);
        return;
    }
    if (--Timer_00[id] != 0) return;
    Step_Finish(wk);
}

void Look(WORK* wk, s16 Time) {
    const s16 id = wk->id & 1;
    // Any situation seen now may start a reaction.
    Passive_Flag[id] = 0;
    Lever_Buff[id] = Lever_LR[id];
    if (Check_Passive(wk)) return;
    if (CP_Index[id][1] == 0) {
        CP_Index[id][1] = 1;
        Timer_00[id] = Time != 0 ? Time : Setup_LP_Data(wk);
        if (Lever_LR[id] & 2) Timer_00[id] = static_cast<s16>(Timer_00[id] + 50);
        return;
    }
    if (--Timer_00[id] != 0) return;
    Step_Advance(wk);
    // The free mode keeps the opponent's standing time after a watch.
    Before_Look[id] = 1;
}

void Keep_Status(WORK* wk, u16 Lever_Data, u16 Option_Data) {
    const s16 id = wk->id & 1;
    if (CP_Index[id][1] == 0) {
        start_phase(wk);
        Timer_00[id] = 10;
        Free_Lever[id] = Lever_Data;
        if (Option_Data < 65535) Free_Lever[id] |= Setup_Guard_Lever(wk, Option_Data);
        Lever_Buff[id] = Free_Lever[id];
        return;
    }
    Lever_Buff[id] = Free_Lever[id];
    if (--Timer_00[id] != 0) return;
    // Held from here on until the opponent's attack is over.
    Timer_00[id] = 1;
    if (!Attack_Flag[id]) Step_Finish(wk);
}

void VS_Jump_Guard(WORK* wk) {
    const s16 id = wk->id & 1;
    if (Check_Guard(wk)) return;
    if (CP_Index[id][1] == 0) {
        start_phase(wk);
        return;
    }
    // The opponent about to land: the full reaction test again.
    if (xy_pos(wk->target_adrs->xyz[1]) < 25) {
        Step_Advance(wk);
        Passive_Flag[id] = 0;
    }
}

void Wait_Lie(WORK* wk, u16 Lever_Data) {
    const s16 id = wk->id & 1;
    hold_down_wait(wk, Free_Lever[id], Lever_Data);
    // The opponent still flying; once down, the next step.
    if (Check_Blow_Off(wk, wk->target_adrs, 0) && !Lie_Flag[id]) return;
    Step_Advance(wk);
}

s32 Check_Wait_Term(WORK* wk, s16 Option) {
    const s16 id = wk->id & 1;
    const WORK* em = wk->target_adrs;
    if (em->routine_no[1] == 1 && em->pat_status == 24) return 0;
    if (!Lie_Flag[id]) return 1;
    if (Option != 0) return 0;
    // The get-up frame.
    return em->cg_type == 11;
}

void Wait_Get_Up(WORK* wk, u16 Lever_Data, s16 Option) {
    const s16 id = wk->id & 1;
    // The held lever: it stays held after the script.
    hold_down_wait(wk, Lever_LR[id], Lever_Data);
    if (!Check_Wait_Term(wk, Option)) return;
    Step_Advance(wk);
    // The next step acts at once, with no reaction taken first.
    Disposal_Again[id] = 1;
    Passive_Flag[id] = 1;
}

void Wait_Attack_Complete(WORK* wk, u16 Lever_Data, s16 Option) {
    const s16 id = wk->id & 1;
    if (CP_Index[id][1] == 0) {
        start_phase(wk);
        Lever_LR[id] = away_lever(wk, Lever_Data);
        // A guarded blow is not taken for damage.
        if (Lever_Data) Guard_Flag[id] = 1;
    }
    Lever_Buff[id] = Lever_LR[id];
    if (Check_Exit_Guard(wk, Option)) return;
    Step_Advance(wk);
    Guard_Flag[id] = 0;
    if (Option == 0) Passive_Flag[id] = 0;
}
