// The menu widgets on the command channel: the label's delays, slide and
// sudden appearance, the title's KILL, the message slot's change, the
// window's commands and what each of them draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/screen_effects/eff45.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/screen_effects/eff61.h"
#include "Source/Game/screen_effects/eff66.h"
#include "effect_lists.h"
#include "effect_object_fixture.h"
#include "sheet_fixture.h"

namespace {

constexpr s16 kLabelWidget = 61, kTitleWidget = 57, kMessageWidget = 45, kWindowWidget = 66;
constexpr u8 kLabelSlot = 80, kTitleSlot = 100, kWindowSlot = 138;

class MenuWidgets : public EffectObjectTest {
protected:
    static void step() { move_effect_work(4); }
    // Label 0 ("ARCADE", resting at x -120) on row 0 of owner 0 in slot 80.
    static WORK* spawnLabel() {
        EXPECT_EQ(effect_61_init(0, kLabelSlot, 0, 0, 0, 0, 28743), 0);
        return firstOf(4, kLabelWidget);
    }
    static void send(u8 slot, u8 command, u8 delay, u8 dir = 0) {
        Order_Dir[slot] = dir;
        Order_Timer[slot] = delay;
        Order[slot] = command;
    }
};

// WAIT picks the command up; the delay counts from the next step; the label
// shows 384 px right of its place and stops on it on the ninth moving step,
// then clears its command and counts itself off.
TEST_F(MenuWidgets, LabelSlidesInAfterItsDelay) {
    const s16 path[] = {264, 200, 141, 87, 38, -6, -45, -79, -108, -120};
    for (const u8 delay : {1, 3, 0}) {
        SCOPED_TRACE(int(delay));
        effect_work_init();
        WORK* wk = spawnLabel();
        ASSERT_NE(wk, nullptr);
        send(kLabelSlot, 1, delay);
        Menu_Cursor_Move = 1;
        const int shown = 1 + (delay == 0 ? 256 : delay);
        for (int s = 1; s < shown; ++s) {
            step();
            ASSERT_EQ(wk->disp_flag, 0) << s;
        }
        for (int m = 0; m < 10; ++m) {
            step();
            SCOPED_TRACE(m);
            EXPECT_EQ(wk->disp_flag, 1);
            EXPECT_EQ(wk->position_x, path[m]);
            EXPECT_EQ(wk->position_y, 156);
            EXPECT_EQ(Order[kLabelSlot], m == 9 ? 0 : 1);
            EXPECT_EQ(Menu_Cursor_Move, m == 9 ? 0 : 1);
        }
        EXPECT_EQ(wk->routine_no[0], 0);
        EXPECT_EQ(wk->position_z, 68);
    }
}

// SUDDENLY sent mid-slide: the label stops, counts the new delay, jumps to
// its place and clears the command, leaving the label count alone.
TEST_F(MenuWidgets, LabelSwitchesToSuddenlyMidSlide) {
    WORK* wk = spawnLabel();
    ASSERT_NE(wk, nullptr);
    send(kLabelSlot, 1, 1);
    Menu_Cursor_Move = 1;
    for (int s = 0; s < 5; ++s) step();
    ASSERT_EQ(wk->position_x, 87);
    send(kLabelSlot, 3, 2);
    const s16 xs[] = {87, 87, -120, -120};
    const u8 orders[] = {3, 3, 3, 0};
    for (int s = 0; s < 4; ++s) {
        step();
        SCOPED_TRACE(s);
        EXPECT_EQ(wk->position_x, xs[s]);
        EXPECT_EQ(Order[kLabelSlot], orders[s]);
    }
    EXPECT_EQ(wk->routine_no[0], 0);
    EXPECT_EQ(Menu_Cursor_Move, 1);
}

// The owner flag takes the label at its next step, without counting it
// off; the title ignores it, finishes its slide and goes only by KILL,
// which leaves its command standing.
TEST_F(MenuWidgets, OwnerFlagEndsLabelsAndKillEndsTitles) {
    ASSERT_NE(spawnLabel(), nullptr);
    ASSERT_EQ(effect_57_init(kTitleSlot, 0, 0, kMenuTitle, 2), 0);
    send(kLabelSlot, 1, 1);
    send(kTitleSlot, 1, 1, 8);
    Menu_Cursor_Move = 1;
    for (int s = 0; s < 4; ++s) step();
    Menu_Suicide[0] = 1;
    step();
    EXPECT_EQ(countOf(4, kLabelWidget), 0);
    EXPECT_EQ(Menu_Cursor_Move, 1);
    WORK* title = firstOf(4, kTitleWidget);
    ASSERT_NE(title, nullptr);
    // Any command acts on the step it is seen: shown at step 1, stopped at 10.
    for (int s = 6; s < 9; ++s) step();
    EXPECT_EQ(Order[kTitleSlot], 1);
    step();
    EXPECT_EQ(Order[kTitleSlot], 1);
    step();
    EXPECT_EQ(Order[kTitleSlot], 0);
    EXPECT_EQ(title->position_x, 0);
    send(kTitleSlot, 4, 2);
    step();
    EXPECT_EQ(countOf(4, kTitleWidget), 1);
    step();
    EXPECT_EQ(countOf(4, kTitleWidget), 0);
    EXPECT_EQ(Order[kTitleSlot], 4);
}

// A full pool, or a slot, owner, message slot or shape outside its range:
// -1 and no work taken.
TEST_F(MenuWidgets, SpawnersRefuseWithoutTakingAWork) {
    const SpawnRefusal cases[] = {
        {"04 full", true, [] { return effect_04_init(0, 0, 0, 72); }},
        {"45 full", true, [] { return effect_45_init(0, 0, 0); }},
        {"57 full", true, [] { return effect_57_init(78, 0, 0, kMenuFrame, 0); }},
        {"61 full", true, [] { return effect_61_init(0, 80, 0, 0, 0, 0, 28743); }},
        {"66 full", true, [] { return s32{effect_66_init(138, 9, 2, 7, -1, -1, -16380)}; }},
        {"61 slot", false, [] { return effect_61_init(0, 148, 0, 0, 0, 0, 28743); }},
        {"61 owner", false, [] { return effect_61_init(0, 80, 0, 4, 0, 0, 28743); }},
        {"04 owner", false, [] { return effect_04_init(-1, 0, 0, 72); }},
        {"45 slot", false, [] { return effect_45_init(4, 0, 0); }},
        {"57 slot", false, [] { return effect_57_init(-1, 0, 0, kMenuTitle, 2); }},
        {"66 shape", false, [] { return s32{effect_66_init(138, 9, 2, 7, -1, -1, static_cast<s16>(0x800F))}; }},
    };
    expectRefusals(cases);
}

// A change with timer 2 hides the text for two steps and shows the new
// message with the slot's state back at 0; hiding forgets the message;
// close frees the window though its owner's flag is clear.
TEST_F(MenuWidgets, MessageSlotChangesHidesAndCloses) {
    MESSAGE_DATA& m = Message_Data[0];
    m = MESSAGE_DATA{0, 3, 0, 1, 0, 1, 0, 54, 69};
    ASSERT_EQ(effect_45_init(0, 0, 1), 0);
    WORK* wk = firstOf(4, kMessageWidget);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(m.contents, 255);
    EXPECT_EQ(wk->disp_flag, 0);
    step();
    EXPECT_EQ(wk->disp_flag, 1);
    EXPECT_EQ(wk->position_y, 54);
    m.request = 7;
    m.kind_req = 5;
    m.timer = 2;
    m.order = 1;
    const int shown[] = {0, 0, 1, 1};
    const u8 orders[] = {1, 1, 0, 0};
    for (int s = 0; s < 4; ++s) {
        step();
        SCOPED_TRACE(s);
        EXPECT_EQ(wk->disp_flag, shown[s]);
        EXPECT_EQ(m.order, orders[s]);
    }
    EXPECT_EQ(m.contents, 7);
    EXPECT_EQ(m.kind_cnt, 5);
    m.order = 2;
    step();
    EXPECT_EQ(wk->disp_flag, 0);
    EXPECT_EQ(m.request, 255);
    EXPECT_EQ(m.contents, 255);
    m.order = 3;
    step();
    EXPECT_EQ(countOf(4, kMessageWidget), 0);
}

// The pause's dark window: shown at once at the pause's place, drawn (a
// box and its stepped border) only while the pause menu is down, then
// ended by KILL after its delay; a second one goes with its owner's flag.
TEST_F(MenuWidgets, PauseWindowAppearsDrawsOnlyInThePauseAndIsKilled) {
    send(kWindowSlot, 3, 1);
    ASSERT_EQ(effect_66_init(kWindowSlot, 9, 2, 7, -1, -1, -16380), 0);
    WORK* wk = firstOf(4, kWindowWidget);
    ASSERT_NE(wk, nullptr);
    No_Trans = 0;
    Pause_Down = 0;
    step();
    EXPECT_EQ(wk->disp_flag, 2);
    EXPECT_EQ(wk->position_x, 0);
    EXPECT_EQ(wk->position_y, 40);
    EXPECT_EQ(njdp2d_w.total, 0);
    EXPECT_EQ(Order[kWindowSlot], 3);
    Pause_Down = 1;
    step();
    EXPECT_EQ(Order[kWindowSlot], 0);
    ASSERT_EQ(njdp2d_w.total, 3);
    for (s16 i = 0; i < 3; ++i) EXPECT_EQ(njdp2d_w.prim[i].col & 0xFFFFFF, 0u) << i;
    Pause_Down = 0;
    send(kWindowSlot, 4, 2);
    step();
    EXPECT_EQ(countOf(4, kWindowWidget), 1);
    step();
    EXPECT_EQ(countOf(4, kWindowWidget), 0);
    ASSERT_EQ(effect_66_init(kWindowSlot, 9, 2, 7, -1, -1, -16380), 0);
    Menu_Suicide[2] = 1;
    step();
    EXPECT_EQ(countOf(4, kWindowWidget), 0);
}

// The frame shows on WALL in the form Order_Dir gives and takes each new
// form on CHAR_CHANGE: its band changes colour.
TEST_F(MenuWidgets, FrameBandTakesItsFormsColour) {
    send(78, kOrderWall, 1, 0);
    ASSERT_EQ(effect_57_init(78, 0, 0, kMenuFrame, 0), 0);
    No_Trans = 0;
    std::vector<u32> colours;
    const auto bandColour = [&] {
        njdp2d_init();
        step();
        return njdp2d_w.total == 1 ? njdp2d_w.prim[0].col : 0u;
    };
    colours.push_back(bandColour());
    EXPECT_EQ(Order[78], kOrderWall);
    step();
    EXPECT_EQ(Order[78], 0);
    for (const u8 form : {1, 2}) {
        send(78, 2, 1, form);
        colours.push_back(bandColour());
        EXPECT_EQ(Order[78], 0);
    }
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(colours[f], menu_frame_colour(static_cast<s16>(f))) << f;
        EXPECT_NE(colours[f] >> 24, 0u) << f;  // see-through, not clear
    }
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_NE(colours[1], colours[2]);
    EXPECT_NE(colours[0], colours[2]);
}

