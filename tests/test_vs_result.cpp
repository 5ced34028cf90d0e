// The versus result: the win percentages, each side's choices worked
// through the menu task, the ways out with and without the wait, the
// replay save's way back, and what the numbers and choices show.
#include <gtest/gtest.h>

#include <array>

#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/vs_result.h"
#include "Source/Game/screen_effects/vs_result_marks.h"
#include "Source/PS2/mc/vm_work.h"
#include "effect_object_fixture.h"
#include "pad_bits.h"

namespace {

TEST(VsWinPercent, TheSmallerShareIsTruncatedAndThePairMakesOneHundred) {
    // The smaller share is worked out and the other is what remains of 100: 700 of 1700 is 41.17,
    // so 41 and 59. A side that won at all keeps at least 1, as in 199:1. No wins on either side
    // reads 100 and 0. The largest counts check that sum and product do not wrap at 16 bits: 65535
    // + 1 and 700 * 100 both exceed it.
    const struct {
        u16 w0, w1;
        s16 p0, p1;
    } cases[] = {{3, 1, 75, 25}, {2, 1, 67, 33}, {199, 1, 99, 1}, {0, 0, 100, 0},
                 {1000, 700, 59, 41}, {1, 2, 33, 67}, {1, 0, 100, 0}, {65535, 1, 99, 1}};
    for (const auto& c : cases) {
        const u16 wins[2] = {c.w0, c.w1};
        s16 p[2];
        VS_Win_Percent(wins, p);
        EXPECT_EQ(p[0], c.p0) << c.w0 << ":" << c.w1;
        EXPECT_EQ(p[1], c.p1) << c.w0 << ":" << c.w1;
    }
}

class VsResult : public EffectObjectTest {
protected:
    void SetUp() override {
        EffectObjectTest::SetUp();
        cpInitTask();
        // The tests call Menu_Task themselves with this slot's work, so the slot has to be ready
        // before inputStep fills in its steps.
        cpReadyTask(kMenuSlot, Menu_Task);
        No_Trans = 0;  // the page's fades move only on drawn steps
        // Both sides are human unless a case sets side 1 to 0.
        plw[0].wu.operator_ = plw[1].wu.operator_ = 1;
    }
    // The page at its input step with both cursors and choices given.
    _TASK& inputStep(std::array<s8, 2> rows, std::array<s8, 2> chosen = {0, 0}) {
        _TASK& t = task[kMenuSlot];
        t.condition = TASK_RUNNING;
        t.r_no[0] = 0;
        t.r_no[1] = kMenuVersusResult;
        // r_no[1] selects the page and r_no[2] the step within it; 4 is the step that reads the
        // pads.
        t.r_no[2] = 4;
        t.r_no[3] = 0;
        Menu_Cursor_Move = 0;
        // Runs before the cursors are set, so nothing it resets can undo the rows and choices a
        // case asks for.
        Menu_Common_Init();
        for (int s = 0; s < 2; ++s) {
            Menu_Cursor_Y[s] = rows[s];
            Menu_Cursor_X[s] = chosen[s];
        }
        return t;
    }
    static void frame(_TASK& t, u16 pad0 = 0, u16 pad1 = 0) {
        PLsw[0][0] = pad0;
        PLsw[1][0] = pad1;
        // With the second word of both pads cleared, no button counts as held over from an earlier
        // frame.
        PLsw[0][1] = PLsw[1][1] = 0;
        Menu_Task(&t);
        PLsw[0][0] = PLsw[1][0] = 0;
    }
};

TEST_F(VsResult, EachSideChoosesOnItsOwn) {
    // Rows are 0 continue, 1 replay save and 2 exit; a chosen value of 1 marks a side that has
    // said continue. The step afterwards is 4 while the page still reads input, 5 for the replay
    // save, 6 when both continue, 7 for exit and 99 for leaving without a wait. Side 0 is worked
    // first, and side 1 is only looked at if side 0 did not end the menu.
    const struct {
        const char* what;
        bool computer;  // side 1 played by the computer
        std::array<s8, 2> rows, chosen;
        u16 pad0, pad1;
        std::array<s8, 2> rows_after, chosen_after;
        u8 step_after;
    } cases[] = {
        {"down onto the replay save", false, {0, 0}, {0, 0}, kDown, 0, {1, 0}, {0, 0}, 4},
        {"down passes it with a computer side", true, {0, 0}, {0, 0}, kDown, 0, {2, 0}, {0, 0}, 4},
        {"up passes it to the first row", true, {2, 0}, {0, 0}, kUp, 0, {0, 0}, {0, 0}, 4},
        {"up from the first row wraps to exit", true, {0, 0}, {0, 0}, kUp, 0, {2, 0}, {0, 0}, 4},
        {"one continue waits for the other", false, {0, 0}, {0, 0}, kDecide, 0, {0, 0}, {1, 0}, 4},
        {"the second continue starts the wait", false, {0, 0}, {1, 0}, 0, kDecide, {0, 0}, {1, 1}, 6},
        {"back withdraws a continue", false, {0, 0}, {1, 0}, kCancel, 0, {0, 0}, {0, 0}, 4},
        {"a waiting side ignores all but back", false, {0, 0}, {1, 0}, kDown, 0, {0, 0}, {1, 0}, 4},
        {"back on the first row moves to exit", false, {0, 1}, {0, 0}, kCancel, 0, {2, 1}, {0, 0}, 4},
        {"back on exit leaves at once", false, {2, 0}, {0, 0}, kCancel, 0, {2, 0}, {0, 0}, 99},
        {"decide on exit", false, {2, 0}, {0, 0}, kDecide, 0, {2, 0}, {0, 0}, 7},
        {"decide on the replay save", false, {1, 0}, {0, 0}, kDecide, 0, {1, 0}, {0, 0}, 5},
        {"side 1 unread once side 0 ended the menu", false, {1, 0}, {0, 0}, kDecide, kDown, {1, 0}, {0, 0}, 5},
        {"side 1 read when side 0 did not end it", false, {0, 0}, {0, 0}, kDown, kDown, {1, 1}, {0, 0}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plw[1].wu.operator_ = c.computer ? 0 : 1;
        _TASK& t = inputStep(c.rows, c.chosen);
        frame(t, c.pad0, c.pad1);
        EXPECT_EQ((std::array<s8, 2>{Menu_Cursor_Y[0], Menu_Cursor_Y[1]}), c.rows_after);
        EXPECT_EQ((std::array<s8, 2>{Menu_Cursor_X[0], Menu_Cursor_X[1]}), c.chosen_after);
        EXPECT_EQ(t.r_no[2], c.step_after);
        // Steps 5, 6 and 7 begin with the 15 frame wait; staying on the page or leaving at once
        // does not set it.
        if (c.step_after != 4 && c.step_after != 99) EXPECT_EQ(t.timer, 15);
    }
}

// Frames from the choice until the mode menu's page 0 opens.
int framesToLeave(VsResult& test, _TASK& t, u16 pad0) {
    (void)test;
    PLsw[0][0] = pad0;
    PLsw[0][1] = PLsw[1][0] = PLsw[1][1] = 0;
    Menu_Task(&t);
    PLsw[0][0] = 0;
    // The frame of the choice itself counts as the first. The limit of 100 keeps a page that does
    // not close from hanging the test.
    int n = 1;
    while (t.r_no[1] == kMenuVersusResult && n < 100) {
        Menu_Task(&t);
        ++n;
    }
    // -1 means that the page did not close in time or that it led somewhere other than the mode
    // menu.
    return t.r_no[1] == 0 ? n : -1;
}

TEST_F(VsResult, ExitWaitsFifteenFramesButBackOnExitDoesNot) {
    const int decided = framesToLeave(*this, inputStep({2, 0}), kDecide);
    const int backed = framesToLeave(*this, inputStep({2, 0}), kCancel);
    // Rules out the -1 of a failed run, which would make the difference meaningless.
    ASSERT_GT(backed, 0);
    // Compares two ways out instead of fixing a total, so the frames both share while closing
    // cancel out.
    EXPECT_EQ(decided - backed, 15);
}

TEST_F(VsResult, TheReplaySaveComesBackToTheBuiltPageWithBothCursorsKept) {
    _TASK& t = inputStep({1, 2});
    frame(t, kDecide);
    for (int i = 0; i < 100 && t.r_no[1] == kMenuVersusResult; ++i) frame(t);
    ASSERT_EQ(t.r_no[1], 17);
    // Both cursors are parked here while page 17 uses the menu, including that of side 1, which
    // chose nothing.
    EXPECT_EQ(Cursor_Y_Pos[0][0], 1);
    EXPECT_EQ(Cursor_Y_Pos[1][0], 2);
    // The card screen opens after the black hold, stores the replay and
    // closes; the page goes back to the result's build step.
    for (int i = 0; i < 100 && t.r_no[1] == 17; ++i) frame(t);
    EXPECT_EQ(t.r_no[1], kMenuVersusResult);
    EXPECT_EQ(t.r_no[2], 1);
    EXPECT_EQ(mc_file_property.kind, 1);
    EXPECT_EQ(Order[110], 4);  // the screen's title goes
    // Wiped so that the 1 and 2 found after the rebuild can only come from the parked positions.
    Menu_Cursor_Y[0] = Menu_Cursor_Y[1] = 0;
    frame(t);  // built again
    EXPECT_EQ(Menu_Cursor_Y[0], 1);
    EXPECT_EQ(Menu_Cursor_Y[1], 2);
    EXPECT_EQ(t.r_no[2], 2);
}

class VsResultMarks : public EffectObjectTest {
protected:
    // Runs only effect list 4, where firstOf also looks for the marks.
    static void step() { move_effect_work(4); }
};

TEST_F(VsResultMarks, NumbersSplitIntoThreeDigitsAndChoicesFollowTheirCursor) {
    for (const u16 n : {7, 70, 0, 999, 1234}) {
        // Empties the pool so that firstOf finds this pass's object and not the previous one.
        effect_work_init();
        ASSERT_EQ(effect_A0_init(0, n, 1, 3, 0, 0, 0), 0);
        WORK* wk = firstOf(4, 100);
        ASSERT_NE(wk, nullptr);
        const u16 shown = n > 999 ? 999 : n;
        // Digits are stored units first: 70 is kept as 0, 7, 0. Anything above 999 is shown as
        // 999, as 1234 is here.
        EXPECT_EQ(wk->old_rno[2] * 100 + wk->old_rno[1] * 10 + wk->old_rno[0], shown) << n;
    }
    // A kind of 4 and a side of 2 are out of range, and the inits answer -1 instead of making an
    // object.
    EXPECT_EQ(effect_A0_init(0, 1, 4, 3, 0, 0, 0), -1);
    EXPECT_EQ(effect_91_init(2, 0, 0, 71, 22, 0), -1);

    // Clear level 0 is opaque and higher values fade the mark. With a computer side the replay row
    // is greyed at 205 even though the cursor stands on it, so that test comes before the
    // cursor's.
    const struct {
        const char* what;
        s8 row, cursor, chosen, operator1;
        s16 clear;
    } cases[] = {
        {"another row: dim", 0, 1, 0, 1, 128},
        {"the cursor's row chosen: opaque", 0, 0, 1, 1, 0},
        {"the cursor's row: the shared flash", 0, 0, 0, 1, 40},
        {"the replay save with a computer side: greyed", 1, 1, 0, 0, 205},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        ASSERT_EQ(effect_91_init(0, c.row, 0, 71, static_cast<s16>(22 + c.row), 0), 0);
        Menu_Cursor_Y[0] = c.cursor;
        Menu_Cursor_X[0] = c.chosen;
        Round_Operator[0] = 1;
        Round_Operator[1] = c.operator1;
        // Differs from the fixed levels 0, 128 and 205, so 40 can only have been taken from the
        // shared flash.
        Flash_Synchro = 40;
        step();
        WORK* wk = firstOf(4, 91);
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(wk->my_clear_level, c.clear);
    }
}

}  // namespace
