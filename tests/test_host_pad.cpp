/*
 * Checks the pad library from the calls a game makes down to the source of its input, and the text
 * script that records and replays that input. A test sets a port's input directly or installs a
 * HostPadSource, then looks at it through the sockets the fixture opened. A source is asked at the
 * first pad call of a frame, so eeVSyncWait decides which frame number it sees. HostPadRecorder
 * sits around another source and writes changes as script lines; hostPadParseScript reads them,
 * and HostPadScriptSource plays them back. Script frames must not go backwards.
 */
#include <sstream>
#include <vector>

#include "Host/pad/libpad2.h"
#include "Host/pad/pad_script.h"
#include "console_fixture.h"

namespace {

// Opens one socket for each of the two ports before every test, so a test names a port and not a
// socket number.
class HostPadTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // The second field is the port. Only 0 and 1 exist: the same request with 2 there is
        // refused further down.
        scePad2SocketParam p0{2, 0, 0, 0}, p1{2, 1, 0, 0};
        socket_[0] = scePad2CreateSocket(&p0, nullptr);
        socket_[1] = scePad2CreateSocket(&p1, nullptr);
    }
    int socket(int port) const { return socket_[port]; }
    // Returns just the bytes the library reported, and an empty vector when the read failed. The
    // buffer has room to spare, as the longest read here is 18 bytes.
    std::vector<u8> read(int port) {
        u8 data[32] = {};
        int n = scePad2Read(socket_[port], data);
        return n < 0 ? std::vector<u8>{} : std::vector<u8>(data, data + n);
    }

private:
    int socket_[2] = {};
};

// Counts its samples and presses a button per frame number.
class CountingSource : public HostPadSource {
public:
    void sample(u64 frame, HostPadInput ports[2]) override {
        ++samples;
        frames.push_back(frame);
        // The frame number itself becomes the button mask: frame 1 holds up, frame 2 down, frame 3
        // both. A test can thus tell from the pad bytes which frame was sampled. Port 1 is left as
        // it was passed in.
        ports[0].buttons = static_cast<u16>(frame);
    }
    void vibrate(u64 frame, int port, const std::vector<u8>& profile, const std::vector<u8>& data) override {
        vibs.push_back({frame, port, profile, data});
    }
    int samples = 0;
    std::vector<u64> frames;
    std::vector<HostPadScriptVib> vibs;
};

// Mixes the cases that reads must tell apart. Pressures are stored by button, among them right at
// 0, up at 2, cross at 6 and R2 at 11. A pressed button whose pressure is 0 reads as 255, while a
// value that was set is passed through even if the button is up.
HostPadInput mixedInput(HostPadKind kind) {
    HostPadInput in;
    in.kind = kind;
    in.buttons = kHostPadUp | kHostPadCross | kHostPadR2 | kHostPadStart | kHostPadL3;
    in.stick[0] = 10, in.stick[1] = 20, in.stick[2] = 30, in.stick[3] = 40;
    in.pressure[2] = 100;  // up, pressed: as given
    in.pressure[0] = 50;   // right, released: as given
    return in;              // cross and R2 pressed at 0: full presses
}

TEST_F(HostPadTest, ReadGivesTheBytesOfEachKind) {
    // A pressure pad gives 18 bytes: 2 of buttons, 4 of sticks, 12 of pressures; the other kinds
    // give a shorter run of the same layout. For the first two rows the bits add up to 0x1A42,
    // which inverted is 0xE5BD. The digital bits add up to 0x8610 and give 0x79EF.
    const struct {
        HostPadKind kind;
        std::vector<u8> bytes;
    } cases[] = {
        // up 0x1000, cross 0x40, R2 0x2, start 0x800, L3 0x200, inverted
        {HostPadKind::Pressure, {0xE5, 0xBD, 10, 20, 30, 40, 50, 0, 100, 0, 0, 0, 255, 0, 0, 0, 0, 255}},
        {HostPadKind::Sticks, {0xE5, 0xBD, 10, 20, 30, 40}},
        // up 0x400, cross 0x10, R2 0x8000, start 0x200; no L3 on a digital pad
        {HostPadKind::Digital, {0x79, 0xEF}},
    };
    for (const auto& c : cases) {
        // No VSync passes between the cases, and the pad can be read straight after each change of
        // kind. The busy frame after a change is tested separately, with a VSync before every
        // step.
        hostPadSetInput(0, mixedInput(c.kind));
        EXPECT_EQ(read(0), c.bytes) << static_cast<int>(c.kind);
    }
}

