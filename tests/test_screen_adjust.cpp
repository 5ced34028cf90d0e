// The screen-adjust page: its input frames worked through the menu task,
// what each leaves in the display values, the working copy and set 1.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/resources/SYS_sub2.h"
#include "Source/Game/sound/sound_code.h"
#include "console_fixture.h"
#include "kept_globals.h"
#include "pad_bits.h"
#include "menu_sounds.h"

namespace {

// Runs the menu task one frame at a time on the screen-adjust page. The page works on globals that
// outlive a test, so SetUp records each one and TearDown puts it back; a test that writes a
// further global has to add it to that list.
class ScreenAdjust : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        njdp2d_init();
        cpInitTask();
        for (auto* g : {&Order, &Order_Dir, &Order_Timer}) kept_.keep(*g);
        kept_.keep(X_Adjust);
        kept_.keep(Y_Adjust);
        kept_.keep(X_Adjust_Buff);
        kept_.keep(Y_Adjust_Buff);
        kept_.keep(Correct_X);
        kept_.keep(Correct_Y);
        kept_.keep(Disp_Size_H);
        kept_.keep(Disp_Size_V);
        kept_.keep(sys_w);
        kept_.keep(save_w);
        kept_.keep(Convert_Buff);
        kept_.keep(Menu_Cursor_Y);
        kept_.keep(Cursor_Y_Pos);
        kept_.keep(Menu_Suicide);
        kept_.keep(PLsw);
        kept_.keep(sdeb);
    }
    void TearDown() override {
        kept_.restore();
        // The base class goes last, mirroring SetUp, where it came first.
        njdp2d_init();
        ConsoleTest::TearDown();
    }
    // The page at its input step, all labels arrived, on `row`, with the
    // values in use and every stage of the delay lines holding them.
    _TASK& inputStep(s8 row, s32 x, s32 y, u8 h, u8 v, u8 filter) {
        cpReadyTask(kMenuSlot, Menu_Task);
        _TASK& t = task[kMenuSlot];
        t.condition = TASK_RUNNING;
        // Jumps straight to page 11, step 3, where input is read, without playing the set-up
        // steps.
        t.r_no[1] = 11;
        t.r_no[2] = 3;
        // Counts the labels still on their way in; above 0 the page would not take input.
        Menu_Cursor_Move = 0;
        Menu_Common_Init();
        Menu_Cursor_Y[0] = row;
        X_Adjust = x;
        Y_Adjust = y;
        // The stages start equal to the value in use, so a difference after the frame comes from
        // that frame.
        for (int i = 0; i < 3; ++i) {
            X_Adjust_Buff[i] = x;
            Y_Adjust_Buff[i] = y;
        }
        Disp_Size_H = h;
        Disp_Size_V = v;
        sys_w.screen_mode = filter;
        return t;
    }
    // One frame with these words newly pressed on the two pads; the newest
    // sound asked for, 0 none.
    static u16 frame(_TASK& t, u16 pad0, u16 pad1 = 0) {
        // With the sound record cleared, the code read at the end is 0 unless this frame asked for
        // a sound.
        std::memset(sdeb, 0, sizeof sdeb);
        PLsw[0][0] = pad0;
        PLsw[1][0] = pad1;
        // The words of the previous frame are zero, so whatever is held now counts as newly
        // pressed.
        PLsw[0][1] = PLsw[1][1] = 0;
        Menu_Task(&t);
        PLsw[0][0] = PLsw[1][0] = 0;
        return sdeb[0].vx9code;
    }
    KeptGlobals kept_;
};

using Stored = std::array<s8, 4>;

// The order is X, Y, packed size, filter, the same as in the Stored literals below.
Stored stored() { return {Convert_Buff[2][0][0], Convert_Buff[2][0][1], Convert_Buff[2][0][2], Convert_Buff[2][0][3]}; }

// One frame: the state before, the two pad words, then the state and sound expected afterwards.
struct Case {
    const char* what;
    s8 row;
    s32 x, y;
    u8 h, v, filter;
    u16 pad0, pad1;
    // After the frame.
    s8 row_after;
    s32 x_after, y_after;
    u8 h_after, v_after, filter_after;
    u16 sound;
};

