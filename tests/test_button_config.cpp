// The button configuration worked with both pads: two columns with their
// own cursors in one frame, the wraps, one column's defaults, the
// vibration switch and the way out.
#include <gtest/gtest.h>

#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "menu_fixture.h"

namespace {

constexpr s8 kNone = 11;

class ButtonConfig : public MenuTest {
protected:
    void toButtonConfig() {
        toModeMenu();
        for (int i = 0; i < 5; ++i) press(0, kPadDown);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return takesInput(7); }, 80));
        press(0, kPadDown);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return takesInput(10); }, 80));
    }
    // Both cursors on `row`, pressed one frame apart so the repeat stays out.
    void toRow(int row) {
        for (int i = 0; i < row; ++i) press(0, kPadDown), press(1, kPadDown);
    }
};

TEST_F(ButtonConfig, BothColumnsChangeInOneFrameAndWrap) {
    toButtonConfig();
    EXPECT_EQ(Convert_Buff[1][0][0], 0);  // L.PUNCH from the set
    // Side 0 left, side 1 down, in the same frame.
    frame(kPadLeft, kPadDown);
    EXPECT_EQ(Convert_Buff[1][0][0], kNone);
    EXPECT_EQ(save_w[1].Pad_Infor[0].Shot[0], kNone);
    EXPECT_EQ(save_w[4].Pad_Infor[0].Shot[0], kNone);
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
    EXPECT_EQ(Menu_Cursor_Y[1], 1);
    frame();
    // Right on NONE wraps to L.PUNCH; side 1 steps its second button.
    frame(kPadRight, kPadRight);
    EXPECT_EQ(Convert_Buff[1][0][0], 0);
    EXPECT_EQ(save_w[1].Pad_Infor[1].Shot[1], Pad_Infor_Default_Data.Shot[1] + 1);
}

TEST_F(ButtonConfig, DefaultSettingResetsOnlyTheColumnThatChoseIt) {
    toButtonConfig();
    press(0, kPadRight);
    press(1, kPadRight);
    toRow(9);
    press(1, kPadCross);
    EXPECT_TRUE(takesInput(10));
    EXPECT_EQ(save_w[1].Pad_Infor[0].Shot[0], 1);
    EXPECT_EQ(save_w[1].Pad_Infor[1].Shot[0], Pad_Infor_Default_Data.Shot[0]);
}

TEST_F(ButtonConfig, VibrationOnPreviewsAndOffStops) {
    toButtonConfig();
    toRow(8);
    ASSERT_EQ(ppwork[0].ok_dev, 1);  // the fixture's pads have both motors
    frame(kPadRight);
    EXPECT_EQ(Convert_Buff[1][0][8], 1);
    EXPECT_EQ(save_w[1].Pad_Infor[0].Vibration, 1);
    EXPECT_EQ(ppwork[0].p[pulreq[3].prio].padr, pulreq[3].adrs);  // the preview runs
    frame();
    frame(kPadLeft);
    EXPECT_EQ(Convert_Buff[1][0][8], 0);
    EXPECT_EQ(ppwork[0].inStop, 4);
    EXPECT_EQ(Convert_Buff[1][1][8], 0);
}

TEST_F(ButtonConfig, OneSidesExitOrCancelLeavesForBoth) {
    toButtonConfig();
    toRow(10);
    press(1, kPadCross);
    ASSERT_TRUE(until([this] { return takesInput(7); }, 80));
    EXPECT_EQ(Menu_Cursor_Y[0], 1);  // back on BUTTON CONFIG.
    press(0, kPadCross);
    ASSERT_TRUE(until([this] { return takesInput(10); }, 80));
    press(1, kPadCircle);
    ASSERT_TRUE(until([this] { return takesInput(7); }, 80));
}

}  // namespace
