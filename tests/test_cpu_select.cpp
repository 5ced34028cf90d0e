// The computer opponent's levels and its delay, chance and time tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu_patterns/cpu_patterns.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "tests/kept_globals.h"

namespace {

// Side 1 is the computer's, its character set by hand.
class CpuChoice : public ::testing::Test {
protected:
    void SetUp() override {
        kept_.keep(Control_Time);
        kept_.keep(save_w);
        kept_.keep(Present_Mode);
        kept_.keep(Break_Into_CPU);
        kept_.keep(Demo_Flag);
        kept_.keep(Weak_PL);
        kept_.keep(CC_Value);
        kept_.keep(My_char);
        kept_.keep(plw);
        kept_.keep(super_arts);
        kept_.keep(Play_Mode);
        kept_.keep(Debug_w);
        kept_.keep(Random_ix16);
        kept_.keep(Random_ix32);
        kept_.keep(Random_ix32_ex);
        kept_.keep(Lv);
        kept_.keep(Rnd);
        keepCpuState();
        Control_Time = 0;
        Present_Mode = 0;
        save_w[0].Difficulty = 2;  // no remake
        Break_Into_CPU = 0;
        Demo_Flag = 1;
        Weak_PL = 1;
        CC_Value[0] = 0;
        Play_Mode = 0;
        std::memset(Debug_w, 0, sizeof Debug_w);
        for (s16 side = 0; side < 2; ++side) {
            plw[side].wu.id = side;
            plw[side].wu.vital_new = 160;
            plw[side].sa = &super_arts[side];
            super_arts[side] = PLW_SUPER_ARTS{};
        }
        character(5);
        Separate_Area[1][0] = 50;
        Separate_Area[1][1] = 100;
        Separate_Area[1][2] = 200;
    }
    void TearDown() override {
        kept_.restore();
    }

    void keepCpuState() {
        kept_.keep(Area_Number);
        kept_.keep(PL_Distance);
        kept_.keep(Separate_Area);
        kept_.keep(Shell_Separate_Area);
        kept_.keep(VS_Tech);
        kept_.keep(CP_No);
        kept_.keep(CP_Index);
        kept_.keep(Pattern_Index);
        kept_.keep(Passive_Flag);
        kept_.keep(Counter_Attack);
        kept_.keep(Jump_Pass_Timer);
        kept_.keep(Timer_00);
        kept_.keep(Standing_Timer);
        kept_.keep(Attack_Counter);
        kept_.keep(Last_Attack_Counter);
        kept_.keep(Combo_Speed);
    }

    static WORK* cpu() { return &plw[1].wu; }
    static void character(s16 pl) {
        plw[1].player_number = pl;
        My_char[1] = static_cast<u8>(pl);
    }

    // The next draw of the stream gives `value`.
    template <size_t N>
    static void nextDraw(s16& ix, const std::array<s16, N>& table, s16 value) {
        for (size_t k = 0; k < N; ++k) {
            if (table[k] == value) {
                ix = static_cast<s16>((k + N - 1) % N);
                return;
            }
        }
        FAIL() << "no " << value << " in the table";
    }
    static void next16(s16 v) { nextDraw(Random_ix16, random_tbl_16, v); }
    static void next32(s16 v) { nextDraw(Random_ix32, random_tbl_32, v); }
    static void next32ex(s16 v) { nextDraw(Random_ix32_ex, random_tbl_32_ex, v); }