// Positions run from -10 to 10 and sizes from 94 to 100, in steps of 2. The move sound goes with a
// full step: -8 to -10 sounds, although it reaches the limit. From 95 a step would give 93, so the
// value is held at 94 and the frame is silent. Left and right pressed together cancel out. Side 1
// is read when side 0 did nothing, as the last two rows show.
constexpr Case kCases[] = {
    {"X at 10, right: stays, silent", 0, 10, 0, 100, 100, 1, kRight, 0, 0, 10, 0, 100, 100, 1, 0},
    {"X right: moves in the press frame", 0, 4, 0, 100, 100, 1, kRight, 0, 0, 6, 0, 100, 100, 1, kDirMove},
    {"X left to the limit", 0, -8, 0, 100, 100, 1, kLeft, 0, 0, -10, 0, 100, 100, 1, kDirMove},
    {"Y at -10, left: stays, silent", 1, 0, -10, 100, 100, 1, kLeft, 0, 1, 0, -10, 100, 100, 1, 0},
    {"Y right", 1, 0, -10, 100, 100, 1, kRight, 0, 1, 0, -8, 100, 100, 1, kDirMove},
    {"X RANGE left", 2, 0, 0, 100, 100, 1, kLeft, 0, 2, 0, 0, 98, 100, 1, kDirMove},
    {"X RANGE 95 left: 94, silent", 2, 0, 0, 95, 100, 1, kLeft, 0, 2, 0, 0, 94, 100, 1, 0},
    {"Y RANGE at 100, right: stays, silent", 3, 0, 0, 100, 100, 1, kRight, 0, 3, 0, 0, 100, 100, 1, 0},
    {"Y RANGE right", 3, 0, 0, 100, 94, 1, kRight, 0, 3, 0, 0, 100, 96, 1, kDirMove},
    {"FILTER left turns it off", 4, 0, 0, 100, 100, 1, kLeft, 0, 4, 0, 0, 100, 100, 0, kDirMove},
    {"FILTER right turns it on", 4, 0, 0, 100, 100, 0, kRight, 0, 4, 0, 0, 100, 100, 1, kDirMove},
    {"left and right together: nothing", 0, 0, 0, 100, 100, 1, kLeft | kRight, 0, 0, 0, 0, 100, 100, 1, 0},
    {"left on DEFAULT SETTING: nothing", 5, 2, 2, 96, 96, 0, kLeft, 0, 5, 2, 2, 96, 96, 0, 0},
    {"decide on a value row: nothing", 0, 2, 0, 100, 100, 1, kDecide, 0, 0, 2, 0, 100, 100, 1, 0},
    {"side 1 alone moves the value", 0, 0, 0, 100, 100, 1, 0, kRight, 0, 2, 0, 100, 100, 1, kDirMove},
    {"side 1 ignored when side 0 moved the cursor", 0, 0, 0, 100, 100, 1, kDown, kRight, 1, 0, 0, 100, 100, 1,
     kCursorMove},
};

TEST_F(ScreenAdjust, EachInputChangesItsValueAtOnceAndSetOneFollows) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Sets the state up again for each row, so the rows do not depend on their order.
        _TASK& t = inputStep(c.row, c.x, c.y, c.h, c.v, c.filter);
        EXPECT_EQ(frame(t, c.pad0, c.pad1), c.sound);
        EXPECT_EQ(t.r_no[1], 11);
        EXPECT_EQ(Menu_Cursor_Y[0], c.row_after);
        // In force this frame: the display values and the whole line.
        EXPECT_EQ(X_Adjust, c.x_after);
        EXPECT_EQ(Y_Adjust, c.y_after);
        EXPECT_EQ(X_Adjust_Buff[0], c.x_after);
        EXPECT_EQ(Y_Adjust_Buff[0], c.y_after);
        EXPECT_EQ(Disp_Size_H, c.h_after);
        EXPECT_EQ(Disp_Size_V, c.v_after);
        EXPECT_EQ(sys_w.screen_mode, c.filter_after);
        // Both sizes share one byte, held signed in the working copy and unsigned in the saved
        // set, hence the two casts.
        const s8 packed = static_cast<s8>(dspwhPack(c.h_after, c.v_after));
        EXPECT_EQ(stored(), (Stored{static_cast<s8>(c.x_after), static_cast<s8>(c.y_after), packed,
                                    static_cast<s8>(c.filter_after)}));
        // Set 1 has to follow in the same frame, with no separate save step.
        EXPECT_EQ(save_w[1].Adjust_X, c.x_after);
        EXPECT_EQ(save_w[1].Adjust_Y, c.y_after);
        EXPECT_EQ(save_w[1].Screen_Size, static_cast<u8>(packed));
        EXPECT_EQ(save_w[1].Screen_Mode, c.filter_after);
    }
}

TEST_F(ScreenAdjust, DefaultSettingRestoresEveryValueByTheNextFrame) {
    _TASK& t = inputStep(5, -6, 8, 94, 96, 0);
    // A wrong value on purpose: it is gone after the frame only if the correction is worked out
    // again for the restored size.
    Correct_X[3] = 7;  // no size correction for the full size
    EXPECT_EQ(frame(t, kDecide), kSelected);
    EXPECT_EQ(t.r_no[1], 11);
    EXPECT_EQ(Disp_Size_H, 100);
    EXPECT_EQ(Disp_Size_V, 100);
    EXPECT_EQ(Correct_X[3], Adjust_XY_Data[3][0]);
    // The sizes are back after the first frame. The positions, the filter and both stored copies
    // are checked after this second one, which has no input.
    frame(t, 0);
    EXPECT_EQ(X_Adjust, 0);
    EXPECT_EQ(Y_Adjust, 0);
    EXPECT_EQ(sys_w.screen_mode, 1);
    // A size of 100 by 100 packs to 0, so the third entry is 0 and not 100.
    EXPECT_EQ(stored(), (Stored{0, 0, 0, 1}));
    EXPECT_EQ(save_w[1].Adjust_X, 0);
    EXPECT_EQ(save_w[1].Adjust_Y, 0);
    EXPECT_EQ(save_w[1].Screen_Size, 0);
    EXPECT_EQ(save_w[1].Screen_Mode, 1);
}

