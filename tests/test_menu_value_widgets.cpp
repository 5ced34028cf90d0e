// The menu value letters: the button column's slide and count-off, the
// values following the settings while they rest, the screen-adjust formats,
// the music-test line and the refusals; the rule pages' names, values and
// selector marks, which show at once and follow the settings.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/screen_effects/eff10.h"
#include "Source/Game/screen_effects/eff18.h"
#include "Source/Game/screen_effects/eff40.h"
#include "Source/Game/screen_effects/eff51.h"
#include "Source/Game/screen_effects/effA3.h"
#include "Source/Game/screen_effects/effC4.h"
#include "Source/Game/screen_effects/value_letters.h"
#include "effect_lists.h"
#include "sheet_fixture.h"

namespace {

constexpr u16 kWide = 28743, kNarrow = 28839;

class MenuValueWidgets : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        effect_work_init();
        std::memcpy(convert_, Convert_Buff, sizeof convert_);
        x_ = X_Adjust, y_ = Y_Adjust, h_ = Disp_Size_H, v_ = Disp_Size_V;
    }
    void TearDown() override {
        effect_work_init();
        std::memcpy(Convert_Buff, convert_, sizeof convert_);
        X_Adjust = x_, Y_Adjust = y_, Disp_Size_H = h_, Disp_Size_V = v_;
        SheetTest::TearDown();
    }
    static void step() { move_effect_work(4); }
    static void slideIn(u8 slot) {
        Order_Timer[slot] = 1;
        Order[slot] = 1;
    }
    // The screen font's cells one pass of list 4 draws: the text at a cell
    // and the palette of its first glyph.
    struct Screen {
        std::vector<std::string> rows = std::vector<std::string>(32, std::string(64, ' '));
        std::vector<std::vector<u16>> palettes = std::vector<std::vector<u16>>(32, std::vector<u16>(64, 0));
        bool blank() const {
            for (const std::string& r : rows)
                if (r.find_first_not_of(' ') != std::string::npos) return false;
            return true;
        }
    };
    Screen screen() {
        Screen s;
        for (const Quad& q : drawn([] { move_effect_work(4); })) {
            const int row = static_cast<int>(q.y0() / 8.0f), col = static_cast<int>(q.x0() / 8.0f);
            const int n = static_cast<int>((q.u0() - 128.5f) / 8.0f) + 16 * static_cast<int>((q.v0() - 0.5f) / 8.0f);
            if (row < 0 || row >= 32 || col < 0 || col >= 64) continue;
            s.rows[row][col] = static_cast<char>(n);
            s.palettes[row][col] = q.palette();
        }
        return s;
    }
    static u16 palette(s32 n) { return palHandle(ppgScrPal, n); }
    // Text drawn from (column, row) with palette `pal`; a blank cell follows it.
    static void expectText(const Screen& s, u16 column, u16 row, const std::string& text, s32 pal) {
        SCOPED_TRACE(text);
        EXPECT_EQ(s.rows[row].substr(column, text.size() + 1), text + " ");
        EXPECT_EQ(s.palettes[row][column], palette(pal));
    }
    static s16 glyphX(const WORK* wk, int i) { return reinterpret_cast<const EFF_WORK_CONN*>(wk)->conn[i].nx; }
    static s16 glyphs(const WORK* wk) { return reinterpret_cast<const EFF_WORK_CONN*>(wk)->num_of_conn; }

    s8 convert_[4][2][12] = {};
    s32 x_ = 0, y_ = 0;
    u8 h_ = 0, v_ = 0;
};

