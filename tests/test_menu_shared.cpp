// The routines the menu pages share: the pad repeat, the cursor mover, the
// page exit and the choice of the human side.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/rules/challenger_grade.h"
#include "Source/Game/rules/grade.h"

namespace {

class MenuShared : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(plsw_00, 0, sizeof plsw_00);
        std::memset(plsw_01, 0, sizeof plsw_01);
        std::memset(Menu_Cursor_Y, 0, sizeof Menu_Cursor_Y);
        std::memset(Cursor_Y_Pos, 0, sizeof Cursor_Y_Pos);
        IO_Result = 0;
        Connect_Status = 1;
        No_Trans = 0;
        njdp2d_init();
        Menu_Common_Init();
    }
    void TearDown() override { njdp2d_init(); }

    // The frames of a run of held words, from rest, on which side 1's lever
    // answers, with what it answers.
    static std::vector<std::pair<int, u16>> lever(const std::vector<u16>& held) {
        Menu_Common_Init();
        plsw_00[1] = 0;
        std::vector<std::pair<int, u16>> out;
        for (int f = 0; f < static_cast<int>(held.size()); ++f) {
            plsw_01[1] = plsw_00[1];
            plsw_00[1] = held[f];
            if (const u16 r = Check_Menu_Lever(1, 0)) out.emplace_back(f, r);
        }
        return out;
    }
    static std::vector<u16> hold(u16 word, int frames, int from = 0) {
        std::vector<u16> v(from, 0);
        v.insert(v.end(), frames, word);
        return v;
    }
};

TEST_F(MenuShared, LeverRepeatsHeldDirectionsAtTheirDelays) {
    using Hits = std::vector<std::pair<int, u16>>;
    // Down: the press, 15 frames on, 10 more, then every 6.
    EXPECT_EQ(lever(hold(2, 50)), (Hits{{0, 2}, {15, 2}, {25, 2}, {31, 2}, {37, 2}, {43, 2}, {49, 2}}));
    // Right: every 15 frames.
    EXPECT_EQ(lever(hold(8, 46)), (Hits{{0, 8}, {15, 8}, {30, 8}, {45, 8}}));
    // Releasing starts the sequence again from the next press.
    std::vector<u16> again = hold(1, 27);
    again.push_back(0);
    const std::vector<u16> second = hold(1, 16);
    again.insert(again.end(), second.begin(), second.end());
    EXPECT_EQ(lever(again), (Hits{{0, 1}, {15, 1}, {25, 1}, {28, 1}, {43, 1}}));
}

TEST_F(MenuShared, LeverGivesNewButtonsWholeAndNewDirectionsAtOnce) {
    using Hits = std::vector<std::pair<int, u16>>;
    // Down held, then up, decide and cancel pressed together: the whole new
    // word, its direction too.
    std::vector<u16> v = hold(2, 10);
    v.push_back(0x301);
    EXPECT_EQ(lever(v), (Hits{{0, 2}, {10, 0x301}}));
    // A new direction while another is held answers at once, and the
    // repeat goes on counting, only not on that frame: the first repeat
    // comes at 16, not 20.
    std::vector<u16> w = hold(2, 5);
    const std::vector<u16> both = hold(0xA, 12);
    w.insert(w.end(), both.begin(), both.end());
    EXPECT_EQ(lever(w), (Hits{{0, 2}, {5, 8}, {16, 0xA}}));
}

TEST_F(MenuShared, CursorMoverWrapsAndMatchesWholeWords) {
    struct Case {
        u16 sw;
        s8 from;
        u8 connected;
        s8 to;
        u16 result;
    };
    const Case cases[] = {
        {1, 0, 1, 6, 1},        // up past the top wraps
        {2, 6, 1, 0, 2},        // down past the bottom wraps
        {2, 0, 1, 1, 2},        // two pads: row 1 is a row
        {2, 0, 0, 2, 2},        // one pad: down jumps over row 1
        {1, 2, 0, 0, 1},        // one pad: up jumps over row 1
        {0x100, 3, 0, 3, 0x100},
        {0x4000, 3, 0, 3, 0x4000},
        {0x300, 3, 0, 3, 0},    // two buttons: nothing
        {0x102, 3, 0, 3, 0},
        {4, 3, 0, 3, 0},        // left and right are no input here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sw);
        Menu_Cursor_Y[1] = c.from;
        Connect_Status = c.connected;
        IO_Result = 0xFFFF;
        EXPECT_EQ(MC_Move_Sub(c.sw, 1, 6, 1), c.result);
        EXPECT_EQ(IO_Result, c.result);
        EXPECT_EQ(Menu_Cursor_Y[1], c.to);
        EXPECT_EQ(Menu_Cursor_Y[0], 0);
    }
}

TEST_F(MenuShared, SlidingLabelsBlockTheCursorMover) {
    Menu_Cursor_Move = 1;
    IO_Result = 0x200;
    for (const u16 sw : {0x100, 0x200, 2}) {
        EXPECT_EQ(MC_Move_Sub(sw, 0, 6, 0xFF), 0);
        EXPECT_EQ(IO_Result, 0x200);
        EXPECT_EQ(Menu_Cursor_Y[0], 0);
    }
    // A refused label can leave the count below 0: input works again.
    Menu_Cursor_Move = -1;
    EXPECT_EQ(MC_Move_Sub(0x100, 0, 6, 0xFF), 0x100);
}

