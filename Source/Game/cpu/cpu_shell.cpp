/*
 * Looks for the opponent's projectile that matters, estimates when it arrives and settles whether
 * a CPU side ignores it, guards, parries or runs a projectile script. Check_Shell drives this:
 * find_shell picks the projectile, Compute_Hit_Time times it, Decide_Shell_Guard may ignore it,
 * and Guard_or_Jump_VS_Shell stores the answer in Pattern_Index. A script answer stays in mode 8,
 * where Com_VS_Shell runs the character's table, while a guard moves the side on to mode 9. The
 * chosen projectile stays in Shell_Address for later steps, and Lv and Rnd are the pair shared
 * with the other choices.
 */
#include "Source/Game/cpu/cpu_shell.h"

#include <cstdio>
#include <cstdlib>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_guard.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_script.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/effects/shell_list.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/rules/hit_overlap.h"
#include "Source/Game/rules/waza_init.h"

namespace {

s16 side(const WORK* wk) { return wk->id & 1; }

// A rank index outside the 20 rows of Shell_Guard_Data falls back to row 0.
s16 table_row(WORK* wk) {
    const s16 row = Setup_EM_Rank_Index(wk);
    return row >= 0 && row < 20 ? row : 0;
}

// Answer accepts only projectiles whose routine_no[0] is 1 and whose kind is not diagonal.
// Diagonal accepts only the diagonal kinds and does not look at routine_no[0].
enum class Search { Answer, Diagonal };

// The first projectile of the opponent's that counts, in its list or in
// the side's own (one turned back), up to the first entry that is neither.
WORK* find_shell(WORK* wk, Search how) {
    WORK* em = wk->target_adrs;
    const s16 em_id = em->id & 1;
    for (s16 i = 0; i < 8; ++i) {
        WORK* tmw = nullptr;
        // Both lists are asked for the opponent's id, and the side's own list is tried only when
        // the opponent's has nothing at this index. The search stops at the first index empty in
        // both, so later entries are not seen.
        if (!get_vs_shell_adrs(em, em_id, i, &tmw) && !get_vs_shell_adrs(wk, em_id, i, &tmw)) return nullptr;
        if (tmw->routine_no[1] == 2) continue;
        if (tmw->rl_flag == wk->rl_waza) continue;  // flying the way the fighter faces
        if (how == Search::Answer && tmw->routine_no[0] != 1) continue;
        if (Check_Behind(wk, tmw)) continue;
        if (tmw->charset_id == 2) continue;
        if (how == Search::Answer ? Check_Ignore_Shell(tmw) : !Check_Ignore_Shell2(tmw)) continue;
        return tmw;
    }
    return nullptr;
}

void log_shell(WORK* wk, const WORK* tmw, s16 time) {
    if (!cpu_log_on()) return;
    const s16 id = side(wk);
    char line[96];
    std::snprintf(line, sizeof line, "cpu %u side %d shell %u time %d answer %u", fight_frames(), id, tmw->type,
                  time, Pattern_Index[id]);
    hostTestOutput(line);
}

}  // namespace

WORK* cpu_shell_work(s16 id) { return Shell_Address[id & 1]; }

u8 shell_reaction_row(s32 kind) {
    // The table has 331 entries. A kind outside it gets 255, which Decide_Shell_Reaction turns
    // into 0, the guard.
    return kind >= 0 && kind < 331 ? Shell_Change_Data_For_Reaction[kind] : 255;
}

s32 Check_Behind(WORK* wk, WORK* tmw) {
    const s16 x = xy_pos(wk->xyz[0]);
    const s16 tx = xy_pos(tmw->xyz[0]);
    // A nonzero rl_waza means facing toward larger x. A projectile at the same x is not behind.
    return (wk->rl_waza ? x > tx : tx > x) ? 1 : 0;
}

s32 Check_Ignore_Shell(WORK* tmw) {
    const u8 k = tmw->type;
    const bool diagonal = (k >= 13 && k <= 15) || (k >= 36 && k <= 39) || (k >= 77 && k <= 80) || k == 84 ||
                          k == 85 || (k >= 122 && k <= 126) || k == 222;
    return diagonal ? 1 : 0;
}

s32 Check_Ignore_Shell2(WORK* tmw) { return Check_Ignore_Shell(tmw); }

