#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_guard.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/cpu/cpu_term.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"

namespace {

s16 side(const WORK* wk) { return wk->id & 1; }

bool attacking(const WORK* wk) { return wk->routine_no[1] == 4 && wk->cg_type != 0x40; }

}  // namespace

// The jumps and jump attacks are not built yet: a script reaching one ends.
void Short_Range_Attack(WORK* wk, s16, u16, s16, u16) { End_Pattern(wk); }
void Jump(WORK* wk, s16) { End_Pattern(wk); }
void Hi_Jump(WORK* wk, s16, s16) { End_Pattern(wk); }
void Jump_Attack(WORK* wk, u16, s16, u16, s16) { End_Pattern(wk); }
void Hi_Jump_Attack(WORK* wk, u16, s16, u16, s16) { End_Pattern(wk); }
void Jump_Attack_Term(WORK* wk, s16, s16, u16, u16, s16, s16, s16, u16) { End_Pattern(wk); }
void Hi_Jump_Attack_Term(WORK* wk, s16, s16, u16, u16, s16, s16, s16, u16) { End_Pattern(wk); }
void UVO_JA_Term(WORK* wk, u16, s16, s16, s16, s16, s16, u16, s16, s16, u16) { End_Pattern(wk); }
void UVO_HJA_Term(WORK* wk, u16, s16, s16, s16, s16, s16, u16, s16, s16, u16) { End_Pattern(wk); }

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
