/*
 * Decides when a computer-driven side drops its current step to react, and what it does after an
 * attack step's press. The moving, watching and attacking steps call Check_Passive, which tries
 * blow-offs, throws, projectiles, scripted reactions and guarding in a fixed order; Check_Guard
 * then picks between a parry and a block. Reaction_Sub reads how the attack landed and repeats the
 * step, moves past it, ends the script or starts a link. Control passes through arrays indexed by
 * the low bit of the work's id: CP_No[id][0] is the mode, CP_Index[id][0] the step and
 * Pattern_Index[id] the script, so a change made here takes effect when the mode next runs.
 */
#include "Source/Game/cpu/cpu_reaction.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_follow.h"
#include "Source/Game/cpu/cpu_guard.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_shell.h"
#include "Source/Game/cpu/cpu_situation.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/fighters/attack_check.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/rules/waza_init.h"

// Families 0, 4 and 5 get the full test; opponent_status reads any family outside 0-9 as 0.
const s8 PL_Status[10] = {1, 0, 0, 0, 1, 1, 0, 0, 0, 0};

const s16 Hit_Range_Data[34] = {0,   8,   16,  24,  32,  40,  48,  56,  64,  72,  80,  88,
                                96,  104, 112, 120, 128, 136, 144, 152, 160, 168, 176, 184,
                                192, 200, 208, 216, 224, 232, 240, 248, 256, 264};

namespace {

// A row of 16 draws from its counts: the 3s, then the 0s, the 1s, the 2s.
struct GuardCounts {
    // The four counts of a row must add up to 16: make_guard_data writes them end to end, so a
    // smaller sum would leave kind 0 in the last draws and a larger one would spill out of the
    // row.
    u8 n3, n0, n1, n2;
};
using GuardBlock = GuardCounts[11];

// The counts of 3, 0, 1 and 2 by level: the block the characters share,
// then characters 0, 9 and 14's own.
constexpr GuardBlock kGuardBlocks[4] = {
    {{11, 0, 2, 3}, {10, 1, 2, 3}, {9, 1, 2, 4}, {7, 2, 3, 4}, {6, 3, 3, 4}, {5, 3, 3, 5},
     {4, 6, 2, 4}, {2, 8, 1, 5}, {2, 10, 1, 3}, {1, 13, 1, 1}, {0, 16, 0, 0}},
    {{11, 0, 3, 2}, {10, 1, 3, 2}, {9, 1, 3, 3}, {7, 2, 4, 3}, {6, 3, 3, 4}, {5, 3, 4, 4},
     {3, 8, 2, 3}, {2, 10, 2, 2}, {2, 12, 1, 1}, {1, 13, 1, 1}, {0, 16, 0, 0}},
    {{11, 0, 2, 3}, {10, 1, 2, 3}, {9, 1, 3, 3}, {7, 2, 3, 4}, {6, 3, 3, 4}, {5, 3, 4, 4},
     {4, 6, 3, 3}, {2, 10, 2, 2}, {1, 11, 2, 2}, {1, 13, 1, 1}, {0, 16, 0, 0}},
    {{2, 7, 2, 5}, {2, 7, 2, 5}, {0, 8, 1, 7}, {0, 10, 1, 5}, {0, 10, 1, 5}, {0, 12, 1, 3},
     {0, 12, 1, 3}, {0, 14, 1, 1}, {0, 14, 1, 1}, {0, 15, 0, 1}, {0, 16, 0, 0}},
};

struct GuardTable {
    char v[20][11][16];
};

// Expands the counts into one kind per draw. The shared level 0, {11, 0, 2, 3}, gives kind 3 for
// draws 0-10, kind 1 for 11-12 and kind 2 for 13-15; level 10, {0, 16, 0, 0}, gives 0 for every
// draw.
constexpr GuardTable make_guard_data() {
    GuardTable t{};
    for (int row = 0; row < 20; ++row) {
        const GuardBlock& block = kGuardBlocks[row == 0 ? 1 : row == 9 ? 2 : row == 14 ? 3 : 0];
        for (int lv = 0; lv < 11; ++lv) {
            const GuardCounts& c = block[lv];
            const u8 count[4] = {c.n3, c.n0, c.n1, c.n2};
            const char kind[4] = {3, 0, 1, 2};
            int k = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < count[j]; ++i) t.v[row][lv][k++] = kind[j];
        }
    }
    return t;
}

constexpr GuardTable kGuardData = make_guard_data();

s16 side(const WORK* wk) { return wk->id & 1; }
PLW& fighter(WORK* wk) { return *reinterpret_cast<PLW*>(wk); }

s32 clamp_level(s32 lv, s32 levels) { return lv < 0 ? 0 : lv >= levels ? levels - 1 : lv; }

