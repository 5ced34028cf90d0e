// The soft-reset chord, the screen saver and the pause, run in the real
// frame loop with scripted pads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "sheet_fixture.h"
#include "pad_bits.h"

namespace {

// Pad-layer bits: start and select become the game's 0x4000 and 0x8000.
constexpr u16 kChord = kPadStart | kPadSelect;

// Stands in for the game flow's per-step load-queue service.
void flowStandIn(_TASK*) { Check_LDREQ_Queue(); }

struct PadRow {
    u16 pad0 = 0;
    u16 pad1 = 0;
    bool in0 = true;  // the pad is plugged in
    bool in1 = true;
};

class ResetSaverPauseTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        std::memset(Reset_Status, 0, sizeof Reset_Status);
        RESET_X = Switch_Type = Forbid_Reset = 0;
        Pause_ID = Pause_Type = PAUSE_X = Pause_Down = Exit_Menu = Pause = 0;
        Demo_Flag = 0;
        Allow_a_battle_f = 0;
        Extra_Break = Exec_Wipe = 0;
        Present_Mode = 1;
        Decide_ID = 0;
        Round_Operator[0] = Round_Operator[1] = 0;
        std::memset(Menu_Suicide, 0, sizeof Menu_Suicide);
        // The boot's empty texture cache, whatever an earlier test made in it.
        init_texcash_1st();
        // The boot loaded the select-screen objects: the reset finds them in memory.
        omSelObjNowOnMemoryType = static_cast<u8>(mpp_w.language);
        // An empty load queue, whatever an earlier test left in it.
        Init_Load_Request_Queue_1st();
        cpReadyTask(2, Reset_Task);
        cpReadyTask(5, flowStandIn);
        // Readied from outside the loop: running after one frame, Reset_Init in the second.
        runIdle(2);
        ASSERT_EQ(task[2].r_no[0], 1);
    }
    void TearDown() override {
        Demo_Flag = Mode_Type = Play_Mode = Game_pause = 0;
        Present_Mode = 0;
        Allow_a_battle_f = 0;
        SheetTest::TearDown();
    }

    // Runs one frame per row, recording what each frame drew.
    void play(const std::vector<PadRow>& rows) {
        HostPadScript script;
        const u64 first = eeVSyncCount();
        for (size_t i = 0; i < rows.size(); ++i) {
            const u16 held[2] = {rows[i].pad0, rows[i].pad1};
            const bool in[2] = {rows[i].in0, rows[i].in1};
            for (u8 port = 0; port < 2; ++port) {
                auto add = [&](HostPadEvent::Kind k, u16 b) {
                    script.events.push_back({first + i, port, k, b, 0, {}});
                };
                add(in[port] ? HostPadEvent::Connect : HostPadEvent::Disconnect, 0);
                add(HostPadEvent::Release, 0xFFFF);
                add(HostPadEvent::Press, held[port]);
            }
        }
        source_ = std::make_unique<HostPadScriptSource>(std::move(script));
        hostPadSetSource(source_.get());
        for (size_t i = 0; i < rows.size(); ++i) {
            clearDrawn();
            UlmFrame();
        }
    }
    void step(PadRow r) { play({r}); }
    void idle(u32 n) { play(std::vector<PadRow>(n)); }

    // The flat quads of the last frame in one colour.
    static size_t flats(u32 col) {
        return static_cast<size_t>(
            std::count_if(quads.begin(), quads.end(), [col](const Quad& q) { return !q.textured && q.col == col; }));
    }
    static bool dark() { return flats(0xFF000000) > 0; }
    // Textured quads of the last frame with their top at pixel row y.
    static size_t textAt(f32 y) {
        return static_cast<size_t>(
            std::count_if(quads.begin(), quads.end(), [y](const Quad& q) { return q.textured && q.y0() == y; }));
    }

    std::unique_ptr<HostPadScriptSource> source_;
};

// ---- the chord ----

struct ChordCase {
    const char* name;
    std::vector<PadRow> rows;
    int reset_row;  // the frame whose test starts the reset, -1 none
    u8 side;
};

class ChordTest : public ResetSaverPauseTest, public ::testing::WithParamInterface<ChordCase> {};