TEST_F(HostPadTest, EachButtonHasItsLibraryBitActiveLowHighByteFirst) {
    // A 0 in the digital column means that kind has no such button, so pressing it must leave both
    // bytes at 0xFF.
    const struct {
        u16 button, sticks, digital;
    } cases[] = {
        {kHostPadUp, 0x1000, 0x400},   {kHostPadDown, 0x4000, 0x1000},   {kHostPadLeft, 0x8000, 0x2000},
        {kHostPadRight, 0x2000, 0x800}, {kHostPadCross, 0x40, 0x10},      {kHostPadCircle, 0x20, 0x8},
        {kHostPadR2, 0x2, 0x8000},      {kHostPadL2, 0x1, 0x4000},        {kHostPadSquare, 0x80, 0x20},
        {kHostPadTriangle, 0x10, 0x4},  {kHostPadR1, 0x8, 0x2},           {kHostPadL1, 0x4, 0x1},
        {kHostPadL3, 0x200, 0},         {kHostPadR3, 0x400, 0},           {kHostPadSelect, 0x100, 0x100},
        {kHostPadStart, 0x800, 0x200},
    };
    for (const auto& c : cases) {
        for (HostPadKind kind : {HostPadKind::Sticks, HostPadKind::Digital}) {
            HostPadInput in;
            in.kind = kind;
            in.buttons = c.button;
            hostPadSetInput(1, in);
            std::vector<u8> d = read(1);
            ASSERT_GE(d.size(), 2u);
            u16 want = kind == HostPadKind::Sticks ? c.sticks : c.digital;
            // A pressed button clears its bit. Cross alone on a sticks pad is 0xFFFF ^ 0x40 =
            // 0xFFBF, read as FF then BF.
            EXPECT_EQ(d[0] * 256 + d[1], 0xFFFF ^ want) << c.button << " kind " << static_cast<int>(kind);
        }
    }
}

