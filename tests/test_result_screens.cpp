// The winner and loser screens after a decided arcade match: their length,
// the hold no challenger may break into, the skip, the break-in during the
// last hold, and the win record's objects.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/result_screens.h"
#include "Source/Game/rules/rules.h"
#include "effect_lists.h"
#include "flow_fixture.h"

namespace {

class ResultScreens : public GameFlowTest {
protected:
    // An arcade match the side `winner` takes, up to its result screen.
    void toResult(int winner) {
        hostSetTestOptions({{"round-winner", winner == 0 ? "0" : "1"}, {"no-entrances", ""}});
        std::vector<Scene> scenes;
        playToFight(&scenes);
        const u8 screen = winner == 0 ? 3 : 4;
        ASSERT_TRUE(until([screen] { return G_No[1] == screen; }, 4000));
    }
    // The result objects spawned in `slot`.
    static size_t resultObjects(s16 slot) {
        size_t n = 0;
        for (const WORK* wk : worksOf(4, 76)) n += wk->dir_old == slot;
        return n;
    }
    // Frames until the opening wipe is over; then the holds run.
    int toHolds() {
        int frames = 0;
        while (M_No[0] < 3 && frames < 200) {
            frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(ResultScreens, TheWinnerScreenHoldsNinetyFramesUnbrokenThenOneHundredSeventy) {
    toResult(0);
    EXPECT_EQ(M_No[0], 0);
    frame();
    frame();
    EXPECT_EQ(M_No[0], 2);  // two set-up frames
    EXPECT_EQ(WGJ_Score, Score[0][0] + Continue_Coin[0]);
    // Against the computer the challenger wins stay 0: no record.
    EXPECT_EQ(WGJ_Win, 0);
    EXPECT_EQ(Order[46], 0);
    EXPECT_EQ(Order[47], 0);
    EXPECT_EQ(Order[55], 1);
    ASSERT_LT(toHolds(), 200);
    int frames = 0;
    for (; G_No[1] == 3 && frames < 400; ++frames) {
        EXPECT_EQ(Forbid_Break, frames < 90 ? -1 : 0) << frames;
        frame();
    }
    EXPECT_EQ(frames, 260);
}

TEST_F(ResultScreens, AnAttackHeldShortensTheLastHoldToNineFrames) {
    toResult(0);
    toHolds();
    for (int i = 0; i < 95; ++i) frame();
    ASSERT_EQ(M_No[0], 4);
    int frames = 0;
    for (; G_No[1] == 3 && frames < 200; ++frames) frame(kPadCross);
    EXPECT_EQ(frames, 9);
}

// A challenger breaking in during the last hold stops the winner screen
// at once; the loser screen still runs its step in that frame.
TEST_F(ResultScreens, ABreakInStopsTheWinnerScreenButNotTheLosersStep) {
    toResult(1);
    toHolds();
    for (int i = 0; i < 95; ++i) frame();
    ASSERT_EQ(M_No[0], 4);
    Break_Into = 1;
    const s16 t = M_Timer;
    EXPECT_EQ(Winner_Scene(), 0);
    EXPECT_EQ(M_Timer, t);
    EXPECT_EQ(Loser_Scene(), 0);
    EXPECT_EQ(M_Timer, t - 1);
    Break_Into = 0;
    // The loser screen's own objects, not the winner screen's.
    EXPECT_EQ(resultObjects(64), 1u);
    EXPECT_EQ(resultObjects(53), 0u);
}

struct WinsCase {
    u8 mode;
    u16 wins, vs_wins;
    u16 shown;
    int pair;  // 46 for one win, 47 for more, 0 none
};

class ResultWins : public ::testing::TestWithParam<WinsCase> {};

TEST_P(ResultWins, TheRecordShowsTheWinsOfTheModeSingularOrPlural) {
    const WinsCase& c = GetParam();
    std::memset(Order, 0, sizeof Order);
    Mode_Type = c.mode;
    Winner_id = 1;
    Win_Record[1] = c.wins;
    VS_Win_Record[1] = c.vs_wins;
    Setup_Wins_OBJ();
    EXPECT_EQ(WGJ_Win, c.shown);
    for (int slot = 46; slot <= 49; ++slot) {
        const bool on = c.pair != 0 && (slot == c.pair || slot == c.pair + 2);
        EXPECT_EQ(Order[slot], on ? 3 : 0) << slot;
    }
    Mode_Type = 0;
}

INSTANTIATE_TEST_SUITE_P(Records, ResultWins,
                         ::testing::Values(WinsCase{0, 0, 5, 0, 0}, WinsCase{0, 1, 0, 1, 46}, WinsCase{0, 2, 0, 2, 47},
                                           WinsCase{1, 9, 0, 0, 0}, WinsCase{1, 0, 1, 1, 46},
                                           WinsCase{1, 0, 2, 2, 47}));

struct ExitCase {
    const char* name;
    u8 loser_state, other_state;
    s16 waits;
};

class ContinueExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ContinueExit, TheContinueScreenEndsByTheOtherSidesState) {
    const ExitCase& c = GetParam();
    LOSER = 0;
    E_Number[0][0] = c.loser_state;
    E_Number[1][0] = c.other_state;
    EXPECT_EQ(Check_Exit_Continue(), c.waits);
    E_Number[0][0] = E_Number[1][0] = 0;
}

INSTANTIATE_TEST_SUITE_P(States, ContinueExit,
                         ::testing::Values(ExitCase{"OtherAbsent", 3, 0, 60}, ExitCase{"BothDone", 3, 3, 1},
                                           ExitCase{"LoserGoneOtherDone", 0, 3, 1},
                                           ExitCase{"OtherStillPlaying", 3, 8, 0},
                                           ExitCase{"LoserNotDone", 1, 3, 0},
                                           ExitCase{"NameEntryHolds", 2, 0, 0},
                                           ExitCase{"OtherNameEntryHolds", 3, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// After the loser screen the continue runs out, and the game over holds its
// announcement 420 frames after the slide, or one frame with an attack
// held; the fades and the results' 60 frames are not cut.
TEST_F(ResultScreens, TheGameOverFollowsTheContinueAndItsSkipSpareTheFades) {
    toResult(1);
    ASSERT_TRUE(until([] { return G_No[1] == 7; }, 400));
    ASSERT_TRUE(until([] { return G_No[1] == 6 && GO_No[1] == 2; }, 1500));
    int frames = 0;
    for (; GO_No[0] == 0 && frames < 500; ++frames) frame();
    EXPECT_EQ(frames, 420);
    // The fade to black, five black frames, the fade in: then the results.
    ASSERT_TRUE(until([] { return GO_No[1] == 6; }, 200));
    frames = 0;
    for (; GO_No[1] == 6 && frames < 100; ++frames) frame(kPadCross);
    EXPECT_EQ(frames, 60);
    frame(kPadCross);
    EXPECT_EQ(GO_No[0], 2);
    EXPECT_EQ(resultObjects(50), 1u);
}

// A run the winner has completed adds its object to the game over.
TEST_F(ResultScreens, ACompletedRunAddsItsObjectToTheGameOver) {
    toResult(1);
    ASSERT_TRUE(until([] { return G_No[1] == 6; }, 1500));
    for (bool completed : {false, true}) {
        SCOPED_TRACE(completed ? "completed" : "not completed");
        Break_Com[Winner_id & 1][0] = completed ? 1 : 0;
        const size_t before = resultObjects(56);
        GO_No[0] = GO_No[1] = 0;
        Game_Over();
        EXPECT_EQ(resultObjects(56), before + (completed ? 1 : 0));
    }
}

TEST(ResultBackground, ACharacterOutsideTheTableGetsVariantZero) {
    EXPECT_EQ(Result_Background(1), 5);
    EXPECT_EQ(Result_Background(18), 3);
    EXPECT_EQ(Result_Background(20), 0);
    EXPECT_EQ(Result_Background(-1), 0);
}

}  // namespace