// Distance over speed, both in 16.16, gives whole frames with the fraction dropped. A projectile
// 96 units away moving 4 units a frame (0x40000) gives 24. The sign is discarded, so the result
// does not tell whether it approaches or leaves.
s16 Compute_Hit_Time(WORK* wk, WORK* tmw) {
    // 16.16 throughout; the difference wraps as a 32-bit word would.
    const u32 head = static_cast<u32>(static_cast<s32>(get_att_head_position(tmw))) << 16;
    const s32 d = static_cast<s32>(head - static_cast<u32>(wk->xyz[0].cal));
    s32 s = tmw->mvxy.a[0].sp;
    // A projectile without horizontal speed is timed as if it moved 4.5 units a frame, which also
    // avoids dividing by zero.
    if (s == 0) s = 0x48000;
    // The 64-bit division keeps the smallest 32-bit distance over a speed of -1 from overflowing.
    const s16 t = static_cast<s16>(static_cast<s64>(d) / s);
    return static_cast<s16>(std::abs(t));
}

s32 Decide_Shell_Guard(WORK* wk) {
    const s16 id = side(wk);
    Lv = static_cast<s8>(cpu_adjusted_level(wk, Setup_Lv10(0), 9, 2));
    Rnd = static_cast<s8>(random_32_com());
    // A draw below the threshold means answer: with 28 at level 0, draws 28 to 31 ignore the
    // projectile.
    if (Rnd < Shell_Guard_Data[table_row(wk)][emLevelRemake(Lv, 10, 0)]) return 0;
    Shell_Ignore_Timer[id] = 60;
    return 1;
}

u16 Decide_Shell_Reaction(WORK* wk, WORK*, u16 dir_step) {
    // Row 255 leaves here before Lv, Rnd or the random sequence is touched.
    if (dir_step > 3) return 0;
    Lv = static_cast<s8>(cpu_adjusted_level(wk, Setup_Lv08(0), 7, 4));
    Rnd = static_cast<s8>(random_16_com());
    return VS_Shell_Active_Data[cpu_character(wk)][dir_step][emLevelRemake(Lv, 8, 0)][Rnd & 15];
}

void Guard_or_Jump_VS_Shell(WORK* wk, WORK* tmw, s16 xx) {
    const s16 id = side(wk);
    // For character 0 the limit is 24 frames, so a time of 24 still counts as close and 25 does
    // not.
    if (xx <= Shell_Dodge_Data[0][cpu_character(wk)]) {
        // Close: only a parry or a guard.
        Pattern_Index[id] = Check_Flip_Term(wk, tmw) ? 9 : 0;
    } else {
        const s32 d = cpu_difficulty();
        bool parry = false;
        // The random number is drawn only when the difficulty and vitality tests pass, so
        // reordering these conditions changes the random sequence. At difficulty 7 with vitality 1
        // both chances apply, first 1 in 16 and then 1 in 8.
        if (d == 7 && wk->vital_new < 4 && (random_32_com() & 15) == 0) parry = true;
        if (!parry && d >= 6 && wk->vital_new < 2 && (random_32_com() & 7) == 0) parry = true;
        Pattern_Index[id] = parry ? 9 : Decide_Shell_Reaction(wk, tmw, shell_reaction_row(tmw->type));
    }
    Setup_Shell_Disposal(wk, tmw);
}

void Setup_Shell_Disposal(WORK* wk, WORK* tmw) {
    const s16 id = side(wk);
    switch (Pattern_Index[id]) {
    // Script 10 is a request to draw again from row 0. That row holds no 10 for any character, so
    // one more draw is enough.
    case 10:
        Pattern_Index[id] = Decide_Shell_Reaction(wk, tmw, 0);
        if (Pattern_Index[id] == 0) Next_Be_Shell_Guard(wk, tmw);
        return;
    case 9: Passive_Flag[id] = 1; return;
    case 0: Next_Be_Shell_Guard(wk, tmw); return;
    default: return;  // the script runs from the mode's next run
    }
}

void Next_Be_Shell_Guard(WORK* wk, WORK* tmw) {
    const s16 id = side(wk);
    // Replaces the mode 8 that Check_Shell has just set.
    CP_No[id][0] = 9;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    Timer_00[id] = 10;
    dash_flag_clear(id);
    cpu_set_guard_type(wk, 0);
    Check_Guard_Type(wk, tmw);
}

s32 Check_Shell(WORK* wk) {
    const s16 id = side(wk);
    // Counts down once per call, and no projectile is looked for until it has run out.
    if (Shell_Ignore_Timer[id] != 0) {
        --Shell_Ignore_Timer[id];
        return 0;
    }
    if (CP_No[id][0] == 8) return 0;
    WORK* tmw = find_shell(wk, Search::Answer);
    if (tmw == nullptr) return 0;
    const s16 t = Compute_Hit_Time(wk, tmw);
    if (Decide_Shell_Guard(wk)) return 0;
    // The mode and indices are set before the answer is chosen, because a guard answer then
    // overwrites the mode with 9. Doing it afterwards would undo the guard.
    CP_No[id][0] = 8;
    CP_No[id][1] = CP_No[id][2] = CP_No[id][3] = 0;
    CP_Index[id][0] = CP_Index[id][1] = CP_Index[id][2] = CP_Index[id][3] = 0;
    Shell_Address[id] = tmw;
    Guard_or_Jump_VS_Shell(wk, tmw, t);
    log_shell(wk, tmw, t);
    return 1;
}

