// Both bonus stages driven through the round manager's bonus branch from
// start to end: the result counted into the score or skipped, the perfect
// bonuses, the score cap and the hand-back to the game flow.
#include <gtest/gtest.h>

#include <vector>

#include "Source/Game/flow/Manage.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/bonus_effects.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/rules/rules.h"

namespace {

// What runStage() saw. A stage that never ends leaves ended false after 10000 calls.
struct StageRun {
    // A sub-step that lasts many frames is entered once.
    std::vector<u8> subSteps;  // C_No[1] in the order visited
    bool ended = false;
    bool skipped = false;
    int calls = 0;
};

// Drives the round manager one frame at a time, with the fixture playing the parts of the opening
// objects, the bonus game and the skip button. A test calls startStage(), sets the result that
// play will report, then calls runStage() or frame().
class BonusStageTest : public ::testing::Test {
protected:
    // Tests also call this between cases to start a fresh stage. It leaves result, exResult and
    // playFrames alone, so a case that needs other values must set them itself.
    void SetUp() override {
        No_Trans = 1;
        Demo_Flag = 0;
        Break_Into = 0;
        Game_pause = 0;
        EXE_flag = 0;
        Player_id = 0;
        Winner_id = 0;
        C_No[0] = 11;
        C_No[1] = C_No[2] = C_No[3] = 0;
        C_Timer = 0;
        Scene_Cut = 0;
        MANAGE_X = 0;
        Next_Step = 0;
        request_message = 0;
        Allow_a_battle_f = 0;
        Time_Over = Time_Stop = 0;
        Counter_hi = 0;
        Bonus_Game_Complete = 0;
        Bonus_Game_result = Bonus_Game_ex_result = 0;
        Bonus_Stage_Level = 0;
        Disp_Bonus_Contents = 0;
        Disp_Score_Buff[0] = Disp_Score_Buff[1] = 0;
        Completion_Bonus[0][0] = Completion_Bonus[0][1] = 0;
        for (u8& s : Suicide) s = 0;
        Score[0][0] = Score[0][2] = 0;
        effect_work_init();  // the start and result objects are works
    }
    // The fight tests that follow start from a clean round manager.
    void TearDown() override {
        SetUp();
        No_Trans = 0;
        Bonus_Type = 0;
        C_No[0] = 0;
    }

    // One frame of the bonus stage as the game flow's step runs it: the
    // opening objects report after a few frames, play ends after
    // `playFrames`, the objects' list acts on the last frame's requests.
    void frame(bool cut) {
        // Sub-steps 1 and 6 are the openings of the ball and car stages. The report comes on the
        // sixth frame spent there.
        if ((C_No[1] == 1 || C_No[1] == 6) && ++announce_ > 5) Next_Step = 1;
        Bonus_Game_Complete = 0;
        // Sub-steps 2 and 7 are play. With playFrames at 20 the game is complete on the 21st
        // frame, and the results are handed over together with the flag.
        if ((C_No[1] == 2 || C_No[1] == 7) && ++play_ > playFrames) {
            Bonus_Game_Complete = 1;
            Bonus_Game_result = result;
            Bonus_Game_ex_result = exResult;
        }
        Scene_Cut = cut ? 1 : 0;
        // Cleared before the manager runs, so that a 1 afterwards is this frame's own signal that
        // the stage is over.
        MANAGE_X = 0;
        // The objects move before the manager, so a request it makes this frame reaches them on
        // the next.
        move_effect_work(4);
        Game_Manage_12th();
    }
    // Runs to the end; with skipAt >= 0, a button skips on that frame of
    // the count-up sub-step (4 ball, 8 car once its result object is done).
    StageRun runStage(int skipAt = -1) {
        StageRun r;
        int countFrames = 0;
        for (; r.calls < 10000 && !r.ended; ++r.calls) {
            if (r.subSteps.empty() || r.subSteps.back() != C_No[1]) r.subSteps.push_back(C_No[1]);
            // In the car stage sub-step 8 opens with its result object, and those frames do not
            // count towards skipAt.
            const bool counting = C_No[1] == 4 || (C_No[1] == 8 && (C_No[2] > 0 || C_No[3] >= 2));
            // The counter moves only on counting frames. With skipAt at 0 the first of them is
            // cut, and -1 never matches.
            const bool cut = counting && countFrames++ == skipAt;
            frame(cut);
            // The manager answers an accepted skip by setting C_No[3] to 99 within the same call.
            if (cut) r.skipped = C_No[3] == 99;
            r.ended = MANAGE_X == 1;
        }
        return r;
    }
    // Restarts the fixture's own frame counters along with the score. Without that, a second stage
    // would get its reports too early.
    void startStage(u8 kind, u32 score) {
        Bonus_Type = kind;
        Score[0][0] = score;
        announce_ = play_ = 0;
    }

