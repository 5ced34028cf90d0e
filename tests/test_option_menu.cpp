// The option menu and the game options worked with the pads: the live
// working copy, the wraps, the defaults, both sides in one frame, and the
// ways out with and without the automatic save.
#include <gtest/gtest.h>

#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "menu_fixture.h"

namespace {

class OptionMenu : public MenuTest {
protected:
    void toGameOptions() {
        toOptionMenu();
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return takesInput(9); }, 80));
    }
};

TEST_F(OptionMenu, TheMenusSetShowsSevenRowsWithExitLast) {
    toOptionMenu();
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
    press(0, kPadUp);
    EXPECT_EQ(Menu_Cursor_Y[0], 6);
    // EXTRA OPTION on row 5 opens page 14.
    press(0, kPadUp);
    press(0, kPadCross);
    ASSERT_TRUE(until([this] { return menu().r_no[1] != 7; }, 40));
    EXPECT_EQ(menu().r_no[1], 14);
}

TEST_F(OptionMenu, WithoutExtraOptionsRowFiveIsExit) {
    toOptionMenu();
    // A set without extra options, read by the page's own step only.
    _TASK& t = menu();
    save_w[1].Extra_Option = 0;
    Menu_Cursor_Y[0] = 5;
    PLsw[0][0] = 0x100;
    PLsw[0][1] = 0;
    Menu_Task(&t);
    PLsw[0][0] = 0;
    EXPECT_EQ(t.r_no[1], 1);  // back to the mode menu
}

TEST_F(OptionMenu, GameOptionValuesWrapAndAreInForceAtOnce) {
    toGameOptions();
    // DIFFICULTY at the first bar: left wraps to eight bars.
    Convert_Buff[0][0][0] = 0;
    frame(kPadLeft);
    EXPECT_EQ(Convert_Buff[0][0][0], 7);
    EXPECT_EQ(save_w[1].Difficulty, 7);
    frame();
    // TIME LIMIT at no limit: right wraps to 30 seconds.
    press(0, kPadDown);
    Convert_Buff[0][0][1] = 3;
    frame(kPadRight);
    EXPECT_EQ(Convert_Buff[0][0][1], 0);
    EXPECT_EQ(save_w[1].Time_Limit, 30);
    frame();
    // Both pads move the one cursor in the same frame.
    frame(kPadDown, kPadDown);
    EXPECT_EQ(Menu_Cursor_Y[0], 3);
}

TEST_F(OptionMenu, DefaultSettingRestoresOnlyTheGameOptions) {
    toGameOptions();
    save_w[1].Difficulty = 6;
    save_w[1].Partner_Type[1] = 1;
    save_w[1].Pad_Infor[0].Shot[0] = 5;
    save_w[1].BGM_Level = 3;
    Copy_Save_w();
    for (int i = 0; i < 10; ++i) press(0, kPadDown);
    press(1, kPadCross);
    EXPECT_EQ(save_w[1].Difficulty, Game_Default_Data.Difficulty);
    EXPECT_EQ(save_w[1].Partner_Type[1], Game_Default_Data.Partner_Type[1]);
    EXPECT_EQ(save_w[1].Pad_Infor[0].Shot[0], 5);
    EXPECT_EQ(save_w[1].BGM_Level, 3);
    EXPECT_EQ(Convert_Buff[0][0][0], Game_Default_Data.Difficulty);
    EXPECT_TRUE(takesInput(9));
    // Cancel goes back to the option menu on GAME OPTION.
    press(0, kPadCircle);
    ASSERT_TRUE(until([this] { return takesInput(7); }, 80));
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
}

struct LeaveCase {
    bool change;
    u8 auto_save;
    u8 mode;
};

class OptionMenuLeaving : public OptionMenu, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(OptionMenuLeaving, TheAutomaticSaveRunsOnlyAfterAChangeWithItOn) {
    const auto [change, auto_save, mode] = GetParam();
    toGameOptions();
    save_w[1].Auto_Save = auto_save;
    Copy_Save_w();
    Copy_Check_w();
    if (change) frame(kPadRight);
    frame();
    press(0, kPadCircle);
    ASSERT_TRUE(until([this] { return takesInput(7); }, 80));
    press(0, kPadCircle);
    EXPECT_EQ(menu().r_no[0], mode);
    EXPECT_EQ(Forbid_Reset, mode == kMenuOptionSave ? 1 : 0);
    // The snapshot is renewed only when the save is handed over.
    EXPECT_EQ(Check_Change_Contents() != 0, change && !auto_save);
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionMenuLeaving,
                         ::testing::Values(LeaveCase{false, 1, 0}, LeaveCase{true, 0, 0}, LeaveCase{true, 1, kMenuOptionSave}));

}  // namespace