TEST_P(ChordTest, StartsTheResetOnTheRightFrame) {
    const ChordCase& c = GetParam();
    int reset_row = -1;
    for (size_t i = 0; i < c.rows.size() && reset_row < 0; ++i) {
        step(c.rows[i]);
        if (RESET_X) reset_row = static_cast<int>(i);
    }
    ASSERT_EQ(reset_row, c.reset_row);
    if (reset_row < 0) {
        EXPECT_EQ(Game_pause, 0);
        EXPECT_EQ(task[2].r_no[0], 1);
        return;
    }
    EXPECT_EQ(Game_pause, 0x81);
    EXPECT_EQ(Pause_ID, c.side);
    EXPECT_EQ(task[2].r_no[0], 2);
    EXPECT_TRUE(dark());
    EXPECT_EQ(nowSoftReset(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ResetSaverPause, ChordTest,
    ::testing::Values(
        ChordCase{"SelectThenStart", {{kPadSelect}, {kPadSelect}, {kChord}}, 2, 0},
        ChordCase{"BothInOneFrameOnPadTwo", {{0, 0}, {0, kChord}}, 1, 1},
        ChordCase{"OtherButtonsDoNotMatter", {{kPadSelect | kPadCross}, {kChord | kPadCross}}, 1, 0},
        ChordCase{"StartFirstNeverCounts", {{kPadStart}, {kChord}, {kChord}, {kChord | kPadCross}, {kChord}}, -1, 0},
        ChordCase{"StartFirstThenReleased", {{kPadStart}, {kChord}, {kPadSelect}, {kChord}}, 3, 0},
        ChordCase{"SelectAlone", {{kPadSelect}, {kPadSelect}, {kPadSelect}}, -1, 0},
        ChordCase{"StartAloneOnBoth", {{kPadStart, kPadStart}, {kPadStart, kPadStart}}, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResetSaverPauseTest, AChordHeldWhileForbiddenResetsOnTheFirstAllowedFrame) {
    Forbid_Reset = 1;
    play({{kPadSelect}, {kChord}, {kChord}, {kChord}});
    EXPECT_EQ(RESET_X, 0);
    EXPECT_EQ(Game_pause, 0);
    EXPECT_EQ(Reset_Status[0], 99);
    // Forbidden from the start: the chord test still reads the latched words.
    EXPECT_EQ(Switch_Type, 0);
    Forbid_Reset = 0;
    step({kChord});
    EXPECT_EQ(RESET_X, 1);
    EXPECT_EQ(Switch_Type, 1);
    EXPECT_EQ(task[2].r_no[0], 2);
}

TEST_F(ResetSaverPauseTest, TheScreenStaysDarkUntilTheResettingPlayerReleasesStart) {
    // The saver and the pause run; the reset ends both.
    cpReadyTask(4, Pause_Task);
    cpReadyTask(6, Saver_Task);
    Mode_Type = 1;
    Present_Mode = 2;
    idle(2);
    // Pad 1 holds start all along (no chord); pad 2 resets.
    step({kPadStart, kPadSelect});
    step({kPadStart, kChord});
    ASSERT_EQ(RESET_X, 1);
    ASSERT_EQ(Pause_ID, 1);
    for (int i = 0; i < 6; ++i) {
        step({kPadStart, kChord});
        EXPECT_TRUE(dark()) << "frame " << i;
        EXPECT_EQ(RESET_X, 1);
    }
    // The break of the load queue was seen, then the reset body ran.
    EXPECT_EQ(task[2].r_no[0], 3);
    EXPECT_EQ(Game_pause, 0);
    EXPECT_EQ(Mode_Type, 0);
    EXPECT_EQ(Present_Mode, 1);
    EXPECT_EQ(task[4].condition, TASK_FREE);
    EXPECT_EQ(task[6].condition, TASK_FREE);
    // Releasing start on the other pad does not end the wait.
    step({0, kChord});
    EXPECT_TRUE(dark());
    EXPECT_EQ(task[2].r_no[0], 3);
    // The resetting player lets go: this frame is still dark, the next is not.
    step({kPadStart, kPadSelect});
    EXPECT_TRUE(dark());
    EXPECT_EQ(task[2].r_no[0], 0);
    EXPECT_EQ(RESET_X, 1);
    step({kPadStart, kPadSelect});
    EXPECT_FALSE(dark());
    EXPECT_EQ(RESET_X, 0);
    EXPECT_EQ(task[2].r_no[0], 1);
    // Watching again: a new chord resets.
    step({0, kChord});
    EXPECT_EQ(RESET_X, 1);
}

// ---- the screen saver ----

class SaverTest : public ResetSaverPauseTest {
protected:
    void SetUp() override {
        ResetSaverPauseTest::SetUp();
        Demo_Flag = 1;
        cpReadyTask(6, Saver_Task);
        idle(2);
        ASSERT_EQ(task[6].r_no[0], 1);
    }
};

TEST_F(SaverTest, DimsAfterFiveIdleMinutesUntilAnyInput) {
    idle(20);
    ASSERT_EQ(task[6].timer, 20);
    // Most of the five minutes pass at once.
    task[6].timer = kSaverIdleFrames - 21;
    idle(20);
    EXPECT_EQ(task[6].r_no[0], 1);
    EXPECT_EQ(task[6].timer, kSaverIdleFrames - 1);
    idle(1);
    EXPECT_EQ(task[6].r_no[0], 2);
    idle(1);  // the fade is set up
    EXPECT_EQ(flats(0x04000000), 0u);
    // 50 frames of a black fade in steps of 4, then the dimmed screen.
    for (u32 n = 1; n <= 50; ++n) {
        idle(1);
        ASSERT_EQ(flats((n * 4) << 24), 1u) << "fade frame " << n;
    }
    idle(3);
    EXPECT_EQ(flats(0xC8000000), 1u);
    // A press on either pad ends it at once and the count starts again.
    step({0, kPadCross});
    EXPECT_EQ(flats(0xC8000000), 0u);
    EXPECT_EQ(task[6].r_no[0], 1);
    EXPECT_EQ(task[6].timer, 0);
    idle(3);
    EXPECT_EQ(task[6].timer, 3);
    EXPECT_EQ(flats(0xC8000000), 0u);
}

TEST_F(SaverTest, InputAndTheAttractLoopRestartTheCount) {
    idle(100);
    EXPECT_EQ(task[6].timer, 100);
    step({kPadCross});
    EXPECT_EQ(task[6].timer, 0);
    idle(10);
    Demo_Flag = 0;
    idle(1);
    EXPECT_EQ(task[6].timer, 0);
    // A soft reset freezes it.
    Demo_Flag = 1;
    idle(5);
    RESET_X = 1;
    task[2].r_no[0] = 3;  // as after the reset body, start released
    idle(1);
    EXPECT_EQ(task[6].timer, 5);
}

// ---- the pause ----

class PauseTest : public ResetSaverPauseTest {
protected:
    void SetUp() override {
        ResetSaverPauseTest::SetUp();
        // A one-player match against the computer, the fight allowed.
        Demo_Flag = 1;
        Allow_a_battle_f = 1;
        Mode_Type = 0;
        Round_Operator[0] = 1;
        plw[0].wu.operator_ = 1;
        cpReadyTask(4, Pause_Task);
        cpReadyTask(6, Saver_Task);
        idle(2);
    }
    // "1P PAUSE" / "2P PAUSE" sit on cell row 9.
    static bool label() { return textAt(72.0f) > 0; }
};

TEST_F(PauseTest, StartOpensThePauseWithAFlashingLabelAndTheMenuEndsIt) {
    step({kPadStart});
    EXPECT_EQ(Game_pause, 0x81);
    EXPECT_EQ(Pause_Down, 1);
    EXPECT_EQ(Pause_ID, 0);
    EXPECT_EQ(Pause_Type, 1);
    EXPECT_EQ(task[4].r_no[0], 1);
    EXPECT_EQ(task[3].func_adrs, &Menu_Task);
    EXPECT_EQ(task[3].r_no[0], 1);
    EXPECT_EQ(Order[138], 3);
    // Shown 59 frames, hidden 31, shown again.
    std::vector<bool> shown;
    for (int i = 0; i < 100; ++i) {
        step({kPadStart});
        shown.push_back(label());
    }
    for (int i = 0; i < 100; ++i) EXPECT_EQ(shown[i], i < 59 || i >= 90) << "frame " << i;
    // The menu asks to leave.
    Exit_Menu = 1;
    idle(1);
    EXPECT_EQ(Game_pause, 0);
    EXPECT_EQ(Pause_Down, 0);
    EXPECT_EQ(task[4].r_no[0], 0);
    EXPECT_EQ(task[4].r_no[2], 0);
    EXPECT_EQ(task[3].condition, TASK_FREE);
    EXPECT_EQ(task[6].condition, TASK_FREE);
    EXPECT_TRUE(std::all_of(std::begin(Menu_Suicide), std::end(Menu_Suicide), [](u8 f) { return f == 1; }));
    idle(1);
    EXPECT_FALSE(label());
    // Start must be pressed anew: holding it does not pause again.
    step({kPadStart});
    EXPECT_EQ(Game_pause, 0x81);
}

TEST_F(PauseTest, TheResetChordInAMatchResetsWithoutPausing) {
    step({kPadSelect});
    step({kChord});
    EXPECT_EQ(RESET_X, 1);
    EXPECT_EQ(Pause_Down, 0);
    EXPECT_EQ(task[4].r_no[0], 0);
    EXPECT_EQ(task[3].condition, TASK_FREE);
}

TEST_F(PauseTest, HoldingStartPausesOnlyOnThePress) {
    step({kPadStart});
    Exit_Menu = 1;
    step({kPadStart});
    ASSERT_EQ(Game_pause, 0);
    step({kPadStart});
    step({kPadStart});
    EXPECT_EQ(Game_pause, 0);
}

TEST_F(PauseTest, APulledControllerPausesWithTheNoticeUntilItIsBack) {
    int frames = 0;
    while (Game_pause == 0 && frames < 10) {
        step({0, 0, false, true});
        ++frames;
    }
    ASSERT_EQ(Game_pause, 0x81);
    EXPECT_EQ(Pause_Type, 2);
    EXPECT_EQ(task[4].r_no[2], 4);
    step({0, 0, false, true});
    // Three lines, 16 pixels apart, and no label.
    EXPECT_GT(textAt(82.0f), 0u);
    EXPECT_GT(textAt(98.0f), 0u);
    EXPECT_GT(textAt(114.0f), 0u);
    EXPECT_FALSE(label());
    // Plugged back in: the normal pause menu.
    frames = 0;
    while (Pause_Type == 2 && frames < 10) {
        step({});
        ++frames;
    }
    EXPECT_EQ(Pause_Type, 1);
    EXPECT_EQ(task[4].r_no[2], 1);
    EXPECT_EQ(Game_pause, 0x81);
    step({});
    EXPECT_EQ(textAt(82.0f), 0u);
}

TEST_F(PauseTest, TheOtherHumansPulledControllerKeepsThePause) {
    Mode_Type = 1;  // versus
    plw[1].wu.operator_ = 1;
    step({kPadStart});
    ASSERT_EQ(Pause_Type, 1);
    idle(1);
    for (int i = 0; i < 10; ++i) step({0, 0, true, false});
    ASSERT_EQ(Interface_Type[1], 0);
    Exit_Menu = 1;
    step({0, 0, true, false});
    EXPECT_EQ(Exit_Menu, 0);
    EXPECT_EQ(Game_pause, 0x81);
    EXPECT_EQ(task[4].r_no[0], 1);
    // Still the first player's pause, not a notice for the second.
    EXPECT_EQ(Pause_ID, 0);
    EXPECT_EQ(Pause_Type, 1);
    // The second pad is back: now the pause may end.
    idle(10);
    Exit_Menu = 1;
    idle(1);
    EXPECT_EQ(Game_pause, 0);
}

TEST_F(PauseTest, AComputerSidesMissingControllerNeverPauses) {
    // Side 2 is the computer; its port is empty.
    for (int i = 0; i < 10; ++i) step({0, 0, true, false});
    EXPECT_EQ(Game_pause, 0);
    step({0, kPadStart, true, true});
    EXPECT_EQ(Game_pause, 0);
}

// When the pause test refuses a start press.
struct TermCase {
    const char* name;
    u8 demo, allow, extra, wipe, mode;
    s8 op0;
    s32 result;
};

TEST_F(PauseTest, ThePauseTestNeedsARealFightAndAHumanSide) {
    const TermCase cases[] = {
        {"arcade human", 1, 1, 0, 0, 0, 1, 1},   {"attract loop", 0, 1, 0, 0, 0, 1, 0},
        {"fight not allowed", 1, 0, 0, 0, 0, 1, 0}, {"break-in locked", 1, 1, 1, 0, 0, 1, 0},
        {"during a wipe", 1, 1, 0, 1, 0, 1, 0},  {"computer side", 1, 1, 0, 0, 0, 0, 0},
        {"versus any side", 1, 1, 0, 0, 1, 0, 1},
    };
    for (const TermCase& c : cases) {
        SCOPED_TRACE(c.name);
        Demo_Flag = c.demo;
        Allow_a_battle_f = static_cast<s8>(c.allow);
        Extra_Break = static_cast<s8>(c.extra);
        Exec_Wipe = static_cast<s8>(c.wipe);
        Mode_Type = c.mode;
        Round_Operator[0] = c.op0;
        PAUSE_X = 0;
        EXPECT_EQ(Check_Pause_Term(0x4000, 0), c.result);
        EXPECT_EQ(PAUSE_X, c.result);
    }
    Exec_Wipe = Extra_Break = 0;
}

TEST_F(PauseTest, TrainingModesLeaveThePauseToTheirMenu) {
    for (u8 mode : {2, 3, 4}) {
        Mode_Type = mode;
        step({kPadStart});
        idle(1);
        EXPECT_EQ(Game_pause, 0) << int(mode);
    }
}

}  // namespace
