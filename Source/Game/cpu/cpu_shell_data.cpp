// The projectile answers' tables and the ten projectile script tables.
#include "Source/Game/cpu/cpu_script.h"
#include "Source/Game/cpu/cpu_shell.h"

namespace {

// ---- the decision tables ----

struct GuardRows {
    char v[20][10];
};
// Gives all 20 rank rows the same ten thresholds.
constexpr GuardRows make_guard_rows() {
    GuardRows t{};
    // Compared with a draw of 0 to 31, 28 answers 28 times in 32 and 31 answers 31 times in 32, so
    // even the top levels sometimes ignore a projectile.
    constexpr char row[10] = {28, 30, 31, 31, 31, 31, 31, 31, 31, 31};
    for (auto& r : t.v)
        for (int lv = 0; lv < 10; ++lv) r[lv] = row[lv];
    return t;
}
// Built at compile time, so a write outside the array in the builder stops the compile instead of
// corrupting memory. The same holds for kKindRows and kActive.
constexpr GuardRows kGuardRows = make_guard_rows();

struct KindRun {
    // Both ends belong to the run.
    s16 first, last;
    u8 row;
};
// The runs cover kinds 0 to 330 without a gap or an overlap, and edits should keep it so. A kind
// left out would stay 0, which is reaction row 0 and not "none", and in an overlap the later run
// would win. As examples, kind 18 gives 255 and kind 52 gives row 2.
constexpr KindRun kKindRuns[] = {
    {0, 3, 0},     {4, 7, 1},     {8, 11, 2},    {12, 15, 0},   {16, 19, 255}, {20, 23, 3},
    {24, 39, 255}, {40, 43, 0},   {44, 47, 255}, {48, 51, 0},   {52, 52, 2},   {53, 56, 1},
    {57, 76, 0},   {77, 80, 255}, {81, 83, 0},   {84, 86, 255}, {87, 330, 0},
};
struct KindRows {
    u8 v[331];
};
constexpr KindRows make_kind_rows() {
    KindRows t{};
    for (const KindRun& r : kKindRuns)
        for (s16 k = r.first; k <= r.last; ++k) t.v[k] = r.row;
    return t;
}
constexpr KindRows kKindRows = make_kind_rows();

// VS_Shell_Active_Data: each block's levels 0 and 7 by row, the levels
// between the straight line between their counts (see docs/demo-disc.md).
struct Row16 {
    // One script number for each draw 0 to 15, so the number of times a script appears is its
    // chance in sixteenths.
    u8 v[16];
};
// Row 0: guards falling from 8 to 1, six scripts, parries the rest.
constexpr Row16 row0(const u8 (&s)[6], bool top) {
    Row16 r{};
    int k = 0;
    for (int i = 0; i < (top ? 1 : 8); ++i) r.v[k++] = 0;
    for (u8 x : s) r.v[k++] = x;
    while (k < 16) r.v[k++] = 9;
    return r;
}
// Rows 1 to 3: a lead and a last script around 14 guards; at the top the
// lead, three each of three scripts, four of the last, two parries.
struct Shape {
    u8 lead, c, d, e, last;
};
// For the shape {6, 2, 4, 5, 8} the bottom level is 6, fourteen guards, 8. The top level is 6,
// then 2, 4 and 5 three times each, 8 four times and 9 twice.
constexpr Row16 rowN(Shape s, bool top) {
    Row16 r{};
    // The entries between the first and the last need no writing, as the row starts zeroed and 0
    // is the guard.
    if (!top) {
        r.v[0] = s.lead;
        r.v[15] = s.last;
        return r;
    }
    // The counts add up to 16. They have to, because the loop below fills without checking for the
    // end of the row.
    const u8 runs[][2] = {{s.lead, 1}, {s.c, 3}, {s.d, 3}, {s.e, 3}, {s.last, 4}, {9, 2}};
    int k = 0;
    for (const auto& run : runs)
        for (int i = 0; i < run[1]; ++i) r.v[k++] = run[0];
    return r;
}
// A marker rather than a real shape: make_active tests for its zero lead and last and writes a row
// of plain guards. Passed through rowN, the top level would still end in two parries.
constexpr Shape kGuardOnly{0, 0, 0, 0, 0};

struct BlockSpec {
    // The six scripts of row 0; r1 to r3 are the shapes of rows 1 to 3.
    u8 s[6];
    Shape r1, r2, r3;
};
// By block: 0 (also 17); 1 (3, 6, 9, 10); 2; 4; 5; 7; 8; 11 (15, 16, 18,
// 19); 12; 13; 14. Row 3 guards only in the first three.
constexpr BlockSpec kBlocks[11] = {
    {{6, 2, 3, 4, 5, 8}, {6, 2, 4, 5, 8}, {6, 3, 4, 5, 8}, kGuardOnly},
    {{1, 2, 3, 4, 5, 8}, {6, 3, 4, 5, 8}, {1, 3, 4, 5, 8}, kGuardOnly},
    {{6, 2, 3, 4, 11, 12}, {6, 3, 4, 13, 8}, {6, 3, 5, 11, 8}, kGuardOnly},
    {{6, 2, 3, 4, 7, 11}, {6, 3, 5, 7, 8}, {6, 3, 4, 11, 8}, {10, 1, 2, 7, 8}},
    {{6, 2, 3, 4, 5, 7}, {6, 3, 4, 5, 8}, {6, 3, 4, 7, 8}, {10, 1, 2, 7, 8}},
    {{6, 2, 3, 5, 7, 11}, {6, 3, 4, 7, 8}, {6, 4, 5, 11, 8}, {10, 1, 2, 7, 8}},
    {{6, 2, 3, 4, 5, 7}, {6, 3, 4, 7, 8}, {6, 3, 4, 5, 8}, {10, 1, 2, 7, 8}},
    {{6, 2, 3, 7, 11, 12}, {6, 4, 5, 13, 8}, {6, 3, 7, 12, 8}, {10, 1, 2, 7, 8}},
    {{6, 2, 3, 4, 5, 7}, {6, 3, 4, 5, 8}, {6, 3, 5, 7, 8}, {10, 1, 2, 7, 8}},
    {{6, 2, 4, 5, 7, 11}, {6, 4, 5, 7, 8}, {6, 3, 4, 11, 8}, {10, 1, 2, 7, 8}},
    {{6, 2, 3, 7, 11, 12}, {6, 3, 5, 11, 8}, {6, 4, 7, 12, 8}, {10, 1, 2, 7, 8}},
};
// Gives a position in kBlocks, which is not always the character number: character 4 uses entry 3,
// character 11 entry 7 and character 17 entry 0. Changing an entry also changes which script
// numbers the character can draw, and its script table has to hold them all.
constexpr u8 kBlockOf[20] = {0, 1, 2, 1, 3, 4, 1, 5, 6, 1, 1, 7, 8, 9, 10, 7, 7, 0, 7, 7};

// Sizes the counters in between, so a script numbered 14 or more needs a larger value here.
constexpr int kValues = 14;  // scripts 0-13
// Level l's counts on the line from level 0's to level 7's, cumulated
// over the script numbers and rounded down; laid out in script order.
constexpr Row16 between(const Row16& lo, const Row16& hi, int l) {
    int c0[kValues] = {}, c7[kValues] = {};
    for (int k = 0; k < 16; ++k) {
        ++c0[lo.v[k]];
        ++c7[hi.v[k]];
    }
    Row16 r{};
    // Rounding the running totals instead of each count keeps the rounding errors from adding up.
    // With the shape {6, 2, 4, 5, 8} at level 1 the totals give twelve guards and one each of 5,
    // 6, 8 and 9, while 2 and 4 get no place yet.
    int cum0 = 0, cum7 = 0, k = 0;
    for (int v = 0; v < kValues; ++v) {
        cum0 += c0[v];
        cum7 += c7[v];
        // Both totals reach 16 by the last script number, so the row always ends exactly full
        // whatever the level.
        const int upto = (cum0 * (7 - l) + cum7 * l) / 7;
        while (k < upto) r.v[k++] = static_cast<u8>(v);
    }
    return r;
}

struct ActiveTable {
    u8 v[20][4][8][16];
};
constexpr ActiveTable make_active() {
    ActiveTable t{};
    for (int pl = 0; pl < 20; ++pl) {
        const BlockSpec& b = kBlocks[kBlockOf[pl]];
        // Holds rows 1 to 3 only, hence the row - 1 below; row 0 is built from the block's script
        // list.
        const Shape shapes[3] = {b.r1, b.r2, b.r3};
        for (int row = 0; row < 4; ++row) {
            const bool guard_only = row > 0 && shapes[row - 1].lead == 0 && shapes[row - 1].last == 0;
            const Row16 lo = row == 0 ? row0(b.s, false) : rowN(shapes[row - 1], false);
            const Row16 hi = row == 0 ? row0(b.s, true) : rowN(shapes[row - 1], true);
            for (int l = 0; l < 8; ++l) {
                // The two end levels are taken as written, since between would sort them by script
                // number: block 0 lists script 6 ahead of 2 in row 0. That order decides which
                // draw selects which script.
                const Row16 r = guard_only ? Row16{} : l == 0 ? lo : l == 7 ? hi : between(lo, hi, l);
                for (int k = 0; k < 16; ++k) t.v[pl][row][l][k] = r.v[k];
            }
        }
    }
    return t;
}
constexpr ActiveTable kActive = make_active();

// ---- the projectile scripts ----

using P = CpuPrim;
// Closes each of the step lists below.
constexpr CPU_STEP E = cpu_step(P::End_Pattern, {});
// Wait until the projectile arrives within dodge kind c's time.
constexpr CPU_STEP T(int c) { return cpu_step(P::SHELL_Term, {c, 2, 1, -1}); }
constexpr CPU_STEP JAT(int rx, int ry, int reaction, int lever, int dir, int jx, int jy, int jlever) {
    return cpu_step(P::Jump_Attack_Term, {rx, ry, reaction, lever, dir, jx, jy, jlever});
}
constexpr CPU_STEP NA(int reaction, int lever) { return cpu_step(P::Normal_Attack, {reaction, lever}); }
constexpr CPU_STEP CA(int reaction, int tech, int power, int ex) {
    return cpu_step(P::Command_Attack, {reaction, tech, power, ex});
}
constexpr CPU_STEP JCA(int reaction, int tech, int power, int ex) {
    return cpu_step(P::J_Command_Attack, {reaction, tech, power, ex});
}
// Fixes all arguments but three, so scripts built with it differ only in tech, power and ex.
constexpr CPU_STEP JCAT(int tech, int power, int ex) {
    return cpu_step(P::Jump_Command_Attack_Term, {8, tech, power, ex, -1, 48, 0, -1, -1, 0xFFFF});
}

// A script that ends at once. It fills slots 0 and 10, which Setup_Shell_Disposal handles itself
// with a guard or a new draw.
constexpr CPU_STEP kEnd[] = {E};
// In these names the first number is the script number and the second, where present, a table that
// uses it. Some are shared further: s3_04 also serves tables 05 and 12.
constexpr CPU_STEP s1[] = {T(1), cpu_step(P::Jump, {2}), E};
constexpr CPU_STEP s2[] = {T(0), cpu_step(P::Jump, {0}), E};
// Has no waiting step, so the attack is tried as soon as the script starts.
constexpr CPU_STEP s3_00[] = {JCA(8, 29, 8, -1), E};
constexpr CPU_STEP s3_01[] = {T(0), JAT(0x8060, 48, 8, 0x400, 0, -1, -1, -1), E};
// A jump attack on the way in, then a normal attack, then a command attack. The versions for other
// tables keep this opening and vary the reach values and the final move.
constexpr CPU_STEP s3_03[] = {T(0), JAT(0x8058, 0x8030, 9, 0x200, 0, 0x8050, -1, 0x200), NA(11, 0x20),
                              JCA(8, 32, 9, -1), E};
constexpr CPU_STEP s3_04[] = {T(0), JAT(0x8058, 0x8030, 9, 0x200, 0, 0x8050, -1, 0x200), NA(11, 0x20),
                              JCA(8, 28, 10, -1), E};
constexpr CPU_STEP s3_11[] = {T(0), JAT(0x80E0, 0x8030, 9, 0x400, 0, 0x8050, -1, 0x200), NA(11, 0x20),
                              NA(8, 0x202), E};
constexpr CPU_STEP s3_13[] = {T(0), JAT(0x8088, 0x8030, 9, 0x200, 0, 0x8050, -1, 0x200), NA(11, 0x20),
                              NA(8, 0x40), E};
constexpr CPU_STEP s3_14[] = {T(0), JAT(0x8058, 0x8030, 9, 0x200, 0, 0x8050, -1, 0x200), NA(11, 0x20),
                              NA(8, 0x202), E};
constexpr CPU_STEP s4_00[] = {T(0), JAT(0x8088, 0x8030, 11, 0x200, 0, 0x8050, -1, 0x20), NA(8, 0x202), E};
constexpr CPU_STEP s4_01[] = {T(0), JAT(-1, 48, 8, 0x40, 0, -1, -1, -1), E};
constexpr CPU_STEP s4_03[] = {T(0), JAT(0x8058, 0x8030, 11, 0x200, 0, 0x8050, -1, 0x20), NA(8, 0x202), E};
constexpr CPU_STEP s4_11[] = {T(0), JAT(0x80E0, 0x8030, 11, 0x400, 0, 0x8050, -1, 0x20), NA(8, 0x202), E};
constexpr CPU_STEP s5_00[] = {T(0), JAT(0x8088, 0x8040, 11, 0x200, 0, 0x8050, -1, 0x400), NA(8, 0x40), E};
constexpr CPU_STEP s5_01[] = {T(0), JAT(-1, 48, 8, 0x400, 2, -1, -1, -1), E};
constexpr CPU_STEP s5_03[] = {T(0), JAT(0x8058, 0x8040, 11, 0x200, 0, 0x8050, -1, 0x400), NA(8, 0x42), E};
constexpr CPU_STEP s5_04[] = {T(0), JAT(0x8058, 0x8040, 11, 0x200, 0, 0x8050, -1, 0x400), JCA(8, 28, 10, -1), E};
constexpr CPU_STEP s5_11[] = {T(0), JAT(0x80E0, 0x8040, 11, 0x400, 0, 0x8050, -1, 0x400), NA(8, 0x202), E};
constexpr CPU_STEP s5_14[] = {T(0), JAT(0x8058, 0x8040, 11, 0x200, 0, 0x8050, -1, 0x400), NA(8, 0x202), E};
// The same jump attack as s5_01, but timed by dodge row 1 instead of row 0.
constexpr CPU_STEP s6[] = {T(1), JAT(-1, 48, 8, 0x400, 2, -1, -1, -1), E};
constexpr CPU_STEP s6_01[] = {T(0), JAT(0x8060, 48, 8, 0x200, 0, -1, -1, -1), NA(8, 0x202), E};
constexpr CPU_STEP s7_00[] = {CA(8, 30, 8, -1), E};
constexpr CPU_STEP s7_01[] = {T(0), JAT(-1, 48, 8, 0x40, 0, -1, -1, -1), NA(8, 0x22), E};
constexpr CPU_STEP s7_03[] = {CA(8, 31, 10, -1), E};
// Waits on dodge row 3, which is 20 frames for character 4, the only one that runs this table.
// s11_04 differs from it only in the power argument.
constexpr CPU_STEP s7_04[] = {T(3), CA(13, 32, 0x30A, -1), E};
constexpr CPU_STEP s7_05[] = {JAT(-1, 80, 8, 0x202, 2, 0x8080, -1, 0x20), E};
constexpr CPU_STEP s7_07[] = {JCA(8, 30, 10, -1), E};
constexpr CPU_STEP s7_11[] = {CA(8, 29, 8, -1), E};
constexpr CPU_STEP s7_12[] = {T(3), JCA(8, 30, 10, -1), E};
constexpr CPU_STEP s7_14[] = {CA(8, 31, 8, -1), E};
constexpr CPU_STEP s8_00[] = {T(0), JAT(0x8088, 0x8030, 11, 0x20, 0, 0x8050, -1, 0x200), NA(8, 0x202), E};
constexpr CPU_STEP s8_01[] = {T(0), JAT(-1, 48, 11, 0x200, 0, -1, -1, -1), NA(8, 0x202), E};
constexpr CPU_STEP s8_03[] = {T(0), JAT(0x8058, 0x8030, 11, 0x20, 0, 0x8050, -1, 0x200), NA(8, 0x202), E};
// The parry: the stick released until the projectile is close.
constexpr CPU_STEP s9[] = {cpu_step(P::Lever_Off, {}), T(2), cpu_step(P::Next_Be_Flip, {8}), E};
constexpr CPU_STEP s11_04[] = {T(3), CA(13, 32, 0x60A, -1), E};
// Written out instead of using JCAT because one argument is 64 where JCAT fixes 48.
constexpr CPU_STEP s11_07[] = {cpu_step(P::Jump_Command_Attack_Term, {8, 46, 9, -1, -1, 64, 0, -1, -1, 0xFFFF}), E};
constexpr CPU_STEP s11_11[] = {CA(8, 29, 10, 0x70), E};
constexpr CPU_STEP s11_13[] = {CA(8, 30, 8, 0x70), E};
constexpr CPU_STEP s11_14[] = {JCAT(32, 10, -1), E};
constexpr CPU_STEP s12_11[] = {JCAT(30, 10, -1), E};
// The same as s11_14 except for the last JCAT argument, 0x700 instead of -1. s12_11 and s13_11
// form such a pair too.
constexpr CPU_STEP s12_14[] = {JCAT(32, 10, 0x700), E};
constexpr CPU_STEP s13_11[] = {JCAT(30, 10, 0x700), E};

#define S(x) cpu_script(x)
// The position in each list is the script number, so an entry cannot be dropped or moved without
// renumbering the decision rows.
constexpr CPU_SCRIPT kShell00[] = {S(kEnd),  S(s1), S(s2),    S(s3_00), S(s4_00), S(s5_00),
                                   S(s6),    S(s7_00), S(s8_00), S(s9), S(kEnd)};
// Stops at script 9. Script 10 comes only from reaction row 3, and character 1, the sole user of
// this table, has plain guards there.
constexpr CPU_SCRIPT kShell01[] = {S(kEnd),  S(s1),    S(s2),    S(s3_01), S(s4_01),
                                   S(s5_01), S(s6_01), S(s7_01), S(s8_01), S(s9)};
constexpr CPU_SCRIPT kShell03[] = {S(kEnd), S(s1),    S(s2),    S(s3_03), S(s4_03), S(s5_03),
                                   S(s6),   S(s7_03), S(s8_03), S(s9),    S(kEnd)};
// The empty entry at 10 keeps s11_04 in slot 11.
constexpr CPU_SCRIPT kShell04[] = {S(kEnd), S(s1),    S(s2),    S(s3_04), S(s4_03), S(s5_04),
                                   S(s6),   S(s7_04), S(s8_03), S(s9),    S(kEnd),  S(s11_04)};
constexpr CPU_SCRIPT kShell05[] = {S(kEnd), S(s1),    S(s2),    S(s3_04), S(s4_03), S(s5_04),
                                   S(s6),   S(s7_05), S(s8_03), S(s9),    S(kEnd)};
constexpr CPU_SCRIPT kShell07[] = {S(kEnd), S(s1),    S(s2),    S(s3_03), S(s4_03), S(s5_03),
                                   S(s6),   S(s7_07), S(s8_03), S(s9),    S(kEnd),  S(s11_07)};
// Reaches script 13, the highest number kValues allows for. Characters 2, 11, 15, 16, 18 and 19
// draw 11 to 13; character 17 also runs this table, but its block stops at 9.
constexpr CPU_SCRIPT kShell11[] = {S(kEnd), S(s1),    S(s2),    S(s3_11), S(s4_11),  S(s5_11),  S(s6),
                                   S(s7_11), S(s8_03), S(s9),   S(kEnd),  S(s11_11), S(s12_11), S(s13_11)};
constexpr CPU_SCRIPT kShell12[] = {S(kEnd), S(s1),    S(s2),    S(s3_04), S(s4_03), S(s5_04),
                                   S(s6),   S(s7_12), S(s8_03), S(s9),    S(kEnd)};
constexpr CPU_SCRIPT kShell13[] = {S(kEnd), S(s1),    S(s2),    S(s3_13), S(s4_00), S(s5_00),
                                   S(s6),   S(s7_00), S(s8_00), S(s9),    S(kEnd),  S(s11_13)};
constexpr CPU_SCRIPT kShell14[] = {S(kEnd), S(s1),    S(s2),    S(s3_14), S(s4_03), S(s5_14),  S(s6),
                                   S(s7_14), S(s8_03), S(s9),   S(kEnd),  S(s11_14), S(s12_14)};
#undef S

}  // namespace