    KeptGlobals kept_;
};

using CpuLevels = CpuChoice;

TEST_F(CpuLevels, CountsStayBelowAnEqualThreshold) {
    enum Fn { L04, L08, L10, L18 };
    struct Case {
        s16 clock;
        Fn fn;
        s16 row, level;
    };
    const Case cases[] = {
        {541, L08, 0, 0}, {542, L08, 0, 1},   {931, L08, 1, 6},  {932, L08, 1, 7},  {931, L08, 2, 6},
        {932, L08, 2, 7}, {760, L18, 7, 17},  {721, L18, 7, 15}, {631, L04, 0, 0},  {632, L04, 0, 1},
        {872, L04, 0, 3}, {0, L18, 0, 0},     {-40, L08, 0, 0},  {5000, L18, 0, 17}, {5000, L10, 0, 9},
    };
    for (const Case& c : cases) {
        Control_Time = c.clock;
        const s16 got = c.fn == L04 ? Setup_Lv04(c.row)
                        : c.fn == L08 ? Setup_Lv08(c.row)
                        : c.fn == L10 ? Setup_Lv10(c.row)
                                      : Setup_Lv18(c.row);
        EXPECT_EQ(got, c.level) << "clock " << c.clock << " count " << c.fn << " row " << c.row;
    }
}

TEST_F(CpuLevels, RemakeMovesByTheDifficultysShareOfTheRange) {
    struct Row {
        s32 now, max, exd;
        s32 offset[8];
    };
    // From a level the offsets leave inside the range.
    const Row rows[] = {
        {1, 4, 0, {-1, 0, 0, 0, 0, 0, 0, 2}},  {2, 8, 0, {-2, 0, 0, 0, 0, 0, 1, 4}},
        {3, 10, 0, {-3, -1, 0, 0, 0, 0, 2, 6}}, {3, 11, 1, {-3, -1, 0, 0, 0, 0, 2, 6}},
        {5, 18, 0, {-5, -1, 0, 0, 0, 0, 3, 10}}, {5, 20, 2, {-5, -1, 0, 0, 0, 0, 3, 10}},
    };
    const s32 blocking[8] = {2, 2, 3, 3, 3, 4, 6, 10};
    for (u8 d = 0; d < 8; ++d) {
        save_w[0].Difficulty = d;
        for (const Row& r : rows) {
            EXPECT_EQ(emLevelRemake(r.now, r.max, r.exd), r.now + r.offset[d])
                << "(" << r.max << ", " << r.exd << ") at difficulty " << int(d);
        }
        EXPECT_EQ(emGetMaxBlocking(), blocking[d]) << int(d);
    }
    save_w[0].Difficulty = 7;
    EXPECT_EQ(emLevelRemake(5, 8, 0), 7);  // 9 before the clamp
    save_w[0].Difficulty = 0;
    EXPECT_EQ(emLevelRemake(1, 8, 0), 0);
    // No row past 7: the top one.
    save_w[0].Difficulty = 200;
    EXPECT_EQ(emLevelRemake(2, 8, 0), 6);
    EXPECT_EQ(emGetMaxBlocking(), 10);
}

TEST_F(CpuLevels, AttackDelayLevelAndRow) {
    struct Case {
        const char* what;
        s8 break_in;
        u8 demo, difficulty, region;
        s16 clock;
        s8 level;
        s16 row;
    };
    // Row 8 at clock 500 counts 6.
    const Case cases[] = {
        {"plain, with the region", 0, 1, 2, 1, 500, 7, 5},
        {"challenger at difficulty 0", 2, 1, 0, 1, 500, 14, 17},
        {"challenger at difficulty 7", 2, 1, 7, 0, 0, 19, 17},
        {"boss", 1, 1, 2, 0, 500, 6, 17},
        {"weak demo side", 0, 0, 2, 1, 990, 2, 5},
        {"weak demo side at difficulty 7", 0, 0, 7, 0, 990, 12, 5},
        {"weak side outside the demo", 0, 1, 2, 0, 990, 16, 5},
    };
    for (const Case& c : cases) {
        Break_Into_CPU = c.break_in;
        Demo_Flag = c.demo;
        save_w[0].Difficulty = c.difficulty;
        CC_Value[0] = c.region;
        Control_Time = c.clock;
        next32(31);
        EXPECT_EQ(Select_Combo_Speed(cpu()), Combo_Speed_Unit_Data[c.row][c.level][31]) << c.what;
        EXPECT_EQ(Lv, c.level) << c.what;
    }
}

TEST_F(CpuLevels, ReactionDelayByDifficultyRowAndOwnCharacter) {
    struct Case {
        const char* what;
        s8 break_in;
        u8 demo, difficulty;
        s16 clock;
        s16 level, row;
    };
    const Case cases[] = {
        {"difficulty 7's row, remade to the top", 0, 1, 7, 760, 19, 9},
        {"difficulty 0's row", 0, 1, 0, 900, 5, 9},  // 10 counted, -5
        {"weak demo side", 0, 0, 3, 760, 2, 9},
        {"weak demo side at difficulty 7", 0, 0, 7, 760, 12, 9},
        {"boss", 1, 1, 3, 500, 7, 17},
    };
    // The table's own character, not the fighter's.
    plw[1].player_number = 17;
    My_char[1] = 9;
    for (const Case& c : cases) {
        Break_Into_CPU = c.break_in;
        Demo_Flag = c.demo;
        save_w[0].Difficulty = c.difficulty;
        Control_Time = c.clock;
        Lv = 99;
        next32(31);
        EXPECT_EQ(Select_Reflection_Time(cpu()), Reflection_Speed_Unit_Data[c.row][c.level][31]) << c.what;
        EXPECT_EQ(Lv, 99) << c.what << ": its level is its own";
    }
    // The levels above read apart.
    EXPECT_NE(Reflection_Speed_Unit_Data[9][2][31], Reflection_Speed_Unit_Data[9][12][31]);
    EXPECT_NE(Reflection_Speed_Unit_Data[9][5][31], Reflection_Speed_Unit_Data[9][2][31]);
    EXPECT_NE(Reflection_Speed_Unit_Data[9][7][31], Reflection_Speed_Unit_Data[17][7][31]);
}

TEST_F(CpuLevels, GeneratedDelayTablesKeepTheirRowsAndDrawLinesBetween) {
    enum Table { COMBO, REFLECTION };
    struct Cell {
        Table table;
        s16 pl, level, r;
        s8 value;
    };
    const Cell cells[] = {
        // The shared blocks: given rows, and between them rounded down.
        {COMBO, 5, 0, 0, 4},         {COMBO, 5, 0, 31, 12},        {COMBO, 5, 5, 8, 4},
        {COMBO, 5, 2, 31, 10},       {COMBO, 5, 12, 31, 5},        {COMBO, 5, 19, 28, 1},
        {COMBO, 5, 19, 31, 4},       {COMBO, 16, 10, 10, 2},       {COMBO, 18, 15, 20, 2},
        {REFLECTION, 5, 0, 4, 0},    {REFLECTION, 5, 0, 31, 18},   {REFLECTION, 5, 2, 31, 16},
        {REFLECTION, 14, 10, 13, 3}, {REFLECTION, 16, 15, 31, 13}, {REFLECTION, 19, 19, 30, 5},
        // Character 0's attack delays, 17's both, 14's capped at 4.
        {COMBO, 0, 0, 31, 6},        {COMBO, 0, 5, 31, 5},         {COMBO, 0, 10, 31, 4},
        {COMBO, 0, 12, 31, 2},       {COMBO, 0, 15, 31, 1},        {COMBO, 17, 0, 24, 2},
        {COMBO, 17, 4, 31, 2},       {COMBO, 17, 8, 31, 1},        {COMBO, 14, 0, 31, 4},
        {COMBO, 14, 1, 0, 3},        {COMBO, 14, 1, 1, 4},         {COMBO, 14, 4, 31, 9},
        {COMBO, 14, 5, 31, 4},       {REFLECTION, 17, 0, 31, 9},   {REFLECTION, 17, 5, 31, 8},
        {REFLECTION, 17, 10, 28, 1}, {REFLECTION, 17, 17, 31, 0},
        // Character 0's reaction delays under a ceiling falling from 13 to 7.
        {REFLECTION, 0, 0, 27, 12},  {REFLECTION, 0, 0, 28, 13},   {REFLECTION, 0, 0, 31, 13},
        {REFLECTION, 0, 10, 31, 9},  {REFLECTION, 0, 10, 20, 5},   {REFLECTION, 0, 19, 30, 0},
        {REFLECTION, 0, 19, 31, 7},
    };
    for (const Cell& c : cells) {
        const s8 got = c.table == COMBO ? Combo_Speed_Unit_Data[c.pl][c.level][c.r]
                                        : Reflection_Speed_Unit_Data[c.pl][c.level][c.r];
        EXPECT_EQ(got, c.value) << (c.table == COMBO ? "combo" : "reflection") << " character " << c.pl << " level "
                                << c.level << " entry " << c.r;
    }
    // Every row rises along the draw and no level waits longer than the one below.
    for (s16 pl = 0; pl < 20; ++pl) {
        for (s16 l = 0; l < 20; ++l) {
            for (s16 r = 0; r < 32; ++r) {
                for (const auto* t : {&Combo_Speed_Unit_Data, &Reflection_Speed_Unit_Data}) {
                    if (r > 0) {
                        EXPECT_GE((*t)[pl][l][r], (*t)[pl][l][r - 1]) << pl << " " << l << " " << r;
                    }
                    // Character 14's level 4 keeps the shared row, above its capped level 3.
                    if (l > 0 && !(t == &Combo_Speed_Unit_Data && pl == 14 && l == 4)) {
                        EXPECT_LE((*t)[pl][l][r], (*t)[pl][l - 1][r]) << pl << " " << l << " " << r;
                    }
                }
            }
        }
    }
}

TEST_F(CpuLevels, WaitWatchAndCatchByLevel) {
    auto waits = [](s16 clock) {
        Control_Time = clock;
        std::vector<s16> v;
        for (s16 k = 0; k < 64; ++k) {
            Random_ix16 = k;
            v.push_back(Setup_WT_Data(cpu()));
        }
        return v;
    };
    const std::vector<s16> top = waits(900);
    EXPECT_NE(std::find(top.begin(), top.end(), 5), top.end());
    const std::vector<s16> bottom = waits(0);
    EXPECT_EQ(*std::min_element(bottom.begin(), bottom.end()), 30);
    EXPECT_EQ(*std::max_element(bottom.begin(), bottom.end()), 50);

    Control_Time = 1000;
    next32(31);
    EXPECT_EQ(Setup_LP_Data(cpu()), 60);
    next32(0);
    EXPECT_EQ(Setup_LP_Data(cpu()), 10);
    Control_Time = 0;
    next32(0);
    EXPECT_EQ(Setup_LP_Data(cpu()), 130);
    next32(31);
    EXPECT_EQ(Setup_LP_Data(cpu()), 60);

    struct Case {
        s8 break_in;
        u8 demo, difficulty;
        s16 clock;
        u8 chance;
        s8 lv;  // before the remake
    };
    const Case cases[] = {
        {0, 1, 2, 0, 2, 0}, {0, 1, 2, 950, 29, 7}, {2, 1, 0, 0, 24, 7}, {0, 0, 7, 950, 26, 2}, {0, 1, 0, 650, 2, 2},
    };
    for (const Case& c : cases) {
        Break_Into_CPU = c.break_in;
        Demo_Flag = c.demo;
        save_w[0].Difficulty = c.difficulty;
        Control_Time = c.clock;
        EXPECT_EQ(Setup_VS_Catch_Data(cpu()), c.chance) << c.clock << " " << int(c.difficulty);
        EXPECT_EQ(Lv, c.lv);
    }
}

}  // namespace
