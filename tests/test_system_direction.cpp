// The system-direction menu and its rule pages worked with the pads: the
// switch for the menu and training sets, the rows, the values, the page
// selector and the page turns, and the way back.
#include <gtest/gtest.h>

#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/system_direction.h"
#include "Source/Game/screen_effects/eff45.h"
#include "menu_fixture.h"

namespace {

constexpr u8 kSystemPage = 5, kRulePage = 18;

class RulePages : public MenuTest {
protected:
    void toSystemDirection() {
        toModeMenu();
        for (int i = 0; i < 3; ++i) press(0, kPadDown);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return takesInput(kSystemPage); }, 80));
    }
    void toRulePages() {
        toSystemDirection();
        press(0, kPadDown);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return onRulePage(kRulePage); }, 80));
    }
};

TEST_F(RulePages, TheSwitchGoesToTheMenuSetAndBothTrainingSets) {
    toSystemDirection();
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
    press(1, kPadRight);
    for (int set : {1, 4, 5}) EXPECT_EQ(Direction_Working[set], 1) << "set " << set;
    EXPECT_EQ(Direction_Working[0], 0);
    // Decide on the switch's row does nothing; left switches back.
    press(0, kPadCross);
    EXPECT_TRUE(takesInput(kSystemPage));
    press(0, kPadLeft);
    for (int set : {1, 4, 5}) EXPECT_EQ(Direction_Working[set], 0) << "set " << set;
}

TEST_F(RulePages, EachPageShowsItsRulesWithTheSelectorAfterThem) {
    toRulePages();
    for (s8 page = 0; page < 10; ++page) {
        SCOPED_TRACE(int{page});
        ASSERT_TRUE(rebuiltOn(kRulePage, page));
        EXPECT_EQ(Menu_Max, Page_Data[page]);
        EXPECT_EQ(system_dir[1].contents[page][Menu_Max], 1);  // exit offered
        EXPECT_EQ(Message_Data[0].request, page * 12 + 1);
        // A label and a value per rule, the four marks, the three windows,
        // the help window and the menu frame.
        EXPECT_EQ(static_cast<int>(kEffectWorks) - frwctr, 2 * Menu_Max + 4 + 3 + 1 + 1 + 1);
    }
}

struct RuleCase {
    const char* what;
    s8 page, row, value;  // the start: the cell under the cursor holds `value`
    u16 pad;
    s8 page_after, row_after, value_after;  // the start cell's value after
    s8 selector_after;
    u16 io;
    s16 help;  // the help request after; -1 the page's first
};