s8 opponent_status(const WORK* em) {
    const s16 family = em->routine_no[1];
    return family >= 0 && family < 10 ? PL_Status[family] : 0;
}

// The link attack's return; a saved mode that runs no script ends it.
void link_return(WORK* wk) {
    // The saved step is already the one after the link's start, so the script resumes there with
    // its sub-steps cleared.
    const s16 id = side(wk);
    const s16 mode = Return_CP_No[id];
    if (mode != 2 && mode != 4 && mode != 6 && mode != 8) {
        Next_End(wk);
        return;
    }
    CP_No[id][0] = static_cast<u8>(mode);
    CP_Index[id][0] = static_cast<u8>(Return_CP_Index[id]);
    CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
    Pattern_Index[id] = static_cast<u16>(Return_Pattern_Index[id]);
}

}  // namespace

const char (&Guard_Data)[20][11][16] = kGuardData.v;

char cpu_guard_kind(WORK* wk, s32 level, s16 draw) {
    return Guard_Data[cpu_rank_row(wk)][clamp_level(level, 11)][draw & 15];
}

// A larger entry means more parries: row 0 at level 7 holds 7, so draws 0-6 parry before any
// correction.
const u8 Flip_Data[20][8] = {
    {2, 2, 2, 2, 3, 4, 5, 7}, {0, 0, 0, 1, 1, 2, 3, 4}, {0, 0, 0, 1, 2, 3, 3, 4}, {0, 0, 0, 1, 2, 3, 4, 5},
    {0, 0, 0, 1, 2, 3, 5, 7}, {0, 0, 0, 1, 1, 2, 3, 4}, {0, 0, 0, 1, 1, 1, 2, 3}, {0, 0, 0, 1, 2, 3, 3, 4},
    {0, 0, 0, 1, 2, 3, 3, 4}, {0, 0, 0, 1, 2, 3, 5, 7}, {0, 0, 0, 1, 2, 3, 4, 5}, {0, 0, 0, 1, 2, 3, 3, 4},
    {0, 0, 0, 1, 1, 2, 2, 3}, {0, 0, 0, 1, 1, 2, 3, 4}, {4, 5, 6, 7, 8, 9, 10, 10}, {0, 0, 0, 1, 2, 3, 3, 4},
    {0, 0, 0, 1, 2, 3, 3, 4}, {2, 2, 2, 2, 3, 4, 5, 7}, {0, 0, 0, 1, 2, 3, 3, 4}, {0, 0, 0, 1, 2, 3, 3, 4},
};

// The order is the priority. A counter attack or Pierce_Menu shuts out all reactions, and a side
// already in a passive or flip state can do no more here than guard. After that the reaction terms
// are tried twice, with Passive_Mode 4 before the guard test and 0 after it. Select_Passive giving
// -1 in the earlier tries means nothing was chosen, and the search goes on.
s32 Check_Passive(WORK* wk) {
    const s16 id = side(wk);
    WORK* em = wk->target_adrs;
    if (Counter_Attack[id] || Pierce_Menu[id]) return 0;
    if (Check_Blow_Off(wk, em, 0)) {
        CP_No[id][0] = 14;
        CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
        return -1;
    }
    if (Check_Thrown(wk, em) && Select_Passive(wk) != -1) return 1;
    if (Check_Shell(wk)) return 1;
    if (Passive_Flag[id] || Flip_Flag[id]) return Check_Guard(wk);
    if (Check_Lie(wk) == 1) return 1;
    // Damaged, throwing or thrown: only the projectile test, once more.
    if (opponent_status(em) == 0) return Check_Shell(wk);
    Passive_Mode = 4;
    if (Ck_Passive_Term(wk) && Select_Passive(wk) != -1) return 1;
    if (Check_Guard(wk)) return 1;
    // Both flags were clear at the earlier test, so this stops the second pass when one of the
    // calls since then has set one.
    if (Passive_Flag[id] || Flip_Flag[id]) return 0;
    Passive_Mode = 0;
    if (Ck_Passive_Term(wk)) return Select_Passive(wk);
    return 0;
}

