/*
 * Runs the game's frame loop on scripted pad frames and checks the global state that each frame
 * leaves behind. A small task in slot 1 records the pause byte and the fast-forward count of its
 * passes; a test notes the record's length, plays some frames and compares what was added since. A
 * task readied between frames first runs on the second frame after that, so tests let idle frames
 * go by before they count. Other tests look at the memory layout after start-up, the pad latch,
 * replay recording, the edge mask and the debug task's switches.
 */
#include <vector>

#include "Source/Common/PPGFile.h"
#include "Source/Compress/zlibApp.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Host/gs/gs_probe.h"
#include "Source/Game/flow/settings.h"
#include "loop_fixture.h"
#include "pad_bits.h"

namespace {

// Each pass of the recording task: the frame, Game_pause, sysFF.
struct Pass {
    u32 frame;
    u8 pause;
    s8 ff;
};
// A task is a plain function without a place for test data, so the record is global and SetUp
// empties it.
std::vector<Pass> g_passes;
void recordTask(_TASK*) { g_passes.push_back({Interrupt_Timer, Game_pause, sysFF}); }

class FrameLoopTest : public LoopTest {
public:
    // Set in the constructor so that it already holds when LoopTest::SetUp runs.
    FrameLoopTest() { reads_pixels_ = true; }

protected:
    void SetUp() override {
        LoopTest::SetUp();
        g_passes.clear();
        cpReadyTask(1, recordTask);
    }
    // Bit 7 of Game_pause in each recorded pass from `from` on.
    std::vector<bool> stoppedPasses(size_t from) const {
        std::vector<bool> out;
        for (size_t i = from; i < g_passes.size(); ++i) out.push_back(g_passes[i].pause & 0x80);
        return out;
    }
};

TEST_F(FrameLoopTest, StartUpTakesThePoolsFromTheFrameMarkInOrder) {
    u8* mark = mpp_w.fmsFrame.pFrame;
    ASSERT_NE(mark, nullptr);
    // The pools lie end to end from the mark: 53248 bytes for the sprite work, 0x60000 for ppg_w,
    // 0x10000 for zlib, then the memory keys. A change to one size moves the pools after it, so
    // the sums below must change with it.
    EXPECT_EQ(seqsGetUseMemorySize(), 53248);
    EXPECT_EQ(static_cast<void*>(seqs_w.chip), mark);
    EXPECT_EQ(ppg_w.mm.oriHead, eePhys(mark + 53248));
    EXPECT_EQ(ppg_w.mm.oriSize, 0x60000);
    EXPECT_EQ(zlib.mobj.oriHead, eePhys(mark + 53248 + 0x60000));
    EXPECT_EQ(zlib.mobj.oriSize, 0x10000);
    EXPECT_EQ(mpp_w.ramcntBuff, mark + 53248 + 0x60000 + 0x10000);
    EXPECT_EQ(rckey_mmobj.oriHead, eePhys(mpp_w.ramcntBuff));
    // The memory keys take everything that was left.
    EXPECT_GT(rckey_mmobj.oriSize, 0x800000);
    EXPECT_EQ(flGetSpace(), 0u);
    EXPECT_EQ(sys_w.disp.now, 1);
    EXPECT_EQ(sys_w.disp.new_, 1);
    EXPECT_EQ(sysFF, 1);
    EXPECT_EQ(mpp_w.langload, -1);
    EXPECT_EQ(Country, 4);
    EXPECT_FLOAT_EQ(PrioBaseOriginal[0], 1.0f / 65535.0f);
    // Entry i is (i * 512 + 1) / 65535, so the last one is 65025 / 65535, still below 1.
    EXPECT_FLOAT_EQ(PrioBaseOriginal[127], (127.0f * 512 + 1) / 65535.0f);
}

TEST_F(FrameLoopTest, DisplayModeChangeCostsOneFrameWithoutTasks) {
    runIdle(2);
    ASSERT_EQ(g_passes.size(), 1u);  // readied outside a pass: runs from the second frame
    // The frame that takes up the new mode runs no tasks, so the count stays at 1 and reaches 2 a
    // frame later.
    sys_w.disp.new_ = 2;
    runIdle(1);
    EXPECT_EQ(g_passes.size(), 1u);
    EXPECT_EQ(sys_w.disp.now, 2);
    runIdle(1);
    EXPECT_EQ(g_passes.size(), 2u);
}

TEST_F(FrameLoopTest, LatchHoldsAPausedReplayWhileMenusFollowThePads) {
    struct Case {
        u8 play_mode;
        u8 pause;
        u16 expect_p1sw_0;
    } cases[] = {{1, 0x81, 0x10}, {3, 0x81, 0x10}, {0, 0x81, 0x20}, {1, 0, 0x20}};
    runIdle(1);  // the pads' profiles
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Play_Mode " << int(c.play_mode) << ", Game_pause " << int(c.pause));
        // Latching is switched off first, so the next frame surely loads the old words, 0x10 and
        // 0x100, whatever the last case left.
        Play_Mode = 0;
        Game_pause = 0;
        run({{kPadSquare, kPadCross}});
        Play_Mode = c.play_mode;
        Game_pause = c.pause;
        // A held frame must leave the previous-frame word alone too, and its value depends on the
        // earlier cases, so it is noted here.
        u16 before = p1sw_1;
        run({{kPadTriangle, kPadCircle}});
        bool held = c.expect_p1sw_0 == 0x10;
        EXPECT_EQ(p1sw_0, c.expect_p1sw_0);
        EXPECT_EQ(p2sw_0, held ? 0x100 : 0x200);
        EXPECT_EQ(p1sw_1, held ? before : 0x10);
        // PLsw follows the pads even while the game's words are held: the new word is in [0] and
        // the one before in [1].
        EXPECT_EQ(PLsw[0][0], 0x20);
        EXPECT_EQ(PLsw[0][1], 0x10);
        EXPECT_EQ(PLsw[1][0], 0x200);
    }
}

