// Stage grades, the one-player run record and its final grade: stages
// closed from hand-set totals, as the round manager closes them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/rules/bonus_grade.h"
#include "Source/Game/rules/challenger_grade.h"
#include "Source/Game/rules/grade.h"
#include "Source/Game/rules/grade_work.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "fight_log_on.h"

namespace {

// Lowest points of each of the 32 grades. The steps are 75 up to 1500 (index 20), 50 up to 1900
// (index 28) and 40 up to 2020 (index 31). The table is the test's own copy, so a changed step in
// the game's rules shows up as a failed expectation here.
constexpr s16 kThresholds[32] = {0,    75,   150,  225,  300,  375,  450,  525,  600,  675,  750,
                                 825,  900,  975,  1050, 1125, 1200, 1275, 1350, 1425, 1500, 1550,
                                 1600, 1650, 1700, 1750, 1800, 1850, 1900, 1940, 1980, 2020};

// Walks up while the next row is reached, so 570 stops at index 7 (525 reached, 600 not). Anything
// below 75, negative totals included, stays at 0. The g < 31 check ends the walk at the last row
// before g + 1 could run past the table.
s16 gradeOf(s32 points) {
    s16 g = 0;
    while (g < 31 && points >= kThresholds[g + 1]) ++g;
    return g;
}

// A one-player arcade run of side 0 against the computer on side 1.
class GradeStage : public ::testing::Test {
protected:
    // Also called by hand at the top of table-driven loops, so each case starts from the same
    // state. The clearing has to come before grade_check_work_1st_init, which puts -1 into the
    // stage slots; cleared afterwards, unplayed slots would look like grade 0.
    void SetUp() override {
        std::memset(judge_item, 0, sizeof judge_item);
        std::memset(judge_final, 0, sizeof judge_final);
        std::memset(judge_com, 0, sizeof judge_com);
        std::memset(Score, 0, sizeof Score);
        Mode_Type = 0;
        Play_Type = 0;
        Country = 4;
        // An ordinary stage number. The bonus stage numbers send the grading down another path,
        // which the bonus test picks by overwriting this value.
        bg_w.stage = 3;
        Bonus_Game_result = Bonus_Game_ex_result = 0;
        WGJ_Target = 0;
        for (s16 s = 0; s < 2; ++s) {
            Round_Operator[s] = s == 0;
            Final_Play_Type[s] = 0;
            Straight_Counter[s] = 0;
            VS_Index[s] = 0;
            Continue_Coin[s] = 0;
        }
        My_char[0] = 11;
        My_char[1] = 2;
        // Both records of side 0 are started. The two-player test compares them byte for byte,
        // which needs the same starting contents in each.
        grade_check_work_1st_init(0, 0);
        grade_check_work_1st_init(0, 1);
    }
    // Play_Type is read at the moment of the call, so a test must set it before it takes this
    // reference. run() below does not depend on it and stays on the one-player record.
    JUDGE_ITEM& me() { return judge_item[0][Play_Type]; }
    JUDGE_FINAL& run() { return judge_final[0][0]; }
    // Closes a one-round stage of side 0 worth `points`, won or lost, the
    // way the round manager does (winner first); returns side 0's result.
    s16 stage(s16 points, bool won, u8 opponent = 2) {
        // All the points go into one total and one round is played, so averaging over the rounds
        // changes nothing. Straight_Counter is 0 after SetUp, so no streak points join in either,
        // and the stage is worth exactly the number passed.
        me().offence_total = points;
        me().defence_total = me().tech_pts_total = me().ex_point_total = 0;
        me().round = 1;
        me().win_round = won ? 1 : 0;
        My_char[1] = opponent;
        WINNER = won ? 0 : 1;
        LOSER = won ? 1 : 0;
        // A win is counted before the grading runs, so the grading already sees this stage as won.
        // A lost stage leaves the count where it was.
        if (won) VS_Index[0] += 1;
        return grade_makeup_stage_parameter(0);
    }
};

TEST_F(GradeStage, GradeIndexAtEveryRowEdge) {
    for (s16 g = 0; g < 32; ++g) {
        // Each threshold must give its own grade and one point less the grade below: 1500 gives
        // 20, 1499 gives 19. The last two checks cover a negative total and the largest 16-bit
        // value.
        EXPECT_EQ(get_grade_ix(kThresholds[g]), g);
        if (g > 0) EXPECT_EQ(get_grade_ix(static_cast<s16>(kThresholds[g] - 1)), g - 1);
    }
    EXPECT_EQ(get_grade_ix(-5), 0);
    EXPECT_EQ(get_grade_ix(32767), 31);
}

TEST_F(GradeStage, RunStartEmptiesTheRecord) {
    // SetUp has already started this record once. Leftovers are written first, so that the zeros
    // found below must come from the second start and not from the cleared memory.
    run().vcr_ix = 4;
    me().grade = 9;
    me().no_lose = 3;
    grade_check_work_1st_init(0, 0);
    EXPECT_EQ(run().vcr_ix, 0);
    EXPECT_EQ(me().grade, 0);
    EXPECT_EQ(me().no_lose, 0);
    for (s16 i = 0; i < 16; ++i) {
        // An unplayed slot holds -1 because 0 is a real grade and a real score.
        EXPECT_EQ(run().vs_cpu_result[i], -1);
        EXPECT_EQ(run().vs_cpu_grade[i], -1);
        EXPECT_EQ(run().vs_cpu_player[i], -1);
    }
}

TEST_F(GradeStage, StageTotalsAreAveragedAndTheWinnerGetsItsStreakPoints) {
    // Each total is divided by the rounds: 900, 600, 300 and 303 over 3 rounds give 300 + 200 +
    // 100 + 101 = 701. A round count of 0 divides by 1 and leaves 2103. The winner then gets the
    // streak points, as with 701 + 100 for a straight count of 5 in a one-player stage without a
    // lost round.
    struct {
        const char* name;
        u8 play_type;
        s16 round, win_round;
        u8 straight;
        // In two-player rows an own streak of 5 adds 50. With no own streak, an opponent's streak
        // of 9 adds 100 for ending it.
        s16 renshou, em_renshou;
        bool winner;
        s16 want_points;  // totals 900 / 600 / 300 / 303 over the rounds
        s16 want_no_lose;
    } cases[] = {
        {"no round played counts one", 0, 0, 0, 5, 0, 0, true, 2103 + 0, 0},
        {"one player, none lost", 0, 3, 3, 5, 0, 0, true, 701 + 100, 5},
        {"one player, a round lost", 0, 3, 2, 5, 0, 0, true, 701, 0},
        {"one player, loser", 0, 3, 3, 5, 0, 0, false, 701, 5},
        {"two players, own streak", 1, 3, 2, 0, 5, 9, true, 701 + 50, 0},
        {"two players, beat a streak", 1, 3, 2, 0, 0, 9, true, 701 + 100, 0},
        {"two players, loser", 1, 3, 2, 0, 5, 9, false, 701, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Play_Type = c.play_type;
        Straight_Counter[0] = c.straight;
        // Taken after Play_Type is set, because me() picks the entry by it. The two-player rows
        // therefore fill judge_item[0][1].
        JUDGE_ITEM& my = me();
        my.offence_total = 900;
        my.defence_total = 600;
        my.tech_pts_total = 300;
        my.ex_point_total = 303;
        my.round = c.round;
        my.win_round = c.win_round;
        my.renshou = c.renshou;
        my.em_renshou = c.em_renshou;
        WINNER = c.winner ? 0 : 1;
        // Lives until the end of the loop body, so it covers the grading call whose line is read
        // back below.
        FightLogOn log;
        grade_makeup_stage_parameter(0);
        EXPECT_EQ(my.no_lose, c.want_no_lose);
        // The four totals are compared as a sum, so the test does not depend on which of them
        // receives the streak points.
        EXPECT_EQ(my.offence_total + my.defence_total + my.tech_pts_total + my.ex_point_total, c.want_points);
        EXPECT_EQ(my.grade, gradeOf(c.want_points));
        // Exactly one line is expected for each graded stage, with the grade and points after
        // averaging and streak points.
        EXPECT_EQ(hostTakeTestOutput(),
                  std::vector<std::string>{"fight-log 0 stage 0 grade " + std::to_string(gradeOf(c.want_points)) +
                                           " points " + std::to_string(c.want_points)});
    }
}

TEST_F(GradeStage, TwoPlayerStagesNeverTouchTheRunRecord) {
    Play_Type = 1;
    Round_Operator[1] = 1;
    // A copy of the whole record taken before the stage. The byte comparison below then catches a
    // write to any member, and the second one relies on SetUp having started both records alike.
    const JUDGE_FINAL before = run();
    EXPECT_EQ(stage(1300, true), gradeOf(1300));
    EXPECT_EQ(judge_item[0][1].grade, gradeOf(1300));
    EXPECT_EQ(std::memcmp(&before, &run(), sizeof before), 0);
    EXPECT_EQ(std::memcmp(&before, &judge_final[0][1], sizeof before), 0);
}

TEST_F(GradeStage, AComputerSideOutsideVersusFillsItsOwnRecord) {
    for (u8 mode : {0, 1, 5}) {
        SCOPED_TRACE(static_cast<int>(mode));
        SetUp();
        Mode_Type = mode;
        Play_Type = mode == 1 ? 1 : 0;
        // With 2 rounds the averages are 1001 / 2 = 500 and 500 / 2 = 250, together 750. In mode 0
        // they go to judge_com[1] and the item keeps its 1001. In modes 1 and 5 the item itself is
        // averaged to 500 and judge_com[1] stays zero.
        JUDGE_ITEM& cpu = judge_item[1][Play_Type];
        cpu.offence_total = 1001;
        cpu.defence_total = 500;
        cpu.round = 2;
        WINNER = 1;
        const bool com = mode == 0;
        const s16 got = grade_makeup_stage_parameter(1);
        if (com) EXPECT_EQ(got, gradeOf(750));
        EXPECT_EQ(cpu.offence_total, com ? 1001 : 500);
        EXPECT_EQ(judge_com[1].round, com ? 2 : 0);
        EXPECT_EQ(judge_com[1].offence_total, com ? 500 : 0);
        EXPECT_EQ(judge_com[1].grade, com ? gradeOf(750) : 0);
    }
}

TEST_F(GradeStage, FinalPointsOfARun) {
    struct {
        const char* name;
        // A row written with (10, 1000) is ten stages of 1000 points. In braces the same numbers
        // would mean two stages, worth 10 and 1000.
        std::vector<s16> points;  // regular stages, all won
        u8 continues;
        s16 ball, car;  // bonus results, -1 not played
        // The stage sum is divided by 10 even when fewer were fought: four stages give 2600 / 10 -
        // 20 = 240. Bonus results count only in a completed run, so ball 3 and car 3 add nothing
        // there. A completed run with no continue gets 260 on top of its 1000; one continue turns
        // the last 100 into -100, and from ten continues on the loss stays at 260.
        s32 want;
    } cases[] = {
        {"four stages, no continue", {500, 600, 700, 800}, 0, 3, 3, 2600 / 10 - 20},
        {"a few weak stages stop at 0", {100, 100}, 0, -1, -1, 0},
        {"completed, no continue", std::vector<s16>(10, 1000), 0, -1, -1, 1000 + 60 + 100 + 100},
        {"completed, one continue", std::vector<s16>(10, 1000), 1, -1, -1, 1000 + 60 + 100 - 100},
        {"completed, ten continues", std::vector<s16>(10, 1000), 10, -1, -1, 1000 + 60 + 100 - 260},
        {"completed, more than ten", std::vector<s16>(10, 1000), 14, -1, -1, 1000 + 60 + 100 - 260},
        {"ball 3 car 1", std::vector<s16>(10, 1000), 0, 3, 1, 1260 + 160 + 80},
        {"ball 2 car 2", std::vector<s16>(10, 1000), 0, 2, 2, 1260 + 80 + 40},
        {"ball 1 car 3", std::vector<s16>(10, 1000), 0, 1, 3, 1260 + 100 + 100},
        {"ball 0 car 0", std::vector<s16>(10, 1000), 0, 0, 0, 1260},
        // The sum is 16-bit: 40,000 wraps below 0.
        {"a sum past 32,767", std::vector<s16>(10, 4000), 0, -1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Continue_Coin[0] = c.continues;
        // Set after SetUp, which puts -1 back into both slots, and before the stages, since every
        // stage works out the final grade again.
        run().vs_cpu_grade[kGradeSlotBall] = c.ball;
        run().vs_cpu_grade[kGradeSlotCar] = c.car;
        // Only the last stage's return value is kept; it is the run's grade once all the stages
        // are in.
        s16 got = 0;
        for (s16 p : c.points) got = stage(p, true);
        EXPECT_EQ(run().vcr_ix, static_cast<s16>(c.points.size()));
        EXPECT_EQ(run().vs_cpu_result[kGradeSlotFinal], c.want);
        EXPECT_EQ(got, gradeOf(c.want));
        EXPECT_EQ(run().grade, gradeOf(c.want));
        EXPECT_EQ(run().vs_cpu_grade[kGradeSlotFinal], gradeOf(c.want));
        EXPECT_EQ(run().all_clear, c.points.size() == 10 ? 1 : 0);
    }
}

TEST_F(GradeStage, GradeRisesAndTheStageList) {
    // The grades are 4, 8, 8, 6 and 12. Only a grade higher than the one before counts as a rise,
    // so the second and fifth stages make the 2 in sp_point, while the repeated 8 does not.
    for (s16 p : {300, 600, 600, 450, 900}) stage(p, true);
    const JUDGE_FINAL& f = run();
    EXPECT_EQ(f.sp_point, 2);
    EXPECT_EQ(f.fr_ix, 5);
    const u8 risen[5] = {0, 1, 0, 0, 1};
    for (s16 r = 0; r < 5; ++r) {
        // A row holds the stage slot, its grade, the opponent and whether the grade rose.
        EXPECT_EQ(f.fr_sort_data[r][0], r);
        EXPECT_EQ(f.fr_sort_data[r][1], f.vs_cpu_grade[r]);
        EXPECT_EQ(f.fr_sort_data[r][2], 2);
        EXPECT_EQ(f.fr_sort_data[r][3], risen[r]);
    }
    // The stages still to come show their numbers only.
    for (s16 r = 5; r < 10; ++r) EXPECT_EQ(f.fr_sort_data[r][0], r);
    EXPECT_EQ(f.fr_sort_data[10][0], 0);
    EXPECT_EQ(f.vs_cpu_result[kGradeSlotAverage], 2850 / 5);
    EXPECT_EQ(f.vs_cpu_grade[kGradeSlotAverage], gradeOf(570));
}

TEST_F(GradeStage, ALostStageGivesItsSlotBack) {
    stage(800, true);
    // The lost stage still counts in the grade returned for it: 2000 / 10 - 40 = 160, grade 2.
    // Afterwards the slot count is back at 1, so the next fight writes to slot 1 again.
    EXPECT_EQ(stage(1200, false), gradeOf((800 + 1200) / 10 - 40));
    EXPECT_EQ(run().vcr_ix, 1);
    // Fought again after a continue, the slot is written anew.
    stage(1000, true, 16);
    EXPECT_EQ(run().vcr_ix, 2);
    EXPECT_EQ(run().vs_cpu_result[1], 1000);
    EXPECT_EQ(run().vs_cpu_player[1], 17);  // from 14 on one up
    EXPECT_EQ(run().vs_cpu_result[kGradeSlotFinal], 1800 / 10 - 40);
}

TEST_F(GradeStage, TheIntruderFightHasSlot15) {
    // Three ordinary stages first, so the intruder's place among them can be checked. Its fight is
    // an extra one, and the divisor goes from 10 to 11 while its result is in the record.
    for (s16 p : {1000, 1000, 1000}) stage(p, true);
    // Lost: counted in that stage's final grade, then gone.
    EXPECT_EQ(stage(1100, false, 17), gradeOf((3000 + 1100) / 11 - 40));
    EXPECT_EQ(run().vcr_ix, 3);
    for (const s16* slots : {run().vs_cpu_result, run().vs_cpu_grade, run().vs_cpu_player})
        EXPECT_EQ(slots[kGradeSlotIntruder], -1);
    // Won: kept, and placed before the stage that follows it.
    stage(1100, true, 17);
    // For this slot the player entry holds a position, not a character: 3 stages were done when
    // the intruder was beaten.
    EXPECT_EQ(run().vs_cpu_player[kGradeSlotIntruder], 3);
    EXPECT_EQ(run().vs_cpu_result[kGradeSlotFinal], 4100 / 11 - 40);
    stage(1300, true);
    const JUDGE_FINAL& f = run();
    EXPECT_EQ(f.vcr_ix, 4);
    EXPECT_EQ(f.fr_ix, 5);
    // Stage slot, grade and opponent of each row. The intruder's row carries 9 as its number and
    // 18 for character 17, as characters from 14 on are stored one up. The grades 13, 13, 13, 14,
    // 17 rise twice, which gives the sp_point below.
    const u8 want[5][3] = {{0, 13, 2}, {1, 13, 2}, {2, 13, 2}, {9, 14, 18}, {3, 17, 2}};
    for (s16 r = 0; r < 5; ++r)
        for (s16 k = 0; k < 3; ++k) EXPECT_EQ(f.fr_sort_data[r][k], want[r][k]) << r << " " << k;
    EXPECT_EQ(f.sp_point, 2);
    EXPECT_EQ(f.vs_cpu_result[kGradeSlotAverage], 5400 / 5);
    EXPECT_EQ(f.vs_cpu_result[kGradeSlotFinal], 5400 / 11 - 20);
    // A human character 17 is no intruder.
    Round_Operator[1] = 1;
    stage(1300, true, 17);
    EXPECT_EQ(run().vcr_ix, 5);
}

TEST_F(GradeStage, BonusStagesRecordOnlyTheirResult) {
    stage(900, true);
    const JUDGE_FINAL before = run();
    bg_w.stage = kBonusStageBall;
    // A marker value: the bonus stage must leave the stage grade alone, and the call returns the
    // run's grade as it stood.
    me().grade = 5;
    const s16 got = stage(1500, true);
    EXPECT_EQ(got, run().grade);
    EXPECT_EQ(me().grade, 5);
    EXPECT_EQ(run().vcr_ix, 1);
    EXPECT_EQ(std::memcmp(before.vs_cpu_result, run().vs_cpu_result, sizeof before.vs_cpu_result), 0);
    // For the ball stage a result of 20 is worth 1 and an extra result of 20 is worth 2, so both
    // make 3, while 19 and 7 give 0. For the car stage the result is stored as it is and the extra
    // result plays no part.
    struct {
        s8 stage;
        s16 result, ex_result;
        s16 slot, want;
    } cases[] = {
        {kBonusStageBall, 20, 0, kGradeSlotBall, 1},
        {kBonusStageBall, 0, 20, kGradeSlotBall, 2},
        {kBonusStageBall, 20, 20, kGradeSlotBall, 3},
        {kBonusStageBall, 19, 7, kGradeSlotBall, 0},
        {kBonusStageCar, 2, 20, kGradeSlotCar, 2},
        {kBonusStageCar, 3, 0, kGradeSlotCar, 3},
    };
    for (const auto& c : cases) {
        run().vs_cpu_grade[kGradeSlotBall] = run().vs_cpu_grade[kGradeSlotCar] = -1;
        bg_w.stage = c.stage;
        Bonus_Game_result = c.result;
        Bonus_Game_ex_result = c.ex_result;
        grade_makeup_bonus_parameter(0);
        EXPECT_EQ(run().vs_cpu_grade[c.slot], c.want) << c.result << " " << c.ex_result;
        // The sum of both slot numbers less the one written is the other slot, which must still be
        // empty.
        EXPECT_EQ(run().vs_cpu_grade[kGradeSlotBall + kGradeSlotCar - c.slot], -1);
    }
    // Only a person's bonus stage counts.
    Round_Operator[0] = 0;
    // The stage is still the car stage with result 3 from the last row, so a write for a computer
    // side would show up as 3.
    run().vs_cpu_grade[kGradeSlotCar] = -1;
    grade_makeup_bonus_parameter(0);
    EXPECT_EQ(run().vs_cpu_grade[kGradeSlotCar], -1);
}

TEST_F(GradeStage, TheFinalBonusPassesTheCapAndLaterAddsLeaveIt) {
    WGJ_Target = 1;
    Final_Play_Type[1] = 1;
    // The two play types get different grades, 31 and 0, so the amount added shows which entry
    // Final_Play_Type selected.
    judge_final[1][1].grade = 31;
    judge_final[1][0].grade = 0;
    Score[1][1] = kScoreCap - 100;
    grade_final_grade_bonus();
    // The bonus for grade 31 is added in full although only 100 points were left below the cap. A
    // later capped add must not pull the score back down to it. Grade 4 is worth 4000.
    EXPECT_EQ(Score[1][1], kScoreCap - 100 + 2000000);
    EXPECT_EQ(Score[1][0], 0u);
    add_capped_score(Score[1][1], 5000);
    EXPECT_EQ(Score[1][1], kScoreCap - 100 + 2000000);
    judge_final[1][1].grade = 4;
    Score[1][1] = 1000;
    grade_final_grade_bonus();
    EXPECT_EQ(Score[1][1], 1000u + 4000);
}

TEST_F(GradeStage, PointPercentages) {
    me().offence_total = 250;
    me().defence_total = 700;
    me().tech_pts_total = -60;
    me().ex_point_total = 4;
    judge_com[0].ex_point_total = 499;
    // Indexed by flag + 1, so the first and last entries are the out-of-range flags -1 and 4,
    // which give 0. The others are a fifth of a total: 250 gives 50, 700 would give 140 but stops
    // at 120, -60 gives -12 with no floor at 0, and 4 rounds to 0.
    const s16 want[6] = {0, 50, 120, -12, 0, 0};
    for (s16 flag = -1; flag <= 4; ++flag)
        EXPECT_EQ(grade_get_my_point_percentage(0, flag), want[flag + 1]) << flag;
    EXPECT_EQ(grade_get_cm_point_percentage(0, 3), 99);
    EXPECT_EQ(grade_get_cm_point_percentage(0, 7), 0);
}

}  // namespace
