/*
 * Runs the parry mode from the tap to what follows it. Next_Be_Flip enters it to attempt a parry,
 * and Check_Flip enters it, or moves it on, once the fighter is in a parry state. CP_No[id][1]
 * picks the sub-routine and CP_No[id][2] the phase inside Flip_Zero, while Timer_00 holds the
 * current wait. Timer_01 remembers the kind of attempt, with 8 for a projectile. Flip_Counter
 * counts the parries, and 255 there shuts Check_Flip out.
 */
#include "Source/Game/cpu/cpu_parry.h"

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_damage.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_shell.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/cpu/cpu_table_rows.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/rules/waza_init.h"

const u8 PL_Damage_Data[50] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

namespace {
constexpr CpuRows<s8, 8> kFlipAttack = cpu_rows<s8, 8>(
    {0, 0, 2, 4, 8, 12, 16, 20}, {{0, {4, 4, 8, 15, 20, 24, 30, 31}}, {14, {4, 8, 12, 18, 22, 26, 30, 31}}});
}  // namespace

const s8 (&Flip_Attack_Data)[20][8] = kFlipAttack.v;

// Every row rises with the level, so a higher level keeps parrying a projectile's hits more often.
const u8 Shell_Renzoku_Flip_Data[20][8] = {
    {6, 8, 10, 12, 16, 20, 24, 30}, {3, 4, 5, 6, 8, 10, 12, 14},    {4, 6, 8, 10, 12, 14, 18, 22},
    {4, 5, 6, 8, 10, 12, 14, 16},   {4, 6, 8, 10, 12, 15, 19, 24},  {5, 6, 7, 8, 10, 12, 14, 16},
    {4, 5, 6, 7, 8, 9, 10, 12},     {5, 7, 9, 11, 13, 15, 16, 17},  {4, 5, 6, 8, 10, 12, 14, 16},
    {6, 8, 10, 12, 14, 16, 20, 24}, {4, 5, 6, 7, 9, 11, 13, 15},    {4, 6, 8, 10, 12, 14, 16, 20},
    {2, 3, 4, 5, 7, 9, 12, 15},     {6, 7, 8, 9, 10, 12, 14, 16},   {6, 8, 10, 12, 14, 16, 18, 22},
    {5, 6, 7, 8, 10, 13, 17, 22},   {5, 6, 7, 8, 9, 11, 13, 15},    {8, 9, 10, 11, 13, 15, 18, 22},
    {6, 7, 8, 9, 10, 11, 12, 13},   {6, 8, 10, 12, 14, 16, 18, 20},
};

namespace {

using Sub = void (*)(WORK*);
// Next_Be_Flip starts at 0, Check_Flip selects 1, 2 or 3, and Flip_3rd selects 4.
constexpr Sub Flip_Jmp_Tbl[5] = {Flip_Zero, Flip_1st, Flip_2nd, Flip_3rd, Flip_4th};

s16 side(const WORK* wk) { return wk->id & 1; }

// A projectile still in play; anything else counts as gone.
bool projectile(const WORK* w) { return w && w->be_flag && w->id == 13; }

// Down against a crouching opponent, else toward it.
u16 parry_lever(WORK* wk) {
    const u8 s = wk->target_adrs->pat_status;
    return s == 32 || s == 33 ? 2 : Setup_Guard_Lever(wk, 0);
}

// The fighter may still be in a parry state here. The 255 makes Check_Flip return 0, so the modes
// that follow do not fall straight back into the parry.
void parry_over(WORK* wk) {
    Flip_Counter[side(wk)] = 255;
    Next_Be_Free(wk);
}

// The projectile is guarded instead, low unless it is not to be guarded so.
void guard_projectile(WORK* wk) {
    const s16 id = side(wk);
    CP_No[id][0] = 9;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    Timer_00[id] = 10;
    Flip_Counter[id] = 255;
    dash_flag_clear(id);
    const WORK* p = wk->dmg_adrs;
    // With no projectile recorded the guard is low, as bit 2 is then added to the lever.
    const bool high_only = p && (p->att.guard & 0x10);
    Lever_Buff[id] = static_cast<u16>(Setup_Guard_Lever(wk, 1) | (high_only ? 0 : 2));
}

}  // namespace

