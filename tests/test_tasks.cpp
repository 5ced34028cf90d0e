/*
 * Runs the task slots through whole frames and checks when a readied task first runs, what ending
 * one leaves behind and how a pass counts the slow timer down. The task bodies append to g_runs,
 * which the tests read back after runIdle. That log and g_target are shared globals, so the
 * fixture clears the log before each test and a test that repeats its set-up clears it again.
 */
#include <vector>

#include "loop_fixture.h"

namespace {

// Which slot ran in which frame, and its first routine byte on entry.
struct SlotRun {
    u32 frame;
    u16 slot;
    u8 r_no0;
};
std::vector<SlotRun> g_runs;
u16 g_target;

// Logs the step it was entered with and then moves to 1, so a 0 in the log marks a run after a
// fresh ready.
void recorder(_TASK* t) {
    g_runs.push_back({Interrupt_Timer, current_task_num, t->r_no[0]});
    t->r_no[0] = 1;
}
// Readies the target slot once, in the frame it first runs.
void readier(_TASK* t) {
    if (t->r_no[0] == 0) {
        t->r_no[0] = 1;
        g_runs.push_back({Interrupt_Timer, current_task_num, 0});
        cpReadyTask(g_target, recorder);
    }
}

class TaskTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        g_runs.clear();
    }
};

TEST_F(TaskTest, ReadiedByALowerSlotRunsNextFrameByAHigherSlotTheFrameAfter) {
    // The delay counts frames from the readying run. Slot 1 readying slot 5 gives 1; a lower
    // target, or the slot itself, gives 2.
    struct Case {
        u16 readier, target;
        u32 delay;
    } cases[] = {{1, 5, 1}, {5, 1, 2}, {3, 3, 2}, {9, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.readier << " readies slot " << c.target);
        cpInitTask();
        g_runs.clear();
        g_target = c.target;
        cpReadyTask(c.readier, readier);
        runIdle(6);
        ASSERT_FALSE(g_runs.empty());
        u32 readied = g_runs[0].frame;
        // This value stays if the target never runs, and the comparison below then fails.
        u32 first = ~0u;
        for (const SlotRun& r : g_runs)
            if (r.slot == c.target && r.frame > readied) {
                first = r.frame;
                break;
            }
        EXPECT_EQ(first, readied + c.delay);
    }
}

TEST_F(TaskTest, ReadyingARunningTaskRestartsItFromStepZero) {
    cpReadyTask(4, recorder);
    runIdle(3);
    // Three frames give two runs, because a ready made between passes costs the first frame.
    ASSERT_EQ(g_runs.size(), 2u);
    EXPECT_EQ(g_runs[0].r_no0, 0);
    EXPECT_EQ(g_runs[1].r_no0, 1);
    cpReadyTask(4, recorder);
    runIdle(3);
    ASSERT_EQ(g_runs.size(), 4u);
    EXPECT_EQ(g_runs[2].frame, g_runs[1].frame + 2);  // readied outside a pass
    EXPECT_EQ(g_runs[2].r_no0, 0);
}

u32 g_callbacks;

TEST_F(TaskTest, ExitKeepsTheRecordAndCallsTheCallback) {
    cpReadyTask(2, recorder);
    runIdle(2);
    g_callbacks = 0;
    task[2].callback_adrs = [] { ++g_callbacks; };
    cpExitTask(2);
    EXPECT_EQ(task[2].condition, TASK_FREE);
    EXPECT_EQ(task[2].r_no[0], 1);
    EXPECT_EQ(g_callbacks, 1u);
    size_t runs = g_runs.size();
    runIdle(2);
    EXPECT_EQ(g_runs.size(), runs);
}

TEST_F(TaskTest, TheEndHookRunsOncePerLife) {
    g_callbacks = 0;
    for (int life = 1; life <= 2; ++life) {
        cpReadyTask(2, recorder);
        task[2].callback_adrs = [] { ++g_callbacks; };
        runIdle(1);
        cpExitTask(2);
        cpExitTask(2);  // a second end of the same life
        EXPECT_EQ(g_callbacks, static_cast<u32>(life));
    }
    // A free slot calls nothing.
    ASSERT_EQ(task[7].condition, TASK_FREE);
    task[7].callback_adrs = [] { ++g_callbacks; };
    cpExitTask(7);
    EXPECT_EQ(g_callbacks, 2u);
}

TEST_F(TaskTest, ThePassCountsTheSlowTimerDown) {
    struct Case {
        s8 timer;
        u8 pause_before;
        u8 pause_after;
        u8 slow_after;
    } cases[] = {{1, 0x80, 0x00, 0}, {2, 0x00, 0x80, 1}, {1, 0x81, 0x01, 0}};
    // A timer reaching 0 clears bit 0x80 and sysSLOW; with 1 left the bit is set and sysSLOW
    // stays. 0x81 becomes 0x01, so bit 0 survives.
    for (const Case& c : cases) {
        sysSLOW = 1;
        Slow_Timer = c.timer;
        Game_pause = c.pause_before;
        cpLoopTask();
        EXPECT_EQ(Game_pause, c.pause_after);
        EXPECT_EQ(sysSLOW, c.slow_after);
        EXPECT_EQ(Slow_Timer, c.timer - 1);
    }
    // Without a slow frame in force the pass leaves both alone.
    sysSLOW = 0;
    Slow_Timer = 5;
    Game_pause = 0x80;
    cpLoopTask();
    EXPECT_EQ(Slow_Timer, 5);
    EXPECT_EQ(Game_pause, 0x80);
}

}  // namespace
