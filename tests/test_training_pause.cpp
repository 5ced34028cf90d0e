// The training pause worked with the pads in a normal training fight: who
// may pause, the pause text's flash, resuming, and TRAINING MENU through
// the round restart; and QUIT TRAINING? answered YES.
#include <gtest/gtest.h>

#include <vector>

#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/frontend/training_pause.h"
#include "Source/Game/rules/rules.h"
#include "training_fixture.h"

namespace {

using TrainingPause = TrainingTest;

// The pause text's cycle of 90 frames: after 59 drawn frames the 60th
// turns it off, for 30 frames more.
TEST_F(TrainingPause, ThePauseTextShowsFiftyNineFramesAndHidesThirtyOne) {
    toTraining();
    press(0, kPadStart);
    ASSERT_EQ(menu().r_no[1], 2);
    std::vector<int> phases;  // lengths of runs of the flash's sub-step
    u8 last = menu().r_no[3];
    int run = 0;
    for (int i = 0; i < 300; ++i) {
        frame();
        if (menu().r_no[3] == last) {
            ++run;
            continue;
        }
        phases.push_back(run);
        last = menu().r_no[3];
        run = 1;
    }
    ASSERT_GE(phases.size(), 4u);
    // The first run started mid-cycle; the whole ones alternate.
    EXPECT_EQ(phases[1] + phases[2], 90);
    EXPECT_TRUE((phases[1] == 30 && phases[2] == 60) || (phases[1] == 60 && phases[2] == 30));
}

TEST_F(TrainingPause, OnlyThePlayerPausesAndTrainingMenuRestartsTheRound) {
    toTraining();
    ASSERT_EQ(Champion, 0);
    // The dummy is the computer: its pad cannot pause.
    press(1, kPadStart);
    EXPECT_EQ(menu().r_no[1], 1);
    EXPECT_EQ(Game_pause, 0);
    press(0, kPadStart);
    EXPECT_EQ(menu().r_no[1], 2);
    EXPECT_EQ(Game_pause, kGamePaused);
    EXPECT_EQ(Pause_ID, 0);
    // Start on the first screen resumes, and the watch goes on.
    press(0, kPadStart);
    EXPECT_EQ(menu().r_no[1], 1);
    EXPECT_EQ(Game_pause, 0);
    frame();
    // Paused again: the menu, down to TRAINING MENU.
    press(0, kPadStart);
    press(0, kPadCross);
    ASSERT_EQ(menu().r_no[2], 2);
    press(0, kPadDown);
    frame(kPadCross);
    EXPECT_EQ(menu().r_no[0], kMenuTrainingReset);
    EXPECT_EQ(Allow_a_battle_f, 0);
    frame();
    // Behind the wipe the round starts again, and training after it.
    ASSERT_TRUE(until([this] { return menu().r_no[0] == kMenuTraining; }, 60));
    // The menu opens on the row the run was started from.
    ASSERT_TRUE(until([this] { return onMainMenu(); }, 900));
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
    press(0, kPadCross);
    ASSERT_TRUE(untilFighting());
}

TEST_F(TrainingPause, QuitTrainingYesResetsToTheTitle) {
    toTraining();
    press(0, kPadStart);
    press(0, kPadCross);
    press(0, kPadDown);
    press(0, kPadDown);
    press(0, kPadCross);
    ASSERT_EQ(menu().r_no[2], 3);
    EXPECT_EQ(Menu_Cursor_Y[0], 1);  // NO first
    press(0, kPadLeft);
    frame(kPadCross);
    ASSERT_TRUE(until([] { return G_No[0] == 2 && G_No[1] == 0; }, 300));
}

}  // namespace