// Guard_Counter equal to Attack_Counter marks an attack already let through. An attack that is
// still out of reach is not marked, so it is tested again on later calls.
s32 Check_Guard(WORK* wk) {
    const s16 id = side(wk);
    WORK* em = wk->target_adrs;
    if (!Attack_Flag[id] || Guard_Counter[id] == Attack_Counter[id]) return 0;
    // Ranges past the table reach as far as its last entry.
    const s16 reach = static_cast<s16>(Hit_Range_Data[em->hit_range < 34 ? em->hit_range : 33] + Com_Width_Data[id]);
    if (reach < PL_Distance[id]) return 0;
    // The weak side's level comes first here, the challenger's last.
    s32 level = Setup_Lv10(0);
    // The order matters: the weak side's 2 replaces the base level, CC_Value[0] is added to
    // either, and Break_Into_CPU 2 overrides the sum with 10 before emLevelRemake.
    if (cpu_weak_side(wk)) level = 2;
    level += CC_Value[0];
    if (Break_Into_CPU == 2) level = 10;
    Rnd = static_cast<s8>(random_16_com());
    level = emLevelRemake(level, 11, 1);
    Lv = static_cast<s8>(level);
    if (cpu_guard_kind(wk, level, Rnd) == 3) {
        // Recording the refusal keeps this attack from being drawn again on the next call;
        // repeated draws would make a guard ever more likely the longer the attack lasts.
        Guard_Counter[id] = Attack_Counter[id];
        return 0;
    }
    // The parry is tried first. Check_Flip_Term may overwrite the shared Lv and Rnd, so the guard
    // kind is read with the local level and a fresh draw.
    if (Check_Flip_Term(wk, nullptr))
        Next_Be_Flip(wk, 0);
    else
        Next_Be_Guard(wk, em, static_cast<u16>(cpu_guard_kind(wk, level, random_16_ex_com())));
    return 1;
}

// The bonus is taken off the draw, so it raises the chance. With the 20 of Check_TEMISA, a draw of
// 19 becomes -1 and passes even a threshold of 0.
s32 Check_Flip_Term(WORK* wk, WORK* tmw) {
    if (!Check_Flip_Tech(tmw ? tmw : wk->target_adrs)) return 0;
    const s32 level = cpu_adjusted_level(wk, Setup_Lv08(0), 7, 2);
    Lv = static_cast<s8>(level);
    Rnd = static_cast<s8>(random_32_com() - Flip_Term_Correct(wk));
    return Rnd < Flip_Data[cpu_rank_row(wk)][clamp_level(emLevelRemake(level, 8, 0), 8)] ? 1 : 0;
}

// The bonuses add up, to 24 at most; that takes a draw of 0 down to -24, which still fits the s8
// Rnd.
s32 Flip_Term_Correct(WORK* wk) {
    const s16 id = side(wk);
    s32 bonus = 0;
    if (wk->vital_new <= 48) bonus += 1;
    if (PL_Wins[id] < PL_Wins[id ^ 1]) bonus += 2;
    // No time limit (-1) counts as a short clock.
    if (Counter_hi < 15) bonus += 1;
    if (Check_TEMISA(wk)) bonus += 20;
    return bonus;
}

// Which attacks may be parried, by difficulty: none at 0, kinds 2-7 at 1-5, every kind but 0 and 1
// at 6, and all of them at 7.
s32 Check_Flip_Tech(WORK* em) {
    // A difficulty past the options reads as the top one.
    const u8 d = save_w[Present_Mode].Difficulty > 7 ? 7 : save_w[Present_Mode].Difficulty;
    const u8 k = em->kind_of_waza;
    if (d == 7) return 1;
    if (d == 0) return 0;
    if (d != 6 && k > 7) return 0;
    return k == 0 || k == 1 ? 0 : 1;
}

s32 Check_TEMISA(WORK* wk) {
    const PLW& p = fighter(wk);
    return p.player_number == 16 && p.sa && p.sa->ok == -1 && p.sa->kind_of_arts == 2 ? 1 : 0;
}

// Any sub-step left from the previous mode is cleared, so the guard mode starts from its
// beginning.
void Next_Be_Guard(WORK* wk, WORK* em, u16 Type_Of_Guard) {
    const s16 id = side(wk);
    CP_No[id][0] = 7;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    Timer_00[id] = 10;
    dash_flag_clear(id);
    cpu_set_guard_type(wk, Type_Of_Guard);
    Check_Guard_Type(wk, em);
}

s16 Setup_EM_Rank_Index(WORK* wk) { return EM_Rank ? 17 : fighter(wk).player_number; }

s16 cpu_rank_row(WORK* wk) {
    const s16 row = Setup_EM_Rank_Index(wk);
    return row >= 0 && row < 20 ? row : 0;
}

