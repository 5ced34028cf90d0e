/*
 * Checks the round clock, the bonus stage's clock, the win-mark lamp and packed decimal
 * subtraction by stepping the game's own functions and comparing globals and drawn cells. A test
 * sets the options and hold flags, calls an init function where the clock is involved, advances
 * with steps(), which suppresses drawing, and captures a frame with drawn(). That captured call is
 * a real step too, so the step arithmetic has to include it. The game state is global and outlives
 * a test; the fixture therefore sets known values before each one and puts the save settings back
 * afterwards.
 */
#include <cstring>
#include <vector>

#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/rules/rules.h"
#include "sheet_fixture.h"

namespace {

// Each digit is a cell two columns wide whose source column is twice its value: 9 is taken from
// column 18, 0 from column 0. The tens stand at screen column 22 and the units at 24.
std::vector<sheet_fixture::Cells> digitCells(s32 tens, s32 units, u8 atr) {
    return {{22, 0, atr, 2, static_cast<u8>(2 * tens), 2, 2, 4}, {24, 0, atr, 2, static_cast<u8>(2 * units), 2, 2, 4}};
}

// These three cells are expected after the digits, so they come last in every sum below.
const std::vector<sheet_fixture::Cells> kClockFrame = {
    {21, 1, 9, 0, 12, 6, 1, 4}, {26, 1, 137, 0, 12, 6, 1, 4}, {22, 4, 9, 0, 3, 18, 4, 1}};

// Joins two lists in drawing order. The left list is taken by value, so appending to it leaves the
// caller's list untouched.
std::vector<sheet_fixture::Cells> operator+(std::vector<sheet_fixture::Cells> a, const std::vector<sheet_fixture::Cells>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

class RoundClockTest : public SheetTest {
protected:
    // Starts from a 99 second limit, two marks a side (Battle_Number 1), the display switched on
    // and a lamp not yet started. Mode_Type is not set here, so a test that changes it has to put
    // it back itself.
    void SetUp() override {
        SheetTest::SetUp();
        saved_ = save_w[0];
        Present_Mode = 0;
        save_w[0].Time_Limit = 99;
        save_w[0].Battle_Number[0] = save_w[0].Battle_Number[1] = 1;
        Play_Type = 0;
        Bonus_Game_Flag = 0;
        clearHolds();
        Time_Stop = Time_Over = 0;
        omop_cockpit = omop_round_timer = 1;
        Lamp_No = Lamp_Color = 0;
        std::memset(flash_win_type, 0, sizeof flash_win_type);
        std::memset(sync_win_type, 0, sizeof sync_win_type);
    }
    void TearDown() override {
        save_w[0] = saved_;
        omop_cockpit = omop_round_timer = 1;
        SheetTest::TearDown();
    }

    // Nothing holds the clock.
    static void clearHolds() {
        Game_pause = 0;
        EXE_flag = 0;
        Break_Into = 0;
        count_end = 0;
        // The one flag here with the opposite sense: 1 lets the clock run and 0 holds it.
        Allow_a_battle_f = 1;
        Demo_Time_Stop = 0;
    }
    // Logic steps that draw nothing.
    static void steps(u32 n, void (*step)() = count_cont_main) {
        // No_Trans ends at 0 whatever it was before, so a test that wants drawing off must set it
        // again after calling steps().
        No_Trans = 1;
        for (u32 i = 0; i < n; ++i) step();
        No_Trans = 0;
    }
    // The digits' palette of a drawn clock.
    static u16 digitPalette(const std::vector<Quad>& q) {
        // Two digits and three frame cells make five quads, the digits first. A wrong count does
        // not stop the test, so an empty list still needs its own guard before q[0] is read.
        EXPECT_EQ(q.size(), 5u);
        return q.empty() ? 0 : q[0].palette();
    }

private:
    _SAVE_W saved_{};
};

// A second lasts 61 steps because the low counter runs from 60 down to 0 and the next step reloads
// it. The 99 therefore lasts 60 steps and turns to 98 on the 61st, and zero comes at step 99 x 61
// = 6039.
TEST_F(RoundClockTest, CountsNinetyNineSecondsOfSixtyOneSteps) {
    expectDrawn(drawn([] { count_cont_init(0); }), digitCells(9, 9, 4) + kClockFrame);
    EXPECT_EQ(Counter_hi, 99);
    EXPECT_EQ(round_timer.half.h, 99);
    EXPECT_EQ(round_timer.half.l, 0);
    EXPECT_EQ(mugen_flag, 0);

    steps(60);
    EXPECT_EQ(Counter_hi, 99);
    steps(1);
    EXPECT_EQ(Counter_hi, 98);
    EXPECT_EQ(round_timer.half.h, 98);
    expectDrawn(drawn(count_cont_main), digitCells(9, 8, 4) + kClockFrame);

    // 62 steps so far: on to the last step of the 99 x 61.
    steps(99 * 61 - 62 - 1);
    EXPECT_EQ(Counter_hi, 1);
    steps(1);
    EXPECT_EQ(Counter_hi, 0);
    EXPECT_EQ(round_timer.half.h, 0);
    EXPECT_EQ(counter_color, 4);
    // Further steps at zero must neither wrap the seconds nor move the low counter off its
    // reloaded 60.
    steps(500);
    EXPECT_EQ(Counter_hi, 0);
    EXPECT_EQ(Counter_low, 60);
    expectDrawn(drawn(count_cont_main), digitCells(0, 0, 4) + kClockFrame);
}

// With type 1 the init sets the counters and the separate decimal digits, 60 giving 6 and 0, but
// puts nothing on the sheet. Other tests use it to start the clock without a draw to account for.
TEST_F(RoundClockTest, InitWithTypeOneDrawsNothing) {
    save_w[0].Time_Limit = 60;
    EXPECT_TRUE(drawn([] { count_cont_init(1); }).empty());
    EXPECT_EQ(Counter_hi, 60);
    EXPECT_EQ(Counter_low, 60);
    EXPECT_EQ(hoji_counter, 60);
    EXPECT_EQ(math_counter_hi, 6);
    EXPECT_EQ(math_counter_low, 0);
}

TEST_F(RoundClockTest, HoldsStopTheCountButStillDraw) {
    struct Case {
        const char* what;
        std::function<void()> set;
        bool counts;
        u16 palette;  // the digits' colour while held
    };
    const Case cases[] = {
        {"nothing held", [] {}, true, 5},
        {"paused", [] { Game_pause = 0x81; }, false, 5},
        {"debug stopped frame", [] { Game_pause = 0x80; }, false, 5},
        {"knockout slow-motion skip", [] { EXE_flag = 1; }, false, 5},
        {"break-in", [] { Break_Into = 1; }, false, 5},
        {"round over", [] { count_end = 1; }, false, 4},
        {"fighting not allowed", [] { Allow_a_battle_f = 0; }, false, 5},
        {"demonstration hold", [] { Demo_Time_Stop = 1; }, false, 5},
    };
    // From 20 the low counter needs 21 steps to reach the next second, and the other 9 of the 30
    // take it from 60 to 51. A held clock must stay at exactly 99 and 20.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        count_cont_init(1);
        Counter_low = 20;
        counter_color = 5;
        c.set();
        steps(30);
        if (c.counts) {
            EXPECT_EQ(Counter_hi, 98);
            EXPECT_EQ(Counter_low, 51);
        } else {
            EXPECT_EQ(Counter_hi, 99);
            EXPECT_EQ(Counter_low, 20);
        }
        // Colour 5 was set by hand above, so it shows that a hold leaves the colour alone, while
        // the end of the round puts it back to 4.
        EXPECT_EQ(digitPalette(drawn(count_cont_main)), palHandle(ppgScrPal, c.palette));
        clearHolds();
    }
}

TEST_F(RoundClockTest, BonusStageLeavesTheRoundClockAlone) {
    // The flag is set after the init, so the low counter's 60 shows that count_cont_main itself
    // takes no step in a bonus stage.
    count_cont_init(1);
    Bonus_Game_Flag = 1;
    steps(100);
    EXPECT_EQ(Counter_low, 60);
    EXPECT_TRUE(drawn(count_cont_main).empty());
}

TEST_F(RoundClockTest, FlashesFromThirtyAndFasterFromTen) {
    const u8 cycle[4] = {5, 6, 5, 4};
    count_cont_init(1);
    // 69 seconds of 61 steps lead from 99 to 30; stopping one step short shows that second 31
    // still has the plain colour 4.
    steps((99 - 30) * 61 - 1);
    EXPECT_EQ(Counter_hi, 31);
    EXPECT_EQ(counter_color, 4);
    steps(1);
    ASSERT_EQ(Counter_hi, 30);
    ASSERT_EQ(Counter_low, 60);
    // From the first frame of second 30 the colour steps every 4 frames.
    for (u32 k = 0; k < 16; ++k) {
        SCOPED_TRACE(testing::Message() << "frame " << k);
        const std::vector<Quad> q = drawn(count_cont_main);
        EXPECT_EQ(digitPalette(q), palHandle(ppgScrPal, cycle[(k / 4) % 4]));
    }
    // The 16 frames drawn above were steps of second 30 already, so they are taken off the 20
    // seconds down to 10.
    steps(20 * 61 - 16);
    ASSERT_EQ(Counter_hi, 10);
    ASSERT_EQ(Counter_low, 60);
    // From second 10 every 2 frames, the cycle carrying on where it was.
    const s8 at = flash_col;
    for (u32 k = 0; k < 12; ++k) {
        SCOPED_TRACE(testing::Message() << "fast frame " << k);
        count_cont_main();
        EXPECT_EQ(counter_color, cycle[(at + k / 2) % 4]);
    }
}

TEST_F(RoundClockTest, DrawsByDisplayOption) {
    struct Case {
        const char* what;
        s8 limit;
        s16 cockpit, timer;
        std::vector<sheet_fixture::Cells> want;
    };
    std::vector<sheet_fixture::Cells> blanks;
    // With the clock hidden, four one-column blanks cover columns 22 to 25, the same columns as
    // the two digits, and the frame is still drawn.
    for (u16 i = 0; i < 4; ++i) blanks.push_back({static_cast<u16>(22 + i), 1, 9, 2, 31, 2, 1, 3});
    const Case cases[] = {
        {"limited", 60, 1, 1, digitCells(6, 0, 4) + kClockFrame},
        {"clock hidden", 60, 1, 0, blanks + kClockFrame},
        {"unlimited", -1, 1, 1, std::vector<sheet_fixture::Cells>{{22, 0, 4, 2, 28, 28, 4, 4}} + kClockFrame},
        {"head-up display off", 60, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save_w[0].Time_Limit = c.limit;
        omop_cockpit = c.cockpit;
        omop_round_timer = c.timer;
        // The init reads the limit and draws at once, so the options have to be in place before
        // this call.
        expectDrawn(drawn([] { count_cont_init(0); }), c.want);
    }
}

TEST_F(RoundClockTest, UnlimitedNeverCounts) {
    save_w[0].Time_Limit = -1;
    count_cont_init(1);
    EXPECT_EQ(mugen_flag, 1);
    EXPECT_EQ(round_timer.half.h, 1);
    // A flash colour is planted here so that the drawing at the end can show it is ignored.
    counter_color = 6;
    steps(40 * 61);
    EXPECT_EQ(Counter_hi, -1);
    EXPECT_EQ(round_timer.half.h, 1);
    // The sign keeps colour 4 whatever the flash colour says.
    expectDrawn(drawn(count_cont_main), std::vector<sheet_fixture::Cells>{{22, 0, 4, 2, 28, 28, 4, 4}} + kClockFrame);
}

TEST_F(RoundClockTest, BonusClockRunsFiftySecondsThenTimeOver) {
    const std::vector<sheet_fixture::Cells> fifty = {
        {21, 4, 143, 2, 20, 6, 1, 1}, {22, 2, 15, 2, 10, 6, 2, 3},
        {24, 2, 15, 2, 0, 6, 2, 3},   {26, 4, 15, 2, 20, 6, 1, 1}};
    // Set on purpose, to show that the init releases this hold.
    Time_Stop = 1;
    expectDrawn(drawn(bcount_cont_init), fifty);
    EXPECT_EQ(Counter_hi, 50);
    EXPECT_EQ(round_timer.half.h, 50);
    EXPECT_EQ(Time_Stop, 0);

    steps(50 * 61 - 1, bcount_cont_main);
    EXPECT_EQ(Counter_hi, 1);
    EXPECT_EQ(Time_Over, 0);
    // Step 50 x 61 = 3050 ends the bonus time: the same step raises Time_Over and withdraws the
    // permission to fight.
    steps(1, bcount_cont_main);
    EXPECT_EQ(Counter_hi, 0);
    EXPECT_EQ(Time_Over, 1);
    EXPECT_EQ(Allow_a_battle_f, 0);
    EXPECT_EQ(math_counter_hi, 0);
    EXPECT_EQ(math_counter_low, 0);
    // Permission is given back so that this hold is not what keeps the clock at zero in the next
    // 100 steps.
    Allow_a_battle_f = 1;
    steps(100, bcount_cont_main);
    EXPECT_EQ(Counter_hi, 0);
}

TEST_F(RoundClockTest, BonusClockHolds) {
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"held", [] { Time_Stop = 1; }},
        {"break-in", [] { Break_Into = 1; }},
        {"fighting not allowed", [] { Allow_a_battle_f = 0; }},
        {"knockout slow-motion skip", [] { EXE_flag = 1; }},
        {"paused", [] { Game_pause = 0x81; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        No_Trans = 1;
        bcount_cont_init();
        // The hold must come after the init, which clears Time_Stop. 200 steps would pass three
        // seconds if the clock ran, and the untouched 60 shows that not even one was counted.
        c.set();
        steps(200, bcount_cont_main);
        EXPECT_EQ(Counter_hi, 50);
        EXPECT_EQ(Counter_low, 60);
        Time_Stop = Break_Into = 0;
        Allow_a_battle_f = 1;
        EXE_flag = 0;
        Game_pause = 0;
    }
}

TEST_F(RoundClockTest, BonusClockCountsDownIntoTheResult) {
    No_Trans = 1;
    bcount_cont_init();
    No_Trans = 0;
    // Argument 0 takes one second off and returns what is left, 50 to 49, with the decimal digits
    // following as 4 and 9. Argument 1 empties the clock in one call, and a call at zero stays at
    // zero.
    EXPECT_EQ(bcounter_down(0), 49);
    EXPECT_EQ(math_counter_hi, 4);
    EXPECT_EQ(math_counter_low, 9);
    EXPECT_EQ(bcounter_down(1), 0);
    EXPECT_EQ(Counter_hi, 0);
    EXPECT_EQ(math_counter_hi, 0);
    EXPECT_EQ(math_counter_low, 0);
    EXPECT_EQ(bcounter_down(0), 0);
    EXPECT_EQ(Counter_hi, 0);
}

TEST_F(RoundClockTest, WinMarksShowOnlyWhenBothTypesAgree) {
    // The first index is the side, the second the round. A mark's source column is twice its type,
    // so type 3 is expected at 6; side 1's round 0, column 27, is missing from the list because
    // its two types differ.
    flash_win_type[0][0] = sync_win_type[0][0] = 3;  // shown for good
    flash_win_type[1][0] = 0;
    sync_win_type[1][0] = 1;  // still blinking in: not drawn
    steps(2, Flash_Lamp);  // the lamp starts, then takes its first colour
    ASSERT_EQ(Lamp_Color, 7);
    // Round 0 of both sides, then round 1: the empty marks in colour 7.
    expectDrawn(drawn(Flash_Lamp),
                {{19, 4, 7, 0, 6, 26, 2, 1}, {17, 4, 7, 0, 0, 26, 2, 1}, {29, 4, 7, 0, 0, 26, 2, 1}});
}

TEST_F(RoundClockTest, LampShowsColourSevenThenThirty) {
    std::vector<u8> colour;
    No_Trans = 1;
    for (u32 i = 0; i < 230; ++i) {
        Flash_Lamp();
        colour.push_back(Lamp_Color);
    }
    No_Trans = 0;
    // Call 1 starts the lamp; from call 2 on 111 frames of 7 and 3 of 30.
    for (u32 call = 2; call <= 230; ++call) {
        const u32 phase = (call - 2) % 114;
        EXPECT_EQ(colour[call - 1], phase < 111 ? 7 : 30) << "call " << call;
    }
    // A won mark takes the lamp's colour.
    flash_win_type[1][0] = sync_win_type[1][0] = 1;
    // Call 341 has phase (341 - 2) % 114 = 111, the first after the 111 calls of colour 7.
    steps(111, Flash_Lamp);  // to call 341, the first of colour 30
    Game_pause = 0x81;  // the lamp stands still, the marks still show
    ASSERT_EQ(Lamp_Color, 30);
    const std::vector<Quad> q = drawn(Flash_Lamp);
    EXPECT_EQ(Lamp_Color, 30);
    Game_pause = 0;
    ASSERT_EQ(q.size(), 4u);
    // Marks are drawn round by round with side 0 first, so q[1] is side 1's round 0, the mark won
    // above.
    expectCells(q[1], {27, 4, 30, 0, 2, 26, 2, 1});
}

TEST_F(RoundClockTest, OneMarkPerRoundToWin) {
    struct Case {
        u8 battle_number;
        std::vector<u16> columns;
    };
    const Case cases[] = {
        {0, {19, 27}},
        {1, {19, 27, 17, 29}},
        {3, {19, 27, 17, 29, 15, 31, 13, 33}},
        {9, {19, 27, 17, 29, 15, 31, 13, 33}},  // a damaged set: no more marks than slots
    };
    // Play_Type 1 makes the lamp read Battle_Number[1], the entry this test changes. Each side
    // gets one mark more than that number, up to four, placed outwards from the clock.
    Play_Type = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Battle_Number " << int(c.battle_number));
        save_w[0].Battle_Number[1] = c.battle_number;
        const std::vector<Quad> q = drawn(Flash_Lamp);
        ASSERT_EQ(q.size(), c.columns.size());
        for (size_t i = 0; i < q.size(); ++i) expectCells(q[i], {c.columns[i], 4, 7, 0, 0, 26, 2, 1});
    }
}

TEST_F(RoundClockTest, NoMarksInTrainingOrWithoutTheDisplay) {
    struct Case {
        u8 mode;
        s16 cockpit;
    };
    for (const Case c : {Case{3, 1}, Case{4, 1}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " cockpit " << c.cockpit);
        Mode_Type = c.mode;
        omop_cockpit = c.cockpit;
        EXPECT_TRUE(drawn(Flash_Lamp).empty());
        // The lamp must not even start while its marks are not shown.
        EXPECT_EQ(Lamp_No, 0);
    }
    Mode_Type = 0;
}

TEST(PackedDecimal, SubtractsWithBorrow) {
    struct Case {
        s16 borrow_in;
        u8 a, b, result;
        s16 borrow_out;
    };
    const Case cases[] = {
        {0, 0x01, 0x00, 0x99, 1}, {0, 0x01, 0x10, 0x09, 0}, {0, 0x10, 0x00, 0x90, 1},
        {1, 0x00, 0x50, 0x49, 0}, {0, 0x25, 0x73, 0x48, 0}, {1, 0x99, 0x99, 0x99, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "b " << int(c.b) << " a " << int(c.a) << " borrow "
                                        << c.borrow_in);
        // bcdext carries the borrow both ways, so it is set before every call. sbcd(a, b) gives b
        // - a - borrow in decimal digits: 50 - 0 - 1 is 49, and 0 - 1 wraps to 99 and leaves a
        // borrow of 1.
        bcdext = c.borrow_in;
        EXPECT_EQ(sbcd(c.a, c.b), c.result);
        EXPECT_EQ(bcdext, c.borrow_out);
    }
}