TEST_F(FrameLoopTest, ParryTrainingRecordingDrivesTheDummyFromTheFirstPad) {
    // An idle task in slot 3 stands in for the menu, whose running is one of the conditions for
    // the swap.
    cpReadyTask(3, idleTask);
    runIdle(2);
    Play_Mode = 1;
    Mode_Type = 4;
    run({{kPadUp, kPadDown}});
    // Up is 0x1 and down 0x2, so the sides have changed places: side 0 gets the second pad's word
    // and side 1 the first pad's.
    EXPECT_EQ(p1sw_0, 0x2);
    EXPECT_EQ(p2sw_0, 0x1);
    Mode_Type = 3;
    run({{kPadUp, kPadDown}});
    EXPECT_EQ(p1sw_0, 0x1);
    EXPECT_EQ(p2sw_0, 0x2);
    // Only while the menu task runs.
    Mode_Type = 4;
    cpExitTask(3);
    run({{kPadUp, kPadDown}});
    EXPECT_EQ(p1sw_0, 0x1);
}

TEST_F(FrameLoopTest, StoppedFramesRunNoLogicUntilSingleStepped) {
    runIdle(2);
    run({{0, kPadR3}});
    EXPECT_EQ(mpp_w.sysStop, 1);
    size_t from = g_passes.size();
    runIdle(5);
    // Tasks still get their pass on a stopped frame; bit 7 of Game_pause is what tells them to
    // stand still. Hence five frames give five records, all with the bit set.
    EXPECT_EQ(stoppedPasses(from), std::vector<bool>(5, true));
    from = g_passes.size();
    // A step comes from a new press, not from holding: the first L2 frame runs, the second is
    // still the same press, and another step needs a release first.
    run({{0, kPadL2}, {0, kPadL2}, {0, 0}, {0, kPadL2}, {0, 0}});
    EXPECT_EQ(stoppedPasses(from), (std::vector<bool>{false, true, true, false, true}));
    // A press that is not exactly L2 does not step.
    from = g_passes.size();
    run({{0, kPadL2 | kPadCross}});
    EXPECT_EQ(stoppedPasses(from), std::vector<bool>{true});
}

