/*
 * Checks the computer player's pattern scripts, installs them and runs them one step at a time.
 * Installing tests every step against the list of primitives and leaves a script with a bad step
 * empty, so the runner can call steps without checking their arguments again. Each frame a
 * character's dispatcher picks its installed table, and cpu_run_script finds the script by
 * Pattern_Index[id] and the step by CP_Index[id][0]. The step is then turned into a call of its
 * primitive. The runner does not advance the step; the primitives do that by changing the shared
 * indices. The tables must be installed before the dispatchers run, or each script ends at once.
 */
#include "Source/Game/cpu/cpu_script.h"

#include <cstdio>
#include <vector>

#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/cpu_patterns/cpu_patterns.h"
#include "Source/Game/anim/work.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

// What an argument may hold: anything, a branch's mode, a random row, an
// exit rule of the range steps, an exit rule of ETC_Term, a held attack's
// frames (below 2 the hold would run out only when its count wraps).
enum ArgKind : char { A_ANY = '.', A_ACTION = 'n', A_RND = 'r', A_EXIT = 'x', A_ETC = 'e', A_HOLD = 'h' };

// The length of args is the primitive's argument count, so adding or dropping a letter changes
// what cpu_check_step accepts.
struct PrimInfo {
    const char* name;
    const char* args;  // one ArgKind per parameter
};

// Indexed by the value of CpuPrim, so the rows must stand in the order of the enum.
constexpr PrimInfo kPrims[] = {
    {"End_Pattern", ""},
    {"Next_Be_Passive", ""},
    {"Turn_Over_On", ""},
    {"Pierce_On", ""},
    {"Lever_Off", ""},
    {"Lever_On", ".."},
    {"Only_Shot", "."},
    {"Branch_Unit_Area", "n...."},
    {"Com_Random_Select", "n....r"},
    {"Branch_Wait_Area", "...."},
    {"Next_Another_Menu", "n."},
    {"Approach_Walk", ".."},
    {"Keep_Away", ".."},
    {"Walk", ".."},
    {"Search_Back_Term", ".n."},
    {"Wait", "."},
    {"Look", "."},
    {"Keep_Status", ".."},
    {"Wait_Get_Up", ".."},
    {"Wait_Attack_Complete", ".."},
    {"Wait_Lie", "."},
    {"VS_Jump_Guard", ""},
    {"Forced_Guard", "."},
    {"Provoke", "."},
    {"Normal_Attack", ".."},
    {"Adjust_Attack", ".."},
    {"Normal_Attack_SP", "..h"},
    {"Lever_Attack", "..."},
    {"Lever_Attack_SP", "...h"},
    {"SA_Term", "...."},
    {"Check_SA", "n."},
    {"Check_EX", "n."},
    {"Check_SA_Full", "n."},
    {"Push_Shot", "."},
    {"Setup_TALVOR_LEVEL", ""},
    {"EM_Term", "..xn."},
    {"SHELL_Term", ".xn."},
    {"Short_Range_Attack", "..n."},
    {"Jump", "."},
    {"Hi_Jump", ".."},
    {"Jump_Attack", "...."},
    {"Hi_Jump_Attack", "...."},
    {"Jump_Attack_Term", "........"},
    {"Hi_Jump_Attack_Term", "........"},
    {"UVO_JA_Term", ".........."},
    {"UVO_HJA_Term", ".........."},
    {"Command_Attack", "...."},
    {"J_Command_Attack", "...."},
    {"Jump_Command_Attack_Term", ".........."},
    {"Hi_Jump_Command_Attack_Term", ".........."},
    {"UVO_JCA_Term", "............"},
    {"UVO_HJCA_Term", "............"},
    {"Rapid_Command_Attack", "...."},
    {"Check_Store_Lever", ".n."},
    {"ETC_Term", "en."},
    {"Check_BOSS", "n."},
    {"Check_BOSS_EX", "n."},
    {"Next_Be_Flip", "."},
};
// Catches a missing or extra row, but not two rows that have changed places.
static_assert(sizeof kPrims / sizeof kPrims[0] == static_cast<size_t>(CpuPrim::Count));

int length_of(const char* s) {
    int n = 0;
    while (s[n]) ++n;
    return n;
}