// SLIDE_IN from 384 px right of the kind's place: the button widgets stop on
// their entry (player 2's 192 px right) and count themselves off, the
// screen and option values stop on theirs and leave the count alone.
TEST_F(MenuValueWidgets, SlideToTheirPlaceAndOnlyButtonsCountOff) {
    const struct Case {
        const char* name;
        s32 (*spawn)();
        s16 id, x, y, z;
        s8 counted;
    } cases[] = {
        {"23 player 1 value", [] { return effect_23_init(0, 120, 0, 2, 0, 3, kNarrow, 3, 0); }, 23, -100, 125, 68, 1},
        {"23 player 2 label", [] { return effect_23_init(1, 120, 0, 2, 0, 9, kNarrow, 18, 1); }, 23, 40, 47, 68, 1},
        {"63 Y range", [] { return effect_63_init(120, 0, 2, 3, 3); }, 63, 100, 98, 68, 0},
        {"64 time limit", [] { return effect_64_init(120, 0, 2, 2, 1, kNarrow, 2, 0, 0); }, 64, 16, 156, 70, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        ASSERT_EQ(c.spawn(), 0);
        WORK* wk = firstOf(4, c.id);
        ASSERT_NE(wk, nullptr);
        slideIn(120);
        Menu_Cursor_Move = 5;
        step();  // WAIT takes the command
        EXPECT_EQ(wk->disp_flag, 0);
        step();
        EXPECT_EQ(wk->disp_flag, 1);
        EXPECT_EQ(wk->position_x, c.x + 384);
        for (int m = 1; m <= 9; ++m) {
            step();
            EXPECT_EQ(Order[120], m == 9 ? 0 : 1) << m;
        }
        EXPECT_EQ(wk->position_x, c.x);
        EXPECT_EQ(wk->position_y, c.y);
        EXPECT_EQ(wk->position_z, c.z);
        EXPECT_EQ(wk->routine_no[0], 0);
        EXPECT_EQ(Menu_Cursor_Move, 5 - c.counted);
    }
}

// CHAR_CHANGE and SUDDENLY do nothing: the widget stays hidden and the
// command stands; the owner's flag ends every kind at its next step.
TEST_F(MenuValueWidgets, IgnoreChangeAndSuddenlyAndDieWithTheirOwner) {
    ASSERT_EQ(effect_23_init(0, 80, 0, 2, 0, 0, kNarrow, 9, 1), 0);
    ASSERT_EQ(effect_63_init(81, 0, 2, 0, 0), 0);
    ASSERT_EQ(effect_64_init(82, 0, 2, 7, 0, kNarrow, 0, 0, 0), 0);
    ASSERT_EQ(effect_A8_init(0, 83, 0, 2, 5, kNarrow, 0), 0);
    Order[80] = 2, Order[81] = 3, Order[82] = 3;
    Order_Timer[80] = Order_Timer[81] = Order_Timer[82] = 1;
    for (int s = 0; s < 4; ++s) step();
    for (const s16 id : {23, 63, 64}) {
        WORK* wk = firstOf(4, id);
        ASSERT_NE(wk, nullptr) << id;
        EXPECT_EQ(wk->disp_flag, 0) << id;
    }
    EXPECT_EQ(Order[80], 2);
    EXPECT_EQ(Order[81], 3);
    Menu_Suicide[2] = 1;
    step();
    EXPECT_TRUE(runListWorks(4).empty());
}

// At rest the values follow their settings at the next step, without a
// command: a button's action, a working-copy bar, the screen's X.
TEST_F(MenuValueWidgets, RestingValuesFollowTheirSettings) {
    Convert_Buff[1][1][2] = 0;
    Convert_Buff[0][0][3] = 1;
    X_Adjust = 0;
    ASSERT_EQ(effect_23_init(1, 129, 0, 2, 0, 2, kNarrow, 2, 0), 0);
    ASSERT_EQ(effect_64_init(80, 0, 2, 1, 3, kNarrow, 1, 0, 0), 0);
    ASSERT_EQ(effect_63_init(81, 0, 2, 0, 0), 0);
    for (const u8 slot : {129, 80, 81}) slideIn(slot);
    Menu_Cursor_Y[0] = 6;
    Menu_Cursor_Y[1] = 2;
    for (int s = 0; s < 11; ++s) step();
    Screen before = screen();
    expectText(before, 36, 8, "L.PUNCH", 5);
    expectText(before, 32, 10, "##;;;;;;", 9);
    expectText(before, 32, 4, "0", 9);
    Convert_Buff[1][1][2] = 11;
    Convert_Buff[0][0][3] = 7;
    X_Adjust = -10;
    const Screen after = screen();
    expectText(after, 36, 8, "NONE", 5);
    expectText(after, 32, 10, "########", 9);
    expectText(after, 32, 4, "-10", 9);
    // The screen font's glyphs advance 16 px.
    WORK* x = firstOf(4, 63);
    ASSERT_NE(x, nullptr);
    ASSERT_EQ(glyphs(x), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(glyphX(x, i), 16 * i) << i;
}

// Every kind's text at its cell: the button column's labels, headings and
// values from cell 2 (player 2 from 26); the screen values as a number, a
// percent and the filter switch; the working copy's texts from cell 32.
TEST_F(MenuValueWidgets, DrawEachKindsText) {
    Convert_Buff[1][0][8] = 1;
    Convert_Buff[1][1][0] = 9;
    Convert_Buff[0][0][5] = 3;
    Convert_Buff[3][0][1] = 15;
    Convert_Buff[2][1][3] = 1;
    Disp_Size_H = 96;
    sys_w.screen_mode = 1;
    const std::vector<std::function<s32()>> spawns = {
        [] { return effect_23_init(0, 80, 0, 2, 0, 0, kNarrow, 9, 1); },    // "BUTTON 1"
        [] { return effect_23_init(0, 81, 0, 2, 0, 8, kNarrow, 17, 1); },   // "VIBRATION"
        [] { return effect_23_init(0, 120, 0, 2, 1, 8, kNarrow, 8, 0); },   // "  ON"
        [] { return effect_23_init(1, 103, 0, 2, 0, 11, kNarrow, 20, 1); }, // "PLAYER 2"
        [] { return effect_23_init(1, 129, 0, 2, 0, 0, kNarrow, 0, 0); },   // "PUNCH*3"
        [] { return effect_63_init(82, 0, 2, 2, 2); },
        [] { return effect_63_init(83, 0, 2, 4, 4); },
        [] { return effect_64_init(84, 0, 2, 2, 5, kNarrow, 3, 0, 0); },
        [] { return effect_64_init(85, 0, 2, 12, 1, kNarrow, 13, 3, 0); },
        [] { return effect_64_init(86, 0, 2, 0, 3, kNarrow, 4, 2, 1); },
    };
    for (const auto& spawn : spawns) ASSERT_EQ(spawn(), 0);
    for (const u8 slot : {80, 81, 120, 103, 129, 82, 83, 84, 85, 86}) slideIn(slot);
    Menu_Cursor_Y[0] = 2;
    Menu_Cursor_Y[1] = 0;
    for (int s = 0; s < 11; ++s) step();
    const Screen s = screen();
    expectText(s, 2, 4, "BUTTON 1", 9);
    expectText(s, 2, 20, "VIBRATION", 9);
    expectText(s, 12, 20, "  ON", 9);
    expectText(s, 26, 2, "PLAYER 2", 5);  // a heading stays lit
    expectText(s, 36, 4, "PUNCH*3", 5);
    expectText(s, 32, 8, "96%", 5);
    expectText(s, 32, 12, "ON", 9);
    expectText(s, 32, 14, "{", 9);
    expectText(s, 32, 6, "Standard", 9);
    expectText(s, 32, 10, "\"ON\"", 9);  // the slashes only space the glyphs
    // 64's framed ON with 8-px cells: quotes at 0 and 32, O at 12, N at 20.
    WORK* on = nullptr;
    for (WORK* wk : worksOf(4, 64))
        if (wk->dir_old == 86) on = wk;
    ASSERT_NE(on, nullptr);
    ASSERT_EQ(glyphs(on), 4);
    const s16 xs[] = {0, 12, 20, 32};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(glyphX(on, i), xs[i]) << i;
}

// The music-test line shows only on its row: the two hints and the title
// of the track in its slot's Order_Dir, centred on its place.
TEST_F(MenuValueWidgets, MusicTestLineShowsTheTrackOnlyOnItsRow) {
    Order_Dir[120] = 0;
    Order_Dir[121] = 1;
    Order_Dir[123] = 4;
    ASSERT_EQ(effect_A8_init(0, 120, 0, 2, 5, kNarrow, 0), 0);
    ASSERT_EQ(effect_A8_init(0, 121, 0, 2, 5, kNarrow, 1), 0);
    ASSERT_EQ(effect_A8_init(3, 122, 0, 2, 5, kNarrow, 3), 0);
    ASSERT_EQ(effect_A8_init(2, 123, 0, 2, 5, kNarrow, 2), 0);
    Menu_Cursor_Y[0] = 4;
    EXPECT_TRUE(screen().blank());
    EXPECT_EQ(countOf(4, 108), 4);
    Menu_Cursor_Y[0] = 5;
    for (const u8 bgm : {0, 1}) {
        sys_w.bgm_type = bgm;
        const Screen s = screen();
        expectText(s, 32, 13, "-PLAY(  )", 5);
        expectText(s, 32, 14, " STOP(  ) BUTTON-", 5);
        expectText(s, 32, 15, "TRACK 05", 5);
    }
    Order_Dir[123] = kTrackTitles - 1;
    expectText(screen(), 32, 15, "TRACK 67", 5);
    for (WORK* wk : worksOf(4, 108))
        if (wk->dir_old == 123) EXPECT_EQ(wk->position_x, -28);  // "TRACK 67": last glyph at 56
}

// The pause's font labels: the option work's value of their row in their
// cursor's colour, the pad button's picture; frozen, not even dying, while
// the game is paused with the menu up.
TEST_F(MenuValueWidgets, FontLabelsFollowTheirCursorAndTheOptionWork) {
    ASSERT_EQ(effect_10_init(1, 2, 3, 0, 3, 25, 11), 0);  // pad 1's button 4
    ASSERT_EQ(effect_10_init(0, 0, 2, 2, 3, 22, 16), 0);  // EXIT on cursor 0's row 2
    ASSERT_EQ(effect_10_init(0, 5, 4, 4, 3, 6, 13), 0);   // button picture 4
    Convert_Buff[1][1][3] = 4;
    Menu_Cursor_Y[0] = 2;
    Menu_Cursor_Y[1] = 0;
    Screen s = screen();
    expectText(s, 25, 11, "M.KICK", 9);
    expectText(s, 22, 16, "EXIT", 5);
    Convert_Buff[1][1][3] = 11;
    Menu_Cursor_Y[1] = 3;
    expectText(screen(), 25, 11, "NONE", 5);
    bool picture = false;
    for (const Quad& q : drawn([] { move_effect_work(4); }))
        if (q.x0() == 42.0f && q.y0() == 99.0f && q.x1() == 64.0f && q.y1() == 116.0f) picture = true;
    EXPECT_TRUE(picture);
    Game_pause = kGamePaused;
    Pause_Down = 0;
    Menu_Suicide[3] = 1;
    EXPECT_TRUE(screen().blank());
    EXPECT_EQ(countOf(4, 10), 3);
    Pause_Down = 1;
    step();
    EXPECT_EQ(countOf(4, 10), 0);
    Game_pause = Pause_Down = 0;
    Menu_Suicide[3] = 0;
}

// The replay's end message at its pixels, 1.4 times the font's size in the
// heading palette; a value kind reads the training settings the menus
// edit, and REPLAY is grey until a recording exists.
TEST_F(MenuValueWidgets, TrainingLabelsDrawEnlargedAtTheirPixels) {
    struct Line {
        s16 kind, row, text, x, y, page;
        const char* first;  // the first glyph
        size_t glyphs;
        f32 size;
        u32 colour;
    };
    Training[2].option(8 + 4 + 1) = 1;  // player 1's page 1 row 1
    Record_Data_Tr = 0;
    const Line lines[] = {
        {22, 99, 0, 130, 72, 1, "R", 11, 11.2f, 0xFFFFFFFF},   // "REPLAY DATA"
        {22, 99, 1, 136, 88, 1, "F", 9, 11.2f, 0xFFFFFFFF},    // "FINISHED$!": the gap draws nothing
        {19, 1, 0, 40, 100, 1, "O", 2, 9.6f, 0xFFFFFFFF},      // kind 19's "ON" from the setting
        {0, 2, 2, 120, 130, 0, "R", 6, 9.6f, 0xFF888888},      // REPLAY, greyed
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.first);
        effect_work_init();
        ASSERT_EQ(effect_A3_init(l.kind == 19 ? 1 : 0, l.kind, l.row, l.text, 3, l.x, l.y, l.page), 0);
        const std::vector<Quad> q = drawn([] { move_effect_work(4); });
        ASSERT_EQ(q.size(), l.glyphs);
        EXPECT_FLOAT_EQ(q[0].x0(), l.x);
        EXPECT_FLOAT_EQ(q[0].y0(), l.y);
        EXPECT_NEAR(q[0].x1() - q[0].x0(), l.size, 1e-3);
        EXPECT_EQ(q[0].col, l.colour);
    }
    Training[2] = {};
}

// A full pool, or an argument outside its table: -1 and no work taken.
TEST_F(MenuValueWidgets, SpawnersRefuseWithoutTakingAWork) {
    const SpawnRefusal cases[] = {
        {"23 full", true, [] { return effect_23_init(0, 80, 0, 2, 0, 0, kNarrow, 0, 1); }},
        {"63 full", true, [] { return effect_63_init(80, 0, 2, 0, 0); }},
        {"64 full", true, [] { return effect_64_init(80, 0, 2, 0, 0, kNarrow, 0, 0, 0); }},
        {"A8 full", true, [] { return effect_A8_init(0, 80, 0, 2, 5, kNarrow, 0); }},
        {"23 side", false, [] { return effect_23_init(2, 80, 0, 2, 0, 0, kNarrow, 0, 1); }},
        {"23 row", false, [] { return effect_23_init(0, 80, 0, 2, 0, 12, kNarrow, 0, 1); }},
        {"23 slot", false, [] { return effect_23_init(0, 148, 0, 2, 0, 0, kNarrow, 0, 1); }},
        {"63 row", false, [] { return effect_63_init(80, 0, 2, 0, 5); }},
        {"64 group", false, [] { return effect_64_init(80, 0, 2, 0, 0, kNarrow, 0, 4, 0); }},
        {"64 text kind", false, [] { return effect_64_init(80, 0, 2, 16, 0, kNarrow, 0, 0, 0); }},
        {"A8 place", false, [] { return effect_A8_init(0, 80, 0, 2, 5, kNarrow, 4); }},
        {"A8 owner", false, [] { return effect_A8_init(0, 80, 0, 4, 5, kNarrow, 0); }},
        {"10 full", true, [] { return effect_10_init(0, 0, 0, 0, 0, 20, 12); }},
        {"10 group", false, [] { return effect_10_init(0, 8, 0, 0, 0, 20, 12); }},
        {"10 text", false, [] { return effect_10_init(0, 1, 0, 2, 0, 20, 12); }},
        {"10 value row", false, [] { return effect_10_init(0, 2, 12, 0, 0, 20, 12); }},
        {"18 a help message", false, [] { return effect_18_init(1, 0, 0, 2); }},
        {"18 a row past the page's rules", false, [] { return effect_18_init(10 * 12 + 0, 0, 0, 2); }},
        {"18 full", true, [] { return effect_18_init(0, 0, 0, 2); }},
        {"40 mark kind", false, [] { return effect_40_init(0, 4, 72, 0, 2, 1); }},
        {"51 row", false, [] { return effect_51_init(7, 7, 2); }},
        {"A3 full", true, [] { return effect_A3_init(1, 22, 99, 0, 3, 130, 72, 1); }},
        {"A3 kind", false, [] { return effect_A3_init(1, 23, 99, 0, 3, 130, 72, 1); }},
        {"A3 text", false, [] { return effect_A3_init(1, 22, 99, 2, 3, 130, 72, 1); }},
        {"A3 value row", false, [] { return effect_A3_init(0, 2, 4, 0, 3, 130, 72, 0); }},
        {"C4 a row past page 0's options", false, [] { return effect_C4_init(0, 7, 7, 2); }},
        {"C4 kind", false, [] { return effect_C4_init(2, 0, 0, 2); }},
    };
    expectRefusals(cases);
}

// The rule pages' widgets need no command: JUMP's name and value on row 2
// of rule page 2, lit on the cursor's row, the value following set 1 and
// changing palette off its default; an extra option's value from set 1;
// the selector's words with the word of its value lit on the selector row.
TEST_F(MenuValueWidgets, RulePageWidgetsShowAtOnceAndFollowTheSettings) {
    const _SYSTEM_DIR dir = system_dir[1];
    const _SAVE_W set1 = save_w[1];
    Menu_Page_Buff = 2;
    Menu_Max = 5;
    system_dir[1] = Dir_Default_Data;
    save_w[1].extra_option.contents[2][0] = 4;
    system_dir[1].contents[2][5] = 2;
    ASSERT_EQ(effect_18_init(2 * 12 + 2 * 2, 2, 0, 2), 0);
    ASSERT_EQ(effect_51_init(2, 2, 2), 0);
    ASSERT_EQ(effect_C4_init(1, 0, 0, 2), 0);
    ASSERT_EQ(effect_40_init(0, 0, 72, 0, 2, 1), 0);
    ASSERT_EQ(effect_40_init(0, 2, 74, 0, 2, 0), 0);
    Menu_Cursor_Y[0] = 2;
    Screen s = screen();
    expectText(s, 2, 8, "JUMP...........................", 5);
    expectText(s, 36, 8, "ON", 5);
    expectText(s, 32, 4, "S#####L", 9);
    expectText(s, 17, 14, "PREV", 9);
    WORK* value = firstOf(4, 51);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->position_y, 184 - 2 * 18);
    EXPECT_EQ(reinterpret_cast<const EFF_WORK_CONN*>(value)->conn[0].col, 0);
    system_dir[1].contents[2][2] = 0;
    Menu_Cursor_Y[0] = 5;
    s = screen();
    expectText(s, 2, 8, "JUMP...........................", 9);
    expectText(s, 36, 8, "OFF", 9);
    EXPECT_EQ(reinterpret_cast<const EFF_WORK_CONN*>(value)->conn[0].col, 24);
    expectText(s, 17, 14, "PREV", 9);
    expectText(s, 27, 14, "NEXT", 5);
    WORK* exit_mark = firstOf(4, 40);
    ASSERT_NE(exit_mark, nullptr);
    EXPECT_EQ(exit_mark->my_clear_level, 128);
    system_dir[1].contents[2][5] = 1;
    s = screen();
    expectText(s, 22, 14, "EXIT", 5);
    EXPECT_EQ(exit_mark->my_clear_level, 0);
    system_dir[1] = dir;
    save_w[1] = set1;
    Menu_Page_Buff = Menu_Max = 0;
}

}  // namespace