TEST_F(MenuShared, PageExitFadesThenOpensThePageWithBothRowsStored) {
    _TASK t{};
    t.r_no[0] = 0;
    t.r_no[1] = 4;
    t.r_no[2] = 5;
    t.r_no[3] = 2;
    Menu_Cursor_Y[0] = 3;
    Menu_Cursor_Y[1] = 2;
    // The fade darkens from the first frame, 25 a step: it completes on the
    // eleventh.
    for (int f = 1; f <= 10; ++f) {
        SCOPED_TRACE(f);
        njdp2d_init();
        ASSERT_EQ(Exit_Sub(&t, 1, 7), 0);
        ASSERT_GE(njdp2d_w.total, 1);
        EXPECT_EQ(njdp2d_w.prim[njdp2d_w.total - 1].col >> 24, 25u * f);
        EXPECT_EQ(t.r_no[1], 4);
        EXPECT_EQ(Cursor_Y_Pos[0][1], 0);
    }
    EXPECT_EQ(Exit_Sub(&t, 1, 7), 1);
    EXPECT_EQ(t.r_no[1], 7);
    EXPECT_EQ(t.r_no[2], 0);
    EXPECT_EQ(t.r_no[3], 0);
    EXPECT_EQ(t.free[0], 0);
    EXPECT_EQ(Cursor_Y_Pos[0][1], 3);
    EXPECT_EQ(Cursor_Y_Pos[1][1], 2);
    EXPECT_EQ(Cursor_Y_Pos[0][0], 0);
    EXPECT_EQ(Cursor_Y_Pos[0][2], 0);
    // Another exit step value does nothing.
    t.free[0] = 2;
    EXPECT_EQ(Exit_Sub(&t, 2, 9), 0);
    EXPECT_EQ(t.r_no[1], 7);
}

TEST_F(MenuShared, APageEnteredAgainFindsItsRememberedRowWithTheRepeatReset) {
    _TASK t{};
    t.r_no[1] = 4;
    Menu_Cursor_Y[0] = 2;
    int frames = 0;
    while (frames < 20 && !Exit_Sub(&t, 1, 4)) ++frames;
    ASSERT_LT(frames, 20);
    Menu_Cursor_Y[0] = 5;
    Menu_Cursor_Move = 3;
    Deley_Shot_No[0] = 2;
    Menu_Suicide[0] = 0;
    Menu_Suicide[1] = 1;
    Menu_in_Sub(&t);
    EXPECT_EQ(Menu_Cursor_Y[0], 2);
    EXPECT_EQ(t.r_no[2], 1);
    EXPECT_EQ(t.timer, 5);
    EXPECT_EQ(Menu_Cursor_Move, 0);
    EXPECT_EQ(Deley_Shot_No[0], 0);
    EXPECT_EQ(Deley_Shot_Timer[0], 15);
    EXPECT_EQ(Menu_Suicide[0], 1);
    EXPECT_EQ(Menu_Suicide[1], 0);
    EXPECT_EQ(Order[100], 4);
    Order[100] = Order_Timer[100] = 0;
    Menu_Suicide[0] = 0;
}

TEST_F(MenuShared, BlackHoldEndsOnItsTimer) {
    _TASK t{};
    t.r_no[2] = 1;
    t.timer = 5;
    for (int f = 1; f < 5; ++f) EXPECT_EQ(Menu_Sub_case1(&t), 0);
    EXPECT_EQ(t.r_no[2], 1);
    EXPECT_EQ(Menu_Sub_case1(&t), 1);
    EXPECT_EQ(t.r_no[2], 2);
}

TEST_F(MenuShared, DecidePlMakesTheSideHumanAndClearsItsGradingBeforeAContinue) {
    for (const u8 coins : {0, 1}) {
        SCOPED_TRACE(coins);
        std::memset(plw, 0, sizeof plw);
        Operator_Status[0] = 1;
        Operator_Status[1] = 0;
        plw[0].wu.operator_ = 1;
        Champion = 0;
        Continue_Coin[1] = coins;
        judge_item[1][0].max_combo = 9;
        judge_item[0][0].max_combo = 4;
        Decide_PL(1);
        EXPECT_EQ(plw[1].wu.operator_, 1);
        EXPECT_EQ(Operator_Status[1], 1);
        EXPECT_EQ(plw[0].wu.operator_, 0);
        EXPECT_EQ(Operator_Status[0], 0);
        EXPECT_EQ(Champion, 1);
        EXPECT_EQ(judge_item[1][0].max_combo, coins ? 9 : 0);
        EXPECT_EQ(judge_item[0][0].max_combo, 4);
    }
    Continue_Coin[1] = 0;
    std::memset(judge_item, 0, sizeof judge_item);
    std::memset(judge_final, 0, sizeof judge_final);
}

}  // namespace