class MenuWidgetsDrawn : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        effect_work_init();
    }
    void TearDown() override {
        effect_work_init();
        SheetTest::TearDown();
    }
    // The text and palette of each screen-font row drawn by one pass of
    // list 4, keyed by cell row.
    struct Line {
        u16 column;
        std::string text;
        u16 palette;
    };
    std::vector<std::pair<u16, Line>> lines() {
        std::vector<std::pair<u16, Line>> out;
        for (const Quad& q : drawn([] { move_effect_work(4); })) {
            const u16 row = static_cast<u16>(q.y0() / 8.0f), col = static_cast<u16>(q.x0() / 8.0f);
            const int n = static_cast<int>((q.u0() - 128.5f) / 8.0f) + 16 * static_cast<int>((q.v0() - 0.5f) / 8.0f);
            if (out.empty() || out.back().first != row) out.push_back({row, Line{col, "", q.palette()}});
            out.back().second.text += static_cast<char>(n);
        }
        return out;
    }
    static u16 palette(s32 n) { return palHandle(ppgScrPal, n); }
};

// Labels draw their text at column 10 of row 4 + 2 x their row, blanks
// for '^' and '#', lit on the cursor's row; the menu message's lines go
// from row 21 and any other message names itself.
TEST_F(MenuWidgetsDrawn, LabelsAndMessagesDrawTheirText) {
    for (const s16 label : {1, 14, 11}) {
        const s16 row = static_cast<s16>(label == 1 ? 0 : label == 14 ? 1 : 2);
        ASSERT_EQ(effect_61_init(0, static_cast<u8>(80 + row), 0, 0, label, row, 28743), 0);
        Order[80 + row] = 3;
        Order_Timer[80 + row] = 1;
    }
    Menu_Cursor_Y[0] = 1;
    Message_Data[0] = MESSAGE_DATA{0, 5, 0, 0, 0, 1, 0, 160, 24};
    ASSERT_EQ(effect_45_init(0, 0, 0), 0);
    Message_Data[1] = MESSAGE_DATA{0, 3, 0, 12, 0, 1, 0, 54, 69};
    ASSERT_EQ(effect_45_init(1, 0, 0), 0);
    lines();  // WAIT takes the commands; the windows show
    const auto got = lines();
    const std::vector<std::pair<u16, Line>> want = {
        {4, {10, "VERSUS", palette(9)}},
        {6, {10, "X POSITION   ", palette(5)}},
        {8, {10, "SAVE / LOAD", palette(9)}},
        {21, {3, "OK to quit without saving the system data?", palette(9)}},
        {23, {3, "               :OK     :CANCEL", palette(9)}},
        {21, {18, "MESSAGE 3:12", palette(9)}},
    };
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].first, want[i].first);
        EXPECT_EQ(got[i].second.column, want[i].second.column);
        EXPECT_EQ(got[i].second.text, want[i].second.text);
        EXPECT_EQ(got[i].second.palette, want[i].second.palette);
    }
}

}  // namespace