TEST_F(FrameLoopTest, HeldL1RunsOneLogicStepInEveryEight) {
    runIdle(2);
    run({{0, kPadR3}});
    runIdle(1);
    size_t from = g_passes.size();
    // Twenty-four frames hold three groups of eight. The checks look at the distance between
    // running frames, not at which frame of a group runs.
    run(std::vector<PadFrame>(24, PadFrame{0, kPadL1}));
    std::vector<bool> stopped = stoppedPasses(from);
    std::vector<size_t> running;
    for (size_t i = 0; i < stopped.size(); ++i)
        if (!stopped[i]) running.push_back(i);
    ASSERT_EQ(running.size(), 3u);
    EXPECT_EQ(running[1] - running[0], 8u);
    EXPECT_EQ(running[2] - running[1], 8u);
    // Slow motion works through the stop bit alone and leaves sysFF at 1.
    for (size_t i = from; i < g_passes.size(); ++i) EXPECT_EQ(g_passes[i].ff, 1);
}

TEST_F(FrameLoopTest, HeldL1AndL2FastForwards) {
    runIdle(2);
    run({{0, kPadR3}});
    runIdle(1);
    size_t from = g_passes.size();
    run({{0, kPadL1 | kPadL2}, {0, kPadL1 | kPadL2}});
    // Fast forward adds no passes for the task: two frames give two records, and the factor 8 is
    // carried in sysFF.
    ASSERT_EQ(g_passes.size(), from + 2);
    for (size_t i = from; i < g_passes.size(); ++i) {
        EXPECT_EQ(g_passes[i].ff, 8);
        EXPECT_EQ(g_passes[i].pause & 0x80, 0);
    }
}

