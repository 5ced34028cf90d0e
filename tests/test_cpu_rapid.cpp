// The computer's button mashing while a command's move runs: the mode drawn
// by level, the press patterns, and when each end kind stops it.
#include <array>
#include <vector>

#include "Source/Game/cpu/cpu_rapid.h"
#include "cpu_fixture.h"
#include "tests/next_draw.h"

namespace {

// The step's own word on a frame that does not mash.
constexpr u16 kOwn = 0x0002;
constexpr u16 kMash = 0x0FF0;

class CpuRapid : public CpuTest {
protected:
    void SetUp() override {
        CpuTest::SetUp();
        levelZero();
        heightOf(1, 0, 0);
        plw[1].caution_flag = 0;
        w(1).cg_ja.atix = 0;
    }
    // A mash of that mode set up for Tech_Number.
    static void mash(u16 tech, s8 mode) {
        Check_Rapid(&w(1), tech);
        Rapid_No[1][0] = mode;
    }
    // One frame of the move: the step writes its word, then the mash runs.
    static u16 moveFrame(s32* ended = nullptr) {
        Lever_Buff[1] = kOwn;
        const s32 r = Rapid_Sub(&w(1));
        if (ended) *ended = r;
        return Lever_Buff[1];
    }
    // The calls (from 1) of n frames that pressed.
    static std::vector<int> presses(int n) {
        std::vector<int> at;
        for (int f = 1; f <= n; ++f)
            if (moveFrame() == kMash) at.push_back(f);
        return at;
    }
};

TEST_F(CpuRapid, TheModeIsDrawnByLevelNeverAtZeroMostlySteadyAtSeven) {
    struct Case {
        s16 clock;
        s8 break_into;
        std::array<s8, 8> mode;  // by draw & 7
    };
    const Case cases[] = {
        {0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {1000, 0, {2, 2, 1, 1, 1, 1, 1, 1}},
        {0, 2, {2, 2, 1, 1, 1, 1, 1, 1}},  // the challenger's top level
        {700, 0, {0, 0, 0, 0, 0, 2, 2, 2}},  // level 3
    };
    for (const Case& c : cases) {
        Control_Time = c.clock;
        Break_Into_CPU = c.break_into;
        for (s16 draw = 0; draw < 8; ++draw) {
            SCOPED_TRACE(testing::Message() << "clock " << c.clock << " draw " << draw);
            next32(draw);
            Check_Rapid(&w(1), 0x0114);
            EXPECT_EQ(Rapid_No[1][0], c.mode[draw]);
            EXPECT_EQ(Rapid_No[1][1], 0);
            EXPECT_EQ(Rapid_No[1][2], 1);
            EXPECT_EQ(Rapid_Index[1], kMash);
        }
    }
}

TEST_F(CpuRapid, ModeOnePressesEverySecondFrameModeTwoBurstsRestsThenSteadies) {
    // End kind 8 names no end: the mash runs as long as it is called.
    mash(0x0814, 1);
    EXPECT_EQ(presses(12), (std::vector<int>{2, 4, 6, 8, 10, 12}));
    mash(0x0814, 2);
    EXPECT_EQ(presses(38), (std::vector<int>{2, 4, 6, 31, 33, 35, 37}));
}

TEST_F(CpuRapid, ACommandWithoutTheMashBitsSwitchesAnEarlierMashOff) {
    mash(0x0814, 1);
    Check_Rapid(&w(1), 0x0014);
    EXPECT_EQ(Rapid_No[1][0], 0);
    EXPECT_TRUE(presses(20).empty());
}

TEST_F(CpuRapid, KindOneEndsOnTheFirstFallingFrame) {
    mash(0x0114, 1);
    w(1).mvxy.a[1].set_h(3);
    EXPECT_EQ(presses(4), (std::vector<int>{2, 4}));
    w(1).mvxy.a[1].set_h(0);  // the top of the rise is not falling yet
    EXPECT_EQ(presses(2), (std::vector<int>{2}));
    w(1).mvxy.a[1].set_h(-1);
    s32 ended = 0;
    EXPECT_EQ(moveFrame(&ended), kOwn);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Rapid_No[1][0], 0);
    w(1).mvxy.a[1].set_h(2);
    EXPECT_TRUE(presses(6).empty());
}

TEST_F(CpuRapid, KindTwoStartedClearWaitsForTheAttackThenEndsWhenItIsOver) {
    mash(0x0214, 1);
    EXPECT_EQ(presses(10).size(), 5u);  // clear from the start: no end yet
    plw[1].caution_flag = 1;
    EXPECT_EQ(presses(4).size(), 2u);
    plw[1].caution_flag = 0;
    s32 ended = 0;
    moveFrame(&ended);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(presses(4).empty());
}

TEST_F(CpuRapid, KindTwosEndPhaseStartsAgainWithTheNextCommand) {
    mash(0x0214, 1);
    plw[1].caution_flag = 1;
    moveFrame();  // the attack was seen
    plw[1].caution_flag = 0;
    mash(0x0214, 1);
    EXPECT_EQ(Rapid_No[1][3], 0);
    EXPECT_EQ(presses(6).size(), 3u);
}

TEST_F(CpuRapid, KindFourIsNeverEndedByItsTestAndLastsAsLongAsTheMove) {
    mash(0x0414, 1);
    EXPECT_EQ(Rapid_No[1][3], 60);
    w(1).cg_ja.atix = 1;
    EXPECT_EQ(presses(200).size(), 100u);
    w(1).cg_ja.atix = 0;
    EXPECT_EQ(presses(10).size(), 5u);
    EXPECT_EQ(Rapid_No[1][3], 60);
}

}  // namespace
