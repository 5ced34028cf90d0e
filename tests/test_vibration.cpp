/*
 * Checks which motor commands reach the pads when the game asks for vibration. The tests raise a
 * request directly or through a game event, run logic steps, and compare the host driver's log of
 * calls with the calls expected in each frame. A request is noted in vib_req at once, but it plays
 * only if a step has already found the pad's unit, so tests that expect motion call begin() first.
 * ppwork holds the state of each pad's unit.
 */
#include <cstring>
#include <functional>
#include <vector>

#include "Host/kernel/ee_time.h"
#include "Host/pad/libpad2.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/flow/task.h"
#include "UlmSDK/common/mlPAD.h"
#include "UlmSDK/ps2/ps2PAD.h"
#include "started_console.h"

namespace {

// One call to the pad driver. The profile names the motors the data is for: 1 the small one, 2 the
// large one, 3 both. The default comparison lets whole lists of calls be checked at once.
struct Sent {
    int port;
    std::vector<u8> profile;
    std::vector<u8> data;
    bool operator==(const Sent&) const = default;
};

// Lets gtest print a failed comparison in readable form. The bytes are cast to int because a u8
// would be printed as a character.
std::ostream& operator<<(std::ostream& os, const Sent& s) {
    os << "port " << s.port << " profile";
    for (u8 b : s.profile) os << ' ' << int(b);
    os << " data";
    for (u8 b : s.data) os << ' ' << int(b);
    return os;
}

const std::vector<u8> kOffBoth = {0, 0};

// Both pads in the ports with vibration on in the active set, in a fight
// (the fighters' control has run); the motors of each port are chosen per test.
class VibrationTest : public StartedConsoleTest {
protected:
    // Tests with a table of cases call this again for each case, so whatever a case changes must
    // be put back here or in the functions called here. Vibration is set after the default
    // options, so that the defaults cannot replace it.
    void SetUp() override {
        StartedConsoleTest::SetUp();
        Setup_Default_Game_Option();
        Present_Mode = 1;
        Mode_Type = 0;
        save_w[1].Pad_Infor[0].Vibration = save_w[1].Pad_Infor[1].Vibration = 1;
        cpInitTask();
        std::memset(plw, 0, sizeof plw);
        plw[0].wu.operator_ = plw[1].wu.operator_ = 1;
        std::memset(ppwork, 0, sizeof ppwork);
        init_pulpul_work();
        vib_sel[0] = vib_sel[1] = 1;
        pulpul_scene = 1;
    }
    void TearDown() override {
        vib_sel[0] = vib_sel[1] = 0;
        pulpul_scene = 0;
        Present_Mode = 0;
        Mode_Type = 0;
        StartedConsoleTest::TearDown();
    }
    // Ports take their motors; one frame reads the pads' profiles, one step
    // finds the units.
    void begin(u8 motors0 = 3, u8 motors1 = 3) {
        // The values are masks of motors: 1 small, 2 large, 3 both, 0 a pad without any.
        ports_[0].vibration = motors0;
        ports_[1].vibration = motors1;
        step();
    }
    // One logic step: the pads are read, then the vibration step runs. Returns
    // the calls it made.
    std::vector<Sent> step() {
        eeVSyncWait();
        hostPadSetInput(0, ports_[0]);
        hostPadSetInput(1, ports_[1]);
        flPADGetALL();
        // Counted after the pads are read, so that calls made by the reading are left out and only
        // those of the vibration step are returned.
        size_t before = hostPadVibCalls().size();
        move_pulpul_work();
        return sentSince(before);
    }
    // The host's log only grows, so a caller notes its size first and gets the calls added since.
    // A socket other than that of port 0 is counted as port 1.
    static std::vector<Sent> sentSince(size_t before) {
        std::vector<Sent> out;
        const auto& calls = hostPadVibCalls();
        for (size_t i = before; i < calls.size(); ++i)
            out.push_back({calls[i].socket == ps2slot[0].socket_id ? 0 : 1, calls[i].profile, calls[i].data});
        return out;
    }
    static WORK fighter(s16 id) {
        WORK w{};
        w.work_id = 1;
        w.id = id;
        return w;
    }
    // Kept between steps: a change made by a test, such as unplugging a pad, takes effect at the
    // next step.
    HostPadInput ports_[2];
};

TEST_F(VibrationTest, HitWithTimerFiveVibratesSixFramesThenOffThenEnds) {
    begin();
    WORK w = fighter(0);
    pp_pulpara_hit(&w, 0);  // attack class 0: request 36, one step of timer 5
    EXPECT_EQ(vib_req[0][0], 36);
    std::vector<std::vector<Sent>> sent;
    std::vector<s16> req;
    for (int f = 0; f < 10; ++f) {
        sent.push_back(step());
        req.push_back(vib_req[0][0]);
    }
    const std::vector<Sent> small_on = {{0, {1}, {1}}}, off = {{0, {3}, kOffBoth}};
    // The row is sent once and lasts frames 0 to 5, the timer's 5 plus one. Frame 6 switches the
    // motors off as the step runs out. Frame 7 ends the request, sends off once more and clears
    // vib_req.
    const std::vector<std::vector<Sent>> expect = {small_on, {}, {}, {}, {}, {}, off, off, {}, {}};
    EXPECT_EQ(sent, expect);
    EXPECT_EQ(req, (std::vector<s16>{36, 36, 36, 36, 36, 36, 36, 0, 0, 0}));
}

TEST_F(VibrationTest, RequestsBeforeTheUnitIsFoundOrWithoutOneNeverStart) {
    // Not yet detected: the request is noted but not armed.
    ports_[1].vibration = 0;
    pulpul_request(0, 36);
    EXPECT_EQ(vib_req[0][0], 36);
    begin(3, 0);
    // Port 1 has no motors, so the step in begin() found no unit there, and this request stays
    // silent too.
    pulpul_request(1, 36);
    std::vector<Sent> all;
    for (int f = 0; f < 10; ++f)
        for (const Sent& s : step()) all.push_back(s);
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(ppwork[0].ok_dev, 1);
    EXPECT_EQ(ppwork[1].ok_dev, 0);
}

// The strengths stand on both sides of each limit: up to 2 gives 40, 3 to 8 gives 41, 9 to 17
// gives 42, 18 to 29 gives 43, and 30 or more gives 44. No step is needed, since a request is
// noted even before a unit is found.
TEST_F(VibrationTest, QuakesMapToRequestsFortyToFortyFourOnBothPads) {
    struct Case {
        s16 strength, req;
    } cases[] = {{0, 40}, {2, 40}, {3, 41}, {8, 41}, {9, 42}, {17, 42}, {18, 43}, {29, 43}, {30, 44}, {300, 44},
                 {-7, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        pp_screen_quake(c.strength);
        EXPECT_EQ(vib_req[0][0], c.req);
        EXPECT_EQ(vib_req[1][0], c.req);
    }
}

// Request n plays row n - 1. For both motors the data is the level doubled, plus 1 for the small
// motor, low byte first: 160 * 2 + 1 = 321 = 0x141, sent as 0x41, 0x01. A pad with only the large
// motor gets the plain level, 0xA0.
TEST_F(VibrationTest, MotorBytesFollowEachPortsMotors) {
    // Port 0 has both motors, port 1 only the large one.
    struct Case {
        s16 req;
        Sent first0, first1;
    } cases[] = {
        // Row 42: both motors, power 5 (128) + 32 = level 160.
        {43, {0, {3}, {0x41, 0x01}}, {1, {2}, {0xA0}}},
        // Row 41: large motor, power 4 (112) + 24 = level 136.
        {42, {0, {2}, {0x88}}, {1, {2}, {0x88}}},
        // Row 2: both motors at power 7 (160).
        {3, {0, {3}, {0x41, 0x01}}, {1, {2}, {0xA0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.req);
        SetUp();
        begin(3, 2);
        pulpul_request(0, c.req);
        pulpul_request(1, c.req);
        EXPECT_EQ(step(), (std::vector<Sent>{c.first0, c.first1}));
        bool small = false;
        u8 large = 0;
        // Decodes the two-byte form again, to show that the large motor gets the same level on
        // both pads.
        hostVibMotors(c.first0.profile, c.first0.data, &small, &large);
        EXPECT_EQ(large, c.first1.data[0]);
        // Run to the end: the motors-off forms of each pad.
        std::vector<Sent> last;
        // The loop stops after the step that clears the requests, so last holds that step's calls.
        // The limit of 80 keeps a request that never ends from hanging the test. The off form uses
        // profile 3 on both pads, with one zero byte for each motor.
        for (int f = 0; f < 80 && (vib_req[0][0] || vib_req[1][0]); ++f) last = step();
        EXPECT_EQ(last, (std::vector<Sent>{{0, {3}, kOffBoth}, {1, {3}, {0}}}));
    }
}

TEST_F(VibrationTest, AStepThatMayNotVibrateKeepsItsTimingAndSendsNoRow) {
    // A running task[3] lets rows through even with vibration off in the configuration. In
    // Mode_Type 3 with pulpul_scene 0 that is not enough, but r_no at 7, 7 is.
    struct Case {
        const char* what;
        std::function<void()> set;
        bool rows_sent;
    } cases[] = {
        {"vibration on", [] {}, true},
        {"vibration off in the button configuration", [] { save_w[1].Pad_Infor[0].Vibration = 0; }, false},
        {"computer side with the operator check", [] { pp_operator_check_flag(1), plw[0].wu.operator_ = 0; }, false},
        {"computer side without the check", [] { plw[0].wu.operator_ = 0; }, true},
        {"before the fighters' control", [] { pulpul_scene = 0; }, false},
        {"menu task running", [] { save_w[1].Pad_Infor[0].Vibration = 0, task[3].condition = TASK_RUNNING; }, true},
        {"training menu elsewhere", [] { Mode_Type = 3, pulpul_scene = 0, task[3].condition = TASK_RUNNING; }, false},
        {"training menu at 7, 7",
         [] { Mode_Type = 3, pulpul_scene = 0, task[3].r_no[0] = task[3].r_no[1] = 7; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The unit is found under normal conditions before the case changes anything, so only the
        // playing of the request is tested.
        begin();
        c.set();
        pulpul_request(0, 36);
        std::vector<std::vector<Sent>> sent;
        for (int f = 0; f < 8; ++f) sent.push_back(step());
        // The end always switches the motors off.
        const std::vector<Sent> off = {{0, {3}, kOffBoth}};
        std::vector<std::vector<Sent>> expect(8);
        expect[7] = off;
        // The request takes eight steps in every case. When rows are sent, the start in step 0 and
        // the off in step 6 are added; otherwise only the final off of step 7 remains.
        if (c.rows_sent) {
            expect[0] = {{0, {1}, {1}}};
            expect[6] = off;
        }
        EXPECT_EQ(sent, expect);
        EXPECT_EQ(vib_req[0][0], 0);
    }
}

// The unit is found first, so the silence comes from the refusal and not from a missing unit. The
// numbers lie just outside the range: 0 and -1 below it, 51 one above the 50 that another test
// uses.
TEST_F(VibrationTest, RefusedRequestsChangeNothing) {
    struct Case {
        const char* what;
        s16 pl, req;
        s8 sel;
    } cases[] = {
        {"request 0", 0, 0, 1},      {"vibration deselected", 0, 36, 0}, {"past the table", 0, 51, 1},
        {"negative request", 0, -1, 1}, {"no such pad", 2, 36, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        begin();
        vib_sel[0] = vib_sel[1] = c.sel;
        pulpul_request(c.pl, c.req);
        EXPECT_EQ(vib_req[0][0], 0);
        EXPECT_EQ(vib_req[1][0], 0);
        EXPECT_TRUE(step().empty());
    }
}

// pp_vib_on goes past vib_sel and leaves no request in vib_req, yet the next step plays both
// motors at level 160.
TEST_F(VibrationTest, ButtonScreenTestVibratesWhateverTheSideSwitch) {
    begin();
    vib_sel[0] = 0;
    pp_vib_on(0);
    EXPECT_EQ(vib_req[0][0], 0);
    EXPECT_EQ(step(), (std::vector<Sent>{{0, {3}, {0x41, 0x01}}}));
}

TEST_F(VibrationTest, EventsPickTheirRequestsAndPads) {
    struct Case {
        const char* what;
        std::function<void(WORK*)> event;
        s16 req0, req1;
    } cases[] = {
        {"damage, kind 0x1E (class 5)", [](WORK* w) { pp_pulpara_remake_dm_all(w, 0x1E); }, 26, 0},
        {"guard, kind 0x20 (class 6)", [](WORK* w) { pp_pulpara_guard(w, 0x20); }, 31, 0},
        {"hit, kind 0x60 (class 7)", [](WORK* w) { pp_pulpara_hit(w, 0x60); }, 39, 0},
        {"hit, kind 0x81 (class 0)", [](WORK* w) { pp_pulpara_hit(w, 0x81); }, 36, 0},
        {"hit, kind 6 (class 2)", [](WORK* w) { pp_pulpara_hit(w, 6); }, 38, 0},
        {"parry of a fighter", [](WORK* w) { pp_pulpara_blocking(w, 1); }, 32, 33},
        {"parry of a projectile", [](WORK* w) { pp_pulpara_blocking(w, 8); }, 32, 0},
        {"throw", [](WORK* w) { pp_pulpara_catch(w); }, 34, 0},
        {"thrown", [](WORK* w) { pp_pulpara_caught(w); }, 35, 0},
        {"super-art cinematic", [](WORK* w) { pp_pulpara_maltrevo(w); }, 46, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared by hand, as SetUp is not called for each case here. A request left from the case
        // before would otherwise pass for one of this event's. Fighter 0 is the source, so req0 is
        // its own pad, and req1 is set only by events that shake the opponent's pad too.
        vib_req[0][0] = vib_req[1][0] = 0;
        WORK w = fighter(0);
        c.event(&w);
        EXPECT_EQ(vib_req[0][0], c.req0);
        EXPECT_EQ(vib_req[1][0], c.req1);
    }
}

// Request 50 goes to the second slot and leaves 36 in the first, so the next step plays row 35
// alone.
TEST_F(VibrationTest, ChannelOneRequestsAreRecordedButNotPlayed) {
    begin();
    pulpul_request(0, 36);
    pulpul_request(0, 50);
    EXPECT_EQ(vib_req[0][1], 50);
    EXPECT_EQ(step(), (std::vector<Sent>{{0, {1}, {1}}}));
    for (int f = 0; f < 200; ++f)
        for (const Sent& s : step()) EXPECT_EQ(s.profile, std::vector<u8>{3});
    EXPECT_EQ(vib_req[0][0], 0);
}

TEST_F(VibrationTest, StepCodesJumpSkipAndChain) {
    // Row 2 both motors at level 160, row 3 the large motor at level 100.
    const Sent row2 = {0, {3}, {0x41, 0x01}}, row3 = {0, {2}, {100}}, row35 = {0, {1}, {1}};
    struct Case {
        s16 threshold;
        std::vector<std::vector<Sent>> expect;
    } cases[] = {
        {160, {{row2}, {row3}, {}, {row35}}},  // vital 160 reaches it: go on
        {161, {{row3}, {}, {row35}, {}}},      // not reached: skip one step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        SetUp();
        begin();
        // Step 0 tests the vital value and, if the threshold is not reached, skips step 1. Code -1
        // jumps to step 5, so row 9 is never sent, and code -3 goes on with request 36. The jump
        // and the chain take one silent frame before row 35 starts.
        const PULPUL_STEP steps[] = {{-2, c.threshold}, {2, 0}, {3, 0}, {-1, 5}, {9, 9}, {-3, 36}};
        const PULREQ entry = {0, 0, steps};
        pulpul_req_copy(0, &entry);
        std::vector<std::vector<Sent>> sent;
        for (size_t f = 0; f < c.expect.size(); ++f) sent.push_back(step());
        EXPECT_EQ(sent, c.expect);
        // The entry was started without a request number, so the 36 here was written by the chain.
        EXPECT_EQ(vib_req[0][0], 36);
    }
}

// Pulling the pad out drops the request for good: when the pad is back, its unit is found again
// but stays idle, although request 44 had not finished.
TEST_F(VibrationTest, PulledOutUnitIsSwitchedOffAndFoundAgainIdle) {
    begin();
    pulpul_request(0, 44);
    step();
    step();
    ports_[0].connected = false;
    // The driver has forgotten the pad's motors: the off form for none.
    EXPECT_EQ(step(), (std::vector<Sent>{{0, {3}, kOffBoth}}));
    EXPECT_EQ(ppwork[0].ok_dev, 0);
    ports_[0].connected = true;
    std::vector<Sent> all;
    for (int f = 0; f < 5; ++f)
        for (const Sent& s : step()) all.push_back(s);
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(ppwork[0].ok_dev, 1);
    EXPECT_EQ(ppwork[0].p[0].rno[0], 0);
}

TEST_F(VibrationTest, StopSwitchesOffAndTheLastRequestCanBeIssuedAgain) {
    begin(3, 2);
    pulpul_request(0, 44);
    pulpul_request(1, 41);
    step();
    size_t before = hostPadVibCalls().size();
    u64 vsync = eeVSyncCount();
    pulpul_stop();
    // pulpul_stop sends these calls itself, outside a step, so the log is read directly. The pads
    // are still connected and each gets the off form of its own motors, a single byte for port 1.
    EXPECT_EQ(sentSince(before), (std::vector<Sent>{{0, {3}, kOffBoth}, {1, {3}, {0}}}));
    EXPECT_EQ(eeVSyncCount(), vsync + 2);  // one dummy VSync per pad
    // The stop also forgets the units, so a step has to find them again before a request can play.
    for (const PULPUL_WORK& wk : ppwork) {
        EXPECT_EQ(wk.ok_dev, 0);
        EXPECT_EQ(wk.inStop, 4);
    }
    // Found again idle; the pause's end plays the requests from their start.
    EXPECT_TRUE(step().empty());
    EXPECT_TRUE(step().empty());
    pulpul_request_again();
    // Row 43: level 144 + 40 = 184 on both motors; row 40: 96 + 16 = 112 on the large one.
    EXPECT_EQ(step(), (std::vector<Sent>{{0, {3}, {0x71, 0x01}}, {1, {2}, {0x70}}}));
}

}  // namespace