TEST_F(FrameLoopTest, DebugRatesOfZeroCountAsOne) {
    Debug_w[0] = 0;
    Debug_w[1] = 0;
    runIdle(2);
    run({{0, kPadR3}});
    size_t from = g_passes.size();
    // With rates of zero, held L1 runs a step on each frame instead of one in eight, a frame
    // without it stays stopped, and the chord gives a sysFF of 1 instead of 8.
    run({{0, kPadL1}, {0, kPadL1}, {0, 0}, {0, kPadL1 | kPadL2}});
    EXPECT_EQ(stoppedPasses(from), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(g_passes.back().ff, 1);
}

TEST_F(FrameLoopTest, R3StopsAndRestarts) {
    runIdle(2);
    // Holding R3 for two frames counts as one press; if each frame counted, the second would start
    // the game again and sysStop would be 0.
    run({{0, kPadR3}, {0, kPadR3}, {0, 0}});
    EXPECT_EQ(mpp_w.sysStop, 1);
    size_t from = g_passes.size();
    run({{0, kPadR3}, {0, 0}, {0, 0}});
    EXPECT_EQ(mpp_w.sysStop, 0);
    // The frame with the second press already runs, so none of the three passes is stopped.
    EXPECT_EQ(stoppedPasses(from), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(sysSLOW, 0);
}

TEST_F(FrameLoopTest, NarrowedViewportIsMaskedForOneFrame) {
    mpp_w.ds_h[1] = 90;
    runIdle(1);
    // 90 percent of the 384 wide view is 345.6. The loop then puts ds_h[1] back to 100, which is
    // why the narrowing lasts one frame.
    EXPECT_FLOAT_EQ(mpp_w.vprm.x1, 345.6f);
    EXPECT_FLOAT_EQ(appView.prm.x1, 345.6f);
    EXPECT_EQ(mpp_w.ds_h[1], 100);
    // Emptying the list first makes the count below that of the mask alone: one black quad from
    // 345.6 to the right edge at 384, over the full height of 224.
    njdp2d_init();
    MaskScreenEdge();
    ASSERT_EQ(njdp2d_w.total, 1);
    const NJDP2D_PRIM& p = njdp2d_w.prim[0];
    EXPECT_FLOAT_EQ(p.v[0].x, 345.6f);
    EXPECT_FLOAT_EQ(p.v[0].y, 0.0f);
    EXPECT_FLOAT_EQ(p.v[3].x, 384.0f);
    EXPECT_FLOAT_EQ(p.v[3].y, 224.0f);
    EXPECT_EQ(p.col, 0xFF000000u);
    EXPECT_FLOAT_EQ(p.v[0].z, PrioBase[0]);
    runIdle(1);
    EXPECT_FLOAT_EQ(mpp_w.vprm.x1, 384.0f);
    njdp2d_init();
    MaskScreenEdge();
    EXPECT_EQ(njdp2d_w.total, 0);
}

// A grey background lets the black mask be told apart from an empty picture.
void greyPictureTask(_TASK*) {
    VX9toPS2DrawOn();
    setBackGroundColor(0xFF808080);
}

TEST_F(FrameLoopTest, MaskIsDrawnIntoThePicture) {
    cpReadyTask(2, greyPictureTask);
    runIdle(3);
    mpp_w.ds_h[1] = 90;
    runIdle(1);
    std::vector<u32> shown;
    // A frame is on display two flips after it was built.
    runIdle(1);
    // The index is row * 512 + column, on row 100. Column 470 lies inside the mask that starts at
    // 460.8, and column 450 just outside it.
    hostGsShownPicture(&shown);
    // 345.6 of 384 is x 460.8 of the 512-pixel display.
    EXPECT_EQ(shown[100 * 512 + 470] & 0xFFFFFF, 0u);
    EXPECT_EQ(shown[100 * 512 + 450] & 0xFFFFFF, 0x808080u);
    runIdle(1);
    hostGsShownPicture(&shown);
    EXPECT_EQ(shown[100 * 512 + 470] & 0xFFFFFF, 0x808080u);
}

TEST_F(FrameLoopTest, VersusRecordingRecordsZeroForASilentComputerSide) {
    struct Case {
        u8 cpu_wrote;
        u16 expect_p2sw_0;
        u32 expect_side1_words;  // run words written for side 1
        u16 expect_side1_run;    // its open run
    } cases[] = {{0, 0, 1, 0}, {1, 0x20, 0, 0x20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "CPU_Rec " << int(c.cpu_wrote));
        // A lambda used as a task cannot capture, so the value reaches it through a static.
        static u8 cpu_wrote;
        cpu_wrote = c.cpu_wrote;
        cpReadyTask(6, [](_TASK*) { CPU_Rec[1] = cpu_wrote; });
        runIdle(2);  // the CPU task becomes running
        Demo_Flag = 1;
        Mode_Type = 1;
        Play_Mode = 1;
        // Both sides are human while Check_Replay starts the recording; side 1 is handed to the
        // computer only afterwards.
        plw[0].wu.operator_ = plw[1].wu.operator_ = 1;
        Check_Replay();
        plw[1].wu.operator_ = 0;  // a recording side that the computer plays
        run({{kPadSquare, kPadTriangle}});
        EXPECT_EQ(p1sw_0, 0x10);
        EXPECT_EQ(p2sw_0, c.expect_p2sw_0);
        EXPECT_EQ(Demo_Ptr[0], Replay_w.io_unit.key_buff[0]);
        EXPECT_EQ(Condense_Buff[0], 0x10);
        EXPECT_EQ(Demo_Timer[0], 1);
        // The latched word opened side 1's run; a silent CPU closed it with a 0 frame.
        ASSERT_EQ(Demo_Ptr[1] - Replay_w.io_unit.key_buff[1], c.expect_side1_words);
        if (c.expect_side1_words == 1) {
            EXPECT_EQ(Replay_w.io_unit.key_buff[1][0], 0x020);
        }
        EXPECT_EQ(Condense_Buff[1], c.expect_side1_run);
        EXPECT_EQ(Demo_Timer[1], 1);
        // Cleared for the next case, whose idle frames must run outside a recording.
        Mode_Type = Play_Mode = Demo_Flag = 0;
        cpExitTask(6);
    }
}

TEST_F(FrameLoopTest, FavouriteCharacterIsTheMostPlayedLaterOnATie) {
    struct Case {
        std::vector<std::pair<int, u8>> counts;
        s32 expect;
    } cases[] = {
        {{}, 0},
        {{{0, 1}}, 1},
        {{{3, 2}, {7, 2}}, 8},
        {{{5, 3}, {2, 4}}, 3},
        {{{19, 255}, {0, 254}}, 20},
    };
    for (const Case& c : cases) {
        // The counts outlast a case, so all are zeroed first. The result is the index plus one,
        // which leaves 0 for nobody played: the tie of 3 and 7 goes to 7 and gives 8.
        for (u8& n : mpp_w.useChar) n = 0;
        for (auto [ch, n] : c.counts) mpp_w.useChar[ch] = n;
        EXPECT_EQ(mppGetFavoritePlayerNumber(), c.expect);
    }
}

}  // namespace

namespace {

TEST_F(FrameLoopTest, FastForwardLastsWhileTheChordIsHeld) {
    cpReadyTask(9, Debug_Task);
    runIdle(2);
    run({{0, kPadR3}, {0, 0}});
    size_t from = g_passes.size();
    // One frame of the chord followed by two without it: the factor drops back to 1 on the first
    // release frame, and the game is stopped again rather than running on.
    run({{0, kPadL1 | kPadL2}, {0, 0}, {0, 0}});
    ASSERT_EQ(g_passes.size(), from + 3);
    EXPECT_EQ(g_passes[from].ff, 8);
    EXPECT_EQ(g_passes[from + 1].ff, 1);
    EXPECT_EQ(g_passes[from + 1].pause & 0x80, 0x80);
}

TEST_F(FrameLoopTest, DebugSwitchesTakeTheirStartValues) {
    // Filled with a value that no switch starts with, so the zeros checked below must have been
    // written by the task.
    std::memset(Debug_w, 0x55, sizeof Debug_w);
    permission_player[1].ok[0] = 0;
    save_w[1].Extra_Option = 0;
    cpReadyTask(9, Debug_Task);
    runIdle(3);
    for (int i = 0; i < 72; ++i) {
        s8 want = i == 0 || i == 1 ? 8 : i == 51 || i == 53 || i == 58 ? 1 : i == 52 ? 3 : 0;
        EXPECT_EQ(Debug_w[i], want) << "switch " << i;
    }
    EXPECT_EQ(Debug_Index, 35);
    // The switches that act in normal play hold every frame.
    EXPECT_EQ(permission_player[1].ok[0], 1);
    EXPECT_EQ(save_w[1].Extra_Option, 1);
    // Undone by hand after the start-up, so a single frame that brings both back shows they are
    // set again during the run and not just at the start.
    save_w[1].Extra_Option = 0;
    permission_player[1].ok[0] = 0;
    runIdle(1);
    EXPECT_EQ(save_w[1].Extra_Option, 1);
    EXPECT_EQ(permission_player[1].ok[0], 1);
}

TEST_F(FrameLoopTest, SelectHeldAsTheDebugTaskStartsSilencesTheMusic) {
    struct Case {
        u16 pad0, pad1;
        s8 music_off;
    } cases[] = {{0x4000, 0, 1}, {0, 0x4000, 1}, {0x8000, 0, 0}};
    for (const Case& c : cases) {
        // The debug task has to start afresh for each case, since the held button is looked at
        // only then. The third case holds a different button and must leave the switch at 0.
        cpInitTask();
        cpReadyTask(9, Debug_Task);
        run({{c.pad0, c.pad1}, {c.pad0, c.pad1}, {c.pad0, c.pad1}});
        EXPECT_EQ(Debug_w[44], c.music_off) << "pads " << c.pad0 << ", " << c.pad1;
        // Held later changes nothing.
        run({{0x4000, 0}});
        EXPECT_EQ(Debug_w[44], c.music_off);
    }
}

}  // namespace
