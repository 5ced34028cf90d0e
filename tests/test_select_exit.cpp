// The select exit's handicap screen (vitality, stage cycle, cancel, close,
// marker pulse), the stage of a fight and the wait for the fight's loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/select_exit.h"
#include "select_fixture.h"
#include "pad_bits.h"

namespace {

// Puts both humans on the handicap screen at full vitality with stage 20. Exit_No then goes from 7
// to 8 when both sides have decided their vitality, to 9 in the frame after the stage is decided,
// and to 1 when the closing wait ends.
class HandicapTest : public SelectTest {
protected:
    void SetUp() override {
        // The base fixture comes first, so that the values below are not overwritten by it.
        // Handicap_1st comes last, when they all stand.
        SelectTest::SetUp();
        setHumans(true, true);
        Mode_Type = 1;
        Vital_Handicap[1][0] = Vital_Handicap[1][1] = 7;
        VS_Stage = 20;
        Exit_No = 7;
        Handicap_1st();
    }
    // One frame of the handicap screen with these pad words.
    void step(u16 pad0, u16 pad1 = 0) {
        pads(pad0, pad1);
        Check_Exit();
    }
    // A press and its release, so two frames pass. Tests that count frames or check the very next
    // one use step instead.
    void press(u16 pad0, u16 pad1 = 0) {
        step(pad0, pad1);
        step(0, 0);
    }
    // A side's place on the screen: 0 while it sets its vitality, 1 while it waits for the other,
    // 2 while it chooses the stage.
    static u8 side(s16 s) { return SP_No[s][2]; }
};

TEST_F(HandicapTest, BothDecidingInOneFrameGiveSideZeroTheStage) {
    // A side that decides first becomes the stage chooser. When both do so in one frame, side 0
    // gets the stage and side 1 waits.
    step(kDecide, kDecide);
    EXPECT_EQ(side(0), 2);
    EXPECT_EQ(side(1), 1);
    EXPECT_EQ(Exit_No, 8);
}

struct VitalCase {
    s16 side;
    s8 from;
    u16 lever;
    s8 to;
};

TEST_F(HandicapTest, VitalityMovesByTheSidesLeverWithinZeroAndSeven) {
    // The lever is mirrored between the sides: right adds one for side 1 and takes one from side
    // 0. At 0 and 7 a push outwards leaves the value as it is and does not wrap, unlike the stage.
    const VitalCase cases[] = {
        {1, 3, kRight, 4}, {1, 3, kLeft, 2}, {0, 3, kRight, 2}, {0, 3, kLeft, 4},
        {1, 7, kRight, 7}, {1, 0, kLeft, 0}, {0, 0, kRight, 0}, {0, 7, kLeft, 7},
    };
    for (const VitalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " from " << int(c.from) << " lever " << c.lever);
        Vital_Handicap[1][c.side] = c.from;
        Handicap_Vital_Move_Sub(c.lever, c.side);
        EXPECT_EQ(Vital_Handicap[1][c.side], c.to);
    }
    // A value out of range is read at its limit.
    Vital_Handicap[1][1] = 40;
    // 40 counts as 7 and left takes one from it, giving 6. Stepping first and limiting afterwards
    // would give 7.
    Handicap_Vital_Move_Sub(kLeft, 1);
    EXPECT_EQ(Vital_Handicap[1][1], 6);
}

// The cycle runs from 0 to 20 without 17, so 16 and 18 are neighbours. A value out of range is
// brought to the nearest end before the step: -5 counts as 0 and left wraps it to 20, while 99
// counts as 20 and right wraps it to 0.
TEST_F(HandicapTest, TheStageCyclePassesOverSeventeenAndWraps) {
    const struct {
        s8 from;
        u16 lever;
        s8 to;
    } cases[] = {{15, kRight, 16}, {16, kRight, 18}, {18, kLeft, 16}, {16, kLeft, 15},
                 {20, kRight, 0},  {0, kLeft, 20},   {-5, kLeft, 20},  {99, kRight, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.from) << " lever " << c.lever);
        VS_Stage = c.from;
        Handicap_Stage_Move_Sub(c.lever);
        EXPECT_EQ(VS_Stage, c.to);
    }
}

TEST_F(HandicapTest, ACancelCountsOnlyBeforeTheStageIsDecided) {
    press(kDecide);
    press(0, kDecide);
    ASSERT_EQ(side(0), 2);
    ASSERT_EQ(side(1), 1);
    // The waiting side goes back to its vitality, and takes nothing else.
    press(0, kCancel);
    EXPECT_EQ(side(1), 0);
    press(0, kDecide);
    ASSERT_EQ(side(1), 1);
    // The stage chooser backs out: the waiting side takes the stage over.
    press(kCancel);
    EXPECT_EQ(side(0), 0);
    EXPECT_EQ(side(1), 2);
    // Side 1 holds the stage by now, so side 0's second decision makes it wait and does not give
    // the stage back.
    press(kDecide);
    EXPECT_EQ(side(0), 1);
    // A single step, as the release frame of a press would already move Exit_No on to 9 and the
    // cancel would no longer come in the frame right after the decision.
    step(0, kDecide);
    EXPECT_EQ(Decide_Stage, 1);
    // Once decided a cancel is ignored.
    step(kCancel);
    EXPECT_EQ(side(0), 1);
    EXPECT_EQ(Exit_No, 9);
    // The closing wait has just been set in this frame and not yet counted down.
    EXPECT_EQ(S_Timer, 60);
}