    s16 result = 0;
    s16 exResult = 0;
    int playFrames = 20;

private:
    int announce_ = 0;
    int play_ = 0;
};

struct BallCase {
    s16 result, exResult, level;
    u32 bonus;
    bool perfectStep;  // the perfect announcement sub-step runs
};

TEST_F(BonusStageTest, BallStageCountsResultAndPerfectsIntoTheScoreOrSkipsToTheSameValue) {
    // Each point of the result is worth 1000, and the perfect bonuses depend on the level. The
    // first row gives 25 x 1000 + 50000, taking 1000000 to 1075000. In the fourth row the extra
    // result alone earns 160000.
    const BallCase cases[] = {
        {25, 5, 2, 25000 + 50000, true},
        {10, 0, 0, 10000, false},
        {0, 0, 3, 0, false},
        {0, 30, 4, 160000, true},
        {20, 20, 1, 20000 + 30000 + 20000, true},
    };
    for (const BallCase& c : cases) {
        // No skip, a skip on the first counting frame, and one well into the count.
        for (int skipAt : {-1, 0, 40}) {
            SCOPED_TRACE(testing::Message() << "result " << c.result << " ex " << c.exResult << " skip " << skipAt);
            SetUp();
            startStage(kBonusStageBall, 1000000);
            result = c.result;
            exResult = c.exResult;
            Bonus_Stage_Level = c.level;
            // A marker in another score entry, which the bonus must not touch.
            Score[0][2] = 777;
            const StageRun r = runStage(skipAt);
            ASSERT_TRUE(r.ended);
            // This also proves that the sub-step lasted until the chosen frame, even with a result
            // of 0.
            EXPECT_EQ(r.skipped, skipAt >= 0);
            const std::vector<u8> expected =
                c.perfectStep ? std::vector<u8>{0, 1, 2, 3, 4, 5} : std::vector<u8>{0, 1, 2, 4, 5};
            EXPECT_EQ(r.subSteps, expected);
            EXPECT_EQ(Final_Bonus_Score, 1000000 + c.bonus);
            EXPECT_EQ(Score[0][0], 1000000 + c.bonus);
            EXPECT_EQ(Score[0][2], 777u);
            // The score from before the stage stays in stock and does not follow the count.
            EXPECT_EQ(Stock_Score[0], 1000000u);
            // The cast compares the byte as unsigned, so the value reads 128 whatever the field's
            // sign.
            EXPECT_EQ(static_cast<u8>(Completion_Bonus[0][1]), 128);
            EXPECT_EQ(Suicide[5], 1);
            EXPECT_EQ(MANAGE_X, 1);
        }
    }
}

// PB_Status 2 goes with the extra result's perfect alone, shown in the second line, and 3 goes
// with both, shown in both lines.
TEST_F(BonusStageTest, BallPerfectLinesShowTheLevelsPoints) {
    startStage(kBonusStageBall, 0);
    result = 0;
    exResult = 30;
    Bonus_Stage_Level = 4;
    runStage();
    EXPECT_EQ(PB_Status, 2);
    EXPECT_EQ(Disp_Score_Buff[1], 160000u);

    // Clears the first run's lines, so that the values below can only come from the second.
    SetUp();
    startStage(kBonusStageBall, 0);
    result = exResult = 20;
    Bonus_Stage_Level = 1;
    runStage();
    EXPECT_EQ(PB_Status, 3);
    EXPECT_EQ(Disp_Score_Buff[0], 30000u);
    EXPECT_EQ(Disp_Score_Buff[1], 20000u);
}

TEST_F(BonusStageTest, ScoreNearTheCapEndsAtTheCapCountedOrSkipped) {
    for (u8 kind : {kBonusStageBall, kBonusStageCar}) {
        for (int skipAt : {-1, 30}) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " skip " << skipAt);
            SetUp();
            // Only 2500 points of room are left. The ball result is worth 25000 and the car result
            // 50000 before its seconds, so both must be cut off at the cap.
            startStage(kind, kScoreCap - 2500);
            result = kind == kBonusStageBall ? 25 : 3;
            exResult = 0;
            const StageRun r = runStage(skipAt);
            ASSERT_TRUE(r.ended);
            EXPECT_EQ(r.skipped, skipAt >= 0);
            EXPECT_EQ(Final_Bonus_Score, kScoreCap);
            EXPECT_EQ(Score[0][0], kScoreCap);
        }
    }
}

struct CarCase {
    s16 result;
    u32 resultBonus;
};

