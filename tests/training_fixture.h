#pragma once
// Training chosen on the mode menu with the first pad, in the real frame
// loop: its menus over the frozen fight and the runs they start.
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/presentation/appear.h"
#include "menu_fixture.h"

class TrainingTest : public MenuTest {
protected:
    // The training main menu takes input.
    bool onMainMenu() {
        const _TASK& m = menu();
        return m.r_no[0] == kMenuTraining && (m.r_no[1] == 1 || m.r_no[1] == 2) && m.r_no[2] == 1 &&
               Appear_end >= 2 && Exec_Wipe == 0;
    }
    // A page of the training menu (its step) takes input.
    bool onPage(u8 step) { return menu().r_no[0] == kMenuTraining && menu().r_no[1] == step && menu().r_no[2] == 1; }
    // Normal (row 0) or parry training (row 1) chosen, until its main menu
    // takes input.
    void toTrainingMenu(int row) {
        toModeMenu();
        press(0, kPadDown);
        press(0, kPadDown);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return takesInput(4); }, 80));
        if (row == 1) press(0, kPadDown);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return onMainMenu(); }, 1500));
    }
    // The cursor moved down to `row` and decided, on the first pad.
    void decide(s8 row) {
        for (int i = 0; i < 10 && Menu_Cursor_Y[0] != row; ++i) press(0, kPadDown);
        ASSERT_EQ(Menu_Cursor_Y[0], row);
        press(0, kPadCross);
    }
    // Until training runs and the fighters may fight.
    bool untilFighting() {
        return until([this] { return menu().r_no[0] == kMenuTrainingWait && Allow_a_battle_f; }, 900);
    }
    // NORMAL MODE of normal training, until the fight is called.
    void toTraining() {
        toTrainingMenu(0);
        press(0, kPadCross);
        ASSERT_TRUE(untilFighting());
        frame();
    }
};
