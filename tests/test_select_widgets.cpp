// The select screen's widget stand-ins: the channel step of the commanded
// ones, the name plates' count, the countdown's states and the timer
// digits' release of the countdown.
#include <gtest/gtest.h>

#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/screen_effects/select_widgets.h"
#include "effect_object_fixture.h"

namespace {

class SelectWidgets : public EffectObjectTest {
protected:
    void SetUp() override {
        EffectObjectTest::SetUp();
        Present_Mode = 1;
        Debug_w[24] = 0;
        Break_Into = 0;
    }
    static void steps(int n) {
        for (int i = 0; i < n; ++i) Basic_Sub();
    }
};

TEST_F(SelectWidgets, ACommandActsOnItsDelaysLastStepAndClearsItsSlot) {
    ASSERT_EQ(effect_39_init(0, 13, 1, 2, 1), 0);
    Select_Start[0] = 2;
    Order_Command(13, 1, 0, 3);
    steps(1);  // WAIT takes the command
    steps(2);
    EXPECT_EQ(Order[13], 1);
    EXPECT_EQ(Select_Start[0], 2);
    steps(1);
    EXPECT_EQ(Order[13], 0);
    EXPECT_EQ(Select_Start[0], 1);
    // A command of the kind's own (5) ends the same way but counts nothing.
    Order_Command(13, 5, 0, 1);
    steps(2);
    EXPECT_EQ(Order[13], 0);
    EXPECT_EQ(Select_Start[0], 1);
    // KILL frees the work after its delay and leaves the slot.
    Order_Command(13, 4, 0, 2);
    steps(2);
    EXPECT_EQ(worksOf(4, 39).size(), 1u);
    steps(1);
    EXPECT_TRUE(worksOf(4, 39).empty());
    EXPECT_EQ(Order[13], 4);
}

TEST_F(SelectWidgets, TheNamePlatesCountNotBelowZeroAndTheGroupFlagEndsThem) {
    effect_38_init(1, 12, 1, 0, 2);
    Select_Start[1] = 0;
    Order_Command(12, 3, 0, 1);
    steps(2);
    EXPECT_EQ(Select_Start[1], 0);
    Suicide[kSelectGroup] = 1;
    steps(1);
    EXPECT_TRUE(worksOf(4, 38).empty());
}

TEST_F(SelectWidgets, ATimerDigitReleasesTheCountdownTenFramesAfterItsDelay) {
    ASSERT_EQ(effect_42_init(5), 0);
    Time_Stop = 1;
    Order_Command(5, 1, 4, 2);
    steps(2);
    EXPECT_EQ(Order[5], 3);
    steps(9);
    EXPECT_EQ(Time_Stop, 1);
    steps(1);
    EXPECT_EQ(Time_Stop, 0);
    // The training sets have no timer.
    Present_Mode = 4;
    EXPECT_EQ(effect_42_init(6), 0);
    EXPECT_EQ(worksOf(4, 42).size(), 1u);
}

// The countdown from `timer` with `unit` frames left in the unit.
void startCountdown(u8 timer, s16 unit) {
    Select_Timer = timer;
    Unit_Of_Timer = unit;
    Time_Stop = 0;
    Time_Over = 0;
    ASSERT_EQ(effect_A5_init(), 0);
}

TEST_F(SelectWidgets, TheCountdownRunsOutThirtyFramesAfterZeroAndAgainEveryFrame) {
    startCountdown(0x02, 50);
    steps(1);  // waiting: Time_Stop 0 lets it count from the next frame
    steps(50);
    EXPECT_EQ(Select_Timer, 0x01);
    steps(50);
    EXPECT_EQ(Select_Timer, 0x00);
    steps(29);
    EXPECT_EQ(Time_Over, 0);
    steps(1);
    EXPECT_EQ(Time_Over, 1);
    Time_Over = 0;
    steps(1);
    EXPECT_EQ(Time_Over, 1);
    // Time given back: counting again, a fresh unit.
    Select_Timer = 0x20;
    steps(1);
    Time_Over = 0;
    steps(50);
    EXPECT_EQ(Select_Timer, 0x19);
    EXPECT_EQ(Time_Over, 0);
}

TEST_F(SelectWidgets, TheCountdownStopsOnlyAtTwoAndNotInTrainingOrABreakIn) {
    struct Case {
        const char* what;
        void (*hold)();
        u8 timer;
    };
    const Case cases[] = {
        {"1 does not stop a running countdown", [] { Time_Stop = 1; }, 0x29},
        {"2 stops it after that frame's count", [] { Time_Stop = 2; }, 0x30},
        {"a training set", [] { Present_Mode = 5; }, 0x30},
        {"a break-in", [] { Break_Into = 1; }, 0x30},
        {"debug switch 24", [] { Debug_w[24] = 1; }, 0x30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        Present_Mode = 1;
        Break_Into = 0;
        Debug_w[24] = 0;
        startCountdown(0x30, 2);
        steps(1);
        c.hold();
        steps(30);
        EXPECT_EQ(Select_Timer, c.timer);
    }
    Break_Into = 0;
    Debug_w[24] = 0;
}

TEST_F(SelectWidgets, ThePlatesArriveAndPlateZeroConfirmsTheChoice) {
    Select_Arts[0] = Move_Super_Arts[0] = 3;
    for (s16 p = 0; p < 3; ++p) effect_79_init(0, p, p, 2, 2);
    steps(9);
    EXPECT_EQ(Select_Arts[0], 3);
    steps(1);
    EXPECT_EQ(Select_Arts[0], 0);
    EXPECT_EQ(Move_Super_Arts[0], 0);
    Moving_Plate[0] = 2;
    Moving_Plate_Counter[0] = 3;
    Plate_Disposal_No[0][1] = 1;
    steps(1);
    EXPECT_EQ(Moving_Plate[0], 0);
    EXPECT_EQ(Moving_Plate_Counter[0], 0);
    EXPECT_EQ(Plate_Disposal_No[0][1], 0);
    Sel_Arts_Complete[0] = 1;
    steps(5);
    EXPECT_EQ(Sel_Arts_Complete[0], 1);
    steps(1);
    EXPECT_LT(Sel_Arts_Complete[0], 0);
    Sel_Arts_Complete[0] = 0;
}

}  // namespace
