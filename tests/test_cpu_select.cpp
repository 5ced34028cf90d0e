// The computer opponent's levels, its delay, chance and time tables, and
// its choice of attack and reaction scripts.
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
#include "tests/cpu_selection_tables.h"
#include "tests/kept_globals.h"
#include "tests/next_draw.h"
#include "tools/disc/special_moves.h"

namespace {

// Side 1 is the computer's, its character and the opponent's vitality set
// by hand; the choices read the fixture's selection tables, all 255 (no
// answer) and 0 (stand) until a test writes a cell.
class CpuChoice : public ::testing::Test {
protected:
    // Each global is handed to kept_ before the first assignment, so TearDown puts back the values
    // from before the test. A test that starts writing another global needs a keep here as well,
    // or its value leaks into later tests.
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
        // The offsets in the remake test are 0 at difficulty 2 for each range listed there, so an
        // expected level is the plain clock count unless a case sets another difficulty.
        save_w[0].Difficulty = 2;  // no remake
        Break_Into_CPU = 0;
        Demo_Flag = 1;
        // Side 1 is the weak side throughout, but that only shows once a case sets Demo_Flag to 0:
        // with the flag at 1 the attack delay still follows the clock.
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
        // Class limits for the opponent's distance: 150, for instance, lies between 100 and 200
        // and so measures as class 2.
        Separate_Area[1][0] = 50;
        Separate_Area[1][1] = 100;
        Separate_Area[1][2] = 200;
        tables_.install();
    }
    // The selection tables are finished with first, then the kept globals go back to their values
    // from before SetUp.
    void TearDown() override {
        cpu_selection_test_done();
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
    // Sets both records of who side 1 is, because the choices don't all read the same one: the
    // ordinary attack table goes by player_number, while the reaction delay and the super art row
    // go by My_char. Tests that need to tell them apart set the two by hand.
    static void character(s16 pl) {
        plw[1].player_number = pl;
        My_char[1] = static_cast<u8>(pl);
    }

    CpuSelectionTables tables_;
    KeptGlobals kept_;
};

using CpuLevels = CpuChoice;

// A level is the number of thresholds the clock has passed, and a clock equal to a threshold has
// not passed it: in row 0 of the eight-level scale 541 gives 0 and 542 gives 1.
TEST_F(CpuLevels, CountsStayBelowAnEqualThreshold) {
    enum Fn { L04, L08, L10, L18 };
    struct Case {
        s16 clock;
        Fn fn;
        s16 row, level;
    };
    // Mostly pairs on either side of a threshold, then the ends: a zero or negative clock stays at
    // level 0, and a clock of 5000 stops at the scale's last level, 17 of 18 or 9 of 10.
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

// The remake shifts a level by an amount that depends on the difficulty and on the range, which is
// max less exd: (11, 1) moves like (10, 0), and (20, 2) like (18, 0).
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
    // The blocking limit by difficulty, 0 to 7; it is looked up directly and takes no level.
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
    // 1 - 2 would be -1, so the result stops at 0.
    EXPECT_EQ(emLevelRemake(1, 8, 0), 0);
    // No row past 7: the top one.
    save_w[0].Difficulty = 200;
    // Difficulty 200 acts as 7, whose offset on a range of 8 is +4: 2 + 4 = 6. The blocking limit
    // likewise takes its last entry, 10.
    EXPECT_EQ(emLevelRemake(2, 8, 0), 6);
    EXPECT_EQ(emGetMaxBlocking(), 10);
}

// Checks both indexes into the attack delay table: the level from clock, region and difficulty,
// and the row, which is the character's own (5) in ordinary play but 17 against a challenger or as
// the boss.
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
        // Forces the next 32-way draw to 31, the row's last entry, where the delays are longest
        // and the levels are easiest to tell apart.
        next32(31);
        EXPECT_EQ(Select_Combo_Speed(cpu()), Combo_Speed_Unit_Data[c.row][c.level][31]) << c.what;
        // Neighbouring levels can hold the same delay, so the level is also checked directly
        // through Lv.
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
    // The weak demo side again starts at 2 and reaches 12 at difficulty 7, ignoring the clock. The
    // boss reads row 17 although My_char is 9.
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
        // A value no level can have, so any write to Lv by the reaction delay would show. The
        // attack delay does store its level there.
        Lv = 99;
        next32(31);
        EXPECT_EQ(Select_Reflection_Time(cpu()), Reflection_Speed_Unit_Data[c.row][c.level][31]) << c.what;
        EXPECT_EQ(Lv, 99) << c.what << ": its level is its own";
    }
    // The levels above read apart.
    EXPECT_NE(Reflection_Speed_Unit_Data[9][2][31], Reflection_Speed_Unit_Data[9][12][31]);
    // Without these differences a wrong level or row could still give the expected delay, and the
    // cases above would prove nothing.
    EXPECT_NE(Reflection_Speed_Unit_Data[9][5][31], Reflection_Speed_Unit_Data[9][2][31]);
    EXPECT_NE(Reflection_Speed_Unit_Data[9][7][31], Reflection_Speed_Unit_Data[17][7][31]);
}