// The low 7 bits pick the rule. Stock_Hit_Flag reads 0 as no contact, 1-3 as a hit and 4 or more
// as blocked. A return that changes nothing leaves the same step to run again, which is how a busy
// or engaged fighter is waited for.
void Reaction_Sub(WORK* wk, u16 Reaction, u16) {
    const s16 id = side(wk);
    const PLW& p = fighter(wk);
    const u16 code = Reaction & 0x7F;
    const u8 s = Stock_Hit_Flag[id];
    const bool blocked = s >= 4;
    const bool hit = s >= 1 && s <= 3;
    const bool busy = wk->routine_no[1] == 4 && wk->cg_type != 64;
    const bool engaged = p.caution_flag || p.tsukami_f;
    // The follow-up gets 12 bits, more than the switch looks at: 0x0105 is handled as code 5 but
    // passes 0x105.
    auto follow = [wk, Reaction] { Setup_Follow(wk, Reaction & 0x0FFF); };
    switch (code) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
        if (blocked) follow();
        else if (hit) Reaction_Exit_Sub(wk);
        else if (!busy) follow();
        return;
    case 9:
        if (blocked || hit) Reaction_Exit_Sub(wk);
        else if (!busy) Next_End(wk);
        return;
    case 10:
        if (blocked) Next_End(wk);
        else if (hit || !busy) Reaction_Exit_Sub(wk);
        return;
    case 11:
        if (engaged) return;
        if (blocked) Next_End(wk);
        else if (hit) Reaction_Exit_Sub(wk);
        else if (!busy) Next_End(wk);
        return;
    case 12:
    case 14:
        Reaction_Exit_Sub(wk);
        // Set after Reaction_Exit_Sub, which clears this flag; the other order would lose it.
        // While it is set, Check_Passive returns 0 at once.
        Counter_Attack[id] = 1;
        return;
    case 13:
        if (blocked) {
            Next_End(wk);
            return;
        }
        if ((p.permited_koa & 0x10) && Check_Meoshi_Attack(wk)) return;
        // With no link started, the remembered value is reset, so a later call can link on the
        // same cg_meoshi again.
        Last_Eftype[id] = -1;
        if (busy) return;
        if (!hit) Next_End(wk);
        else if (CP_No[id][0] == 6 && Pattern_Index[id] == 0) link_return(wk);
        else Reaction_Exit_Sub(wk);
        return;
    default:  // 8, and every code above 14
        if (engaged) return;
        if (blocked || hit || !busy) Reaction_Exit_Sub(wk);
        return;
    }
}

// Raises the step and clears its sub-steps and the per-step flags. Passive_Flag survives in mode
// 6, so a reaction script keeps it from step to step.
void Reaction_Exit_Sub(WORK* wk) {
    const s16 id = side(wk);
    ++CP_Index[id][0];
    CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
    Flip_Flag[id] = Counter_Attack[id] = Limited_Flag[id] = Before_Jump[id] = 0;
    if (CP_No[id][0] != 6) Passive_Flag[id] = 0;
}

s32 Check_Meoshi_Attack(WORK* wk) {
    const s16 id = side(wk);
    const u16 m = wk->cg_meoshi;
    // Each cg_meoshi value starts one link until Last_Eftype changes, so the same window does not
    // restart it on the next frame.
    if (m == Last_Eftype[id] || !(fighter(wk).permited_koa & 0x10)) return 0;
    Last_Eftype[id] = static_cast<s16>(m);
    M_Lv[id] = Get_Meoshi_Data(wk);
    // A link from the link script keeps the first link's way back.
    if (Pattern_Index[id] != 0) {
        Return_CP_No[id] = CP_No[id][0];
        // Saves the step after the current one: a link started from step 3 comes back at step 4.
        Return_CP_Index[id] = static_cast<s16>(CP_Index[id][0] + 1);
        Return_Pattern_Index[id] = static_cast<s16>(Pattern_Index[id]);
    }
    CP_No[id][0] = 6;
    CP_Index[id][0] = CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
    Pattern_Index[id] = 0;
    return 1;
}

u16 Get_Meoshi_Data(WORK* wk) {
    const u16 m = wk->cg_meoshi;
    u16 lever = get_meoshi_lever(m);
    // Mirrored unconditionally: a neutral lever becomes 12, which the
    // frame's lever check turns into 8.
    if (wk->rl_flag) lever ^= 12;
    // The exclusive-or with 12 swaps 4 and 8 for a mirrored fighter and leaves 1 and 2 alone: 6
    // becomes 10.
    return static_cast<u16>(get_meoshi_shot(m) | lever);
}

void Setup_Lever_LR(WORK* wk, s16 PL_id, u16 Lever) {
    u16& held = Lever_LR[PL_id & 1];
    if (Lever == 0) {
        held = 0;
        return;
    }
    // 0x1000 replaces the held lever, while 0x2000 and the guard directions add to it. 0x1000 wins
    // over 0x2000, and 0x4000 over 0x8000. A code of 0x5000 therefore starts from 1 and adds
    // Setup_Guard_Lever(wk, 0).
    if (Lever & 0x1000)
        held = 1;
    else if (Lever & 0x2000)
        held |= 2;
    if (Lever & 0x4000)
        held |= Setup_Guard_Lever(wk, 0);
    else if (Lever & 0x8000)
        held |= Setup_Guard_Lever(wk, 1);
}
