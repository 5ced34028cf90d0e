// The extra options worked with the pads: the values and their wraps, the
// silent RAPID FIRE, the page selector and turns, DEFAULT SETTING and the
// training sets after leaving; the page tables against each other.
#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/screen_effects/eff45.h"
#include "menu_fixture.h"

namespace {

constexpr u8 kExtraPage = 14, kOptionPage = 7;
constexpr u16 kDirCursorSound = 343;

class ExtraOptions : public MenuTest {
protected:
    // Must return void because ASSERT_TRUE does a bare return; a failed wait ends only this
    // helper, and the calling test still runs on. The two ups on the option page land on row 5,
    // the entry that opens the extra options.
    void toExtraOptions() {
        toModeMenu();
        for (int i = 0; i < 5; ++i) press(0, kPadDown);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return takesInput(kOptionPage); }, 80));
        press(0, kPadUp);
        press(0, kPadUp);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return onRulePage(kExtraPage); }, 80));
    }
    // Reads and writes save set 1, the one the menu edits. Set 0 holds the defaults, and sets 4
    // and 5 are the training copies filled on leaving.
    static s8& cell(s8 page, s8 row) { return save_w[1].extra_option.contents[page][row]; }
};

struct ExCase {
    const char* what;
    s8 page, row, value;
    u16 pad;
    // value_after and selector_after are read from the page the press was made on, even when the
    // press turns to another page.
    s8 page_after, row_after, value_after, selector_after;
    u16 io;
    s16 help;  // -1 the page's first
    bool sound;
};

class ExtraInput : public ExtraOptions, public ::testing::WithParamInterface<ExCase> {};

TEST_P(ExtraInput, OnePressActsOnTheCellOrThePage) {
    const ExCase& c = GetParam();
    SCOPED_TRACE(c.what);
    toExtraOptions();
    ASSERT_TRUE(rebuiltOn(kExtraPage, c.page));
    ASSERT_EQ(Menu_Max, Ex_Page_Data[c.page]);
    // The cursor is written directly, without a move, so the help request is still the page's
    // first even for a case on row 4, unless the press itself asks for another.
    Menu_Cursor_Y[0] = c.row;
    cell(c.page, c.row) = c.value;
    forgetSounds();
    frame(c.pad);
    EXPECT_EQ(IO_Result, c.io);
    // The row is kept during the frame of a turn: the first case ends on page 3 with row 7,
    // although that page's selector is row 6. The help request also still belongs to the old page.
    EXPECT_EQ(Menu_Page, c.page_after);
    EXPECT_EQ(Menu_Cursor_Y[0], c.row_after);
    EXPECT_EQ(cell(c.page, c.row), c.value_after);
    EXPECT_EQ(cell(c.page, Ex_Page_Data[c.page]), c.selector_after);
    EXPECT_EQ(Message_Data[0].request, c.help < 0 ? Ex_Account_Data[c.page] : c.help);
    EXPECT_EQ(soundAsked(kDirCursorSound), c.sound);
}

