#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/game_globals.h"
#include "console_fixture.h"

namespace {

using CandidateRow = std::array<u8, 10>;

class Candidates : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        std::memset(EM_Candidate, 0, sizeof EM_Candidate);
        std::memset(Break_Com, 0, sizeof Break_Com);
        std::memset(VS_Index, 0, sizeof VS_Index);
        std::memset(Last_My_char, 0, sizeof Last_My_char);
        std::memset(My_char, 0, sizeof My_char);
        Random_ix16 = 0;
        Play_Mode = 0;
    }
    static CandidateRow row(s16 pl, int r) {
        CandidateRow out;
        std::copy(std::begin(EM_Candidate[pl][r]), std::end(EM_Candidate[pl][r]), out.begin());
        return out;
    }
};

TEST_F(Candidates, PoolLeavesOutTheExclusions) {
    struct Case {
        u8 me;
        std::vector<u8> beaten;
        std::vector<u8> pool;
    };
    const Case cases[] = {
        // Character 0 never meets 1; its mid-boss is 13.
        {0, {}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 18, 19}},
        // 17 eligible characters: the pool keeps the first 16, so 19 is left out.
        {17, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 18}},
        {5, {}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19}},
        // The beaten leave gaps at the end; beating the mid-boss changes nothing.
        {5, {3, 9, 18}, {1, 2, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 19}},
        {19, {2}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("character " + std::to_string(c.me));
        My_char[1] = c.me;
        Clear_Break_Com(1);
        for (u8 b : c.beaten) Break_Com[1][b] = 1;
        std::memset(Candidate_Buff, 0, sizeof Candidate_Buff);
        Setup_Candidate_Buff(1);
        std::vector<u8> expected = c.pool;
        expected.resize(16, 255);
        EXPECT_EQ(std::vector<u8>(std::begin(Candidate_Buff), std::end(Candidate_Buff)), expected);
    }
}

TEST_F(Candidates, AdmissionHoldsCharactersBackUntilLaterFights) {
    struct Case {
        u8 character;
        s16 list_draw;
        s16 first_fight;  // the first fight it may be offered for
    };
    const Case cases[] = {{13, 0, 0}, {13, 5, 4}, {14, 0, 6}, {2, 0, 4}, {6, 3, 4},
                          {8, 0, 4}, {11, 0, 4}, {1, 9, 0}, {19, 9, 0}, {255, 0, 99}};
    for (const Case& c : cases) {
        Candidate_Buff[7] = c.character;
        for (s16 fight = 0; fight < 10; ++fight)
            EXPECT_EQ(Check_EM_Sub(fight, c.list_draw, 7), fight >= c.first_fight ? 1 : 0)
                << "character " << int(c.character) << " fight " << fight;
    }
}