// The builders return structs because a function cannot return an array. These references expose
// the arrays inside without a copy, so the struct dimensions must match those declared in the
// header.
const char (&Shell_Guard_Data)[20][10] = kGuardRows.v;
// Row 0 serves twice: it is the limit below which only a parry or a guard is chosen, and the time
// the T(0) scripts wait for. Character 0 with a projectile 30 frames away may get a script, which
// then waits for 24. Row 2 times the parry in s9, at 10 frames for all but character 6, who has
// 14.
const u8 Shell_Dodge_Data[4][20] = {
    {24, 28, 28, 26, 28, 24, 28, 25, 24, 28, 26, 28, 22, 24, 28, 28, 28, 28, 28, 28},
    {22, 22, 20, 22, 24, 24, 24, 22, 24, 24, 26, 22, 20, 22, 22, 22, 22, 22, 22, 22},
    {10, 10, 10, 10, 10, 10, 14, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {22, 22, 20, 30, 20, 24, 24, 22, 24, 24, 26, 22, 32, 22, 22, 22, 22, 22, 22, 22},
};
const u8 (&Shell_Change_Data_For_Reaction)[331] = kKindRows.v;
const u8 (&VS_Shell_Active_Data)[20][4][8][16] = kActive.v;
// The chance grows from 9 in 16 at level 0 to 15 in 16 at levels 6 and 7; a draw of 15 fails at
// each level.
const u8 VS_Diagonal_Shell_Data[8] = {8, 9, 10, 11, 12, 13, 14, 14};

// Each table goes with the dispatcher of the same number. A new one needs that dispatcher, an
// entry in VS_Shell_Jmp_Tbl and a pair in cpu_shell_table.
const CPU_TABLE Shell00_Tbl = cpu_table(kShell00);
const CPU_TABLE Shell01_Tbl = cpu_table(kShell01);
const CPU_TABLE Shell03_Tbl = cpu_table(kShell03);
const CPU_TABLE Shell04_Tbl = cpu_table(kShell04);
const CPU_TABLE Shell05_Tbl = cpu_table(kShell05);
const CPU_TABLE Shell07_Tbl = cpu_table(kShell07);
const CPU_TABLE Shell11_Tbl = cpu_table(kShell11);
const CPU_TABLE Shell12_Tbl = cpu_table(kShell12);
const CPU_TABLE Shell13_Tbl = cpu_table(kShell13);
const CPU_TABLE Shell14_Tbl = cpu_table(kShell14);
