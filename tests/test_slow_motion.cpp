// The knockout slow motion's factor and the steps on which the logic runs.
#include <gtest/gtest.h>

#include <vector>

#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "records_fixture.h"

// Game_timer is advanced by hand before each call because EXE_flag is its remainder by SLOW_flag +
// 1. The logic runs on remainder 0, so factor 3 lets one step in four through.
class SlowMotion : public RecordsTest {
protected:
    // Runs n fight steps; the factor of each.
    static std::vector<s16> run(s32 n) {
        std::vector<s16> f;
        for (s32 i = 0; i < n; ++i) {
            ++Game_timer;
            set_EXE_flag();
            EXPECT_EQ(EXE_flag, Game_timer % (SLOW_flag + 1)) << "timer " << SLOW_timer;
            f.push_back(SLOW_flag);
        }
        return f;
    }
};

TEST_F(SlowMotion, FourThenThreeThenTwoThenEveryStep) {
    Game_timer = 1000;
    set_conclusion_slow();
    // 31 + 16 + 47 + 1 makes 95 steps, the value SLOW_timer starts from.
    std::vector<s16> want(31, 3);
    want.insert(want.end(), 16, 2);
    want.insert(want.end(), 47, 1);
    want.push_back(0);
    EXPECT_EQ(run(95), want);
    EXPECT_EQ(SLOW_timer, 0);
    EXPECT_EQ(EXE_flag, 0) << "the last step runs";
    EXPECT_EQ(run(3), std::vector<s16>(3, 0));
    EXPECT_EQ(EXE_flag, 0);
}

TEST_F(SlowMotion, APauseChangesNothing) {
    Game_timer = 5;
    set_conclusion_slow();
    run(2);
    const s16 timer = SLOW_timer, flag = SLOW_flag, exe = EXE_flag;
    // The timer is 7 and the factor 3, so the flag is 7 % 4 = 3. Ten paused steps later a fresh
    // remainder would be 17 % 4 = 1, so an unchanged 3 shows that nothing was recomputed.
    ASSERT_NE(exe, 0);
    Game_pause = 1;
    for (s32 i = 0; i < 10; ++i) {
        ++Game_timer;
        set_EXE_flag();
    }
    EXPECT_EQ(SLOW_timer, timer);
    EXPECT_EQ(SLOW_flag, flag);
    EXPECT_EQ(EXE_flag, exe);
}

TEST_F(SlowMotion, ASecondKnockoutRestartsAtNinetyFive) {
    set_conclusion_slow();
    run(40);
    // Step 40 is the ninth at factor 2, well inside the slow motion.
    EXPECT_EQ(SLOW_flag, 2);
    set_conclusion_slow();
    EXPECT_EQ(SLOW_timer, 95);
    run(1);
    EXPECT_EQ(SLOW_flag, 3);
    init_slow_flag();
    EXPECT_EQ(SLOW_timer | SLOW_flag | EXE_flag, 0);
}