// The selector row holds 0 for previous, 1 for exit and 2 for next. A sideways press first moves
// along these and turns the page only from the matching end.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtraInput,
    ::testing::Values(
        ExCase{"left at previous turns back, page 0 to the last", 0, 7, 0, kPadLeft, 3, 7, 0, 0, 0x80, -1, true},
        ExCase{"right at next turns forward, the last page to 0", 3, 6, 2, kPadRight, 0, 6, 2, 2, 0x400, -1, true},
        ExCase{"right from exit shows the next page's help", 1, 7, 1, kPadRight, 1, 7, 2, 2, 0, 34, true},
        ExCase{"decide on next turns forward", 2, 4, 2, kPadCross, 3, 4, 2, 2, 0x100, -1, true},
        ExCase{"R1 turns forward from an option row", 1, 0, 0, kPadR1, 2, 0, 0, 1, 0x40, -1, false},
        ExCase{"decide cycles forward with wrap-around", 1, 4, 16, kPadCross, 1, 4, 0, 1, 0x100, -1, true},
        ExCase{"left at 0 wraps to the highest value", 0, 0, 0, kPadLeft, 0, 0, 5, 1, 0, -1, true},
        ExCase{"RAPID FIRE changes silently", 0, 4, 0, kPadRight, 0, 4, 1, 1, 0, -1, false},
        ExCase{"BONUS STAGE sounds", 0, 5, 1, kPadRight, 0, 5, 0, 1, 0, -1, true},
        ExCase{"a row change puts the selector back on exit", 2, 4, 2, kPadUp, 2, 3, 1, 1, 1, 19, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ExtraOptions, DefaultSettingRestoresAllFourPagesSelectorsIncluded) {
    toExtraOptions();
    // All eight rows are filled, also those below a short page's selector, since the memcmp covers
    // the whole struct. Page 0 row 1, for example, gets 1 + 1 % 2 = 2 where the default is 3.
    for (s8 p = 0; p < 4; ++p)
        for (s8 r = 0; r < 8; ++r) cell(p, r) = static_cast<s8>(r == Ex_Page_Data[p] ? 2 : 1 + (p + r) % 2);
    // Row 6 of page 0 is DEFAULT SETTING, an action with no value texts of its own.
    Menu_Cursor_Y[0] = 6;
    frame(kPadCross);
    EXPECT_EQ(std::memcmp(&save_w[1].extra_option, &save_w[0].extra_option, sizeof(_EXTRA_OPTION)), 0);
    EXPECT_TRUE(onRulePage(kExtraPage));
}

TEST_F(ExtraOptions, LeavingGivesTheTrainingSetsTheMenusValues) {
    toExtraOptions();
    frame(kPadRight);  // LIFE GAUGE TYPE to INCREASE
    frame();
    ASSERT_EQ(cell(0, 0), 2);
    press(1, kPadCircle);
    EXPECT_EQ(menu().r_no[1], kOptionPage);
    for (int set : {4, 5})
        EXPECT_EQ(std::memcmp(&save_w[set].extra_option, &save_w[1].extra_option, sizeof(_EXTRA_OPTION)), 0) << set;
    ASSERT_TRUE(until([this] { return takesInput(kOptionPage); }, 80));
    EXPECT_EQ(Menu_Cursor_Y[0], 5);
    // Decide on the selector's exit leaves the same way.
    save_w[4].extra_option.contents[1][0] = 2;
    press(0, kPadCross);
    ASSERT_TRUE(until([this] { return onRulePage(kExtraPage); }, 80));
    // One up from row 0 wraps to the selector, which rests on exit.
    press(0, kPadUp);
    press(0, kPadCross);
    EXPECT_EQ(menu().r_no[1], kOptionPage);
    // The 2 planted in set 4 makes this prove a second copy; otherwise the first exit's copy would
    // satisfy it.
    EXPECT_EQ(save_w[4].extra_option.contents[1][0], cell(1, 0));
}

TEST(ExtraOptionTables, EachRowsHighestValueHasItsTextsAndSetZeroItsDefault) {
    const s8 defaults[4][7] = {
        {1, 3, 3, 0, 0, 1, 0}, {0, 0, 2, 2, 8, 8, 2}, {2, 2, 2, 2}, {1, 1, 1, 1, 1, 1}};
    for (int p = 0; p < 4; ++p) {
        // The table gives 0 here although the selector runs from 0 to 2, so its range can't be
        // taken from this entry.
        EXPECT_EQ(Ex_Menu_Max_Data[p][Ex_Page_Data[p]], 0) << "selector of page " << p;
        for (int r = 0; r < Ex_Page_Data[p]; ++r) {
            SCOPED_TRACE(testing::Message() << "page " << p << " row " << r);
            // The bound is tested before the read, because a row whose highest value is 16 has 17
            // texts and may have no null after them.
            int texts = 0;
            while (texts < 17 && Ex_Letter_Data[p][r][texts] != nullptr) ++texts;
            const bool default_setting = p == 0 && r == 6;
            EXPECT_EQ(texts, default_setting ? 0 : Ex_Menu_Max_Data[p][r] + 1);
            EXPECT_NE(Ex_Title_Data[p][r], nullptr);
            if (!default_setting) EXPECT_EQ(Game_Default_Data.extra_option.contents[p][r], defaults[p][r]);
        }
    }
}

}  // namespace
