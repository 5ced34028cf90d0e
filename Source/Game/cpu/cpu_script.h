#pragma once
// Pattern scripts as data. A script is a list of step records, each one
// call of a step primitive with constant 16-bit arguments; one runner calls
// the current step (CP_Index[id][0]) once per frame, and any step number
// past the last (255 included) runs End_Pattern.
#include <initializer_list>

#include "UlmSDK/common/types.h"

struct WORK;

enum class CpuPrim : u8 {
    End_Pattern,
    Next_Be_Passive,
    Turn_Over_On,
    Pierce_On,
    Lever_Off,
    Lever_On,
    Only_Shot,
    Branch_Unit_Area,
    Com_Random_Select,
    Branch_Wait_Area,
    Next_Another_Menu,
    Approach_Walk,
    Keep_Away,
    Walk,
    Search_Back_Term,
    Wait,
    Look,
    Keep_Status,
    Wait_Get_Up,
    Wait_Attack_Complete,
    Wait_Lie,
    VS_Jump_Guard,
    Forced_Guard,
    Provoke,
    Normal_Attack,
    Adjust_Attack,
    Normal_Attack_SP,
    Lever_Attack,
    Lever_Attack_SP,
    SA_Term,
    Check_SA,
    Check_EX,
    Check_SA_Full,
    Push_Shot,
    Setup_TALVOR_LEVEL,
    EM_Term,
    SHELL_Term,
    Short_Range_Attack,
    Jump,
    Hi_Jump,
    Jump_Attack,
    Hi_Jump_Attack,
    Jump_Attack_Term,
    Hi_Jump_Attack_Term,
    UVO_JA_Term,
    UVO_HJA_Term,
    Command_Attack,
    J_Command_Attack,
    Jump_Command_Attack_Term,
    Hi_Jump_Command_Attack_Term,
    UVO_JCA_Term,
    UVO_HJCA_Term,
    Rapid_Command_Attack,
    Check_Store_Lever,
    ETC_Term,
    Check_BOSS,
    Check_BOSS_EX,
    Next_Be_Flip,
    Count
};

// The most arguments a primitive takes (UVO_JCA_Term and UVO_HJCA_Term).
constexpr int kCpuStepArgs = 12;

// One step: the primitive, its argument count and its arguments in the
// primitive's parameter order (-1 written as 0xFFFF). Bit k of `mlv` marks
// argument k as read from M_Lv[id] when the step is called, in place of
// its constant (only Normal_Attack's Lever_Data may carry it).
struct CPU_STEP {
    CpuPrim prim;
    u8 argc;
    u16 mlv;
    u16 arg[kCpuStepArgs];
};
struct CPU_SCRIPT {
    const CPU_STEP* step;
    u16 steps;
};
struct CPU_TABLE {
    const CPU_SCRIPT* script;
    u16 scripts;
};

// A step record from its primitive and arguments, for the script tables.
constexpr CPU_STEP cpu_step(CpuPrim prim, std::initializer_list<int> args, u16 mlv = 0) {
    CPU_STEP s{prim, static_cast<u8>(args.size()), mlv, {}};
    int k = 0;
    for (int a : args) {
        if (k < kCpuStepArgs) s.arg[k] = static_cast<u16>(a);
        ++k;
    }
    return s;
}
template <u16 N>
constexpr CPU_SCRIPT cpu_script(const CPU_STEP (&steps)[N]) {
    return CPU_SCRIPT{steps, N};
}
template <u16 N>
constexpr CPU_TABLE cpu_table(const CPU_SCRIPT (&scripts)[N]) {
    return CPU_TABLE{scripts, N};
}

// The primitive's name and its parameter count, for the check and the log.
const char* cpu_prim_name(CpuPrim prim);
int cpu_prim_argc(CpuPrim prim);

// Checks one step: a known primitive, its argument count, the M_Lv flag and
// the enumerated arguments; false with the reason in `why` (64 bytes).
bool cpu_check_step(const CPU_STEP& step, char* why, int why_size);

// The tables the engine runs, by kind and character: the attack scripts
// (mode 2), the reaction scripts (mode 6).
enum CpuTableKind : u8 { CPU_ATTACK = 0, CPU_PASSIVE = 1, CPU_TABLE_KINDS = 2 };
// Checks every script of the given tables and makes them the engine's; a
// script that fails the check is installed empty, with a log line naming
// the character, mode, script and step. Returns the scripts refused.
int cpu_install_tables(const CPU_TABLE* const (&attack)[20], const CPU_TABLE* const (&passive)[20]);
// The pattern tables of the program, checked and installed at start-up.
void cpu_install_game_tables();
// The installed table of that kind for character `pl` (0-19).
const CPU_TABLE& cpu_installed_table(CpuTableKind kind, s16 pl);

// Runs step CP_Index[id][0] of script Pattern_Index[id] of the table.
void cpu_run_script(WORK* wk, const CPU_TABLE& table);

// The per-character dispatchers of the attack and reaction scripts: each
// runs script Pattern_Index[id] of its character's table.
#define CPU_DISPATCHER_DECLS(NN) \
    void Computer##NN(WORK* wk); \
    void Passive##NN(WORK* wk);
CPU_DISPATCHER_DECLS(00) CPU_DISPATCHER_DECLS(01) CPU_DISPATCHER_DECLS(02) CPU_DISPATCHER_DECLS(03)
CPU_DISPATCHER_DECLS(04) CPU_DISPATCHER_DECLS(05) CPU_DISPATCHER_DECLS(06) CPU_DISPATCHER_DECLS(07)
CPU_DISPATCHER_DECLS(08) CPU_DISPATCHER_DECLS(09) CPU_DISPATCHER_DECLS(10) CPU_DISPATCHER_DECLS(11)
CPU_DISPATCHER_DECLS(12) CPU_DISPATCHER_DECLS(13) CPU_DISPATCHER_DECLS(14) CPU_DISPATCHER_DECLS(15)
CPU_DISPATCHER_DECLS(16) CPU_DISPATCHER_DECLS(17) CPU_DISPATCHER_DECLS(18) CPU_DISPATCHER_DECLS(19)
#undef CPU_DISPATCHER_DECLS
using CpuDispatch = void (*)(WORK*);
extern const CpuDispatch Char_Jmp_Tbl[20];
extern const CpuDispatch Passive_Jmp_Tbl[20];
