/*
 * Runs the super-art gauge display frame by frame with spgauge_cont_main and reads the picture
 * back from the cells of sa_frame. A test fills a side's super_arts record, draws the gauge with
 * spgauge_cont_init or spgauge_cont_demo_init, then changes the record, raises request bits in
 * sa_gauge_flash and steps. What the display did is judged by cells, digits and attributes, and by
 * spg_dat, where flag2 is 1 while a sequence runs and 0 when it is over. The fixture saves the
 * globals involved before writing them and restores them after the test. A second fixture starts
 * from a gauge that already shows one stock and 20 dots, for the tests of a timed art.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/rules/fight_state.h"
#include "Source/Game/rules/gauges.h"
#include "Source/Game/rules/rules.h"
#include "kept_globals.h"

namespace {

class SaGaugeDispTest : public testing::Test {
protected:
    // Carries the saved values from SetUp to TearDown. A test that changes a global missing from
    // SetUp's list would leave the change behind for the tests that follow.
    KeptGlobals kept;

    void SetUp() override {
        // The display's inputs and its own state.
        kept.keep(super_arts);
        kept.keep(sa_frame);
        kept.keep(sa_gauge_flash);
        kept.keep(gauge_stop_flag);
        kept.keep(My_char);
        kept.keep(Super_Arts);
        kept.keep(cmd_sel);
        kept.keep(no_sa);
        kept.keep(omop_use_ex_gauge_ix);
        kept.keep(Game_pause);
        kept.keep(No_Trans);
        kept.keep(Stop_SG);
        kept.keep(Exec_Wipe);
        kept.keep(Conclusion_Flag);
        kept.keep(EXE_flag);
        kept.keep(omop_cockpit);
        kept.keep(spg_dat);
        // A braced list in a range-for needs elements of one type, so pointers to variables of
        // different types go in separate lists.
        for (auto* g : {&sast_now, &time_operate, &time_flag, &max2, &max_rno2, &time_clear}) kept.keep(*g);
        for (auto* g : {&time_timer, &time_num, &Old_Stop_SG, &Exec_Wipe_F}) kept.keep(*g);
        kept.keep(col);
        kept.keep(spg_offset);
        kept.keep(sound_se_calls);
        // The cast to void* tells the compiler that overwriting the bytes of a class type is
        // intended.
        std::memset(static_cast<void*>(super_arts), 0, sizeof super_arts);
        std::memset(sa_gauge_flash, 0, sizeof sa_gauge_flash);
        std::memset(gauge_stop_flag, 0, sizeof gauge_stop_flag);
        My_char[0] = My_char[1] = 1;
        Super_Arts[0] = Super_Arts[1] = 1;
        cmd_sel[0] = cmd_sel[1] = no_sa[0] = no_sa[1] = 0;
        omop_use_ex_gauge_ix[0] = omop_use_ex_gauge_ix[1] = 1;
        Game_pause = 0;
        No_Trans = 1;  // the bases draw nothing here
        omop_cockpit = 0;
        Stop_SG = Exec_Wipe = Conclusion_Flag = 0;
        EXE_flag = 0;
        sound_se_calls = SoundSeCalls{};
        // 64 dots make a bar of 8 cells, and with room for three stocks a single gain stays below
        // the maximum.
        record(0, 64, 3, 0);
        record(1, 64, 3, 0);
    }
    void TearDown() override { kept.restore(); }

    // Replaces the whole record, so stock, fill, ok and ex of an earlier case are gone. Values a
    // test wants in them have to be written after this call. Type 1, the timed art, sets gt2 along
    // with gauge_type.
    static void record(s32 side, s16 len, s16 max, s8 type) {
        PLW_SUPER_ARTS& r = super_arts[side];
        r = PLW_SUPER_ARTS{};
        r.gauge_len = len;
        r.store_max = max;
        r.gauge_type = type;
        r.gt2 = type == 1 ? 1 : 0;
    }
    static void fill(s32 side, s16 dots) { gauge_set_h(super_arts[side].gauge, dots); }
    static void step(s32 frames = 1) {
        for (s32 i = 0; i < frames; ++i) spgauge_cont_main();
    }
    // The first row of sa_frame is screen row 25, so y must be 25 or more; the tests read rows 25
    // to 27.
    static const SA_FRAME& at(s32 x, s32 y) { return sa_frame[y - 25][x]; }

    // Source columns of the bar cells, the first-filling cell first.
    static std::string bar(s32 side) {
        // Both sides are read from the centre of the screen outwards. With 8 cells, side 0 goes
        // from column 13 down to 6 and side 1 from column 34 up to 41, so equal fills give equal
        // strings.
        const s32 L = spg_dat[side].spg_len;
        std::string s;
        for (s32 i = 0; i < L; ++i) {
            const SA_FRAME& c = at(side ? 42 - L + i : 5 + L - i, 26);
            // A bar cell has page 0 and cy 11, and its cx is the number of eighths filled, 0 to 8.
            // A cell covered by something else, such as the max mark, becomes '?' and fails a
            // comparison with digits.
            s += c.page == 0 && c.cy == 11 ? static_cast<char>('0' + c.cx) : '?';
        }
        return s;
    }
    // Reads the first-filling cell. Side 1 is mirrored and carries 128 on top of the colour, so 17
    // on side 0 matches 145 on side 1.
    static u8 barAtr(s32 side) {
        const s32 L = spg_dat[side].spg_len;
        return at(side ? 42 - L : 5 + L, 26).atr;
    }
    // Attribute of the stock digit, and the digit shown.
    static u8 stockAtr(s32 side) { return at(side ? 44 : 3, 25).atr; }
    // The digit pictures start at column 21: cx 23 is the digit 2.
    static s32 stock(s32 side) { return at(side ? 44 : 3, 25).cx - 21; }
    // Cells of row 26 showing the max mark.
    static s32 markCells(s32 side) {
        s32 n = 0;
        // Each side owns 24 columns, 0 to 23 or 24 to 47. The five-cell mark uses cx 0 to 4 of cy
        // 3 and the six-cell mark cx 10 to 15 of cy 2; both are counted, so the result also tells
        // which width was drawn.
        for (s32 x = 24 * side; x < 24 * side + 24; ++x) {
            const SA_FRAME& c = at(x, 26);
            if (c.page == 0 && ((c.cy == 3 && c.cx < 5) || (c.cy == 2 && c.cx >= 10 && c.cx < 16))) ++n;
        }
        return n;
    }
    static bool timedMark(s32 side) {
        // cx is left out of the check because it changes while the mark steps through its
        // pictures.
        const SA_FRAME& c = at(side ? 43 : 1, 25);
        return c.atr == 11 && c.page == 2 && c.cy == 0;
    }
};

TEST_F(SaGaugeDispTest, SetUpDrawsAnEmptyOrAFullGauge) {
    record(0, 104, 2, 0);
    record(1, 112, 2, 0);
    struct Case {
        bool full;
        std::string bar0, bar1;
        u8 digitAtr;
        s32 digit, marks;
    };
    // Both inits draw without a step. 104 dots give 13 cells and a five-cell mark, 112 dots give
    // 14 cells and a six-cell mark, hence 5 + 6. The digit has colour 13 on the empty gauge and 12
    // on the full one.
    const Case cases[] = {
        {false, "0000000000000", "00000000000000", 13, 0, 0},
        {true, "8888888888888", "88888888888888", 12, 2, 5 + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full ? "full" : "empty");
        if (c.full) spgauge_cont_demo_init();
        else spgauge_cont_init();
        const bool bar0Full = c.full;
        if (bar0Full) {
            // The mark lies over the middle cells of the full bar.
            EXPECT_EQ(markCells(0) + markCells(1), c.marks);
        } else {
            EXPECT_EQ(bar(0), c.bar0);
            EXPECT_EQ(bar(1), c.bar1);
        }
        EXPECT_EQ(stockAtr(0), c.digitAtr);
        EXPECT_EQ(stockAtr(1), c.digitAtr);  // digits are never mirrored
        EXPECT_EQ(stock(0), c.digit);
        EXPECT_EQ(stock(1), c.digit);
        // The maximum digit, the art number after the bar and the bottom edge.
        EXPECT_EQ(at(1, 26).cx, 21 + 2);
        EXPECT_EQ(at(46, 26).cy, 7);
        // The 13 cells of side 0 cover columns 6 to 18, so the art number begins at 19. On side 1
        // the 14 cells begin at 28 and the number takes the two columns before them.
        EXPECT_EQ(at(6 + 13, 26).page, 2);
        EXPECT_EQ(at(6 + 13, 26).cx, 21 + 2 * Super_Arts[0]);
        EXPECT_EQ(at(40 - 14, 26).atr, 142);
        EXPECT_EQ(at(6, 27).cx, 15);
        // The same colours as the digit, but mirrored: 12 + 128 is 140 and 13 + 128 is 141.
        EXPECT_EQ(at(41, 27).atr, c.full ? 140 : 141);
    }
    // The rule mark stands in for the art number.
    cmd_sel[1] = 1;
    spgauge_cont_init();
    EXPECT_EQ(at(41 - 14, 26).cx, 27);
    EXPECT_EQ(at(41 - 14, 27).cy, 3);
}

TEST_F(SaGaugeDispTest, BarCellsFillFromTheCentreByEighths) {
    struct Case {
        s16 len, dots;
        const char* want;
    };
    // A cell stands for 8 dots, so 13 dots are one full cell and five eighths, and 127 dots are 15
    // full cells and seven eighths. A length of 68 gives 68 / 8 = 8 cells, the rest being dropped.
    const Case cases[] = {
        {64, 0, "00000000"},   {64, 8, "80000000"},   {64, 16, "88000000"}, {64, 13, "85000000"},
        {64, 64, "88888888"},  {68, 68, "88888888"},  // whole cells only
        {128, 127, "8888888888888887"},
        {136, 136, "8888888888888888"},  // longer than the column tables: held at 16 cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.len << " dots " << c.dots);
        record(0, c.len, 3, 0);
        record(1, c.len, 3, 0);
        spgauge_cont_init();
        // Written after the init, so it is the step that has to bring the fill to the bar.
        fill(0, c.dots);
        fill(1, c.dots);
        step();
        EXPECT_EQ(bar(0), c.want);
        EXPECT_EQ(bar(1), c.want);
        EXPECT_EQ(barAtr(0), 17);
        EXPECT_EQ(barAtr(1), 145);
    }
    // Side 0's first cell sits at column 5 + L, side 1's at 42 - L.
    EXPECT_EQ(at(21, 26).cx, 8);
    // The last case left 16 cells on each side, which puts the first cells at 5 + 16 = 21 and 42 -
    // 16 = 26.
    EXPECT_EQ(at(26, 26).cx, 8);
    EXPECT_EQ(at(22, 26).page, 2);  // the art number follows the bar
}

TEST_F(SaGaugeDispTest, MaxMarkWidthFollowsTheBarLength) {
    struct Case {
        s16 len;
        s32 mchar, mass, first0, first1;
        u8 cx, cy;
    };
    // The mark sits in the middle of the bar: 13 cells less 5, or 14 less 6, leave 4 on either
    // side. Side 0's bar starts at column 6, so its mark starts at 10; side 1's starts at 42 - 13
    // = 29 or 42 - 14 = 28, so its mark starts at 33 or 32.
    const Case cases[] = {
        {104, 5, 4, 10, 33, 0, 3},  // 13 cells
        {112, 6, 4, 10, 32, 10, 2},  // 14 cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.len);
        record(0, c.len, 1, 0);
        record(1, c.len, 1, 0);
        spgauge_cont_demo_init();
        EXPECT_EQ(spg_dat[0].mchar, c.mchar);
        EXPECT_EQ(spg_dat[0].mass_len, c.mass);
        for (s32 side = 0; side < 2; ++side) {
            const s32 first = side ? c.first1 : c.first0;
            for (s32 i = 0; i < c.mchar; ++i) {
                const SA_FRAME& m = at(first + i, 26);
                // The mark has 17 on both sides: unlike the bar around it, it is not mirrored on
                // side 1.
                EXPECT_EQ(m.atr, 17) << "side " << side << " cell " << i;
                EXPECT_EQ(m.cx, c.cx + i);
                EXPECT_EQ(m.cy, c.cy);
            }
            // Bar cells directly before and after the mark show that it is no wider than mchar.
            EXPECT_EQ(at(first - 1, 26).cy, 11);
            EXPECT_EQ(at(first + c.mchar, 26).cy, 11);
        }
    }
}

// Frame by frame: the stock digit's attribute, '.' while it holds.
std::string digitTrace(s32 side, s32 frames, const std::function<void(s32)>& each = nullptr) {
    std::string s;
    for (s32 f = 1; f <= frames; ++f) {
        const u8 before = sa_frame[0][side ? 44 : 3].atr;
        if (each) each(f);
        spgauge_cont_main();
        const u8 now = sa_frame[0][side ? 44 : 3].atr & 0x7F;
        // 'b' is a change to colour 12, 'a' one to 13 and '?' one to anything else. The mask drops
        // the mirror bit, so a trace reads the same for either side.
        s += now == (before & 0x7F) ? '.' : now == 12 ? 'b' : now == 13 ? 'a' : '?';
    }
    return s;
}

TEST_F(SaGaugeDispTest, StockGainedBlinksThenShowsTheRecord) {
    // A normal and a timed gauge show a gained stock alike.
    for (s8 type : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "gauge type " << static_cast<int>(type));
        record(0, 64, 3, type);
        spgauge_cont_init();
        super_arts[0].store = 1;
        // The record already holds its state after the gain. The display is to show a full bar
        // during the sequence and these 5 dots only at its end.
        fill(0, 5);
        sa_gauge_flash[0] = 1;
        sound_se_calls = SoundSeCalls{};
        step();
        // The stock shows at once, on a full bar, and the sound rings.
        EXPECT_EQ(stock(0), 1);
        EXPECT_EQ(bar(0), "88888888");
        EXPECT_EQ(sa_gauge_flash[0], 0);
        EXPECT_EQ(sound_se_calls.count, 1u);
        EXPECT_EQ(sound_se_calls.code, 107);
        // 13 and 12 every 2 frames; the end on frame 25 in colour 1.
        EXPECT_EQ(digitTrace(0, 24), "..b.a.b.a.b.a.b.a.b.a.b.");
        // The single step before the trace was frame 1, so its 24 characters cover frames 2 to 25,
        // and the sequence is over with the last of them.
        EXPECT_EQ(spg_dat[0].flag2, 0);
        EXPECT_EQ(bar(0), "50000000");
        EXPECT_EQ(barAtr(0), 18);
        EXPECT_EQ(stockAtr(0), 12);
    }
}

TEST_F(SaGaugeDispTest, GainToTheMaximumRunsTheMaxSequence) {
    // With a maximum of one, the first stock gained already fills the gauge and takes the max
    // sequence instead of the plain one.
    record(1, 64, 1, 0);
    spgauge_cont_init();
    super_arts[1].store = 1;
    sa_gauge_flash[1] = 1;
    step();
    EXPECT_EQ(spg_dat[1].max, 1);
    EXPECT_EQ(markCells(1), 6);
    EXPECT_EQ(stockAtr(1), 12);
    // After 2 frames the colour changes every frame: 12, 13, 13, 12 ...
    EXPECT_EQ(digitTrace(1, 26), "..a.ba.ba.ba.ba.ba.ba.bab.");
    EXPECT_EQ(spg_dat[1].max, 0);
    // max is up while the sequence runs; max_old stays up afterwards, for as long as the mark
    // stands on the bar.
    EXPECT_EQ(spg_dat[1].max_old, 1);
    EXPECT_EQ(spg_dat[1].flag2, 0);
    // The mark stays on the full bar though the record's fill is empty.
    EXPECT_EQ(markCells(1), 6);
    step(10);
    EXPECT_EQ(markCells(1), 6);
}

TEST_F(SaGaugeDispTest, ExRequestRestartsTheRunningSequence) {
    spgauge_cont_init();
    super_arts[0].store = 1;
    sa_gauge_flash[0] = 1;
    step(4);
    super_arts[0].ex = -1;
    // Bit 1 is the request of an EX move. ex is back at 0 after the one frame that takes it, and
    // the restarted sequence runs on without it.
    sa_gauge_flash[0] |= 2;
    step();  // frame 5: timer 16 again
    super_arts[0].ex = 0;
    EXPECT_EQ(spg_dat[0].ex_flag, 1);
    EXPECT_EQ(sa_gauge_flash[0], 0);
    // Frames 6 to 19. The restart on frame 5 is the first of 16 frames, so the last is frame 20.
    step(14);
    EXPECT_EQ(spg_dat[0].flag2, 1);
    step();  // frame 20, where a stock alone would have ended at 25
    EXPECT_EQ(spg_dat[0].flag2, 0);
    EXPECT_EQ(spg_dat[0].ex_flag, 0);
    // The EX move paid no stock: no second sound.
    EXPECT_EQ(sound_se_calls.count, 1u);
}

TEST_F(SaGaugeDispTest, FreeExMovesKeepTheMaxMark) {
    struct Case {
        s16 ex_ix;
        s16 store_after;
        s32 marks;
        s8 max_old;
        const char* bar;
    };
    const Case cases[] = {
        {0, 2, 6, 1, nullptr},     // keep-max end: the picture stays
        {1, 1, 0, 0, "00000000"},  // the move cost a stock: the mark goes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ex_ix);
        record(0, 64, 2, 0);
        // Starts from a full gauge with the mark already standing, so no max sequence has to be
        // played first.
        spgauge_cont_demo_init();
        omop_use_ex_gauge_ix[0] = c.ex_ix;
        super_arts[0].ex = -1;
        // No game code pays for the move here; the stock it would leave is written by hand, 2 for
        // a free move and 1 for a paid one.
        super_arts[0].store = c.store_after;
        sa_gauge_flash[0] = 2;
        step();
        super_arts[0].ex = 0;
        step(14);
        EXPECT_EQ(spg_dat[0].flag2, 1);
        step();
        EXPECT_EQ(spg_dat[0].flag2, 0);
        EXPECT_EQ(markCells(0), c.marks);
        EXPECT_EQ(spg_dat[0].max_old, c.max_old);
        // A mark that stays covers bar cells, so the bar is compared only where the mark has gone.
        if (c.bar) {
            EXPECT_EQ(bar(0), c.bar);
        }
    }
}

// Side 0 shows one stock with 20 dots, a timed art chosen.
class TimedArtTest : public SaGaugeDispTest {
protected:
    void SetUp() override {
        SaGaugeDispTest::SetUp();
        record(0, 64, 3, 1);
        spgauge_cont_init();
        super_arts[0].store = 1;
        fill(0, 20);
        sa_gauge_flash[0] = 1;
        // Plays the whole gain sequence, so each test begins with none running. 20 dots then show
        // as two full cells and four eighths.
        step(25);
        // A fatal failure in SetUp makes the framework skip the test body.
        ASSERT_EQ(bar(0), "88400000");
        ASSERT_EQ(spg_dat[0].flag2, 0);
    }
    // The art starts; spend: its stock goes and the bar shows its time.
    static void startArt() {
        // The claim is ok at -1, and bit 2 of the flash flags asks the display for the art's
        // sequence.
        super_arts[0].ok = -1;
        sa_gauge_flash[0] |= 4;
    }
    static void spend() {
        super_arts[0].store = 0;
        // The old fill has to be saved before the bar is overwritten. The other way round 64 would
        // be saved, and the 20 dots the wipe gives back would be lost.
        super_arts[0].bacckup_g_h = gauge_h(super_arts[0].gauge);
        fill(0, 64);
    }
    // The end-of-round wipe: its first frame, one while it runs, one after.
    static void wipe() {
        // Exec_Wipe falls one frame before Stop_SG, so the display sees a frame in which the wipe
        // is over but the stop still holds.
        Stop_SG = Exec_Wipe = 1;
        step(2);
        Exec_Wipe = 0;
        step();
        Stop_SG = 0;
        step();
    }
};

TEST_F(TimedArtTest, RunningArtIsCutByTheWipe) {
    startArt();
    // The art is claimed but its stock not yet spent, and until then no mark appears.
    step(2);
    EXPECT_FALSE(timedMark(0));
    spend();
    step();
    EXPECT_TRUE(timedMark(0));
    EXPECT_EQ(bar(0), "88888888");
    EXPECT_EQ(barAtr(0), 14);
    // The bar follows the draining fill one frame behind.
    fill(0, 40);
    step();
    EXPECT_EQ(bar(0), "88888888");
    step();
    EXPECT_EQ(bar(0), "88888000");
    // The mark steps every 3 frames through its pictures.
    std::vector<u8> seen;
    for (s32 f = 0; f < 18; ++f) {
        step();
        if (seen.empty() || seen.back() != at(1, 25).cx) seen.push_back(at(1, 25).cx);
    }
    // 18 frames hold six pictures of 3 frames. If sampling starts in the middle of one, that
    // picture comes round again at the end and makes a seventh entry equal to the first.
    EXPECT_EQ(seen.size(), 6u + (seen.front() == seen.back() ? 1u : 0u));
    wipe();
    EXPECT_EQ(super_arts[0].ok, 0);
    // The wipe returns the 20 dots held back, but the spent stock stays spent, as the digit 0
    // below shows.
    EXPECT_EQ(gauge_h(super_arts[0].gauge), 20);
    EXPECT_EQ(super_arts[0].bacckup_g_h, 0);
    EXPECT_FALSE(timedMark(0));
    EXPECT_EQ(bar(0), "88400000");
    EXPECT_EQ(barAtr(0), 17);
    EXPECT_EQ(stock(0), 0);
    EXPECT_EQ(stockAtr(0), 13);
    EXPECT_EQ(at(1, 27).atr, 13);  // the end piece is back under the mark's foot
    // The next stock starts a sequence as usual.
    super_arts[0].store = 1;
    sa_gauge_flash[0] = 1;
    step();
    EXPECT_EQ(spg_dat[0].flag2, 1);
}

TEST_F(TimedArtTest, ArtAfterTheDecisionShowsNothingAndIsRestoredByTheWipe) {
    Conclusion_Flag = 1;
    startArt();
    super_arts[0].bacckup_g_h = 20;  // after the decision no stock is spent
    fill(0, 64);
    // The sequence lasts 50 frames here and ends on the 51st, without the mark on the way.
    for (s32 f = 1; f <= 50; ++f) {
        step();
        ASSERT_FALSE(timedMark(0)) << "frame " << f;
        ASSERT_EQ(spg_dat[0].flag2, 1) << "frame " << f;
    }
    step();
    EXPECT_EQ(spg_dat[0].flag2, 0);
    EXPECT_FALSE(timedMark(0));
    // The record's fill is 64 by now, yet the bar still shows the 20 dots from before the art.
    EXPECT_EQ(bar(0), "88400000");
    wipe();
    EXPECT_EQ(super_arts[0].ok, 0);
    EXPECT_EQ(gauge_h(super_arts[0].gauge), 20);
    EXPECT_EQ(super_arts[0].bacckup_g_h, 0);
    EXPECT_EQ(spg_dat[0].time_no_clear, 0);
    EXPECT_EQ(bar(0), "88400000");
}

TEST_F(TimedArtTest, CharacterZeroShowsItsArtAfterTheDecision) {
    struct Case {
        u8 character;
        bool mark;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(static_cast<int>(c.character));
        // TearDown goes first so that SetUp saves the original values again, not those the case
        // before left.
        TearDown();  // each case from the shown stock
        SetUp();
        // SetUp writes My_char itself, so the character is chosen after it.
        My_char[0] = c.character;
        Conclusion_Flag = 1;
        startArt();
        step();
        spend();
        step();
        EXPECT_EQ(timedMark(0), c.mark);
        // For character 1 the sequence is over as soon as the stock is spent; for character 0 it
        // goes on with the mark.
        EXPECT_EQ(spg_dat[0].flag2, c.mark ? 1 : 0);
    }
}

TEST_F(SaGaugeDispTest, ColourCycleRepaintsTheBarAroundSideOnesMark) {
    struct Case {
        const char* what;
        bool full;
        std::vector<u8> outer0, outer1, mark1;
    };
    // Ten frames are sampled on the even ones, which gives five colours going up from 17 to 19 and
    // back. Bar cells of side 1 have 128 added, while its mark cells keep the plain values, so a
    // repaint has to treat the two differently within one row.
    const Case cases[] = {
        {"max state", true, {17, 18, 19, 18, 17}, {145, 146, 147, 146, 145}, {17, 18, 19, 18, 17}},
        {"no mark", false, {17, 18, 19, 18, 17}, {145, 146, 147, 146, 145}, {145, 146, 147, 146, 145}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record(0, 64, 1, 0);
        record(1, 64, 1, 0);
        if (c.full) spgauge_cont_demo_init();
        else spgauge_cont_init();
        super_arts[0].ex = super_arts[1].ex = 1;
        std::vector<u8> outer0, outer1, mark1;
        for (s32 f = 1; f <= 10; ++f) {
            step();
            if (f % 2) continue;
            outer0.push_back(at(6, 26).atr);
            // Side 1's 8 cells cover columns 34 to 41 and a six-cell mark 35 to 40. Columns 34 and
            // 41 are therefore bar on either side of the mark, and 35 is mark or bar depending on
            // the case.
            outer1.push_back(at(34, 26).atr);
            mark1.push_back(at(35, 26).atr);
            EXPECT_EQ(at(41, 26).atr, outer1.back());
        }
        EXPECT_EQ(outer0, c.outer0);
        EXPECT_EQ(outer1, c.outer1);
        EXPECT_EQ(mark1, c.mark1);
        // Any pause bit stops the cycle.
        Game_pause = 1;
        step(4);
        EXPECT_EQ(at(6, 26).atr, c.outer0.back());
        Game_pause = 0;
    }
}

TEST_F(SaGaugeDispTest, StockGainedDuringASequenceWaitsAndRingsOnlyIfStillBehind) {
    record(1, 64, 3, 0);
    spgauge_cont_init();
    super_arts[1].store = 1;
    sa_gauge_flash[1] = 1;
    step(4);
    EXPECT_EQ(sound_se_calls.count, 1u);
    // Side 1 rings with code 108, side 0 with 107.
    EXPECT_EQ(sound_se_calls.code, 108);
    super_arts[1].store = 2;
    // Unlike an EX request, this one does not restart the running sequence: the bit stays up until
    // the frame after its end.
    sa_gauge_flash[1] |= 1;
    step(21);  // to frame 25, the first sequence's end, which shows stock 2
    EXPECT_EQ(sa_gauge_flash[1], 1);
    EXPECT_EQ(spg_dat[1].flag2, 0);
    EXPECT_EQ(stock(1), 2);
    step();
    EXPECT_EQ(sa_gauge_flash[1], 0);
    EXPECT_EQ(spg_dat[1].flag2, 1);
    // The digit already showed 2 when the waiting request was taken, so its sequence starts
    // without a second sound.
    EXPECT_EQ(sound_se_calls.count, 1u);
}

TEST_F(SaGaugeDispTest, PauseSlowMotionAndStopFlagsHoldTheSequences) {
    struct Case {
        const char* what;
        u8 pause;
        s16 exe;
        u8 stop0;
        bool runs0, runs1, cycles;
    };
    // Bit 7 of Game_pause and the slow-motion skip hold both sequences and the colour cycle. Other
    // pause bits hold the cycle alone, and a stop flag holds the sequence of its own side.
    const Case cases[] = {
        {"running", 0, 0, 0, true, true, true},
        {"paused", 0x81, 0, 0, false, false, false},
        {"debug stop (bit 7)", 0x80, 0, 0, false, false, false},
        {"other pause bits", 0x01, 0, 0, true, true, false},
        {"slow-motion skip", 0, 1, 0, false, false, false},
        {"side 0 stopped", 0, 0, 1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spgauge_cont_init();
        for (s32 side = 0; side < 2; ++side) {
            super_arts[side].store = 1;
            super_arts[side].ex = 1;
            sa_gauge_flash[side] = 1;
        }
        step();
        // Read after the first step, when both sequences are running, so that any later difference
        // comes from the three frames under test.
        const s16 timer0 = spg_dat[0].timer, timer1 = spg_dat[1].timer;
        const s16 flash1 = spg_dat[1].gauge_flash_time, colour1 = spg_dat[1].gauge_flash_col;
        Game_pause = c.pause;
        EXE_flag = c.exe;
        gauge_stop_flag[0] = c.stop0;
        step(3);
        EXPECT_EQ(spg_dat[0].timer != timer0, c.runs0);
        EXPECT_EQ(spg_dat[1].timer != timer1, c.runs1);
        // Time and colour are both compared, because the colour can stand still while its time
        // counts.
        EXPECT_EQ(spg_dat[1].gauge_flash_time != flash1 || spg_dat[1].gauge_flash_col != colour1, c.cycles);
        Game_pause = 0;
        EXE_flag = 0;
        gauge_stop_flag[0] = 0;
    }
}

}  // namespace