// The hold is compared as signed, so 0xFFFF reads as -1 and is refused like 0 and 1. Of the kinds
// listed, A_ANY is the one that accepts every value.
bool arg_in_range(char kind, u16 v) {
    switch (kind) {
    case A_ACTION: return v == 1 || v == 2 || v == 4 || v == 6 || v == 8;
    case A_RND: return v <= 5;
    case A_EXIT: return v <= 8;
    case A_ETC: return v <= 9;
    case A_HOLD: return static_cast<s16>(v) >= 2;
    default: return true;
    }
}

// Worded to follow "not" in the message of cpu_check_step. The default serves A_ETC; A_ANY does
// not get here, since its values are not refused.
const char* kind_name(char kind) {
    switch (kind) {
    case A_ACTION: return "a branch's mode 1, 2, 4, 6 or 8";
    case A_RND: return "a random row 0-5";
    case A_EXIT: return "an exit rule 0-8";
    case A_HOLD: return "a hold of 2 frames or more";
    default: return "an exit rule 0-9";
    }
}

// The engine's tables: views of the program's scripts, a refused script
// empty.
std::vector<CPU_SCRIPT> g_tables[CPU_TABLE_KINDS][20];
// With no scripts in it, this table makes cpu_run_script end the pattern, so a bad kind or
// character needs no null test by the caller.
const CPU_TABLE kNoTable{nullptr, 0};
// Each entry points into the vector of g_tables with the same indices, so it holds until the next
// install refills that vector. Before the first install the entries are zero, which reads as a
// table with no scripts.
CPU_TABLE g_installed[CPU_TABLE_KINDS][20];