TEST_F(HostPadTest, StateAndProfilesFollowThePort) {
    // The set profile bits grow with the bytes a read returns: 16 for the buttons, 4 more with
    // sticks and 12 more with pressures, which fills all 32.
    const struct {
        HostPadKind kind;
        u8 vibration;
        std::vector<u8> profile;
    } cases[] = {
        {HostPadKind::Digital, 0, {0xFF, 0xFF, 0, 0}},
        {HostPadKind::Sticks, 1, {0xFF, 0xFF, 0x0F, 0}},
        {HostPadKind::Pressure, 3, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        HostPadInput in;
        in.kind = c.kind;
        in.vibration = c.vibration;
        hostPadSetInput(0, in);
        EXPECT_EQ(scePad2GetState(socket(0)), kPad2StateReady);
        u8 profile[4] = {};
        ASSERT_EQ(scePad2GetButtonProfile(socket(0), profile), 4);
        EXPECT_EQ(std::vector<u8>(profile, profile + 4), c.profile);
        // Starts at a value no case expects, so a call that reports success without writing the
        // byte is noticed.
        u8 vib = 0xEE;
        ASSERT_EQ(sceVibGetProfile(socket(0), &vib), 1);
        EXPECT_EQ(vib, c.vibration);
    }
    HostPadInput gone;
    gone.connected = false;
    hostPadSetInput(1, gone);
    u8 buf[32];
    // A missing pad still has a state of its own to report, while reads and both profile calls
    // fail with a negative result. On a socket that is not open, the state call fails too.
    EXPECT_EQ(scePad2GetState(socket(1)), kPad2StateNoPad);
    EXPECT_LT(scePad2Read(socket(1), buf), 0);
    EXPECT_LT(scePad2GetButtonProfile(socket(1), buf), 0);
    EXPECT_LT(sceVibGetProfile(socket(1), buf), 0);
    // A socket that is not open.
    EXPECT_LT(scePad2GetState(7), 0);
    EXPECT_LT(scePad2Read(7, buf), 0);
    scePad2SocketParam bad{2, 2, 0, 0};
    EXPECT_LT(scePad2CreateSocket(&bad, nullptr), 0);
}

TEST_F(HostPadTest, APadChangingKindIsBusyForTheFrameOfTheChange) {
    HostPadInput digital, sticks, gone;
    digital.kind = HostPadKind::Digital;
    sticks.kind = HostPadKind::Sticks;
    gone.connected = false;
    gone.kind = HostPadKind::Sticks;
    // One row is one frame. A connected pad that changes kind is busy for exactly that frame and
    // ready in the next, as the two digital rows show. After an absence there is no busy frame,
    // even though the kind differs from the one before.
    const struct {
        HostPadInput in;
        int state;
        u32 profile;  // 0: the profile read fails
    } steps[] = {
        {HostPadInput{}, kPad2StateReady, kPad2ProfilePressure},
        {digital, kPad2StateBusy, 0},
        {digital, kPad2StateReady, kPad2ProfileDigital},
        {sticks, kPad2StateBusy, 0},
        // Pulled out, then back as another kind: the pad is new anyway.
        {gone, kPad2StateNoPad, 0},
        {HostPadInput{}, kPad2StateReady, kPad2ProfilePressure},
    };
    int frame = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "frame " << frame++);
        // The VSync comes first, so that the new input belongs to the new frame and is compared
        // with the frame before it.
        eeVSyncWait();
        hostPadSetInput(0, step.in);
        EXPECT_EQ(scePad2GetState(socket(0)), step.state);
        EXPECT_EQ(scePad2GetState(socket(1)), kPad2StateReady);
        u8 p[4] = {};
        u32 profile = 0;
        // The four profile bytes are put together with the first one lowest. When the call fails,
        // profile keeps its 0, which is what the busy and absent rows expect.
        if (scePad2GetButtonProfile(socket(0), p) == 4)
            profile = p[0] | p[1] << 8 | p[2] << 16 | static_cast<u32>(p[3]) << 24;
        EXPECT_EQ(profile, step.profile);
        EXPECT_EQ(read(0).empty(), step.state != kPad2StateReady);
    }
}

TEST_F(HostPadTest, TheSourceIsSampledOnceAFrameAtTheFirstCall) {
    CountingSource src;
    hostPadSetSource(&src);
    // Installing a source does not sample it, and neither do the VSyncs that follow. Frame 1
    // passes without a pad call, so the source never sees it.
    EXPECT_EQ(src.samples, 0);
    eeVSyncWait();
    eeVSyncWait();
    u8 buf[32];
    scePad2GetState(socket(0));
    scePad2Read(socket(0), buf);
    scePad2Read(socket(1), buf);
    EXPECT_EQ(src.samples, 1);
    EXPECT_EQ(hostPadInput(0).buttons, 2);
    // Later calls of the frame do not ask the source again.
    eeVSyncWait();
    EXPECT_EQ(src.samples, 1);
    // One sample serves both ports: this call on port 1 triggers it, and the read of port 0 after
    // it finds the frame already sampled.
    scePad2GetState(socket(1));
    scePad2Read(socket(0), buf);
    EXPECT_EQ(src.samples, 2);
    EXPECT_EQ(src.frames, (std::vector<u64>{2, 3}));
    EXPECT_EQ(buf[0] * 256 + buf[1], 0xFFFF ^ 0x5000);  // frame 3: up and down
}

TEST_F(HostPadTest, FailureHooksFailTheNextCallsOfTheirPortOnly) {
    // Each port has its own counts, one for reads and one for profiles. Only a matching call uses
    // one up, so the good read of port 1 in between leaves the second failure of port 0 waiting.
    hostPadFailReads(0, 2);
    hostPadFailProfiles(1, 2);
    u8 buf[32];
    EXPECT_LT(scePad2Read(socket(0), buf), 0);
    EXPECT_EQ(scePad2Read(socket(1), buf), 18);
    EXPECT_LT(scePad2Read(socket(0), buf), 0);
    EXPECT_EQ(scePad2Read(socket(0), buf), 18);
    EXPECT_EQ(scePad2GetButtonProfile(socket(0), buf), 4);
    // Both kinds of profile count.
    EXPECT_LT(scePad2GetButtonProfile(socket(1), buf), 0);
    EXPECT_LT(sceVibGetProfile(socket(1), buf), 0);
    EXPECT_EQ(sceVibGetProfile(socket(1), buf), 1);
    EXPECT_EQ(scePad2GetState(socket(1)), kPad2StateReady);
}

