/*
 * Draws from the random streams and compares the value returned and the index left behind with the
 * stream's table. The lists tie each draw function to its global index and its table, so the same
 * checks can loop over them. Play_Mode selects what a computer stream reads: at 0 it draws through
 * its base stream, at 1 or 3 from its own table. These globals outlive a test, so the fixture
 * resets them first, and each check then places the indices it needs.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"

namespace {

struct Stream {
    const char* name;
    s16 (*draw)();
    // Points at the game's own global, so a test can place the stream as well as see how far a
    // draw moved it.
    s16* ix;
    std::span<const s16> table;
};

const Stream kBaseStreams[] = {
    {"random_16", random_16, &Random_ix16, random_tbl_16},
    {"random_32", random_32, &Random_ix32, random_tbl_32},
    {"random_16_ex", random_16_ex, &Random_ix16_ex, random_tbl_16_ex},
    {"random_32_ex", random_32_ex, &Random_ix32_ex, random_tbl_32_ex},
    {"random_16_bg", random_16_bg, &Random_ix16_bg, random_tbl_16_bg},
};

// The computer's streams while a replay runs, each with the base stream it follows otherwise.
struct ComStream {
    Stream own;
    // A copy of the base entry, but its index pointer still refers to the same global.
    Stream base;
};
// Pairing is by position in kBaseStreams, so reordering that list would pair these rows with the
// wrong base.
const ComStream kCom[] = {
    {{"random_16_com", random_16_com, &Random_ix16_com, random_tbl_16_com}, kBaseStreams[0]},
    {{"random_32_com", random_32_com, &Random_ix32_com, random_tbl_32_com}, kBaseStreams[1]},
    {{"random_16_ex_com", random_16_ex_com, &Random_ix16_ex_com, random_tbl_16_ex_com}, kBaseStreams[2]},
    {{"random_32_ex_com", random_32_ex_com, &Random_ix32_ex_com, random_tbl_32_ex_com}, kBaseStreams[3]},
};

class RandomStreams : public ::testing::Test {
protected:
    void SetUp() override {
        Play_Mode = 0;
        for (const Stream& s : kBaseStreams) *s.ix = 0;
        for (const ComStream& s : kCom) *s.own.ix = 0;
    }
    void TearDown() override { Play_Mode = 0; }
};

TEST_F(RandomStreams, IndexAdvancesBeforeReadAndWrapsToEntryZero) {
    EXPECT_EQ(random_16(), 8);  // entry 1 after an index of 0
    EXPECT_EQ(Random_ix16, 1);
    // 63 is the last entry of this 64-entry table; the advance to 64 wraps to 0.
    Random_ix16 = 63;
    EXPECT_EQ(random_16(), 3);
    EXPECT_EQ(Random_ix16, 0);
    // The computer streams must be on their own tables here, or a draw would move the base index
    // and leave *s.ix where it was put.
    Play_Mode = 1;
    std::vector<Stream> all(std::begin(kBaseStreams), std::end(kBaseStreams));
    for (const ComStream& c : kCom) all.push_back(c.own);
    for (const Stream& s : all) {
        SCOPED_TRACE(s.name);
        *s.ix = static_cast<s16>(s.table.size() - 1);
        EXPECT_EQ(s.draw(), s.table[0]);
        EXPECT_EQ(*s.ix, 0);
        // An index from outside (a damaged replay header) folds back into the table.
        *s.ix = -1;
        EXPECT_EQ(s.draw(), s.table[0]);
        *s.ix = 1000;
        // The index advances to 1001 before it is folded: entry 41 of 64, 105 of 128, 9 of 16 or
        // 32.
        EXPECT_EQ(s.draw(), s.table[1001 % s.table.size()]);
    }
}

TEST_F(RandomStreams, OneLapGivesEveryValueEquallyOften) {
    struct Case {
        const Stream& s;
        int range;
        // The table size divided by the range, such as 64 / 16 = 4.
        int times;
    };
    const Case cases[] = {{kBaseStreams[0], 16, 4}, {kBaseStreams[1], 32, 4}, {kBaseStreams[2], 16, 1}, {kBaseStreams[3], 32, 1},
                          {kBaseStreams[4], 16, 4}};
    for (const Case& c : cases) {
        // A lap makes as many draws as the table has entries, so it reads each entry once from any
        // start, including one that wraps at the first draw.
        for (s16 start : {s16{0}, s16{5}, static_cast<s16>(c.s.table.size() - 1)}) {
            SCOPED_TRACE(std::string(c.s.name) + " from " + std::to_string(start));
            *c.s.ix = start;
            std::map<s16, int> seen;
            for (size_t i = 0; i < c.s.table.size(); ++i) ++seen[c.s.draw()];
            // The right number of distinct values, with the range check below, means that no value
            // is missing.
            ASSERT_EQ(seen.size(), static_cast<size_t>(c.range));
            for (const auto& [value, n] : seen) {
                EXPECT_GE(value, 0);
                EXPECT_LT(value, c.range);
                EXPECT_EQ(n, c.times) << "value " << value;
            }
            EXPECT_EQ(*c.s.ix, start);
        }
    }
}

TEST_F(RandomStreams, ComputerStreamsFollowTheBaseStreamsInNormalPlay) {
    for (const ComStream& c : kCom) {
        SCOPED_TRACE(c.own.name);
        *c.base.ix = 9;
        *c.own.ix = 3;
        // The base index goes from 9 to 10, while the computer's own index must stay at 3.
        EXPECT_EQ(c.own.draw(), c.base.table[10]);
        EXPECT_EQ(*c.base.ix, 10);
        EXPECT_EQ(*c.own.ix, 3);
    }
}

TEST_F(RandomStreams, ComputerStreamsReadTheirOwnTablesWhileAReplayRuns) {
    for (u8 mode : {1, 3}) {
        Play_Mode = mode;
        for (const ComStream& c : kCom) {
            SCOPED_TRACE(std::string(c.own.name) + " in mode " + std::to_string(mode));
            *c.base.ix = 9;
            *c.own.ix = 3;
            // Now the roles are swapped: the own index goes from 3 to 4 and the base index stays
            // at 9.
            EXPECT_EQ(c.own.draw(), c.own.table[4]);
            EXPECT_EQ(*c.own.ix, 4);
            EXPECT_EQ(*c.base.ix, 9);
        }
    }
}

TEST_F(RandomStreams, DerivedTablesReverseTheGroupsOfSixteen) {
    // The last group of the base table comes first, each group kept as it is.
    EXPECT_EQ((std::array<s16, 4>{random_tbl_16_com[0], random_tbl_16_com[1], random_tbl_16_com[2],
                                  random_tbl_16_com[63]}),
              (std::array<s16, 4>{13, 1, 15, 0}));
    EXPECT_EQ(random_tbl_32_com[0], 20);
    // With 128 entries, entry 127 closes the last derived group and so comes from base entry 15.
    EXPECT_EQ(random_tbl_32_com[127], 20);
    EXPECT_EQ(random_tbl_32_ex_com[0], 31);
    EXPECT_EQ(random_tbl_32_ex_com[16], 16);
    struct Case {
        const char* name;
        std::span<const s16> derived, base;
        bool reversed;
    };
    const Case cases[] = {{"16_com", random_tbl_16_com, random_tbl_16, true},
                          {"32_com", random_tbl_32_com, random_tbl_32, true},
                          {"32_ex_com", random_tbl_32_ex_com, random_tbl_32_ex, true},
                          {"16_ex_com", random_tbl_16_ex_com, random_tbl_16_ex, false},
                          {"16_bg", random_tbl_16_bg, random_tbl_16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop indexes both spans up to the base size, so a mismatch has to end the test here.
        ASSERT_EQ(c.derived.size(), c.base.size());
        const size_t groups = c.base.size() / 16;
        for (size_t i = 0; i < c.base.size(); ++i) {
            // With 64 entries there are 4 groups: entry 0 comes from 48, entry 17 from 33 and
            // entry 63 from 15.
            const size_t from = c.reversed ? (groups - 1 - i / 16) * 16 + i % 16 : i;
            EXPECT_EQ(c.derived[i], c.base[from]) << "entry " << i;
        }
    }
}

}  // namespace