// Turns a step record into a call. The arguments are stored as 16 bits without a sign, and each
// case picks a[k] or S(k) to match its primitive's parameter.
void call_step(WORK* wk, const CPU_STEP& s) {
    const s16 id = wk->id & 1;
    u16 a[kCpuStepArgs];
    // Bit k of mlv swaps argument k for the side's M_Lv, the word that Check_Meoshi_Attack stores
    // when it starts a link. With mlv 0x2, a[1] comes from M_Lv and the rest from the record.
    for (int k = 0; k < kCpuStepArgs; ++k) a[k] = (s.mlv >> k) & 1 ? M_Lv[id] : s.arg[k];
    // Reads an argument as signed, so 0xFFFF in the record reaches the primitive as -1.
    auto S = [&a](int k) { return static_cast<s16>(a[k]); };
    switch (s.prim) {
    case CpuPrim::End_Pattern: End_Pattern(wk); break;
    case CpuPrim::Next_Be_Passive: Next_Be_Passive(wk); break;
    case CpuPrim::Turn_Over_On: Turn_Over_On(wk); break;
    case CpuPrim::Pierce_On: Pierce_On(wk); break;
    case CpuPrim::Lever_Off: Lever_Off(wk); break;
    case CpuPrim::Lever_On: Lever_On(wk, a[0], a[1]); break;
    case CpuPrim::Only_Shot: Only_Shot(wk, a[0]); break;
    case CpuPrim::Branch_Unit_Area: Branch_Unit_Area(wk, S(0), a[1], a[2], a[3], a[4]); break;
    case CpuPrim::Com_Random_Select: Com_Random_Select(wk, S(0), a[1], a[2], a[3], a[4], S(5)); break;
    case CpuPrim::Branch_Wait_Area: Branch_Wait_Area(wk, S(0), S(1), S(2), S(3)); break;
    case CpuPrim::Next_Another_Menu: Next_Another_Menu(wk, S(0), a[1]); break;
    case CpuPrim::Approach_Walk: Approach_Walk(wk, S(0), S(1)); break;
    case CpuPrim::Keep_Away: Keep_Away(wk, S(0), S(1)); break;
    case CpuPrim::Walk: Walk(wk, a[0], S(1)); break;
    case CpuPrim::Search_Back_Term: Search_Back_Term(wk, S(0), S(1), a[2]); break;
    case CpuPrim::Wait: Wait(wk, S(0)); break;
    case CpuPrim::Look: Look(wk, S(0)); break;
    case CpuPrim::Keep_Status: Keep_Status(wk, a[0], a[1]); break;
    case CpuPrim::Wait_Get_Up: Wait_Get_Up(wk, a[0], S(1)); break;
    case CpuPrim::Wait_Attack_Complete: Wait_Attack_Complete(wk, a[0], S(1)); break;
    case CpuPrim::Wait_Lie: Wait_Lie(wk, a[0]); break;
    case CpuPrim::VS_Jump_Guard: VS_Jump_Guard(wk); break;
    case CpuPrim::Forced_Guard: Forced_Guard(wk, a[0]); break;
    case CpuPrim::Provoke: Provoke(wk, a[0]); break;
    case CpuPrim::Normal_Attack: Normal_Attack(wk, S(0), a[1]); break;
    case CpuPrim::Adjust_Attack: Adjust_Attack(wk, S(0), a[1]); break;
    case CpuPrim::Normal_Attack_SP: Normal_Attack_SP(wk, S(0), a[1], S(2)); break;
    case CpuPrim::Lever_Attack: Lever_Attack(wk, S(0), a[1], a[2]); break;
    case CpuPrim::Lever_Attack_SP: Lever_Attack_SP(wk, S(0), a[1], a[2], S(3)); break;
    case CpuPrim::SA_Term: SA_Term(wk, a[0], a[1], a[2], S(3)); break;
    case CpuPrim::Check_SA: Check_SA(wk, S(0), a[1]); break;
    case CpuPrim::Check_EX: Check_EX(wk, S(0), a[1]); break;
    case CpuPrim::Check_SA_Full: Check_SA_Full(wk, S(0), a[1]); break;
    case CpuPrim::Push_Shot: Push_Shot(wk, a[0]); break;
    case CpuPrim::Setup_TALVOR_LEVEL: Setup_TALVOR_LEVEL(wk); break;
    case CpuPrim::EM_Term: EM_Term(wk, S(0), S(1), S(2), S(3), a[4]); break;
    case CpuPrim::SHELL_Term: SHELL_Term(wk, S(0), S(1), S(2), a[3]); break;
    case CpuPrim::Short_Range_Attack: Short_Range_Attack(wk, S(0), a[1], S(2), a[3]); break;
    case CpuPrim::Jump: Jump(wk, S(0)); break;
    case CpuPrim::Hi_Jump: Hi_Jump(wk, S(0), S(1)); break;
    case CpuPrim::Jump_Attack: Jump_Attack(wk, a[0], S(1), a[2], S(3)); break;
    case CpuPrim::Hi_Jump_Attack: Hi_Jump_Attack(wk, a[0], S(1), a[2], S(3)); break;
    case CpuPrim::Jump_Attack_Term: Jump_Attack_Term(wk, S(0), S(1), a[2], a[3], S(4), S(5), S(6), a[7]); break;
    case CpuPrim::Hi_Jump_Attack_Term:
        Hi_Jump_Attack_Term(wk, S(0), S(1), a[2], a[3], S(4), S(5), S(6), a[7]);
        break;
    case CpuPrim::UVO_JA_Term:
        UVO_JA_Term(wk, a[0], S(1), S(2), S(3), S(4), S(5), a[6], S(7), S(8), a[9]);
        break;
    case CpuPrim::UVO_HJA_Term:
        UVO_HJA_Term(wk, a[0], S(1), S(2), S(3), S(4), S(5), a[6], S(7), S(8), a[9]);
        break;
    case CpuPrim::Command_Attack: Command_Attack(wk, S(0), a[1], a[2], a[3]); break;
    case CpuPrim::J_Command_Attack: J_Command_Attack(wk, S(0), a[1], a[2], a[3]); break;
    case CpuPrim::Jump_Command_Attack_Term:
        Jump_Command_Attack_Term(wk, a[0], a[1], a[2], a[3], S(4), S(5), S(6), S(7), S(8), a[9]);
        break;
    case CpuPrim::Hi_Jump_Command_Attack_Term:
        Hi_Jump_Command_Attack_Term(wk, a[0], a[1], a[2], a[3], S(4), S(5), S(6), S(7), S(8), a[9]);
        break;
    case CpuPrim::UVO_JCA_Term:
        UVO_JCA_Term(wk, a[0], S(1), S(2), S(3), S(4), S(5), a[6], a[7], a[8], S(9), S(10), a[11]);
        break;
    case CpuPrim::UVO_HJCA_Term:
        UVO_HJCA_Term(wk, a[0], S(1), S(2), S(3), S(4), S(5), a[6], a[7], a[8], S(9), S(10), a[11]);
        break;
    case CpuPrim::Rapid_Command_Attack: Rapid_Command_Attack(wk, S(0), a[1], a[2], S(3)); break;
    case CpuPrim::Check_Store_Lever: Check_Store_Lever(wk, a[0], S(1), a[2]); break;
    case CpuPrim::ETC_Term: ETC_Term(wk, S(0), S(1), a[2]); break;
    case CpuPrim::Check_BOSS: Check_BOSS(wk, S(0), a[1]); break;
    case CpuPrim::Check_BOSS_EX: Check_BOSS_EX(wk, S(0), a[1]); break;
    case CpuPrim::Next_Be_Flip: Next_Be_Flip(wk, S(0)); break;
    // Count is not a step; should it turn up, the script ends instead of standing on the same
    // step.
    case CpuPrim::Count: End_Pattern(wk); break;
    }
}