TEST_F(HostPadTest, VibrationCallsAreRecordedAndPassedOn) {
    CountingSource src;
    hostPadSetSource(&src);
    eeVSyncWait();
    eeVSyncWait();
    eeVSyncWait();
    const u8 profile[] = {3};
    const u8 data[] = {0x81, 1};
    EXPECT_EQ(sceVibSetActParam(socket(1), 1, profile, 2, data), 1);
    // This call and the two after it are refused for a closed socket, a negative count and a null
    // profile. None of them may reach the record or the source, which is why both hold a single
    // entry below.
    EXPECT_LT(sceVibSetActParam(9, 1, profile, 2, data), 0);
    EXPECT_LT(sceVibSetActParam(socket(0), 1, profile, -1, data), 0);
    EXPECT_LT(sceVibSetActParam(socket(0), 1, nullptr, 2, data), 0);
    ASSERT_EQ(hostPadVibCalls().size(), 1u);
    const HostVibCall& c = hostPadVibCalls()[0];
    EXPECT_EQ(c.frame, 3u);
    EXPECT_EQ(c.socket, socket(1));
    EXPECT_EQ(c.profile_count, 1);
    EXPECT_EQ(c.profile, std::vector<u8>{3});
    EXPECT_EQ(c.data_count, 2);
    EXPECT_EQ(c.data, (std::vector<u8>{0x81, 1}));
    ASSERT_EQ(src.vibs.size(), 1u);
    EXPECT_EQ(src.vibs[0].frame, 3u);
    EXPECT_EQ(src.vibs[0].port, 1);
    EXPECT_EQ(src.vibs[0].data, c.data);
    // No pad was read in this frame, so the vibration call itself caused the sample. A recorder
    // depends on that order to write a frame's input before its vibration.
    EXPECT_EQ(src.samples, 1);  // sampled before the call was passed on
}

TEST(HostVibMotorsTest, DecodesThePackedLevels) {
    // Bit 0 of the profile stands for the small motor with one bit of level, bit 1 for the large
    // one with eight. Levels are packed from the lowest bit up, without gaps. With both, 200
    // becomes 200 * 2 + 1 = 0x191, stored as 0x91 and 1. With the large motor alone its level
    // starts at bit 0, so 77 is stored as it is.
    const struct {
        std::vector<u8> profile, data;
        bool small;
        u8 large;
    } cases[] = {
        {{3}, {((200 * 2) & 0xFE) | 1, (200 >> 7) & 1}, true, 200},
        {{3}, {(100 * 2) & 0xFE, 0}, false, 100},
        {{2}, {77}, false, 77},
        {{1}, {1}, true, 0},
        {{3}, {0, 0}, false, 0},
        {{3}, {1}, true, 0},  // levels cut short: the missing bits are 0
        {{}, {0xFF}, false, 0},
    };
    for (const auto& c : cases) {
        // Both outputs start at a wrong value: the opposite of the expected flag, and a level of 1
        // that no case expects. A function that left either unwritten would fail.
        bool small = !c.small;
        u8 large = 1;
        hostVibMotors(c.profile, c.data, &small, &large);
        EXPECT_EQ(small, c.small);
        EXPECT_EQ(large, c.large);
    }
}

