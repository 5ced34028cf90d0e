/*
 * Runs finished games through the ranking code and checks the lists and the places reported.
 * Ranking_Data holds four lists of five records, starting at 0, 5, 10 and 15, ordered by score,
 * wins, CPU grade and grade. A test fills the lists, leaves a run in the game's globals with
 * end_run, calls Check_Ranking for a side and reads Rank_In, which holds that side's place in each
 * list or -1. The order of the calls matters, since the second side's run can move or drop the
 * first side's record. The final grade setup and the built-in table are checked on the same
 * fixture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/rules/grade.h"
#include "Source/Game/rules/rules.h"

namespace {

// Fields that are not passed stay zero, the name included, so a filled-in record can be told from
// a stored run by its name.
RANKING_RECORD rec(u32 score, u16 wins, s8 cpu_grade = 0, s8 grade = 0) {
    RANKING_RECORD r{};
    r.score = score;
    r.wins = wins;
    r.cpu_grade = cpu_grade;
    r.grade = grade;
    return r;
}

// The key of each list, as a comparable tuple for the expectations.
struct Key {
    // a is what the list is ordered by, b breaks ties and is 0 in lists that have no tie-breaker.
    u32 a, b;
    bool operator==(const Key&) const = default;
};
Key key_of(int list, const RANKING_RECORD& r) {
    switch (list) {
    case 0: return {r.score, 0};
    case 1: return {r.wins, 0};
    // A negative grade wraps to a large number in the cast, so keys may be compared for equality
    // but not for order.
    case 2: return {static_cast<u32>(r.cpu_grade), r.score};
    default: return {static_cast<u32>(r.grade), r.wins};
    }
}

// The code under test works on globals, so each test starts and ends with them cleared. save_w is
// put back as it was found instead, because Ranking_Init overwrites part of it.
class RankingTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(saved_sets_, save_w, sizeof save_w);
        clear();
    }
    void TearDown() override {
        std::memcpy(save_w, saved_sets_, sizeof save_w);
        clear();
    }
    static void clear() {
        std::memset(Ranking_Data, 0, sizeof Ranking_Data);
        std::memset(Present_Data, 0, sizeof Present_Data);
        // Fills the bytes with 0xFF, which the one-byte signed entries read as -1, no place. Zero
        // would mean first place.
        std::memset(Rank_In, -1, sizeof Rank_In);
        std::memset(Request_Disp_Rank, -1, sizeof Request_Disp_Rank);
        std::memset(Score, 0, sizeof Score);
        std::memset(Continue_Coin, 0, sizeof Continue_Coin);
        std::memset(Win_Record, 0, sizeof Win_Record);
        std::memset(Stock_My_char, 0, sizeof Stock_My_char);
        std::memset(Stock_Player_Color, 0, sizeof Stock_Player_Color);
        std::memset(Stock_Win_Record, 0, sizeof Stock_Win_Record);
        std::memset(Best_Grade, 0, sizeof Best_Grade);
        std::memset(Break_Com, 0, sizeof Break_Com);
        std::memset(judge_final, 0, sizeof judge_final);
        Final_Result_id = WGJ_Target = 0;
        WGJ_Win = 0;
        WGJ_Score = 0;
        Player_id = 0;
        WINNER = LOSER = 0;
    }

    // Score list 500..100, wins 50..10, and the two grade lists with equal grades at places 1 and 2.
    static void fill_ladders() {
        for (int i = 0; i < 5; ++i) {
            Ranking_Data[i] = rec(static_cast<u32>(500 - 100 * i), 0);
            Ranking_Data[5 + i] = rec(0, static_cast<u16>(50 - 10 * i));
        }
        const s8 g[5] = {20, 15, 15, 10, 5};
        // Places 1 and 2 share grade 15 and are ordered by 300 over 200. Place 3 has the highest
        // score, 900, but grade 10 keeps it below them. The grade list uses a tenth of these
        // numbers as wins.
        const u32 s[5] = {100, 300, 200, 900, 100};
        for (int i = 0; i < 5; ++i) {
            Ranking_Data[10 + i] = rec(s[i], 0, g[i], 0);
            Ranking_Data[15 + i] = rec(0, static_cast<u16>(s[i] / 10), 0, g[i]);
        }
    }

    // One side's run as the player-entry task leaves it.
    static void end_run(int pl, u32 score, u16 wins = 0, s16 cpu_grade = 0, s8 grade = 0) {
        // All four keys are written on each call, so nothing of a side's earlier run remains in a
        // key the caller leaves out.
        Score[pl][0] = score;
        Stock_Win_Record[pl] = wins;
        judge_final[pl][0].vs_cpu_grade[12] = cpu_grade;
        Best_Grade[pl] = grade;
    }

private:
    // Both copies use sizeof save_w, so this array must have as many sets as save_w.
    _SAVE_W saved_sets_[6];
};

}  // namespace

TEST_F(RankingTest, InsertionTakesTheFirstPlaceItBeatsAndDropsTheFifth) {
    struct Case {
        const char* what;
        // Selects both the sort function and the block of five records that starts at 5 * list.
        int list;
        RANKING_RECORD run;
        // Counted from 0 at the top; -1 means that the run takes no place.
        s32 place;
    } cases[] = {
        {"score top", 0, rec(600, 0), 0},
        {"score middle", 0, rec(350, 0), 2},
        {"score last", 0, rec(101, 0), 4},
        {"score equal to the fifth", 0, rec(100, 0), -1},
        {"score tie goes below", 0, rec(300, 0), 3},
        {"score zero", 0, rec(0, 0), -1},
        {"wins top", 1, rec(0, 60), 0},
        {"wins tie goes below", 1, rec(0, 30), 3},
        {"wins equal to the fifth", 1, rec(0, 10), -1},
        {"cpu grade top", 2, rec(0, 0, 21), 0},
        {"cpu grade tie broken by score", 2, rec(250, 0, 15), 2},
        {"cpu grade full tie goes below", 2, rec(200, 0, 15), 3},
        {"cpu grade before score", 2, rec(1000, 0, 10), 3},
        {"cpu grade higher score cannot lift a lower grade", 2, rec(99999, 0, 14), 3},
        {"cpu grade one point over the fifth", 2, rec(101, 0, 5), 4},
        {"cpu grade empty slot is below grade 0", 2, rec(99999, 0, -1), -1},
        {"grade tie broken by wins", 3, rec(0, 25, 0, 15), 2},
        {"grade tie ignores score", 3, rec(99999, 20, 0, 15), 3},
        {"grade top", 3, rec(0, 0, 0, 21), 0},
        {"grade below all", 3, rec(0, 99, 0, 4), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sort changes the list, so each case needs fresh ones.
        fill_ladders();
        RANKING_RECORD before[20];
        std::memcpy(before, Ranking_Data, sizeof before);
        // The sort functions are called directly here, so the record that Check_Ranking would
        // build has to be put in place by hand.
        Present_Data[1] = c.run;
        // Must stay in list order, because c.list is the index.
        s32 (*const sort[4])(s16) = {Check_Sort_Score, Check_Sort_Wins, Check_Sort_CPU_Grade, Check_Sort_Grade};
        EXPECT_EQ(sort[c.list](1), c.place);

        // The expected list is worked out separately: a score of 350 goes in at place 2 and the
        // last entry falls off, which gives 500, 400, 350, 300, 200.
        std::vector<Key> want;
        for (int i = 0; i < 5; ++i) want.push_back(key_of(c.list, before[5 * c.list + i]));
        if (c.place >= 0) {
            want.insert(want.begin() + c.place, key_of(c.list, c.run));
            want.pop_back();
        }
        for (int i = 0; i < 5; ++i) EXPECT_EQ(key_of(c.list, Ranking_Data[5 * c.list + i]), want[i]) << "place " << i;
        // A sort may touch only its own five records; the other fifteen must be the same byte for
        // byte.
        for (int i = 0; i < 20; ++i) {
            if (i / 5 == c.list) continue;
            EXPECT_EQ(std::memcmp(&Ranking_Data[i], &before[i], sizeof before[i]), 0) << i;
        }
    }
}

TEST_F(RankingTest, GradeComparisonsReportRankingAboveAPlace) {
    fill_ladders();
    // The run ties with places 1 and 2 on grade 15. Its score of 250 lies between their 300 and
    // 200, and its 25 wins between their 30 and 20, so it ranks above places 2 to 4 only.
    Present_Data[0] = rec(250, 25, 15, 15);
    const s32 cpu[5] = {0, 0, 1, 1, 1};
    const s32 grade[5] = {0, 0, 1, 1, 1};
    for (s16 i = 0; i < 5; ++i) {
        EXPECT_EQ(Check_CPU_Grade_Score(0, i), cpu[i]) << i;
        EXPECT_EQ(Check_Grade_Score(0, i), grade[i]) << i;
    }
}

TEST_F(RankingTest, TheRunRecordIsBuiltFromTheEndedRunAndNamedOnlyWhereReported) {
    fill_ladders();
    Stock_My_char[1] = 7;
    Stock_Player_Color[1] = 3;
    // Two continues are added to the 998 points, which makes the stored score 1000.
    Continue_Coin[1] = 2;
    Break_Com[1][0] = 1;
    end_run(1, 998, 45, 0x0116, 16);  // only the low byte of the final grade counts: 22
    EXPECT_EQ(Check_Ranking(1), 1);

    // Score 1000 beats 500, 45 wins fall between 50 and 40, CPU grade 22 beats 20, and grade 16
    // falls between 20 and 15.
    const s8 want[4] = {0, 1, 0, -1};  // place 1 of the grade list is taken but not reported
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Rank_In[1][k], want[k]) << k;
    // Positions in Ranking_Data, 5 * list + place: 0 + 0, 5 + 1, 10 + 0 and 15 + 1.
    const int taken[4] = {0, 6, 10, 16};
    for (int i : taken) {
        SCOPED_TRACE(i);
        const RANKING_RECORD& r = Ranking_Data[i];
        // These name codes are in all four stored records, also in the one at 16 that is not
        // reported.
        EXPECT_EQ(r.name[0], 12);
        EXPECT_EQ(r.name[1], 10);
        EXPECT_EQ(r.name[2], 25);
        EXPECT_EQ(r.player, 7);
        EXPECT_EQ(r.player_color, 3);
        EXPECT_EQ(r.score, 1000u);  // score plus continues
        EXPECT_EQ(r.wins, 45);
        EXPECT_EQ(r.cpu_grade, 22);
        EXPECT_EQ(r.grade, 16);
        EXPECT_EQ(r.all_clear, 1);
    }
    EXPECT_EQ(Rank_In[0][0], -1);  // the other side is left alone
}

// The test option puts a run that places nowhere first in the wins list.
TEST_F(RankingTest, TheRankInOptionForcesTheFirstPlaceOfItsKind) {
    hostSetTestOptions({{"rank-in", "0:1"}});
    end_run(0, 0);
    // Without the option, a run of 0 wins could not get above this record.
    Ranking_Data[5].wins = 9;
    EXPECT_EQ(Check_Ranking(0), 1);
    // clear() does not reset the options, so they are emptied here, before the remaining checks,
    // and do not reach the next test.
    hostSetTestOptions({});
    EXPECT_EQ(Rank_In[0][0], -1);
    EXPECT_EQ(Rank_In[0][1], 0);
    EXPECT_EQ(Ranking_Data[6].wins, 9);  // the old first moved down
}

TEST_F(RankingTest, ARunThatPlacesNowhereReportsNothing) {
    // All-zero lists: a run of 0 points takes no place, one point takes the top.
    end_run(0, 0);
    EXPECT_EQ(Check_Ranking(0), 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Rank_In[0][k], -1) << k;
    // A stored run has 12 as its first name code, so zeros throughout show that no list took the
    // run.
    for (const RANKING_RECORD& r : Ranking_Data) EXPECT_EQ(r.name[0], 0);

    end_run(0, 1);
    EXPECT_EQ(Check_Ranking(0), 1);
    EXPECT_EQ(Rank_In[0][0], 0);
    // 0 wins only equal the records there, and an equal run goes below, which leaves no place in a
    // list of five. The grade list ends the same way, since its tie-breaker is wins.
    EXPECT_EQ(Rank_In[0][1], -1);
    EXPECT_EQ(Rank_In[0][2], 0);  // equal grade 0, higher score
    EXPECT_EQ(Rank_In[0][3], -1);
    EXPECT_EQ(Ranking_Data[0].score, 1u);
}

TEST_F(RankingTest, TheOtherSidesReportFollowsItsRecord) {
    // Side 0's run ends first, then side 1's; each report must still point at its own record.
    struct Case {
        const char* what;
        u32 score0, score1;
        // Side 0's place after both runs are in. Its 450 first takes place 1, and 550 or 460 then
        // moves it to 2. A first run of 150 takes place 4 and is dropped when 350 goes in at 2.
        s8 place0, place1;
    } cases[] = {
        {"pushed down by a better run", 450, 550, 2, 0},
        {"pushed down from the place it took", 450, 460, 2, 1},
        {"left alone by a worse run", 450, 350, 1, 3},
        {"an equal run goes below", 450, 450, 1, 2},
        {"pushed out of the list", 150, 350, -1, 2},
        {"partner not ranked", 50, 350, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before fill_ladders, because it zeroes Ranking_Data too.
        clear();
        fill_ladders();
        end_run(0, c.score0);
        end_run(1, c.score1);
        Check_Ranking(0);
        Check_Ranking(1);
        EXPECT_EQ(Rank_In[0][0], c.place0);
        EXPECT_EQ(Rank_In[1][0], c.place1);
        for (int pl = 0; pl < 2; ++pl) {
            // -1 is no index into the list, so a side without a place is skipped.
            if (Rank_In[pl][0] < 0) continue;
            // No continues are set in this test, so the stored score equals the one the run ended
            // with.
            EXPECT_EQ(Ranking_Data[Rank_In[pl][0]].score, Score[pl][0]) << pl;
        }
    }
}

TEST_F(RankingTest, TheWinsReportFollowsItsRecordToo) {
    fill_ladders();
    end_run(0, 0, 15);  // place 4
    end_run(1, 0, 35);  // place 2: side 0's record drops out
    EXPECT_EQ(Check_Ranking(0), 1);
    EXPECT_EQ(Rank_In[0][1], 4);
    EXPECT_EQ(Check_Ranking(1), 1);
    // Side 0 had place 4 until side 1's call, so it is that second call that withdraws the report.
    EXPECT_EQ(Rank_In[0][1], -1);
    EXPECT_EQ(Rank_In[1][1], 2);
}

TEST_F(RankingTest, OnlyAFirstPlaceOfTheGradeListsIsReported) {
    struct Case {
        const char* what;
        s16 cpu0, cpu1;
        s8 grade0, grade1;
        // The expected Rank_In entries 2 and 3 of each side, after both calls.
        s8 report0[2], report1[2];  // CPU grade, grade
    } cases[] = {
        {"a new first place takes the report", 21, 22, 21, 22, {-1, -1}, {0, 0}},
        {"a second place leaves the first one's report", 22, 21, 22, 21, {0, 0}, {-1, -1}},
        {"an equal grade goes below", 21, 21, 21, 21, {0, 0}, {-1, -1}},
        {"second places are never reported", 16, 15, 16, 15, {-1, -1}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        fill_ladders();
        // Score and wins stay 0, so a run goes below any record of equal grade. In the last case
        // 16 takes place 1, and 15 goes below both older 15s to place 4.
        end_run(0, 0, 0, c.cpu0, c.grade0);
        end_run(1, 0, 0, c.cpu1, c.grade1);
        Check_Ranking(0);
        Check_Ranking(1);
        for (int k = 0; k < 2; ++k) {
            // A side that loses first place here drops to -1, although its record is still in the
            // list at place 1. In the score and wins lists the report would move down with the
            // record.
            EXPECT_EQ(Rank_In[0][2 + k], c.report0[k]) << k;
            EXPECT_EQ(Rank_In[1][2 + k], c.report1[k]) << k;
        }
        // A reported first place holds that side's run.
        for (int pl = 0; pl < 2; ++pl) {
            if (Rank_In[pl][2] == 0) {
                EXPECT_EQ(Ranking_Data[10].cpu_grade, judge_final[pl][0].vs_cpu_grade[12]);
            }
            if (Rank_In[pl][3] == 0) {
                EXPECT_EQ(Ranking_Data[15].grade, Best_Grade[pl]);
            }
        }
        // Both runs are stored in both lists, unnamed, reported or not.
        for (int list = 2; list < 4; ++list) {
            int unnamed = 0;
            // The comparison adds 0 or 1. The records from fill_ladders have 0 as their first name
            // code, so only the two runs are counted.
            for (int i = 0; i < 5; ++i) unnamed += Ranking_Data[5 * list + i].name[0] == 12;
            EXPECT_EQ(unnamed, 2) << list;
        }
    }
}

TEST_F(RankingTest, ClearingASidesRankingLeavesTheOtherSide) {
    // Starting values that differ from the cleared one and from each other show which side and
    // which array was written.
    std::memset(Rank_In, 2, sizeof Rank_In);
    std::memset(Request_Disp_Rank, 3, sizeof Request_Disp_Rank);
    Clear_Disp_Ranking(1);
    for (int k = 0; k < 4; ++k) {
        // Compared as unsigned bytes, so the check holds whether the entries are signed or not.
        EXPECT_EQ(static_cast<u8>(Rank_In[1][k]), 255);
        EXPECT_EQ(static_cast<u8>(Request_Disp_Rank[1][k]), 255);
        EXPECT_EQ(Rank_In[0][k], 2);
        EXPECT_EQ(Request_Disp_Rank[0][k], 3);
    }
}

TEST_F(RankingTest, TheFinalGradeTargetsTheLoserUnlessThePlayerFinishedTheLadder) {
    struct Case {
        const char* what;
        s8 player, loser;
        bool player_beat_0, loser_beat_0;
        // Whether Setup_Final_Grade is expected to write its four results or to leave them alone.
        bool set;
    } cases[] = {
        {"player lost", 0, 0, false, false, true},
        {"challenger lost", 1, 0, false, false, true},
        {"player finished the ladder", 1, 0, true, false, false},
        {"only the loser's flag does not count", 0, 1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        Player_id = c.player;
        LOSER = c.loser;
        Break_Com[c.player][0] = c.player_beat_0;
        // Written only when set, because player and loser can be the same side and a plain
        // assignment of false would clear the player's flag.
        if (c.loser_beat_0) Break_Com[c.loser][0] = 1;
        Win_Record[c.loser] = 12;
        Score[c.loser][0] = 3400;
        Score[c.loser][1] = 99;  // only the one-player score counts
        Continue_Coin[c.loser] = 5;
        // Values that no case would produce, so results left alone can be told from results
        // written.
        Final_Result_id = WGJ_Target = 9;
        WGJ_Win = 77;
        WGJ_Score = 88;
        Setup_Final_Grade();
        if (c.set) {
            EXPECT_EQ(Final_Result_id, c.loser);
            EXPECT_EQ(WGJ_Target, c.loser);
            EXPECT_EQ(WGJ_Win, 12);
            // 3400 points plus 5 continues; the 99 in the other score is not added.
            EXPECT_EQ(WGJ_Score, 3405u);
        } else {
            EXPECT_EQ(Final_Result_id, 9);
            EXPECT_EQ(WGJ_Target, 9);
            EXPECT_EQ(WGJ_Win, 77);
            EXPECT_EQ(WGJ_Score, 88u);
        }
    }
}

TEST_F(RankingTest, TheBuiltInRankingGoesIntoTheFirstFourSetsInRankOrder) {
    // Marks in the two sets after the first four, which must still be there after the call.
    save_w[4].Ranking[0].score = 7;
    save_w[5].Ranking[19].wins = 8;
    Ranking_Init();
    for (int set = 0; set < 4; ++set) {
        EXPECT_EQ(std::memcmp(save_w[set].Ranking, Score_Ranking_Table, sizeof Score_Ranking_Table), 0) << set;
    }
    EXPECT_EQ(save_w[4].Ranking[0].score, 7u);
    EXPECT_EQ(save_w[5].Ranking[19].wins, 8);

    // Each list is in its own order, so that a run is inserted where it belongs.
    std::memcpy(Ranking_Data, Score_Ranking_Table, sizeof Ranking_Data);
    // Compares each record with the one below it, four pairs for each list.
    for (int i = 0; i < 4; ++i) {
        Present_Data[0] = Ranking_Data[i + 1];
        // The lower record of the pair plays the part of side 1's run; a result of 0 means that it
        // does not rank above its neighbour.
        Present_Data[1] = Ranking_Data[10 + i + 1];
        // Scores and wins must fall strictly, while in the grade lists two neighbours may share a
        // grade if the tie-breaker keeps them in order.
        EXPECT_LT(Ranking_Data[i + 1].score, Ranking_Data[i].score);
        EXPECT_LT(Ranking_Data[5 + i + 1].wins, Ranking_Data[5 + i].wins);
        EXPECT_EQ(Check_CPU_Grade_Score(1, static_cast<s16>(i)), 0) << i;
        // The same slot is used again for the grade list, so the CPU grade check has to come
        // before this.
        Present_Data[1] = Ranking_Data[15 + i + 1];
        EXPECT_EQ(Check_Grade_Score(1, static_cast<s16>(i)), 0) << i;
    }
    for (const RANKING_RECORD& r : Score_Ranking_Table) {
        for (u8 c : r.name) EXPECT_LT(c, 44);  // a real letter
        EXPECT_LT(r.player, 20);
    }
}
