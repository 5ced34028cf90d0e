/*
 * Drives the pad-to-game button conversion through whole frames and checks the words it produces.
 * The helper frame() sets both host pads, reads them with flPADGetALL and then runs keyConvert, so
 * a test only chooses inputs and looks at p1sw_buff, p2sw_buff and io_w afterwards. Settings such
 * as the stick option, rapid fire, the pause byte and the menu task are globals that the tests
 * write before a frame.
 */
#include <cstring>
#include <vector>

#include "Host/pad/libpad2.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/mlPAD.h"
#include "started_console.h"

namespace {

class KeyConvertTest : public StartedConsoleTest {
protected:
    void SetUp() override {
        StartedConsoleTest::SetUp();
        // Rapid fire is switched on through save_w, so clearing it here keeps one test's option
        // out of the next.
        std::memset(save_w, 0, sizeof save_w);
        Present_Mode = 0;
        Game_pause = 0;
        mpp_w = MPP_WORK{};
        cpInitTask();
        frame({});  // the pads' profiles
    }
    // One frame: the pads hold these inputs, then the words are converted.
    void frame(const HostPadInput& p0, const HostPadInput& p1 = {}) {
        // The order matters: inputs must be set before flPADGetALL reads them, and keyConvert
        // works on what that read left behind.
        eeVSyncWait();
        hostPadSetInput(0, p0);
        hostPadSetInput(1, p1);
        flPADGetALL();
        keyConvert();
    }
    static HostPadInput held(u16 buttons) {
        HostPadInput in;
        in.buttons = buttons;
        return in;
    }
};

// Directions keep their bits, the two groups 0x10-0x80 and 0x100-0x800 change places, 0x4000 and
// 0x8000 swap, and 0x1000 and 0x2000 are dropped. The last row holds one bit of each group, so
// 0x110 maps onto itself. io_w still carries the unconverted pad word.
TEST_F(KeyConvertTest, PadBitsCrossIntoTheGameWord) {
    struct Case {
        u16 pad;
        u16 game;
    } cases[] = {
        {0x1, 0x1},     {0x2, 0x2},     {0x4, 0x4},     {0x8, 0x8},       {0x10, 0x100},    {0x20, 0x200},
        {0x40, 0x400},  {0x80, 0x800},  {0x100, 0x10},  {0x200, 0x20},    {0x400, 0x40},    {0x800, 0x80},
        {0x1000, 0},    {0x2000, 0},    {0x4000, 0x8000}, {0x8000, 0x4000}, {0x110, 0x110},
    };
    for (const Case& c : cases) {
        frame(held(c.pad), held(c.pad));
        EXPECT_EQ(p1sw_buff, c.game) << "pad bit " << c.pad;
        EXPECT_EQ(p2sw_buff, c.game) << "pad bit " << c.pad;
        EXPECT_EQ(io_w.data[0].sw, c.pad);
        frame({});
    }
}

TEST_F(KeyConvertTest, AnUnusablePadStillConverts) {
    frame(held(0x100));
    EXPECT_EQ(Interface_Type[0], 2);
    HostPadInput gone;
    gone.connected = false;
    frame(held(0x100), gone);
    EXPECT_EQ(Interface_Type[1], 0);
    // A device that is no usable pad.
    eeVSyncWait();
    flPADGetALL();
    // The kind is overwritten between the read and the conversion, which is why frame() cannot be
    // used here. Pad 0 still holds 0x100 from the previous frame, so the word must come out as
    // 0x10 even with interface type 0.
    flpad_adr[0][0].kind = 0x8000;
    keyConvert();
    EXPECT_EQ(Interface_Type[0], 0);
    EXPECT_EQ(p1sw_buff, 0x10);
}

TEST_F(KeyConvertTest, SticksActAsTheDirectionPadWhileItIsIdle) {
    mpp_w.useAnalogStickData = 1;
    HostPadInput up;
    up.stick[3] = 28;  // left stick pushed up
    frame(up);
    EXPECT_EQ(p1sw_buff, 0x1);
    EXPECT_EQ(io_w.data[0].sw & 0xF, 0x1u);
    EXPECT_EQ(io_w.data[0].sw_new & 0xF, 0x1u);
    EXPECT_EQ(io_w.data[0].sw_repeat & 0xF, 0x1u);
    HostPadInput both = up;
    both.stick[0] = 228;  // and the right stick to the right
    frame(both);
    // Both sticks add up: up 0x1 and right 0x8 give 0x9.
    EXPECT_EQ(p1sw_buff, 0x9);
    HostPadInput pad_down = up;
    pad_down.buttons = 0x2;
    frame(pad_down);
    // A direction on the pad replaces the stick instead of joining it, so up on the stick with 0x2
    // held gives 0x2, not 0x3.
    EXPECT_EQ(p1sw_buff, 0x2);
    // Off: the sticks give nothing.
    mpp_w.useAnalogStickData = 0;
    frame(up);
    EXPECT_EQ(p1sw_buff, 0);
}

// With the button held for seven frames, a fight passes it on frames 1 and 2 and then on every
// second frame, so frames 3, 5 and 7 are blank. A menu or a pause passes it on all seven.
TEST_F(KeyConvertTest, RapidFireRepeatsAttacksInAFightOnly) {
    struct Case {
        const char* what;
        u8 pause;
        u16 menu_condition;
        u8 menu_step;
        std::vector<bool> fires;  // frames 1..7
    } cases[] = {
        {"fight", 0, TASK_FREE, 0, {true, true, false, true, false, true, false}},
        {"training wait", 0, TASK_RUNNING, 10, {true, true, false, true, false, true, false}},
        {"menu", 0, TASK_RUNNING, 3, {true, true, true, true, true, true, true}},
        {"paused", 0x81, TASK_FREE, 0, {true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save_w[0].extra_option.contents[0][4] = 1;
        Game_pause = c.pause;
        task[3].condition = c.menu_condition;
        task[3].r_no[0] = c.menu_step;
        // An idle frame releases the button, so frame 1 of each case is a fresh press.
        frame({});
        std::vector<bool> fires;
        for (int f = 0; f < 7; ++f) {
            mpp_w.inGame = 1;
            frame(held(0x100));
            fires.push_back(p1sw_buff == 0x10);
        }
        EXPECT_EQ(fires, c.fires);
    }
}

}  // namespace