TEST_F(HostPadTest, ResetRestoresTheDefaults) {
    // Every kind of state that the checks below look at is first moved off its default: source,
    // input, pending failures, recorded vibration, open sockets and the started library.
    CountingSource src;
    hostPadSetSource(&src);
    HostPadInput in;
    in.connected = false;
    hostPadSetInput(0, in);
    hostPadFailReads(1, 5);
    const u8 p[] = {1}, d[] = {1};
    sceVibSetActParam(socket(0), 1, p, 1, d);
    sceDbcInit();
    scePad2Init(0);
    hostPadReset();
    EXPECT_EQ(hostPadOpenSockets(), 0);
    EXPECT_FALSE(hostPadLibraryStarted());
    EXPECT_TRUE(hostPadVibCalls().empty());
    EXPECT_EQ(hostPadInput(0), HostPadInput{});
    EXPECT_TRUE(hostPadInput(1).connected);
    EXPECT_EQ(hostPadInput(1).kind, HostPadKind::Pressure);
    EXPECT_EQ(hostPadInput(1).vibration, 3);
    scePad2SocketParam p1{2, 1, 0, 0};
    // The reset closed the fixture's sockets, so a new one is needed. Port 1 is used because the
    // pending failures were set there.
    int s = scePad2CreateSocket(&p1, nullptr);
    u8 buf[32];
    // Counted just before the read, so that only a sample caused by that read could change it.
    int samples = src.samples;
    EXPECT_EQ(scePad2Read(s, buf), 18);  // no failures left, no source
    EXPECT_EQ(src.samples, samples);
}

// ---- Scripts ----

HostPadScript parseScript(const std::string& text) {
    // A failed parse is reported through EXPECT and the script is returned all the same, since
    // ASSERT cannot be used in a function that returns a value.
    HostPadScript s;
    std::string error;
    EXPECT_TRUE(hostPadParseScript(text, &s, &error)) << error;
    return s;
}