class RuleInput : public RulePages, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RuleInput, OnePressActsOnTheCellOrThePage) {
    const RuleCase& c = GetParam();
    SCOPED_TRACE(c.what);
    toRulePages();
    ASSERT_TRUE(rebuiltOn(kRulePage, c.page));
    Menu_Cursor_Y[0] = c.row;
    system_dir[1].contents[c.page][c.row] = c.value;
    frame(c.pad);
    EXPECT_EQ(IO_Result, c.io);
    EXPECT_EQ(Menu_Page, c.page_after);
    EXPECT_EQ(Menu_Cursor_Y[0], c.row_after);
    EXPECT_EQ(system_dir[1].contents[c.page][c.row], c.value_after);
    EXPECT_EQ(system_dir[1].contents[c.page][Page_Data[c.page]], c.selector_after);
    EXPECT_EQ(Message_Data[0].request, c.help < 0 ? c.page * 12 + 1 : c.help);
    // A turn rebuilds the screen from the black hold.
    EXPECT_EQ(menu().r_no[2], c.page_after != c.page ? 1 : 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleInput,
    ::testing::Values(
        RuleCase{"up from row 0 wraps to page 3's selector on row 3", 3, 0, 1, kPadUp, 3, 3, 1, 1, 1, 117},
        RuleCase{"a row change puts the selector back on exit", 0, 6, 2, kPadUp, 0, 5, 1, 1, 1, 11},
        RuleCase{"down to a rule shows its help", 1, 0, 1, kPadDown, 1, 1, 1, 1, 2, 15},
        RuleCase{"left from exit shows the previous page's help", 2, 5, 1, kPadLeft, 2, 5, 0, 0, 0, 116},
        RuleCase{"left on previous turns back, page 0 to the last", 0, 6, 0, kPadLeft, 9, 6, 0, 0, 0x80, -1},
        RuleCase{"right on next turns forward, the last page to 0", 9, 4, 2, kPadRight, 0, 4, 2, 2, 0x400, -1},
        RuleCase{"decide on next turns forward", 4, 4, 2, kPadCross, 5, 4, 2, 2, 0x100, -1},
        RuleCase{"decide on previous turns back", 4, 4, 0, kPadCross, 3, 4, 0, 0, 0x100, -1},
        RuleCase{"R1 on a rule row turns forward", 2, 1, 1, kPadR1, 3, 1, 1, 1, 0x40, -1},
        RuleCase{"L1 turns back", 2, 0, 1, kPadL1, 1, 0, 1, 1, 0x80, -1},
        RuleCase{"R2 turns forward", 6, 2, 1, kPadR2, 7, 2, 1, 1, 0x400, -1},
        RuleCase{"L2 turns back", 6, 2, 1, kPadL2, 5, 2, 1, 1, 0x800, -1},
        RuleCase{"decide on a four-step rule at its top wraps to 0", 0, 3, 3, kPadCross, 0, 3, 0, 1, 0x100, -1},
        RuleCase{"decide steps a switch up", 2, 2, 0, kPadCross, 2, 2, 1, 1, 0x100, -1},
        RuleCase{"left on a rule at 0 wraps to its top", 9, 2, 0, kPadLeft, 9, 2, 3, 1, 0, -1},
        RuleCase{"right on a switch at its top wraps to 0", 7, 0, 1, kPadRight, 7, 0, 0, 1, 0, -1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(RulePages, ExitGoesBackWithTheCursorOnDirection) {
    toRulePages();
    // Cancel from a rule row, then decide on the selector's exit.
    press(0, kPadCircle);
    ASSERT_TRUE(until([this] { return takesInput(kSystemPage); }, 80));
    EXPECT_EQ(Menu_Cursor_Y[0], 1);
    press(0, kPadCross);
    ASSERT_TRUE(until([this] { return onRulePage(kRulePage); }, 80));
    press(0, kPadUp);
    ASSERT_EQ(Menu_Cursor_Y[0], 6);
    press(1, kPadCross);
    ASSERT_TRUE(until([this] { return takesInput(kSystemPage); }, 80));
    EXPECT_EQ(Menu_Cursor_Y[0], 1);
    // EXIT on page 5 goes back to the mode menu on SYSTEM DIRECTION.
    press(0, kPadUp);
    press(0, kPadUp);
    ASSERT_EQ(Menu_Cursor_Y[0], 4);
    press(0, kPadCross);
    ASSERT_TRUE(until([this] { return takesInput(1); }, 80));
    EXPECT_EQ(Menu_Cursor_Y[0], 3);
}

TEST_F(RulePages, TheLastPageOfferedStaysWithinTheTen) {
    const struct {
        s8 debug;
        s8 last;
    } cases[] = {{3, 9}, {4, 9}, {-6, 0}, {-7, 0}, {-2, 4}};
    const s8 kept = Debug_w[52];
    for (const auto& c : cases) {
        Debug_w[52] = c.debug;
        EXPECT_EQ(Rule_Page_Max(), c.last) << int{c.debug};
    }
    Debug_w[52] = kept;
}

TEST(RuleTables, EachRowHoldsItsPagesRulesThenTheSelectorAndAStoredSelectorIsKept) {
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE(testing::Message() << "page " << p);
        const int rules = Page_Data[p];
        ASSERT_LT(rules, 7);
        for (int c = 0; c < rules; ++c) EXPECT_GE(Dir_Menu_Max_Data[p][c], 1) << "rule " << c;
        EXPECT_EQ(Dir_Menu_Max_Data[p][rules], 2);
        for (int c = rules + 1; c < 7; ++c) EXPECT_EQ(Dir_Menu_Max_Data[p][c], 0) << "cell " << c;
        // The selector on "next" survives the load's clamp.
        _SYSTEM_DIR dir{};
        dir.contents[p][rules] = 2;
        EXPECT_EQ(Clamp_System_Dir(&dir), 0);
        EXPECT_EQ(dir.contents[p][rules], 2);
    }
}

}  // namespace