TEST_F(HandicapTest, TheScreenClosesSixtyFramesAfterTheLastDecision) {
    press(kDecide);
    press(0, kDecide);
    // The decision itself leaves Exit_No at 8. The frame after it enters 9 and starts the wait, so
    // the count of 60 begins one frame later than the press.
    step(kDecide);
    ASSERT_EQ(Exit_No, 8);
    step(0);
    ASSERT_EQ(Exit_No, 9);
    // Fifty-nine frames stay at 9 and the sixtieth, after the loop, closes the screen.
    for (int f = 1; f < 60; ++f) {
        step(0);
        ASSERT_EQ(Exit_No, 9) << "frame " << f;
    }
    step(0);
    EXPECT_EQ(Exit_No, 1);
    EXPECT_EQ(S_Timer, 0);
}

TEST_F(HandicapTest, TheMarkerPulsesUpToSixteenAndDownToZero) {
    hc3alpha = 0;
    // The step starts upwards. It must turn at each end by itself: the 16th call gives 16, the
    // 32nd 0 and the 40th 8, and neither end value is held for a second frame.
    hc3alphaadd = 1;
    std::vector<int> seen;
    for (int f = 0; f < 40; ++f) {
        Handicap_Marker_Pulse();
        seen.push_back(hc3alpha);
    }
    const std::vector<int> want = {1,  2,  3,  4,  5,  6,  7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 15, 14, 13, 12,
                                   11, 10, 9,  8,  7,  6,  5, 4, 3, 2,  1,  0,  1,  2,  3,  4,  5,  6,  7,  8};
    EXPECT_EQ(seen, want);
}

// Sets the random stream so that its next value is 0: the tables' rows
// differ in their first entry.
void nextRandomZero() {
    // Starts at 1 because the index is set to one before the entry found, which must not be
    // negative. If no entry from 1 on is 0, the index stays as it was.
    for (s16 i = 1; i < 128; ++i)
        if (random_tbl_32[i] == 0) {
            Random_ix32 = static_cast<s16>(i - 1);
            return;
        }
}

TEST(SelectStage, TheFightsStageComesFromTheModeAndTheCharacters) {
    // Versus uses the chosen stage, and 20 or a value out of range comes out as 0 here. Arcade
    // uses the newcomer's character as the stage, except that 17 has none: the other side's
    // character is used then, and with 17 on both sides the result is 14.
    const struct {
        const char* what;
        u8 mode;
        s8 vs_stage;
        u8 char0, char1;
        s8 newcomer;
        s16 stage;
    } cases[] = {
        {"versus 5", 1, 5, 3, 4, 1, 5},
        {"versus 20", 1, 20, 3, 4, 1, 0},
        {"versus out of range", 1, 90, 3, 4, 1, 0},
        {"arcade both 17", 0, 20, 17, 17, 1, 14},
        {"newcomer 17", 0, 20, 9, 17, 1, 9},
        {"plain newcomer", 0, 20, 9, 12, 1, 12},
        {"newcomer on side 0", 0, 20, 9, 12, 0, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, since a draw in the case before may have moved the index.
        nextRandomZero();
        Mode_Type = c.mode;
        VS_Stage = c.vs_stage;
        My_char[0] = c.char0;
        My_char[1] = c.char1;
        New_Challenger = c.newcomer;
        // The champion is the side that is not the newcomer: 1 ^ 1 is 0 and 0 ^ 1 is 1.
        Champion = static_cast<s8>(c.newcomer ^ 1);
        EXPECT_EQ(Setup_Battle_Country(), c.stage);
    }
}

}  // namespace

namespace {

TEST_F(SelectTest, TheLoadWaitHoldsUntilEachOfItsFourConditions) {
    const struct {
        const char* what;
        SelectLoads loads;
    } open[] = {
        {"fighters", {false, true, true, true}},
        {"stage", {true, false, true, true}},
        {"music", {true, true, false, true}},
        {"sound-data", {true, true, true, false}},
    };
    Scene_Cut = 0;
    for (const auto& c : open) {
        SCOPED_TRACE(c.what);
        Exit_No = 5;
        // With only one frame of panel time, the open load alone holds the screen back, and the
        // first call with everything loaded goes on to 6.
        Exit_Timer = 1;
        const std::string line = std::string("the fight's loads still wait after 600 frames: ") + c.what + "\r\n";
        // Lines logged earlier are counted first, so the check sees only what this case adds.
        const size_t before = count(log(), line);
        // Runs 100 frames past the limit, so a line repeated on each later frame would be counted
        // too.
        for (int f = 0; f < 700; ++f) Exit_Load_Wait(c.loads);
        EXPECT_EQ(Exit_No, 5);
        // One line in the debug log after 600 frames, naming only what is
        // still open.
        EXPECT_EQ(count(log(), line), before + 1);
        Exit_Load_Wait({true, true, true, true});
        EXPECT_EQ(Exit_No, 6);
    }
}

TEST_F(SelectTest, AfterTheLoadsThePanelStaysItsTimeUnlessTheSceneIsSkipped) {
    for (u8 cut : {u8{0}, u8{1}}) {
        SCOPED_TRACE(int(cut));
        Scene_Cut = cut;
        Exit_No = 5;
        // The third call uses up the time and moves on. With Scene_Cut set the second call has
        // already done so, and the third leaves Exit_No at 6.
        Exit_Timer = 3;
        Exit_Load_Wait({true, true, true, true});
        Exit_Load_Wait({true, true, true, true});
        EXPECT_EQ(Exit_No, cut ? 6 : 5);
        Exit_Load_Wait({true, true, true, true});
        EXPECT_EQ(Exit_No, 6);
    }
}

}  // namespace