// Fills one kind for all 20 characters. A character with a null table gets one with no scripts,
// and what an earlier install left is cleared first. The total in refused is added to, not reset,
// so one counter can serve both kinds.
void install_kind(CpuTableKind kind, const CPU_TABLE* const (&tables)[20], int& refused) {
    // In the order of CpuTableKind: the mode number that the log gives for each kind.
    static const char* const mode_of[CPU_TABLE_KINDS] = {"2", "6"};
    for (s16 pl = 0; pl < 20; ++pl) {
        std::vector<CPU_SCRIPT>& out = g_tables[kind][pl];
        out.clear();
        const CPU_TABLE* t = tables[pl];
        if (t != nullptr) {
            // Copies the script entries but not the steps they point to, so the caller's step
            // arrays must outlive the installed table.
            out.assign(t->script, t->script + t->scripts);
            for (u16 n = 0; n < t->scripts; ++n) {
                const CPU_SCRIPT& s = t->script[n];
                for (u16 k = 0; k < s.steps; ++k) {
                    char why[96];
                    if (cpu_check_step(s.step[k], why, sizeof why)) continue;
                    flLogOut("cpu patterns: character %d mode %s script %u step %u: %s, script left empty\n", pl,
                             mode_of[kind], n, k, why);
                    // The entry is emptied in place, not removed, so the scripts after it keep
                    // their numbers and Pattern_Index still finds them. The caller's own table is
                    // not changed.
                    out[n] = CPU_SCRIPT{nullptr, 0};
                    ++refused;
                    // Stops at the first bad step, so a script is logged and counted once however
                    // many of its steps are bad.
                    break;
                }
            }
        }
        // Taken after the vector has its final size; growing it later could move the entries and
        // leave this pointer behind.
        g_installed[kind][pl] = CPU_TABLE{out.data(), static_cast<u16>(out.size())};
    }
}

}  // namespace

const char* cpu_prim_name(CpuPrim prim) {
    return prim < CpuPrim::Count ? kPrims[static_cast<int>(prim)].name : "(unknown)";
}

// Gives -1 for an unknown primitive, which sets it apart from one that takes no arguments.
int cpu_prim_argc(CpuPrim prim) {
    return prim < CpuPrim::Count ? length_of(kPrims[static_cast<int>(prim)].args) : -1;
}

// The tests run from the general to the particular, and the first that fails writes the reason;
// why is left untouched when the step passes. The primitive is tested before it is used as an
// index into kPrims.
bool cpu_check_step(const CPU_STEP& step, char* why, int why_size) {
    if (step.prim >= CpuPrim::Count) {
        std::snprintf(why, why_size, "no primitive %d", static_cast<int>(step.prim));
        return false;
    }
    const PrimInfo& p = kPrims[static_cast<int>(step.prim)];
    const int argc = length_of(p.args);
    // This also stops a step written with too many arguments: cpu_step stores the first 12 values
    // but counts them all, so 13 arguments give an argc of 13, which no primitive takes.
    if (step.argc != argc) {
        std::snprintf(why, why_size, "%s takes %d arguments, not %d", p.name, argc, step.argc);
        return false;
    }
    // Only the link attack's press reads the level's lever.
    const u16 allowed = step.prim == CpuPrim::Normal_Attack ? 0x2 : 0;
    // Any bit outside the allowed one refuses the step: on Normal_Attack a mask of 0x2 passes,
    // while 0x3 leaves 0x1 over and fails.
    if (step.mlv & ~allowed) {
        std::snprintf(why, why_size, "%s reads no argument from M_Lv (mask 0x%x)", p.name, step.mlv);
        return false;
    }
    for (int k = 0; k < argc; ++k) {
        if (arg_in_range(p.args[k], step.arg[k])) continue;
        std::snprintf(why, why_size, "%s argument %d is %u, not %s", p.name, k, step.arg[k], kind_name(p.args[k]));
        return false;
    }
    return true;
}

