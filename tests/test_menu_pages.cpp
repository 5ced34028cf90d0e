// The mode menu, the training choice and the quit confirmation, worked with
// the pads from the title on, in the real frame loop.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Host/kernel/eekernel.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_test_options.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/stages/bg_etc.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "menu_fixture.h"

namespace {

using MenuPages = MenuTest;

struct RowCase {
    int row;
    int pad;
};

class ModeMenuRows : public MenuPages, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ModeMenuRows, DecideStartsTheRowsModeOrOpensItsPage) {
    const auto [row, pad] = GetParam();
    toModeMenu();
    for (int i = 0; i < row; ++i) press(pad, kPadDown);
    ASSERT_EQ(Menu_Cursor_Y[0], row);
    frame(pad == 0 ? kPadCross : 0, pad == 1 ? kPadCross : 0);
    switch (row) {
        case 0:
            // Arcade: the menu idles, the flow leaves for the select, the
            // deciding pad is the human side.
            EXPECT_EQ(menu().r_no[0], kMenuSuspend);
            EXPECT_EQ(G_No[1], 12);
            EXPECT_EQ(G_No[2], 2);
            EXPECT_EQ(Mode_Type, 0);
            EXPECT_EQ(plw[pad].wu.operator_, 1);
            EXPECT_EQ(plw[pad ^ 1].wu.operator_, 0);
            EXPECT_EQ(Champion, pad);
            EXPECT_EQ(task[kSaverSlot].condition, TASK_FREE);
            break;
        case 1:
            // Versus: both sides human, the menu task ends.
            EXPECT_EQ(menu().condition, TASK_FREE);
            EXPECT_EQ(G_No[1], 12);
            EXPECT_EQ(G_No[2], 2);
            EXPECT_EQ(Mode_Type, 1);
            EXPECT_EQ(Operator_Status[0], 1);
            EXPECT_EQ(Operator_Status[1], 1);
            break;
        default:
            // The other rows fade out, then open page row + 2 with the row
            // remembered at level 0.
            EXPECT_EQ(menu().r_no[2], 4);
            EXPECT_EQ(menu().free[1], row + 2);
            ASSERT_TRUE(until([this] { return menu().r_no[1] != 1; }, 30));
            EXPECT_EQ(menu().r_no[1], row + 2);
            EXPECT_EQ(Cursor_Y_Pos[0][0], row);
            EXPECT_EQ(G_No[2], 0);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(BothPads, ModeMenuRows,
                         ::testing::Values(RowCase{0, 0}, RowCase{0, 1}, RowCase{1, 0}, RowCase{1, 1}, RowCase{2, 1},
                                           RowCase{3, 0}, RowCase{4, 1}, RowCase{5, 0}, RowCase{6, 1}));

TEST_F(MenuPages, TheMenusOpenOnTheBackdropAndTheModeMenuEvenAfterARemovedPadPause) {
    Pause_Type = 2;  // left by an earlier pause for a removed pad
    boot();
    ASSERT_TRUE(until([] { return G_No[1] == 1; }, 5));
    pressStart(0);
    ASSERT_TRUE(until([] { return G_No[0] == 2 && G_No[2] == 1; }, kTitleAtADashCalls + 5));
    pressStart(0);
    ASSERT_TRUE(until([this] { return menu().condition == TASK_RUNNING; }, 30));
    frame();  // the menus' first step
    EXPECT_EQ(menu().r_no[1], 1);
    // Layer 0 as the menu screen's table starts it, then placed at x 512;
    // the floor line at 0; layers 1 and 2 shown.
    EXPECT_EQ(bg_w.bgw[0].speed_x, msp2[2][0][0]);
    EXPECT_EQ(bg_w.bgw[0].speed_y, msp2[2][0][1]);
    EXPECT_EQ(bg_w.bgw[0].xy[0].disp.pos, 512);
    EXPECT_EQ(base_y_pos, 0);
    EXPECT_EQ(Unsubstantial_BG[0], 0);
    EXPECT_EQ(Unsubstantial_BG[1], 1);
    EXPECT_EQ(Unsubstantial_BG[2], 1);
    EXPECT_EQ(task[kSaverSlot].func_adrs, Saver_Task);
}

TEST_F(MenuPages, CancelOnTheModeMenuDoesNothing) {
    toModeMenu();
    press(0, kPadCircle);
    press(1, kPadCircle);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(takesInput(1));
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
    EXPECT_EQ(G_No[2], 0);
}

TEST_F(MenuPages, QuitConfirmationTakesExactlyOneButton) {
    toModeMenu();
    press(0, kPadUp);  // wraps to SELECT GAME
    ASSERT_EQ(Menu_Cursor_Y[0], 6);
    press(0, kPadCross);
    ASSERT_TRUE(until([this] { return menu().r_no[1] == 8 && menu().r_no[2] == 3; }, 60));
    EXPECT_EQ(Forbid_Reset, 1);
    // Both buttons at once: nothing.
    press(0, kPadCross | kPadCircle);
    EXPECT_EQ(menu().r_no[2], 3);
    // Cancel: back to the mode menu, on SELECT GAME, the reset allowed.
    press(1, kPadCircle);
    ASSERT_TRUE(until([this] { return takesInput(1); }, 120));
    EXPECT_EQ(Menu_Cursor_Y[0], 6);
    EXPECT_EQ(Forbid_Reset, 0);
    // OK on the second pad leaves the game for the boot file.
    press(0, kPadCross);
    ASSERT_TRUE(until([this] { return menu().r_no[1] == 8 && menu().r_no[2] == 3; }, 60));
    bool left = false;
    try {
        press(1, kPadCross);
        until([] { return false; }, 60);
    } catch (const HostExit& e) {
        left = true;
        EXPECT_EQ(e.status, 0);
    }
    ASSERT_TRUE(left);
    const LoadExecRecord& r = hostLoadExecRecord();
    ASSERT_TRUE(r.called);
    EXPECT_EQ(r.path, "cdrom0:\\XKRT_604.18;1");
    ASSERT_FALSE(r.args.empty());
    EXPECT_EQ(r.args[0], "reboot_menu");
}

TEST_F(MenuPages, TrainingChoiceMakesTheDecidingSideTheTrainingPlayer) {
    toModeMenu();
    system_dir[1].contents[3][2] = 1;
    system_dir[4].contents[3][2] = system_dir[5].contents[3][2] = 0;
    press(0, kPadDown);
    press(0, kPadDown);
    press(0, kPadCross);
    ASSERT_TRUE(until([this] { return takesInput(4); }, 80));
    // Opening the page copied the menu's rule set into both training sets.
    EXPECT_EQ(system_dir[4].contents[3][2], 1);
    EXPECT_EQ(system_dir[5].contents[3][2], 1);
    // Cancel goes back to the mode menu on TRAINING.
    press(1, kPadCircle);
    ASSERT_TRUE(until([this] { return takesInput(1); }, 80));
    EXPECT_EQ(Menu_Cursor_Y[0], 2);
    press(0, kPadCross);
    ASSERT_TRUE(until([this] { return takesInput(4); }, 80));
    // PARRYING TRAINING decided on the second pad.
    press(1, kPadDown);
    frame(0, kPadCross);
    EXPECT_EQ(Training_ID, 1);
    EXPECT_EQ(New_Challenger, 0);
    EXPECT_EQ(Champion, 1);
    EXPECT_EQ(Mode_Type, 4);
    EXPECT_EQ(Present_Mode, 5);
    EXPECT_EQ(menu().r_no[0], kMenuSuspend);
    EXPECT_EQ(task[kEntrySlot].condition, TASK_FREE);
    EXPECT_EQ(Operator_Status[0], 1);
    EXPECT_EQ(Operator_Status[1], 1);
}

// The pages not built yet leave on cancel as their own cancel does.
TEST_F(MenuPages, PendingPagesGoBackWhereTheirCancelLeads) {
    boot();
    const std::pair<u8, u8> back[] = {{10, 7}, {11, 7}, {12, 7}};
    for (const auto& [page, to] : back) {
        _TASK& t = menu();
        cpReadyTask(kMenuSlot, Menu_Task);
        t.condition = TASK_RUNNING;
        t.r_no[1] = page;
        t.r_no[2] = 3;
        Menu_Cursor_Move = 0;
        PLsw[1][0] = 0x200;
        PLsw[1][1] = 0;
        Menu_Task(&t);
        PLsw[1][0] = 0;
        EXPECT_EQ(t.r_no[1], to) << "page " << int(page);
        EXPECT_EQ(t.r_no[2], 0) << "page " << int(page);
    }
}

}  // namespace
