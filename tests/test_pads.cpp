/*
 * Drives the pad library through the host's simulated ports and checks the record it leaves after
 * each read. Every test goes through frame(), which sets both ports and then reads them, so one
 * call is one frame of pad time. The library keeps state between reads, such as hold counters, the
 * last good input and the profile of the pad in the port. That makes the order and number of
 * frames part of each test: a pad that has just appeared spends one frame on its profiles and
 * shows no buttons until the next.
 */
#include <vector>

#include "Host/pad/libpad2.h"
#include "UlmSDK/common/mlPAD.h"
#include "UlmSDK/ps2/ps2PAD.h"
#include "started_console.h"

namespace {

class PadTest : public StartedConsoleTest {
protected:
    // The base set-up has to come first, since frame() already waits on the console's vsync and
    // reads the ports.
    void SetUp() override {
        StartedConsoleTest::SetUp();
        // A pad that is in the port from the start costs one frame for its
        // profiles.
        frame();
    }
    // One frame: the ports hold `p0` and `p1`, then the pads are read.
    void frame(const HostPadInput& p0 = {}, const HostPadInput& p1 = {}) {
        // Both ports are set before the read, because flPADGetALL takes whatever they hold at that
        // moment. An omitted argument means a connected pad with nothing held, not an empty port.
        eeVSyncWait();
        hostPadSetInput(0, p0);
        hostPadSetInput(1, p1);
        flPADGetALL();
    }
    static HostPadInput buttons(u16 b) {
        HostPadInput in;
        in.buttons = b;
        return in;
    }
    // The record is live and changes with the next frame, so take a reference only after the frame
    // it should describe.
    const flPad& pad(int i) const { return flpad_adr[0][i]; }
};

// Frames count from 1, the frame of the press. With ctr 15 and times 3 the repeat fires on 1, 15
// and 25, then every 5 frames: the step shrinks from 15 to 10 to 5 and stays there. With times 1
// it never shrinks, so ctr 2 fires on every even frame.
TEST_F(PadTest, RepeatFiresOnThePressThenAtShorteningIntervals) {
    struct Case {
        u8 ctr, times;
        std::vector<u32> fires;
    } cases[] = {
        {15, 3, {1, 15, 25, 30, 35, 40}},
        {10, 2, {1, 10, 15, 20, 25, 30, 35, 40}},
        {2, 1, {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ctr " << int(c.ctr) << ", times " << int(c.times));
        // An idle frame releases the button held through the previous case, so that frame 1 is a
        // new press again.
        frame();
        std::vector<u32> fires;
        for (u32 f = 1; f <= 40; ++f) {
            frame(buttons(0x10));
            flPADSetRepeatSw(flpad_adr[0], 0x10, c.ctr, c.times);
            if (pad(0).sw_repeat & 0x10) fires.push_back(f);
        }
        EXPECT_EQ(fires, c.fires);
    }
}

TEST_F(PadTest, HoldCounterSaturatesAndEdgesFollowThePresses) {
    // 300 frames run past the counter's top of 255. A byte that wrapped would show 44 here. Entry
    // 5 of rpsw belongs to bit 5, which is 0x20.
    for (int f = 0; f < 300; ++f) frame(buttons(0x20));
    EXPECT_EQ(pad(0).rpsw[5].press, 255);
    frame();
    EXPECT_EQ(pad(0).sw_off, 0x20u);
    EXPECT_EQ(pad(0).rpsw[5].press, 0);
    // Even frames press and odd frames release. Each edge shows in sw_new or sw_off for its own
    // frame alone, while sw_chg shows both.
    for (int f = 0; f < 4; ++f) {
        frame(buttons(f % 2 == 0 ? 0x20 : 0));
        EXPECT_EQ(pad(0).sw_new, f % 2 == 0 ? 0x20u : 0u);
        EXPECT_EQ(pad(0).sw_off, f % 2 == 0 ? 0u : 0x20u);
        EXPECT_EQ(pad(0).sw_chg, 0x20u);
    }
}

TEST_F(PadTest, SticksGiveAngleDistanceDeadZoneAndLever) {
    // Offsets are from the centre, with y growing downwards, so (0, -100) is 90 degrees. The dead
    // zone swallows (30, 30), about 42 from the centre. At 50 the distance counts but no lever bit
    // is set yet, while 100 sets one. The corner (-128, -128) is held to a distance of 127 and
    // sets two bits, 0x10000 and 0x40000.
    struct Case {
        int stick;  // 0 left, 1 right
        int x, y;
        s16 pow, ang;
        u32 lever;
    } cases[] = {
        {0, 50, 0, 50, 0, 0},         {0, 100, 0, 100, 0, 0x80000},  {1, 100, 0, 100, 0, 0x800000},
        {0, 0, -100, 100, 90, 0x10000}, {0, 30, 30, 0, 0, 0},        {0, -127, 0, 127, 180, 0x40000},
        {1, 0, 127, 127, 270, 0x200000}, {0, -128, -128, 127, 135, 0x50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.stick << " at (" << c.x << ", " << c.y << ")");
        HostPadInput in;
        // The host lists the right stick first, at 0 and 1, and the left at 2 and 3, while the
        // record has the left as stick 0. The centre is 128, so -128 becomes 0 and 127 becomes
        // 255.
        in.stick[c.stick == 0 ? 2 : 0] = static_cast<u8>(128 + c.x);
        in.stick[c.stick == 0 ? 3 : 1] = static_cast<u8>(128 + c.y);
        frame(in);
        const flPadStick& s = pad(0).stick[c.stick];
        EXPECT_EQ(s.pow, c.pow);
        EXPECT_EQ(s.ang, c.ang);
        EXPECT_EQ(pad(0).sw & 0xFF0000, c.lever);
        if (c.pow == 0) {
            EXPECT_EQ(s.x, 0);
            EXPECT_EQ(s.y, 0);
            EXPECT_EQ(s.rad, 0.0f);
        }
    }
}

TEST_F(PadTest, OppositeDirectionsCancel) {
    struct Case {
        u16 held;
        // The opposite pairs are 0x1 with 0x2 and 0x4 with 0x8. Only a full pair drops out: 0x7
        // leaves 0x4, the diagonal 0x9 stays whole, and in 0x13 the button 0x10 survives.
        u32 sw;
    } cases[] = {{0x3, 0}, {0xC, 0}, {0x7, 0x4}, {0xF, 0}, {0x9, 0x9}, {0x13, 0x10}};
    for (const Case& c : cases) {
        frame(buttons(c.held));
        EXPECT_EQ(pad(0).sw, c.sw) << "held " << c.held;
    }
}

TEST_F(PadTest, PressuresCountFromTheThreshold) {
    HostPadInput in = buttons(0x10 | 0x4000);
    in.pressure[6] = 14;  // cross, pressed lightly: 7 after halving
    frame(in);
    // The switch stays on although the pressure is under the threshold; only anshot reads 0.
    // Entries of anshot follow the switch bits, so 0x10 is entry 4, while the host keeps cross at
    // 6.
    EXPECT_EQ(pad(0).sw & 0x4010, 0x4010u);
    EXPECT_EQ(pad(0).anshot[4], 0);
    EXPECT_EQ(pad(0).anshot[14], 127);  // select has no pressure of its own
    in.pressure[6] = 200;
    frame(in);
    EXPECT_EQ(pad(0).anshot[4], 100);
    EXPECT_EQ(pad(0).anstate, 0x73);
    EXPECT_EQ(pad(0).kind, 1);
}

TEST_F(PadTest, DigitalPadHasNoSticksAndFullPressures) {
    HostPadInput in = buttons(0x10 | 0x1 | 0x800);
    in.kind = HostPadKind::Digital;
    // A stick pushed fully over, which a digital pad must not report.
    in.stick[2] = 255;
    HostPadInput gone;
    gone.connected = false;
    frame(gone);
    frame(in);  // the new pad's profile is read first
    frame(in);
    EXPECT_EQ(pad(0).anstate, 0);
    EXPECT_EQ(pad(0).sw, 0x811u);
    EXPECT_EQ(pad(0).anshot[4], 127);
    EXPECT_EQ(pad(0).anshot[5], 0);
    EXPECT_EQ(pad(0).stick[0].x, 0);
    EXPECT_EQ(pad(0).stick[0].pow, 0);
}

// A pad of another kind in the same port: the frame of the change resets
// the port, the next reads the new profiles, and from then on the record
// follows the new kind alone.
TEST_F(PadTest, APadThatChangesKindIsReadByItsNewProfile) {
    struct Case {
        HostPadKind from, to;
        u8 anstate;
        u8 cross;  // pressure of the pressed cross
        s16 left_x;
        u32 lever;
    } cases[] = {
        {HostPadKind::Pressure, HostPadKind::Digital, 0, 127, 0, 0},
        {HostPadKind::Digital, HostPadKind::Pressure, 0x73, 100, 100, 0x80000},
        {HostPadKind::Pressure, HostPadKind::Sticks, 0x60, 127, 100, 0x80000},
        {HostPadKind::Sticks, HostPadKind::Pressure, 0x73, 100, 100, 0x80000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.from) << " to " << int(c.to));
        HostPadInput gone;
        gone.connected = false;
        HostPadInput was = buttons(kHostPadStart);
        was.kind = c.from;
        // Emptying the port first makes each case start alike: one frame reads the old kind's
        // profiles, the next shows start held.
        frame(gone);
        frame(was);
        frame(was);
        ASSERT_EQ(pad(0).sw, 0x8000u);
        HostPadInput now = buttons(kHostPadCross | kHostPadL1);
        now.kind = c.to;
        now.stick[2] = 228;     // left stick at x 100
        now.pressure[6] = 200;  // cross
        frame(now);
        EXPECT_EQ(pad(0).kind, 0);
        // The change counts as a release, so start does not stay held across the two pads.
        EXPECT_EQ(pad(0).sw_off, 0x8000u);
        frame(now);
        EXPECT_EQ(pad(0).kind, 1);
        EXPECT_EQ(pad(0).sw, 0u);
        frame(now);
        EXPECT_EQ(pad(0).anstate, c.anstate);
        EXPECT_EQ(pad(0).sw, 0x810u | c.lever);
        // Only cross (bit 4) and L1 (bit 11) may read a pressure; a value left over from the old
        // pad would show in another entry.
        for (int n = 0; n < 16; ++n)
            EXPECT_EQ(pad(0).anshot[n], n == 4 ? c.cross : n == 11 ? 127 : 0) << "pressure " << n;
        EXPECT_EQ(pad(0).stick[0].x, c.left_x);
        EXPECT_EQ(pad(0).stick[0].y, 0);
        EXPECT_EQ(pad(0).stick[1].x, 0);
        EXPECT_EQ(pad(0).stick[1].y, 0);
    }
}

TEST_F(PadTest, PulledOutPadReleasesEverythingAndComesBackClean) {
    frame(buttons(0x110), buttons(0x8000));
    ASSERT_EQ(pad(0).sw, 0x110u);
    HostPadInput gone;
    gone.connected = false;
    // Port 1 keeps its button down throughout, to show that losing one pad leaves the other's
    // record alone.
    frame(gone, buttons(0x8000));
    EXPECT_EQ(pad(0).sw_off, 0x110u);
    EXPECT_EQ(pad(0).sw, 0u);
    EXPECT_EQ(pad(0).kind, 0);
    EXPECT_EQ(pad(0).anstate, 0);
    EXPECT_EQ(pad(0).rpsw[4].press, 0);
    EXPECT_EQ(pad(1).sw, 0x8000u);
    // Back again: one frame for the profiles shows nothing held.
    frame(buttons(0x200));
    EXPECT_EQ(pad(0).sw, 0u);
    EXPECT_EQ(pad(0).kind, 1);
    frame(buttons(0x200));
    EXPECT_EQ(pad(0).sw, 0x200u);
}

TEST_F(PadTest, FailedReadRepeatsTheLastGoodFrame) {
    frame(buttons(0x100));
    // One read of port 0 will fail. The new button 0x200 is hidden for that frame, and state 2
    // marks the record as a repeat.
    hostPadFailReads(0, 1);
    frame(buttons(0x200));
    EXPECT_EQ(pad(0).sw, 0x100u);
    EXPECT_EQ(pad(0).state, 2);
    frame(buttons(0x200));
    EXPECT_EQ(pad(0).sw, 0x200u);
    EXPECT_EQ(pad(0).state, 1);
}

TEST_F(PadTest, FailedProfileReadIsTriedAgain) {
    HostPadInput gone;
    gone.connected = false;
    frame(gone);
    hostPadFailProfiles(0, 2);
    // Two tries fail and the third succeeds, but that frame only reads the profiles, so the button
    // first shows on the fourth.
    for (int f = 0; f < 3; ++f) {
        frame(buttons(0x10));
        EXPECT_EQ(pad(0).sw, 0u) << "frame " << f;
    }
    frame(buttons(0x10));
    EXPECT_EQ(pad(0).sw, 0x10u);
}

TEST_F(PadTest, VibrationCapabilityFollowsTheProfile) {
    struct Case {
        u8 profile;
        u8 vib;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}};
    for (const Case& c : cases) {
        HostPadInput gone;
        gone.connected = false;
        // The profile is read when a pad appears, so the port is emptied before each new value.
        frame(gone);
        HostPadInput in;
        in.vibration = c.profile;
        frame(in);
        EXPECT_EQ(pad(0).conn.ps.vib, c.vib) << "profile " << int(c.profile);
        EXPECT_EQ(ps2slot[0].vib, c.vib);
    }
}

}  // namespace