// Exact lists for a few start positions of the main stream; the end index
// also pins the number of draws taken (mod 64).
TEST_F(Candidates, NewRunListsAreDrawnInOrderFromTheMainStream) {
    struct Case {
        u8 me;
        s16 start;
        CandidateRow top, bottom;
        s16 end;
    };
    const Case cases[] = {
        {0, 0, {9, 16, 10, 7, 4, 15, 14, 8, 13, 1}, {18, 12, 3, 19, 2, 5, 6, 11, 13, 1}, 26},
        {17, 0, {7, 16, 12, 3, 18, 13, 11, 8, 14, 0}, {10, 15, 9, 5, 2, 1, 4, 6, 14, 0}, 25},
        {5, 40, {15, 1, 3, 12, 2, 6, 11, 14, 18, 0}, {16, 19, 4, 10, 13, 7, 9, 8, 18, 0}, 1},
        // list_draw 0: 13 may come from the first fights.
        {3, 14, {15, 7, 9, 1, 12, 11, 4, 18, 10, 0}, {19, 16, 13, 5, 2, 6, 14, 8, 10, 0}, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("character " + std::to_string(c.me) + " from " + std::to_string(c.start));
        My_char[0] = c.me;
        Random_ix16 = c.start;
        Initialize_EM_Candidate(0);
        EXPECT_EQ(row(0, 0), c.top);
        EXPECT_EQ(row(0, 1), c.bottom);
        EXPECT_EQ(Random_ix16, c.end);
    }
}

TEST_F(Candidates, EveryNewRunKeepsTheLadderRules) {
    for (u8 me = 0; me < 20; ++me) {
        for (s16 start = 0; start < 64; ++start) {
            SCOPED_TRACE("character " + std::to_string(me) + " from " + std::to_string(start));
            const s16 list_draw = random_tbl_16[(start + 1) & 63];
            My_char[1] = me;
            Random_ix16 = start;
            Initialize_EM_Candidate(1);
            std::set<u8> offered;
            for (int r = 0; r < 2; ++r) {
                for (int fight = 0; fight < 8; ++fight) {
                    const u8 c = EM_Candidate[1][r][fight];
                    ASSERT_TRUE(offered.insert(c).second) << "offered twice: " << int(c);
                    ASSERT_GE(c, 1);
                    ASSERT_LE(c, 19);
                    ASSERT_NE(c, me);
                    ASSERT_NE(c, 17);
                    ASSERT_NE(c, Middle_Class_Boss_Data[me]);
                    ASSERT_FALSE(me == 0 && c == 1);
                    ASSERT_FALSE(me == 17 && c == 19);
                    const bool late = c == 2 || c == 6 || c == 8 || c == 11 || c == 14 || (c == 13 && list_draw != 0);
                    ASSERT_FALSE(late && fight < 4) << int(c) << " at fight " << fight;
                    ASSERT_FALSE(c == 14 && fight < 6) << "14 at fight " << fight;
                }
                EXPECT_EQ(EM_Candidate[1][r][8], Middle_Class_Boss_Data[me]);
                EXPECT_EQ(EM_Candidate[1][r][9], me == 0 ? 1 : 0);
            }
        }
    }
    // Every draw found an admissible slot.
    EXPECT_EQ(count(log(), "Check_EM_Buff"), 0u);
}

TEST_F(Candidates, ContinueKeepsTheListUnlessTheCharacterChangesBeforeTheBoss) {
    My_char[0] = 5;
    Random_ix16 = 40;
    Initialize_EM_Candidate(0);
    const CandidateRow top = row(0, 0), bottom = row(0, 1);
    struct Case {
        u8 last;
        s16 vs_index;
    };
    for (const Case& c : {Case{5, 3}, Case{9, 9}, Case{9, 10}}) {
        Last_My_char[0] = c.last;
        My_char[0] = c.last == 5 ? 5 : 4;
        VS_Index[0] = c.vs_index;
        Random_ix16 = 7;
        Check_Same_CPU(0);
        EXPECT_EQ(row(0, 0), top);
        EXPECT_EQ(row(0, 1), bottom);
        EXPECT_EQ(Random_ix16, 7);
    }
}

TEST_F(Candidates, ContinueWithAnotherCharacterRedrawsTheFightsToCome) {
    My_char[0] = 5;
    Random_ix16 = 40;
    Initialize_EM_Candidate(0);  // fights 0-2: {15, 16}, {1, 19}, {3, 4}
    for (u8 beaten : {15, 19, 3}) Break_Com[0][beaten] = 1;
    VS_Index[0] = 3;
    Last_My_char[0] = 5;
    My_char[0] = 9;
    Random_ix16 = 7;
    Check_Same_CPU(0);
    // Fights fought and the final boss stay; fight 8 is character 9's mid-boss.
    EXPECT_EQ(row(0, 0), (CandidateRow{15, 1, 3, 1, 6, 16, 13, 12, 14, 0}));
    EXPECT_EQ(row(0, 1), (CandidateRow{16, 19, 4, 10, 18, 2, 5, 4, 14, 0}));
    EXPECT_EQ(Random_ix16, 25);
}

// A pool in which no slot may be drawn (damaged records) still ends the
// draw: the first character left, then the mid-boss, with one log line.
TEST_F(Candidates, DrawWithNoPassingSlotTakesTheFirstLeftThenTheMidBoss) {
    My_char[0] = 5;
    Setup_Candidate_Buff(0);
    std::memset(Candidate_Buff, 255, sizeof Candidate_Buff);
    Candidate_Buff[4] = 14;
    Candidate_Buff[9] = 2;
    Random_ix16 = 10;
    EXPECT_EQ(Check_EM_Buff(0, 1), 14);
    EXPECT_EQ(Candidate_Buff[4], 255);
    EXPECT_EQ(Random_ix16, 12);  // the slot and the direction, as in any failed first pick
    EXPECT_EQ(Check_EM_Buff(0, 1), 2);
    EXPECT_EQ(Check_EM_Buff(0, 1), Middle_Class_Boss_Data[5]);
    EXPECT_EQ(Random_ix16, 16);
    const std::string text = log();
    EXPECT_EQ(count(text, "Check_EM_Buff: no candidate may be offered for fight 0"), 1u) << text;
    // A slot that passes after a long walk is still found by the walk.
    Setup_Candidate_Buff(0);
    std::memset(Candidate_Buff, 255, sizeof Candidate_Buff);
    Candidate_Buff[3] = 7;
    Random_ix16 = 0;  // slot 8, then an even draw: the walk goes down to slot 3
    EXPECT_EQ(Check_EM_Buff(0, 1), 7);
    EXPECT_EQ(count(log(), "Check_EM_Buff"), 1u);
}

}  // namespace