// Unlike Check_Shell, this ignores Shell_Ignore_Timer and leaves mode and script as they are.
s32 Check_Shell_Another_in_Flip(WORK* wk) {
    WORK* tmw = find_shell(wk, Search::Answer);
    if (tmw == nullptr) return 0;
    Shell_Address[side(wk)] = tmw;
    return Compute_Hit_Time(wk, tmw);
}

s32 Check_Diagonal_Shell(WORK* wk) {
    // The weak side's level first, the challenger's last.
    s32 level = Setup_Lv08(0);
    if (cpu_weak_side(wk)) level = 2;
    Rnd = static_cast<s8>(random_16_com());
    level += CC_Value[0];
    if (Break_Into_CPU == 2) level = 7;
    Lv = static_cast<s8>(level);
    // The test is "not above", so a threshold of 8 lets draws 0 to 8 through, 9 of 16. The search
    // for a projectile runs only after the draw has passed.
    if (Rnd > VS_Diagonal_Shell_Data[emLevelRemake(level, 8, 0)]) return 0;
    return find_shell(wk, Search::Diagonal) ? 1 : 0;
}

// ---- mode 8 ----

void Shell00(WORK* wk) { cpu_run_script(wk, Shell00_Tbl); }
void Shell01(WORK* wk) { cpu_run_script(wk, Shell01_Tbl); }
void Shell03(WORK* wk) { cpu_run_script(wk, Shell03_Tbl); }
void Shell04(WORK* wk) { cpu_run_script(wk, Shell04_Tbl); }
void Shell05(WORK* wk) { cpu_run_script(wk, Shell05_Tbl); }
void Shell07(WORK* wk) { cpu_run_script(wk, Shell07_Tbl); }
void Shell11(WORK* wk) { cpu_run_script(wk, Shell11_Tbl); }
void Shell12(WORK* wk) { cpu_run_script(wk, Shell12_Tbl); }
void Shell13(WORK* wk) { cpu_run_script(wk, Shell13_Tbl); }
void Shell14(WORK* wk) { cpu_run_script(wk, Shell14_Tbl); }

// Indexed by character, and several share an entry: 3, 6, 8, 9 and 10 all run Shell03. The chosen
// table must contain each script number that VS_Shell_Active_Data can give that character.
const CpuShellDispatch VS_Shell_Jmp_Tbl[20] = {
    Shell00, Shell01, Shell11, Shell03, Shell04, Shell05, Shell03, Shell07, Shell03, Shell03,
    Shell03, Shell11, Shell12, Shell13, Shell14, Shell11, Shell11, Shell11, Shell11, Shell11,
};

const CPU_TABLE& cpu_shell_table(s16 pl) {
    struct Pair {
        CpuShellDispatch run;
        const CPU_TABLE* table;
    };
    // Finds the table by comparing function pointers, so a new dispatcher needs a pair here too;
    // otherwise the lookup falls back to Shell00_Tbl.
    static const Pair pairs[] = {
        {Shell00, &Shell00_Tbl}, {Shell01, &Shell01_Tbl}, {Shell03, &Shell03_Tbl}, {Shell04, &Shell04_Tbl},
        {Shell05, &Shell05_Tbl}, {Shell07, &Shell07_Tbl}, {Shell11, &Shell11_Tbl}, {Shell12, &Shell12_Tbl},
        {Shell13, &Shell13_Tbl}, {Shell14, &Shell14_Tbl},
    };
    const CpuShellDispatch run = VS_Shell_Jmp_Tbl[pl >= 0 && pl < 20 ? pl : 0];
    for (const Pair& p : pairs)
        if (p.run == run) return *p.table;
    return Shell00_Tbl;
}

void Com_VS_Shell(WORK* wk) {
    // The tests run in this order and the first that takes over ends the run, so no script step is
    // made in that frame.
    if (Check_Damage(wk) || Check_Caught(wk) || Check_Flip(wk)) return;
    Pattern_Insurance(wk, 2, 0);
    VS_Shell_Jmp_Tbl[cpu_character(wk)](wk);
}