// The corrections move up one stage a frame; leaving gives every stage the
// newest, and the page goes back to the option menu with its row kept.
TEST_F(ScreenAdjust, LeavingFlushesTheDelayLinesAndReturnsToTheOptionMenu) {
    // Without input each stage takes its upper neighbour and the last keeps its value: 10, 11, 12,
    // 13 becomes 11, 12, 13, 13. When the page is left, nothing would move the line on, so the
    // four stages take 13 at once.
    const struct {
        const char* what;
        s8 row;
        u16 pad0, pad1;
        bool leaves;
        std::array<s16, 4> x_after;
    } cases[] = {
        {"no input", 2, 0, 0, false, {11, 12, 13, 13}},
        {"cancel", 2, kCancel, 0, true, {13, 13, 13, 13}},
        {"side 1's cancel", 3, 0, kCancel, true, {13, 13, 13, 13}},
        {"decide on EXIT", 6, kDecide, 0, true, {13, 13, 13, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        _TASK& t = inputStep(c.row, 4, -2, 100, 100, 1);
        const s16 line[4] = {10, 11, 12, 13};
        std::memcpy(Correct_X, line, sizeof line);
        std::memcpy(Correct_Y, line, sizeof line);
        // Cleared for each row, so the orders seen below were given by this frame.
        Order[101] = 0;
        Menu_Suicide[2] = 0;
        EXPECT_EQ(frame(t, c.pad0, c.pad1), c.leaves ? kSelected : 0);
        EXPECT_EQ((std::array<s16, 4>{Correct_X[0], Correct_X[1], Correct_X[2], Correct_X[3]}), c.x_after);
        EXPECT_EQ((std::array<s16, 4>{Correct_Y[0], Correct_Y[1], Correct_Y[2], Correct_Y[3]}), c.x_after);
        EXPECT_EQ(X_Adjust, 4);
        EXPECT_EQ(Y_Adjust, -2);
        // Page 7 is the option menu, entered at its step 0.
        EXPECT_EQ(t.r_no[1], c.leaves ? 7 : 11);
        if (!c.leaves) continue;
        EXPECT_EQ(t.r_no[2], 0);
        EXPECT_EQ(Menu_Suicide[2], 1);
        EXPECT_EQ(Order[101], 4);
        EXPECT_EQ(Order_Timer[101], 4);
        // The row is kept for the next visit, including row 6 when EXIT was chosen.
        EXPECT_EQ(Cursor_Y_Pos[0][2], c.row);
        // The values stay as they were (no undo).
        EXPECT_EQ(save_w[1].Adjust_X, 4);
        EXPECT_EQ(save_w[1].Adjust_Y, -2);
    }
}

// Set-up: the option menu's title goes, the page's title, values and
// labels come; input waits for five of the seven labels.
TEST_F(ScreenAdjust, TheFirstFrameCommandsItsWidgetsAndWaitsForFiveLabels) {
    // Starts with no effects in use, as the frame below creates the page's widgets; the call at
    // the end removes them again.
    effect_work_init();
    _TASK& t = inputStep(3, 0, 0, 100, 100, 1);
    t.r_no[2] = 0;
    // Both flags start at the opposite of what is expected, so each check needs a write by the
    // frame.
    Menu_Suicide[1] = 0;
    Menu_Suicide[2] = 1;
    frame(t, 0);
    EXPECT_EQ(t.r_no[2], 1);
    EXPECT_EQ(t.timer, 5);
    // The helper put the cursor on row 3, and set-up moves it to the first row.
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
    EXPECT_EQ(Menu_Suicide[1], 1);
    EXPECT_EQ(Menu_Suicide[2], 0);
    EXPECT_EQ(Menu_Cursor_Move, 5);
    // The labels share order 1 and direction 4 but have rising timers, so they come in one after
    // another.
    const struct {
        u8 slot, order, dir, timer;
    } commands[] = {{79, 4, Order_Dir[79], 1}, {78, 2, 2, 1}, {101, 1, 8, 1}, {102, 1, 4, 20}, {106, 1, 4, 24},
                    {80, 1, 4, 20},           {86, 1, 4, 26}};
    for (const auto& c : commands) {
        SCOPED_TRACE(int{c.slot});
        EXPECT_EQ(Order[c.slot], c.order);
        EXPECT_EQ(Order_Dir[c.slot], c.dir);
        EXPECT_EQ(Order_Timer[c.slot], c.timer);
    }
    // Still black: the input step is three steps away.
    EXPECT_EQ(frame(t, kRight), 0);
    // The press is dropped, not stored for the input step.
    EXPECT_EQ(X_Adjust, 0);
    effect_work_init();
}

}  // namespace