bool cpu_parrying(WORK* wk) {
    const s16 state = wk->routine_no[2];
    // The range is tested before the lookup, so a state outside 0 to 49 never indexes the table.
    return wk->routine_no[1] == 0 && state >= 0 && state < 50 && PL_Damage_Data[state];
}

s32 Check_Flip(WORK* wk) {
    const s16 id = side(wk);
    if (Flip_Flag[id] || !cpu_parrying(wk) || Flip_Counter[id] == 255) return 0;
    CP_No[id][0] = 12;
    CP_No[id][2] = CP_No[id][3] = 0;
    Timer_00[id] = 15;
    // Height is tested first, so a projectile parried in the air goes to Flip_1st and gets no
    // follow-up parry.
    CP_No[id][1] = height_of(wk) > 0 ? 1 : Timer_01[id] == 8 ? 3 : 2;
    return 1;
}

void Next_Be_Flip(WORK* wk, s16 xx) {
    const s16 id = side(wk);
    CP_No[id][0] = 12;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    Timer_00[id] = 9;
    Flip_Counter[id] = 0;
    // The mode is written before this call because Check_Flip_GO may switch to guarding, and that
    // switch has to stand.
    if (xx == 0) {
        // The tap waits in phase 0 for the attack's hit.
        Check_Flip_GO(wk, 0);
        return;
    }
    if (xx == 8)
        SetShellFlipLever(wk);
    else
        Lever_Buff[id] = parry_lever(wk);
    // The lever is already out, so Flip_Zero skips its waiting phase and only counts the 9 frames
    // for a parry to show.
    CP_No[id][2] = 1;
    Timer_01[id] = xx;
}

// Check_Flip is left to Flip_Zero. Tested here, it would restart the sub-routine on each frame
// that the parry state lasts.
void Com_Flip(WORK* wk) {
    if (Check_Damage(wk) || Check_Caught(wk)) return;
    const u8 sub = CP_No[side(wk)][1];
    // Only the parry's own steps write the sub-routine; a stray one frees.
    if (sub >= 5) {
        Next_Be_Free(wk);
        return;
    }
    Flip_Jmp_Tbl[sub](wk);
}

void Flip_Zero(WORK* wk) {
    const s16 id = side(wk);
    if (CP_No[id][2] == 0) {
        if (wk->target_adrs->routine_no[1] != 4) {
            Exit_Damage_Sub(wk);
            return;
        }
        if (Check_Flip_GO(wk, 0)) {
            CP_No[id][2] = 1;
            Timer_00[id] = 9;
        }
        return;
    }
    // Tested before the countdown, so a parry that shows on the ninth and last frame still counts.
    if (Check_Flip(wk)) return;
    if (--Timer_00[id] == 0) Exit_Damage_Sub(wk);
}

s32 Check_Flip_GO(WORK* wk, s16 Option) {
    const s16 id = side(wk);
    WORK* em = wk->target_adrs;
    if (Option == 0 && !em->att_hit_ok) return 0;
    const u16 lever = parry_lever(wk);
    Lever_Buff[id] = lever;
    // Resume_Lever[id][0] is the previous frame's word. The 255 is set after the switch to guard
    // so that this attack is not taken up as a parry again.
    if (Option == 0 && Resume_Lever[id][0] == lever) {
        // Held since the last frame: no fresh tap, so no parry.
        Next_Be_Guard(wk, em, 0);
        Flip_Counter[id] = 255;
        return 0;
    }
    ++Flip_Counter[id];
    return 1;
}

void Flip_1st(WORK* wk) {
    if (height_of(wk) <= 0) Exit_Damage_Sub(wk);
}