// Both kinds are replaced together, and the return value is the sum over the two.
int cpu_install_tables(const CPU_TABLE* const (&attack)[20], const CPU_TABLE* const (&passive)[20]) {
    int refused = 0;
    install_kind(CPU_ATTACK, attack, refused);
    install_kind(CPU_PASSIVE, passive, refused);
    return refused;
}

// The count of refused scripts is not passed on, so at start-up the log lines are what tells of
// them.
void cpu_install_game_tables() { cpu_install_tables(Pattern_Tbl, Passive_Tbl); }

const CPU_TABLE& cpu_installed_table(CpuTableKind kind, s16 pl) {
    if (kind >= CPU_TABLE_KINDS || pl < 0 || pl >= 20) return kNoTable;
    return g_installed[kind][pl];
}

// Both indices are read afresh on each call, so a primitive that changes the mode, script or step
// decides what the next call runs.
void cpu_run_script(WORK* wk, const CPU_TABLE& table) {
    const s16 id = wk->id & 1;
    const u16 n = Pattern_Index[id];
    const u8 k = CP_Index[id][0];
    // Past the table (an empty one) or past the script: the script's end.
    if (n >= table.scripts || k >= table.script[n].steps) {
        End_Pattern(wk);
        return;
    }
    call_step(wk, table.script[n].step[k]);
}

// The number is passed twice because NN is pasted into the names while n is used as a value: 08
// and 09 are fine in a name but are not valid octal numbers.
#define CPU_DISPATCHERS(NN, n)                                                                   \
    void Computer##NN(WORK* wk) { cpu_run_script(wk, cpu_installed_table(CPU_ATTACK, n)); }   \
    void Passive##NN(WORK* wk) { cpu_run_script(wk, cpu_installed_table(CPU_PASSIVE, n)); }
CPU_DISPATCHERS(00, 0)
CPU_DISPATCHERS(01, 1)
CPU_DISPATCHERS(02, 2)
CPU_DISPATCHERS(03, 3)
CPU_DISPATCHERS(04, 4)
CPU_DISPATCHERS(05, 5)
CPU_DISPATCHERS(06, 6)
CPU_DISPATCHERS(07, 7)
CPU_DISPATCHERS(08, 8)
CPU_DISPATCHERS(09, 9)
CPU_DISPATCHERS(10, 10)
CPU_DISPATCHERS(11, 11)
CPU_DISPATCHERS(12, 12)
CPU_DISPATCHERS(13, 13)
CPU_DISPATCHERS(14, 14)
CPU_DISPATCHERS(15, 15)
CPU_DISPATCHERS(16, 16)
CPU_DISPATCHERS(17, 17)
CPU_DISPATCHERS(18, 18)
CPU_DISPATCHERS(19, 19)
#undef CPU_DISPATCHERS

const CpuDispatch Char_Jmp_Tbl[20] = {
    Computer00, Computer01, Computer02, Computer03, Computer04, Computer05, Computer06,
    Computer07, Computer08, Computer09, Computer10, Computer11, Computer12, Computer13,
    Computer14, Computer15, Computer16, Computer17, Computer18, Computer19,
};
// Indexed by character number like Char_Jmp_Tbl, so entry n of both tables must lead to character
// n's scripts.
const CpuDispatch Passive_Jmp_Tbl[20] = {
    Passive00, Passive01, Passive02, Passive03, Passive04, Passive05, Passive06,
    Passive07, Passive08, Passive09, Passive10, Passive11, Passive12, Passive13,
    Passive14, Passive15, Passive16, Passive17, Passive18, Passive19,
};