// Pins single cells of both delay tables, then checks the shape of all 20 x 20 x 32 cells in each,
// so a change to one given row that breaks the order between levels is caught even where no cell
// is listed.
TEST_F(CpuLevels, GeneratedDelayTablesKeepTheirRowsAndDrawLinesBetween) {
    enum Table { COMBO, REFLECTION };
    struct Cell {
        Table table;
        s16 pl, level, r;
        s8 value;
    };
    // Between given rows the value is interpolated: the shared attack delays at entry 31 fall from
    // 12 at level 0 to 10 at level 2 and 5 at level 12.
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
                    // Entry 0 has no entry before it to compare with; level 0 is left out of the
                    // level check below for the same reason.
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
    // Runs through 64 positions of the 16-way random index at one clock, so the checks below cover
    // a spread of draws and not one lucky value.
    auto waits = [](s16 clock) {
        Control_Time = clock;
        std::vector<s16> v;
        for (s16 k = 0; k < 64; ++k) {
            Random_ix16 = k;
            v.push_back(Setup_WT_Data(cpu()));
        }
        return v;
    };
    // A late clock must be able to give the short wait of 5, while at clock 0 the waits run from
    // 30 to 50.
    const std::vector<s16> top = waits(900);
    EXPECT_NE(std::find(top.begin(), top.end(), 5), top.end());
    const std::vector<s16> bottom = waits(0);
    EXPECT_EQ(*std::min_element(bottom.begin(), bottom.end()), 30);
    EXPECT_EQ(*std::max_element(bottom.begin(), bottom.end()), 50);

    // The draw works in opposite directions at the two ends: at a late clock a high draw gives the
    // longer watch, 60 against 10, and at clock 0 the shorter one, 60 against 130.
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
    // The chance is read at the remade level while Lv keeps the count. In the last case 650 counts
    // 2, difficulty 0 takes off 2, and level 0's chance of 2 comes out, the same as in the first
    // case. The weak demo side goes from 2 to 6 and reads 26.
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

using CpuSelect = CpuChoice;

// One cell of the attack tables holds 77 and the rest stand, so 77 in Pattern_Index proves class,
// character, level and draw together.
TEST_F(CpuSelect, AttackByClassLevelAndDraw) {
    struct Case {
        const char* what;
        s16 area, pl, clock;
        s8 break_in;
        u8 demo, difficulty;
        s16 draw;
        s16 cls, level;
    };
    // Here Lv holds the level after the remake, unlike the catch chance: the challenger's 7
    // becomes 5 at difficulty 0, and clock 700's 3 becomes 7 at difficulty 7. A class outside 0 to
    // 3 reads the tables of class 3.
    const Case cases[] = {
        {"close, level 0", 0, 2, 0, 0, 1, 2, 3, 0, 0},
        {"middle, level 1", 1, 11, 542, 0, 1, 2, 30, 1, 1},
        {"far, level 3", 2, 19, 700, 0, 1, 2, 17, 2, 3},
        {"farther, level 7", 3, 0, 1000, 0, 1, 2, 0, 3, 7},
        {"a negative class as farther", -1, 4, 0, 0, 1, 2, 9, 3, 0},
        {"a class past 3 as farther", 6, 4, 0, 0, 1, 2, 9, 3, 0},
        {"challenger", 0, 5, 0, 2, 1, 2, 12, 0, 7},
        {"challenger at difficulty 0", 0, 5, 0, 2, 1, 0, 12, 0, 5},
        {"weak demo side", 1, 5, 1000, 0, 0, 2, 12, 1, 2},
        {"difficulty 7", 2, 5, 700, 0, 1, 7, 12, 2, 7},
        {"difficulty 0", 2, 5, 542, 0, 1, 0, 12, 2, 0},
    };
    for (const Case& c : cases) {
        character(c.pl);
        Area_Number[1] = c.area;
        Control_Time = c.clock;
        Break_Into_CPU = c.break_in;
        Demo_Flag = c.demo;
        save_w[0].Difficulty = c.difficulty;
        // Clears the cell of the case before; the two out-of-range classes share one cell, so the
        // second could otherwise pass on the first one's 77.
        tables_.clear();
        tables_.active[c.cls][c.pl][c.level][c.draw] = 77;
        next32ex(c.draw);
        Select_Active(cpu());
        EXPECT_EQ(Pattern_Index[1], 77) << c.what;
        EXPECT_EQ(Lv, c.level) << c.what;
        EXPECT_EQ(Rnd, c.draw) << c.what;
    }
}

// Check_SA_Active returns a row number from 1 to 4, or 0 when the ordinary attack table is to be
// used. Which row depends on the character and the art chosen, and only ok at -1 makes it count: 1
// and 0 both give 0.
TEST_F(CpuSelect, ReadySuperArtPicksItsRowOnTheFourLevelScale) {
    struct Case {
        u8 me;
        s16 art;
        s8 ok;
        s16 n;
    };
    const Case cases[] = {
        {9, 0, -1, 3}, {9, 1, -1, 2}, {9, 2, -1, 2}, {3, 2, -1, 1}, {10, 2, -1, 1}, {3, 0, -1, 0},
        {10, 1, -1, 0}, {17, 2, -1, 4}, {17, 0, -1, 0}, {9, 0, 1, 0},  {9, 0, 0, 0},   {5, 2, -1, 0},
    };
    Control_Time = 700;  // level 1 of 4, 3 of 8
    Area_Number[1] = 2;
    for (const Case& c : cases) {
        // The ordinary table reads the fighter's character.
        plw[1].player_number = 6;
        My_char[1] = c.me;
        super_arts[1].kind_of_arts = c.art;
        super_arts[1].ok = c.ok;
        // The row is stored through the pointer only when there is one; on 0 the caller's value
        // stays.
        s16 stored = 99;
        EXPECT_EQ(Check_SA_Active(cpu(), &stored), c.n) << int(c.me) << " art " << c.art << " ok " << int(c.ok);
        EXPECT_EQ(stored, c.n ? c.n : 99);
        tables_.clear();
        tables_.active[2][6][3][5] = 11;
        // Row numbers start at 1 and the table at 0, hence n - 1. The ordinary cell is filled as
        // well, so taking the wrong table gives 11 in place of 88.
        if (c.n) tables_.super_art[2][c.n - 1][1][5] = 88;
        next32ex(5);
        Select_Active(cpu());
        EXPECT_EQ(Pattern_Index[1], c.n ? 88 : 11) << int(c.me) << " art " << c.art << " ok " << int(c.ok);
        // The super art tables have four levels and the ordinary ones eight, so the same clock
        // leaves 1 or 3 in Lv.
        EXPECT_EQ(Lv, c.n ? 1 : 3);
    }
}

TEST_F(CpuSelect, DebugSwitch54ForcesTheAttack) {
    tables_.active[0][5][0][3] = 6;
    Area_Number[1] = 0;
    next32ex(3);
    // The switch holds the script number plus one, which leaves 0 free to mean off: 5 forces
    // script 4 over the 6 in the table.
    Debug_w[54] = 5;
    Select_Active(cpu());
    EXPECT_EQ(Pattern_Index[1], 4);
    Debug_w[54] = 0;
    // The draw is set again so that the second call reads column 3 whatever the first did to the
    // random index.
    next32ex(3);
    Select_Active(cpu());
    EXPECT_EQ(Pattern_Index[1], 6);
}

// With every cell at 255 Select_Passive returns -1. Everything that steers the running script
// starts at a nonzero value here, so a stray reset would be seen.
TEST_F(CpuSelect, UnansweredSituationLeavesTheScriptRunning) {
    Area_Number[1] = 2;
    CP_No[1][0] = 2;
    CP_No[1][1] = 3;
    CP_Index[1][0] = 4;
    CP_Index[1][1] = 1;
    Pattern_Index[1] = 6;
    Timer_00[1] = 17;
    Passive_Flag[1] = Counter_Attack[1] = 1;
    Jump_Pass_Timer[1][1] = 9;
    Attack_Counter[1] = 12;
    Standing_Timer[1] = 40;
    VS_Tech[1] = 7;
    EXPECT_EQ(Select_Passive(cpu()), -1);
    // The timer set is the one numbered like the distance class, 2 here; the entry for class 1
    // keeps its 9.
    EXPECT_EQ(Jump_Pass_Timer[1][2], 120);
    EXPECT_EQ(Jump_Pass_Timer[1][1], 9);
    // The two flags are cleared even without an answer; only script, step and timer are left as
    // they were.
    EXPECT_EQ(Passive_Flag[1], 0);
    EXPECT_EQ(Counter_Attack[1], 0);
    EXPECT_EQ(CP_No[1][0], 2);
    EXPECT_EQ(CP_No[1][1], 3);
    EXPECT_EQ(CP_Index[1][0], 4);
    EXPECT_EQ(CP_Index[1][1], 1);
    EXPECT_EQ(Pattern_Index[1], 6);
    EXPECT_EQ(Timer_00[1], 17);
    // The opponent's attack counts as answered all the same.
    EXPECT_EQ(Last_Attack_Counter[1], 12);
    EXPECT_EQ(Standing_Timer[1], 0);
}

// Follows a situation code to its cell. A code with 0x1000 set is split over two rows: levels 0 to
// 3 read the code's own row, levels 4 to 7 the next row at level - 4. A plain code uses the
// four-level scale and one row.
TEST_F(CpuSelect, ReactionRowLevelAndColumn) {
    struct Case {
        const char* what;
        s16 code, area, clock;
        s8 break_in;
        u8 demo;
        s16 draw;  // of random_16_com
        s16 own_vital, other_vital;
        s8 ok;
        // The cell answered, or row -1 for none.
        s16 row, level, column;
        s8 lv;
    };
    // 4105 is 0x1009: level 5 reads row 10 at level 1, level 2 reads row 9 at level 2. The column
    // is the draw's low three bits, plus 8 when either side's vitality is 48 or less or an art is
    // ready or in effect, so draw 3 gives 3 or 11. Code 32 turns into 28 and stays in the ordinary
    // half, draw 13 giving 5. Class 3 has 16 rows, the others 32; a row past the end counts as no
    // answer.
    const Case cases[] = {
        {"split code at level 5", 4105, 0, 850, 0, 1, 3, 160, 160, 0, 10, 1, 3, 5},
        {"split code at level 2", 4105, 0, 650, 0, 1, 3, 160, 160, 0, 9, 2, 3, 2},
        {"the plain code on four levels", 9, 1, 850, 0, 1, 3, 160, 160, 0, 9, 2, 3, 2},
        {"challenger, split", 4105, 2, 0, 2, 1, 3, 160, 160, 0, 10, 3, 3, 7},
        {"challenger, plain", 9, 2, 0, 2, 1, 3, 160, 160, 0, 9, 3, 3, 3},
        {"weak demo side", 4105, 0, 1000, 0, 0, 3, 160, 160, 0, 9, 1, 3, 1},
        {"own vitality 48", 7, 0, 0, 0, 1, 3, 48, 160, 0, 7, 0, 11, 0},
        {"own vitality 49", 7, 0, 0, 0, 1, 3, 49, 49, 0, 7, 0, 3, 0},
        {"other's vitality 48", 7, 0, 0, 0, 1, 3, 160, 48, 0, 7, 0, 11, 0},
        {"an art ready", 7, 0, 0, 0, 1, 3, 160, 160, 1, 7, 0, 11, 0},
        {"an art in effect", 7, 0, 0, 0, 1, 3, 160, 160, -1, 7, 0, 11, 0},
        {"repeated attack: row 28, ordinary half", 32, 1, 0, 0, 1, 13, 48, 48, 1, 28, 0, 5, 0},
        {"class 3, row 15", 15, 3, 0, 0, 1, 3, 160, 160, 0, 15, 0, 3, 0},
        {"class 3 has no row 28", 28, 3, 0, 0, 1, 3, 160, 160, 0, -1, 0, 0, 0},
        {"class 3 has no row 16 for a split 15", 0x100F, 3, 1000, 0, 1, 3, 160, 160, 0, -1, 0, 0, 7},
        {"class 3's split 14 at level 7", 0x100E, 3, 1000, 0, 1, 3, 160, 160, 0, 15, 3, 3, 7},
        {"class 0 has no row 32 for a split 31", 0x101F, 0, 1000, 0, 1, 3, 160, 160, 0, -1, 0, 0, 7},
    };
    character(2);
    for (const Case& c : cases) {
        Area_Number[1] = c.area;
        Control_Time = c.clock;
        Break_Into_CPU = c.break_in;
        Demo_Flag = c.demo;
        plw[1].wu.vital_new = c.own_vital;
        plw[0].wu.vital_new = c.other_vital;
        super_arts[1].ok = c.ok;
        tables_.clear();
        // What a read past class 3's rows or into another character's would find.
        for (s16 pl : {2, 3}) {
            // With 16 rows to a character, row 28 read unchecked from character 2 would land on
            // row 12 of character 3 and find the 9 there.
            for (s16 row = 0; row < 16; ++row) {
                for (s16 l = 0; l < 4; ++l) tables_.answer(3, pl, row, l, pl == 3 ? 9 : 255);
            }
        }
        // Only the expected cell answers 40. For row -1 nothing is written, and the call has to
        // come back with -1.
        if (c.row >= 0) tables_.reaction(c.area, 2, c.row, c.level, c.column) = 40;
        next16(c.draw);
        VS_Tech[1] = c.code;
        const s32 got = Select_Passive(cpu());
        EXPECT_EQ(got, c.row >= 0 ? 1 : -1) << c.what;
        if (c.row >= 0) {
            EXPECT_EQ(Pattern_Index[1], 40) << c.what;
        }
        EXPECT_EQ(Lv, c.lv) << c.what;
        // The code is left without its split bit, and a repeated attack as 28, even when no row
        // answered.
        EXPECT_EQ(VS_Tech[1], c.code == 32 ? 28 : c.code & 0x0FFF) << c.what;
    }
}

// The argument picks the scale, 1 for eight levels and 0 for four. Against a challenger Lv goes to
// the top, 7 or 3, while the return value is still the clock's count, 3 or 1 at clock 700.
TEST_F(CpuSelect, DevideLevelReturnsTheCountBeforeTheChallenger) {
    Break_Into_CPU = 2;
    Control_Time = 700;
    EXPECT_EQ(Devide_Level(1), 3);
    EXPECT_EQ(Lv, 7);
    EXPECT_EQ(Devide_Level(0), 1);
    EXPECT_EQ(Lv, 3);
}

// An answered situation starts in mode 5 to wait out its delay, or in mode 6 at once. Codes 25 and
// 19 go straight to mode 6 even with a delay of 18, and so does any listed code whose delay comes
// out as 0.
TEST_F(CpuSelect, ReactionStartsAfterItsDelayOrAtOnce) {
    struct Case {
        s16 code;
        s16 delay_draw;  // level 0: draws below 5 wait 0 frames, 31 waits 18
        s8 debug55;
        u8 mode;
        s16 timer;
        u16 pattern;
    };
    // In the last case switch 55 forces script 2, one less than its value, in place of the table's
    // 3; the delay and mode 5 are not affected.
    const Case cases[] = {
        {7, 31, 0, 5, 18, 3}, {25, 31, 0, 6, 18, 3}, {19, 31, 0, 6, 18, 3}, {7, 0, 0, 6, 0, 3}, {7, 31, 3, 5, 18, 2},
    };
    for (const Case& c : cases) {
        Area_Number[1] = 1;
        CP_No[1][0] = 2;
        CP_No[1][1] = CP_No[1][2] = CP_No[1][3] = 7;
        // Each step starts at 5 so that cleared and untouched ones differ. Mode 6 zeroes the first
        // four and leaves the fifth.
        std::memset(CP_Index[1], 5, sizeof CP_Index[1]);
        Passive_Flag[1] = 0;
        Jump_Pass_Timer[1][1] = 120;
        Debug_w[55] = c.debug55;
        tables_.answer(1, 5, c.code, 0, 3);
        VS_Tech[1] = c.code;
        next16(0);
        next32(c.delay_draw);
        EXPECT_EQ(Select_Passive(cpu()), 1) << c.code;
        EXPECT_EQ(CP_No[1][0], c.mode) << c.code << " delay draw " << c.delay_draw;
        EXPECT_EQ(CP_No[1][1] + CP_No[1][2] + CP_No[1][3], 0);
        // Mode 5 clears the steps when its wait is over.
        const u8 step = c.mode == 6 ? 0 : 5;
        EXPECT_EQ(CP_Index[1][0], step);
        EXPECT_EQ(CP_Index[1][3], step);
        EXPECT_EQ(CP_Index[1][4], 5);
        EXPECT_EQ(Timer_00[1], c.timer);
        EXPECT_EQ(Pattern_Index[1], c.pattern);
        EXPECT_EQ(Passive_Flag[1], 1);
        // An answer clears the timer of the current class, where an unanswered situation sets it
        // to 120.
        EXPECT_EQ(Jump_Pass_Timer[1][1], 0);
    }
}

// Distance 150 is class 1 by the projectile limits (over 100, not over 160) but class 2 by the
// ordinary ones. Code 11 measures again and stores the new class; code 12 keeps the frame's.
TEST_F(CpuSelect, ProjectileCodeMeasuresWithTheProjectileClasses) {
    Shell_Separate_Area[1][0] = 100;
    Shell_Separate_Area[1][1] = 160;
    Shell_Separate_Area[1][2] = 220;
    PL_Distance[1] = 150;
    for (s16 code : {11, 12}) {
        // Set on every pass, since code 11 leaves its own class behind.
        Area_Number[1] = 2;  // as the frame measured it
        tables_.answer(1, 5, code, 0, 60);
        tables_.answer(2, 5, code, 0, 70);
        VS_Tech[1] = code;
        EXPECT_EQ(Select_Passive(cpu()), 1) << code;
        EXPECT_EQ(Pattern_Index[1], code == 11 ? 60 : 70);
        EXPECT_EQ(Area_Number[1], code == 11 ? 1 : 2);
    }
}

// On step 0 the delay is 1 and no random number is used up, which the unchanged index proves. From
// a later step the table is read: clock 1000 gives level 17, and entry 29 there is 2.
TEST_F(CpuSelect, AttackDelayWaitsOneFrameOnTheFirstStep) {
    Control_Time = 1000;
    CP_Index[1][0] = 0;
    const s16 before = Random_ix32;
    Check_First_Menu(cpu());
    EXPECT_EQ(Combo_Speed[1], 1);
    EXPECT_EQ(Random_ix32, before);
    CP_Index[1][0] = 2;
    next32(29);
    Check_First_Menu(cpu());
    EXPECT_EQ(Lv, 17);
    EXPECT_EQ(Combo_Speed[1], 2);
}

// Compares the whole output, so an extra line fails the test as much as a wrong one. The class,
// level and script come from the choice just made.
TEST_F(CpuSelect, LogLinesNameTheChoices) {
    hostSetTestOptions({{"cpu-log", ""}});
    cpu_test_options_fight_start();
    // Throws away whatever is already in the output, leaving only the lines of the three choices
    // below.
    hostTakeTestOutput();
    Area_Number[1] = 1;
    tables_.active[1][5][0][4] = 3;
    next32ex(4);
    Select_Active(cpu());
    tables_.answer(1, 5, 9, 0, 12);
    VS_Tech[1] = 9;
    Select_Passive(cpu());
    // 4107 is 0x1000 + 11. The line shows the code without the split bit, and row 11 has no
    // answer, hence "pattern none".
    VS_Tech[1] = 4107;
    Select_Passive(cpu());
    const std::string f = "cpu " + std::to_string(fight_frames()) + " side 1 ";
    const std::vector<std::string> want = {
        f + "attack 3 class 1 level 0",
        f + "situation 9 class 1 level 0 pattern 12",
        f + "situation 11 class 1 level 0 pattern none",
    };
    EXPECT_EQ(hostTakeTestOutput(), want);
}

// The game's own tables, from the stand-in attack lists and reaction entries.
TEST(CpuStandinSelection, TablesFollowTheStandinLists) {
    // Pointers to whole arrays keep the dimensions in the type, so a table of another shape would
    // not compile here.
    const u8 (*active[4])[20][8][32] = {&Active_A_Unit_Data, &Active_B_Unit_Data, &Active_C_Unit_Data,
                                        &Active_D_Unit_Data};
    const u8 (*super[4])[4][4][32] = {&SA_Active_A_Unit_Data, &SA_Active_B_Unit_Data, &SA_Active_C_Unit_Data,
                                      &SA_Active_D_Unit_Data};
    for (s16 c = 0; c < 4; ++c) {
        const auto list = Standin_Active_Data[c];
        for (s16 pl = 0; pl < 20; ++pl) {
            for (s16 l = 0; l < 8; ++l) {
                for (s16 r = 0; r < 32; ++r) {
                    // The first 8 - level draws stand and the rest go round the list: at level 0
                    // eight of the 32 draws stand, at level 7 only draw 0.
                    const u8 want = r < 8 - l ? 0 : static_cast<u8>(list[r % list.size()]);
                    ASSERT_EQ((*active[c])[pl][l][r], want) << c << " " << pl << " " << l << " " << r;
                    // The super art tables follow the same rule but have only four rows and four
                    // levels, so the check must stay inside them.
                    if (pl < 4 && l < 4) {
                        ASSERT_EQ((*super[c])[pl][l][r], want) << c << " " << pl << " " << l;
                    }
                }
            }
        }
    }
    EXPECT_EQ(Active_A_Unit_Data[7][2][6], 9);  // class 0's list entry 6
    EXPECT_EQ(Active_B_Unit_Data[7][2][5], 0);  // below column 8 - level

    struct Cell {
        s16 row, level, column;
        u8 value;
    };
    // 255 is no answer. Row 0 at level 0 changes from none at column 7 to script 4 at column 8,
    // where the half for low vitality or a ready art begins; at level 1 column 0 already answers.
    const Cell cells[] = {
        {0, 1, 0, 4},  {0, 0, 7, 255}, {0, 0, 8, 4},  {1, 3, 2, 5},  {3, 2, 15, 3}, {4, 1, 0, 3},   {13, 1, 0, 2},
        {14, 0, 8, 2}, {28, 0, 9, 2},  {9, 0, 12, 6}, {10, 3, 15, 6}, {9, 2, 11, 255}, {2, 3, 15, 255}, {31, 3, 15, 255},
    };
    for (const Cell& c : cells) {
        for (s16 pl : {0, 8, 19}) {
            for (const auto* t : {&Passive_A_Unit_Data_04, &Passive_B_Unit_Data_04, &Passive_C_Unit_Data_04}) {
                EXPECT_EQ((*t)[pl][c.row][c.level][c.column], c.value) << pl << " row " << c.row << " level " << c.level;
            }
            // Class 3 has only rows 0 to 15; a higher row would read outside its table.
            if (c.row < 16) {
                EXPECT_EQ(Passive_D_Unit_Data_04[pl][c.row][c.level][c.column], c.value) << c.row;
            }
        }
    }
    // Every script the tables name is there to run.
    for (s16 pl = 0; pl < 20; ++pl) {
        EXPECT_EQ(Passive_Tbl[pl]->scripts, 7);
        // A script number is an index, so it must be below the character's script count and not
        // equal to it.
        for (const auto& list : Standin_Active_Data)
            for (u16 p : list) EXPECT_LT(p, Pattern_Tbl[pl]->scripts) << pl;
    }
}

}  // namespace

// The stand-in special move of each character is one the demo disc gives
// it: its projectile's slot where it throws one, else its first ground
// special.
TEST(CpuStandinSelection, SpecialSlotsAreTheDiscs) {
    // Slot by character, 0 for those checked by the search below instead.
    const int projectile[20] = {0, 0, 29, 0, 31, 0, 32, 33, 0, 0, 31, 29, 0, 0, 31, 0, 30, 0, 0, 0};
    for (int c = 0; c < 20; ++c) {
        int first = 0;
        // Takes the lowest slot from 28 to 37 that has a command at any of the four strengths. 0
        // can stand for not found yet because the search starts at 28.
        for (int slot = 28; slot < 38 && !first; ++slot)
            for (int k = 0; k < 4; ++k)
                if (disc::commandState(c, slot, k)) first = slot;
        const int want = projectile[c] ? projectile[c] : first;
        EXPECT_EQ(Standin_Special_Slot[c], want) << c;
        // The search accepts a slot on any strength, so the one used here has to be checked by
        // itself.
        EXPECT_NE(disc::commandState(c, want, 1), 0) << c;  // medium strength
    }
}