// Waits for the parry state to end, then draws for a counter. When the draw fails or
// Select_Passive finds nothing (-1), the mode ends through Exit_Damage_Sub.
void Flip_2nd(WORK* wk) {
    if (cpu_parrying(wk)) return;
    if (Check_Flip_Attack(wk)) {
        if (Select_Passive(wk) == -1) Exit_Damage_Sub(wk);
        return;
    }
    Exit_Damage_Sub(wk);
}

s32 Check_Flip_Attack(WORK* wk) {
    const s16 id = side(wk);
    const s32 level = cpu_adjusted_level(wk, Setup_Lv08(0), 7, 0);
    // A positive correction lowers the draw and so raises the chance. With no correction, an entry
    // of 8 lets draws 0 to 7 through, 8 in 32.
    const s32 r = random_32_com() - Flip_Term_Correct(wk);
    if (r >= Flip_Attack_Data[cpu_rank_row(wk)][emLevelRemake(level, 8, 0)]) return 0;
    Flip_Flag[id] = 0;
    VS_Tech[id] = 13;
    Counter_Attack[id] = 1;
    return 1;
}

void Flip_3rd(WORK* wk) {
    const s16 id = side(wk);
    if (!cpu_parrying(wk)) return;
    switch (Check_Shell_Flip(wk)) {
    case 2: guard_projectile(wk); return;
    case 3: CP_No[id][1] = 4; return;  // the wait is in Timer_00
    case 1:
        Timer_00[id] = 15;
        CP_No[id][1] = 4;
        return;
    // Nothing more to parry in time, so Flip_2nd takes over and may still counter.
    case 0: CP_No[id][1] = 2; return;
    default: parry_over(wk); return;
    }
}

s32 Check_Shell_Flip(WORK* wk) {
    const s16 id = side(wk);
    ++Flip_Counter[id];
    if (Timer_01[id] != 8) return 0;
    const WORK* parried = wk->dmg_adrs;
    const bool gone = !projectile(parried);
    s32 t = 0;
    // gone is tested first because parried may be null.
    if (gone || parried->vital_new < 256) {
        // Its last hit: the next projectile on its way, if one is near.
        t = Check_Shell_Another_in_Flip(wk);
        if (t == 0) return gone ? -1 : 0;
        if (t >= 17) return 0;
        // From here on the next projectile is the one dealt with, so guard_projectile reads its
        // guard bits and not those of the spent one.
        wk->dmg_adrs = Shell_Address[id];
    }
    const s32 r = random_32_com() - Flip_Term_Correct(wk);
    if (r >= Shell_Renzoku_Flip_Data[cpu_character(wk)][emLevelRemake(Setup_Lv08(0), 8, 0)]) return 2;
    if (Flip_Counter[id] >= emGetMaxBlocking()) return 0;
    if (t == 0) return 1;
    // Only 9 to 16 give a wait: t = 12 waits 4 frames and returns 3, while t = 8 leaves 0 and
    // returns 0.
    Timer_00[id] = static_cast<s16>(t - 8);
    return t - 8 < 1 ? 0 : 3;
}

void Flip_4th(WORK* wk) {
    const s16 id = side(wk);
    if (--Timer_00[id] != 0) return;
    if (!SetShellFlipLever(wk)) {
        parry_over(wk);
        return;
    }
    // Back to Flip_Zero in its counting phase. Timer_01 still holds 8, so a grounded parry leads
    // to Flip_3rd again and the chain goes on.
    CP_No[id][1] = 0;
    CP_No[id][2] = 1;
    Timer_00[id] = 9;
}

s32 SetShellFlipLever(WORK* wk) {
    const s16 id = side(wk);
    Lever_Buff[id] = 0;
    const WORK* p = Shell_Address[id];
    if (!projectile(p) || !(p->att.guard & 3)) return 0;
    // Bit 2 wins when both are set: guard values 2 and 3 give the lever toward the opponent, and 1
    // alone gives down.
    Lever_Buff[id] = p->att.guard & 2 ? Setup_Guard_Lever(wk, 0) : 2;
    return 1;
}