TEST_F(BonusStageTest, CarStageCountsResultBonusAndSecondsLeftOrSkipsToTheSameValue) {
    const CarCase cases[] = {{3, 50000}, {2, 30000}, {1, 0}};
    for (const CarCase& c : cases) {
        // The three skips fall at different depths of the count, and each must still add whatever
        // had not been counted yet.
        for (int skipAt : {-1, 25, 60, 80}) {
            SCOPED_TRACE(testing::Message() << "result " << c.result << " skip " << skipAt);
            SetUp();
            startStage(kBonusStageCar, 500000);
            result = c.result;
            // With 46 seconds left at 1000 each, result 3 takes 500000 to 500000 + 50000 + 46000 =
            // 596000.
            playFrames = 61 * 4 + 10;  // four seconds and a bit off the clock
            const StageRun r = runStage(skipAt);
            ASSERT_TRUE(r.ended);
            EXPECT_EQ(r.skipped, skipAt >= 0);
            EXPECT_EQ(r.subSteps, (std::vector<u8>{0, 6, 7, 8, 9}));
            EXPECT_EQ(Bonus_Score_Plus, c.resultBonus + 46 * 1000u);
            EXPECT_EQ(Score[0][0], 500000 + c.resultBonus + 46000);
            EXPECT_EQ(Final_Bonus_Score, Score[0][0]);
            // The seconds are used up as they are counted, and a skip must use up the rest as
            // well.
            EXPECT_EQ(Counter_hi, 0);
            EXPECT_EQ(static_cast<u8>(Completion_Bonus[0][0]), 128);
            // The car stage leaves 0x80 here, where the ball stage leaves 1.
            EXPECT_EQ(Suicide[5], 0x80);
            EXPECT_EQ(MANAGE_X, 1);
        }
    }
}

TEST_F(BonusStageTest, CarResultZeroCountsNoSecondsAndWaitsLongerAtTheEnd) {
    for (int skipAt : {-1, 0}) {
        SCOPED_TRACE(skipAt);
        SetUp();
        startStage(kBonusStageCar, 500000);
        result = 0;
        // Up to the result line.
        for (int i = 0; i < 5000 && !(C_No[1] == 8 && C_No[2] >= 2); ++i) frame(skipAt == 0 && C_No[1] == 8 && C_No[2] == 1);
        if (skipAt < 0) {
            EXPECT_EQ(C_No[2], 99);
            EXPECT_EQ(C_Timer, 120);
        }
        // Play ends after 20 frames with most of the clock left, yet a result of 0 earns nothing
        // for it.
        EXPECT_EQ(Score[0][0], 500000u);
        EXPECT_EQ(Final_Bonus_Score, 500000u);
    }
}

TEST_F(BonusStageTest, CarTimeOverIsAnnouncedOnceThenPlayEndsNormally) {
    startStage(kBonusStageCar, 100000);
    result = 2;
    playFrames = 100000;  // play does not end by itself
    for (int i = 0; i < 20 && C_No[1] != 7; ++i) frame(false);
    ASSERT_EQ(C_No[1], 7);
    // The last tick of the clock: the next frame brings it to zero.
    Counter_hi = 1;
    Counter_low = 0;
    frame(false);
    EXPECT_EQ(Time_Over, 1);
    EXPECT_EQ(Allow_a_battle_f, 0);
    EXPECT_EQ(C_No[2], 1);
    EXPECT_EQ(request_message, 1);
    EXPECT_EQ(message_index, 2);
    for (int i = 0; i < 60; ++i) frame(false);
    EXPECT_EQ(C_No[2], 2);
    EXPECT_EQ(Suicide[5], 1);
    frame(false);
    EXPECT_EQ(C_No[2], 2);  // not announced again

    // The play counter is already above 0, so the next frame in sub-step 7 completes the game. The
    // run continues from there without startStage().
    playFrames = 0;
    const StageRun r = runStage();
    ASSERT_TRUE(r.ended);
    // No seconds were left, so none are counted.
    EXPECT_EQ(Score[0][0], 130000u);
    EXPECT_EQ(Final_Bonus_Score, 130000u);
}

// The clock is set to 2 seconds and 250 frames are run, which would use it up if it were ticking.
// Play lasts 300 frames, so the stage must still be in sub-step 2.
TEST_F(BonusStageTest, BallStageIgnoresTheFightClocksSecondsLeft) {
    startStage(kBonusStageBall, 0);
    playFrames = 300;
    Counter_hi = 2;  // left over from the fight before
    Counter_low = 0;
    for (int i = 0; i < 250; ++i) frame(false);
    EXPECT_EQ(C_No[1], 2);
    EXPECT_EQ(Allow_a_battle_f, 1);
    EXPECT_EQ(Time_Over, 0);
}

TEST_F(BonusStageTest, StartClearsTheRoundsFlagsAndKeepsTheScore) {
    // The start clears the round's flags and keeps the score for a restore.
    startStage(kBonusStageBall, 4321);
    Round_Result = 0x8000;
    Conclusion_Flag = 1;
    Message_Suicide[2] = 1;
    // Called directly rather than through frame(), so that only the start step runs.
    Game_Manage_12_0();
    EXPECT_EQ(C_No[1], 1);
    EXPECT_EQ(Round_Result, 0);
    EXPECT_EQ(Conclusion_Flag, 0);
    EXPECT_EQ(Message_Suicide[2], 0);
    EXPECT_EQ(Stock_Score[0], 4321u);
}

}  // namespace