TEST(HostPadScriptTest, MalformedLinesGiveOneLineNamingTheLine) {
    const struct {
        std::string text, error;
    } cases[] = {
        {"", "line 1: not an input file: the first line must be 'koval-input 1'"},
        {"\n# c\n0 0 press up\n", "line 3: not an input file: the first line must be 'koval-input 1'"},
        {"koval-input 2\n", "line 1: input file version 2 is not supported (this program reads version 1)"},
        {"koval-input 1\n5 0\n", "line 2: expected FRAME PORT EVENT"},
        {"koval-input 1\nx 0 press up\n", "line 2: bad frame number 'x'"},
        {"koval-input 1\n-1 0 press up\n", "line 2: bad frame number '-1'"},
        {"koval-input 1\n99999999999999999999 0 connect\n", "line 2: bad frame number '99999999999999999999'"},
        {"koval-input 1\n10 0 press up\n\n4 0 press up\n", "line 4: frame 4 comes before frame 10 of an earlier line"},
        {"koval-input 1\n0 2 press up\n", "line 2: the port must be 0 or 1, not '2'"},
        {"koval-input 1\n0 0 jump\n", "line 2: unknown event 'jump'"},
        {"koval-input 1\n0 0 press\n", "line 2: press needs one or more buttons"},
        {"koval-input 1\n0 0 release up Cross\n", "line 2: unknown button 'Cross'"},
        {"koval-input 1\n0 0 stick left 1\n", "line 2: stick takes left or right and two values"},
        {"koval-input 1\n0 0 stick middle 1 2\n", "line 2: stick takes left or right, not 'middle'"},
        {"koval-input 1\n0 0 stick right 1 256\n", "line 2: '256' is not a value from 0 to 255"},
        {"koval-input 1\n0 1 pressure start 9\n", "line 2: 'start' has no pressure"},
        {"koval-input 1\n0 1 pressure l2\n", "line 2: pressure takes a button and a value"},
        {"koval-input 1\n0 1 pressure l2 x\n", "line 2: 'x' is not a value from 0 to 255"},
        {"koval-input 1\n0 1 connect now\n", "line 2: connect takes no arguments"},
        {"koval-input 1\n0 1 profile analog\n", "line 2: profile takes digital, sticks or pressure, not 'analog'"},
        {"koval-input 1\n0 1 profile\n", "line 2: profile takes digital, sticks or pressure"},
        {"koval-input 1\n0 1 vibration big\n", "line 2: vibration takes none, small, large or both, not 'big'"},
        {"koval-input 1\n0 1 vibrate data 1\n", "line 2: vibrate takes 'profile BYTE... data BYTE...'"},
        {"koval-input 1\n0 1 vibrate profile 3 1\n", "line 2: vibrate takes 'profile BYTE... data BYTE...'"},
        {"koval-input 1\n0 1 vibrate profile 3 data 300\n", "line 2: '300' is not a value from 0 to 255"},
    };
    for (const auto& c : cases) {
        HostPadScript s;
        std::string error;
        EXPECT_FALSE(hostPadParseScript(c.text, &s, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(HostPadScriptTest, PlaysEventsFromTheirFrameOn) {
    // Comments are allowed before the header and after it on the same line, and lines may end in
    // \r\n. Several events can share a frame.
    HostPadScript s = parseScript(
        "# a hand-written script\r\n"
        "koval-input 1   # version\r\n"
        "\r\n"
        "2 0 press up cross\n"
        "2 1 profile digital\n"
        "4 0 release up\n"
        "4 0 stick left 0 255\n"
        "4 0 pressure cross 90\n"
        "4 0 vibration small\n"
        "6 1 disconnect\n"
        "6 1 vibrate profile 3 data 1 0\n"
        "9 1 connect\n");
    // Vibrations are kept in a list apart from the input events: they record what the game asked
    // for and do not alter what a port reads.
    ASSERT_EQ(s.vibrations.size(), 1u);
    EXPECT_EQ(s.vibrations[0].frame, 6u);
    EXPECT_EQ(s.vibrations[0].port, 1);
    EXPECT_EQ(s.vibrations[0].profile, std::vector<u8>{3});
    EXPECT_EQ(s.vibrations[0].data, (std::vector<u8>{1, 0}));
    HostPadScriptSource src(std::move(s));
    HostPadInput ports[2];
    ports[0].buttons = kHostPadStart;  // what the ports held does not count
    // Before its first event a port reads as a default pad, not as an empty or absent one.
    src.sample(0, ports);
    EXPECT_EQ(ports[0], HostPadInput{});
    src.sample(3, ports);
    EXPECT_EQ(ports[0].buttons, kHostPadUp | kHostPadCross);
    EXPECT_EQ(ports[1].kind, HostPadKind::Digital);
    src.sample(7, ports);  // frames 4 to 6 were not sampled: all of them apply
    HostPadInput p0;
    p0.buttons = kHostPadCross;
    // The script's left stick is the second pair of values; cross has pressure index 6, and
    // 'small' is vibration 1.
    p0.stick[2] = 0, p0.stick[3] = 255;
    p0.pressure[6] = 90;
    p0.vibration = 1;
    EXPECT_EQ(ports[0], p0);
    EXPECT_FALSE(ports[1].connected);
    src.sample(9, ports);
    EXPECT_TRUE(ports[1].connected);
}

// Changes every field now and then, frames apart, for the recorder.
class WanderingSource : public HostPadSource {
public:
    // Changes the input in place, so a field that is not picked keeps what the caller passed in.
    // One draw decides for all fields: an r divisible by 77 changes both buttons and a stick
    // value. Callers need to hand back the same ports each time for changes to build up.
    void sample(u64 frame, HostPadInput ports[2]) override {
        for (int p = 0; p < 2; ++p) {
            HostPadInput& in = ports[p];
            u32 r = next();
            if (r % 7 == 0) in.buttons = static_cast<u16>(next());
            if (r % 11 == 0) in.stick[next() % 4] = static_cast<u8>(next());
            if (r % 13 == 0) in.pressure[next() % 12] = static_cast<u8>(next());
            if (r % 29 == 0) in.connected = !in.connected;
            if (r % 31 == 0) in.kind = static_cast<HostPadKind>(next() % 3);
            // One draw in five gives 0x83, a value outside the 0 to 3 of the other draws.
            if (r % 37 == 0) in.vibration = static_cast<u8>(next() % 5 == 0 ? 0x83 : next() % 4);
        }
        (void)frame;
    }
    // A linear congruential generator with a fixed seed, so every run of the test sees the same
    // sequence. The multiplication wraps, which is well defined for u32. The low 8 bits are
    // dropped because they repeat after short periods in such a generator. From seed 1 the first
    // result is 1103527590 >> 8 = 4310654.
    u32 next() {
        seed_ = seed_ * 1103515245u + 12345u;
        return seed_ >> 8;
    }

private:
    u32 seed_ = 1;
};

TEST(HostPadScriptTest, ARecordingReplaysTheSameInputEveryFrame) {
    WanderingSource wander;
    std::ostringstream out;
    HostPadRecorder rec(&wander, &out);
    std::vector<std::pair<u64, std::vector<HostPadInput>>> played;
    std::vector<HostPadScriptVib> vibs;
    HostPadInput ports[2];
    // Not every frame is sampled, as when the game skips its pad reads.
    for (u64 frame = 0; frame < 3000; frame += 1 + frame % 3) {
        // The loop visits frames 0, 1, 3, 4, 6, 7 and so on, leaving out each one with remainder 2
        // when divided by 3. That makes 2000 samples out of 3000 frames.
        rec.sample(frame, ports);
        played.push_back({frame, {ports[0], ports[1]}});
        // Every 25th sample adds a vibration, 80 in all, on alternating ports. It follows the
        // sample of the same frame, as in the library, so the recorded frames stay in order.
        if (played.size() % 25 == 0) {
            vibs.push_back({frame, static_cast<int>(vibs.size() % 2), {3}, {static_cast<u8>(frame), 1}});
            rec.vibrate(frame, vibs.back().port, vibs.back().profile, vibs.back().data);
        }
    }
    // The text is taken while the recorder still exists: it needs no closing call to be complete.
    HostPadScript script = parseScript(out.str());
    ASSERT_EQ(script.vibrations.size(), vibs.size());
    for (size_t i = 0; i < vibs.size(); ++i) {
        EXPECT_EQ(script.vibrations[i].frame, vibs[i].frame);
        EXPECT_EQ(script.vibrations[i].port, vibs[i].port);
        EXPECT_EQ(script.vibrations[i].profile, vibs[i].profile);
        EXPECT_EQ(script.vibrations[i].data, vibs[i].data);
    }
    HostPadScriptSource replay(std::move(script));
    HostPadInput again[2];
    for (const auto& [frame, want] : played) {
        replay.sample(frame, again);
        // Stops at the first difference, since input state carries over and the frames after it
        // would mostly differ too.
        ASSERT_EQ(again[0], want[0]) << "frame " << frame;
        ASSERT_EQ(again[1], want[1]) << "frame " << frame;
    }
}

TEST(HostPadScriptTest, AnIdleRecordingIsTheHeaderAlone) {
    std::ostringstream out;
    // With no source inside, nothing moves the ports off the default pad. Only changes are
    // written, so ten samples add nothing after the header.
    HostPadRecorder rec(nullptr, &out);
    HostPadInput ports[2];
    for (u64 frame = 0; frame < 10; ++frame) rec.sample(frame, ports);
    EXPECT_EQ(out.str(), "koval-input 1\n");
    HostPadScriptSource replay(parseScript(out.str()));
    HostPadInput again[2];
    // A leftover button that the replay has to clear, although its script holds no event for this
    // port.
    again[1].buttons = 1;
    replay.sample(5, again);
    EXPECT_EQ(again[0], HostPadInput{});
    EXPECT_EQ(again[1], HostPadInput{});
}

TEST_F(HostPadTest, ARecorderInTheLibraryWritesWhatTheGameRead) {
    CountingSource inner;
    std::ostringstream out;
    HostPadRecorder rec(&inner, &out);
    hostPadSetSource(&rec);
    u8 buf[32];
    for (int f = 0; f < 3; ++f) {
        eeVSyncWait();
        scePad2Read(socket(0), buf);
    }
    const u8 p[] = {2}, d[] = {200};
    sceVibSetActParam(socket(1), 1, p, 1, d);
    // Each line is a difference from the frame before. From 1 to 2, up goes and down comes, with
    // the release written first. From 2 to 3, down is still held, so only up is written. The
    // vibration falls in frame 3 because no VSync came after the last read.
    EXPECT_EQ(out.str(),
              "koval-input 1\n"
              "1 0 press up\n"
              "2 0 release up\n"
              "2 0 press down\n"
              "3 0 press up\n"
              "3 1 vibrate profile 2 data 200\n");
    // Recording must not swallow the call: the source inside still gets it.
    EXPECT_EQ(inner.vibs.size(), 1u);
}

}  // namespace
