/*
 * Drives the effect pool, 128 slots handed out from a stack of free ones and chained into eight
 * run lists, and checks both its links and its counters. Most pool tests spawn works whose move is
 * replaced by a counting one, run a list's pass, and compare the slots that ran with the list left
 * behind. A hook called inside that move lets a test spawn, free, swap or clear works while the
 * pass is under way. The pool, the move table and the debug switches are globals, so the fixtures
 * reset them on both sides of a test. The later tests read the debug display's queued characters
 * and the option that sets the debug switches.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_disp.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_kinds.h"
#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/round_effects.h"
#include "Source/Game/flow/task.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "started_console.h"

namespace {

// Effect numbers the tests give a counting move.
constexpr s16 kCounted[] = {13, 20, 100, 139};

// The slots the counting move ran, in order, and what a test wants done
// inside the move.
std::vector<s16> g_ran;
// Tests give it lambdas that hold references to their own locals, so it must not be called once
// the test body has ended.
std::function<void(WORK*)> g_inside;

// Records the slot before the hook runs, since the hook may free the work or hand its slot to
// another one.
void counting_move(WORK* wk) {
    g_ran.push_back(wk->myself);
    if (g_inside) g_inside(wk);
}

// A work of list `list` with effect number `id`, as a spawner leaves it.
s16 spawn(s16 list, s16 id) {
    // The pull leaves the flag and number at zero, so the spawner fills them in. The number is not
    // checked here, which lets tests plant one outside the table. With no slot to be had the
    // result is -1 and nothing is written.
    const s16 s = pull_effect_work(list);
    if (s >= 0) {
        effect_work(s)->be_flag = 1;
        effect_work(s)->id = id;
    }
    return s;
}

// The slots of a list from head to tail, by the links.
std::vector<s16> chain(s16 list) {
    std::vector<s16> out;
    // The size limit ends the walk on links that loop: it stops at one entry more than the pool
    // has slots, a length no sound list can reach.
    for (s16 s = head_ix[list]; s != -1 && out.size() <= kEffectWorks; s = effect_work(s)->behind) out.push_back(s);
    return out;
}

// One fight step's effect passes: list 6 in the draw request, then 0 to 5.
void fight_step() {
    // A work that list 3 makes in list 4 is still met in this step, while one that list 4 makes in
    // list 3 waits for the next. List 7 gets no pass here.
    move_effect_work(6);
    for (s16 l = 0; l < 6; ++l) move_effect_work(l);
}

class EffPoolTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        hostSetTestOptions({});
        // Taking the output also empties it, so lines left by an earlier test do not mix with this
        // one's.
        hostTakeTestOutput();
        effect_bad_log_clear();
        std::memset(Debug_w, 0, sizeof Debug_w);
        // Only the live table is changed; effmovejptbl_built() still gives the original entries
        // that TearDown copies back.
        for (s16 n : kCounted) effmovejptbl[n] = &counting_move;
        g_ran.clear();
        g_inside = nullptr;
        effect_work_init();
    }
    void TearDown() override {
        effmovejptbl = effmovejptbl_built();
        // The lambda may refer to locals of the finished test body, so it is dropped before the
        // pool is reset.
        g_inside = nullptr;
        hostSetTestOptions({});
        hostTakeTestOutput();
        effect_work_init();
        effect_bad_log_clear();
        std::memset(Debug_w, 0, sizeof Debug_w);
        ConsoleTest::TearDown();
    }
};

TEST_F(EffPoolTest, ResetHandsOutSlotsZeroOneTwoLinkedHeadToTail) {
    // A pull stamps the list's present tick into the work's timing, so a value other than zero
    // makes the copy visible.
    exec_tm[4] = 7;
    EXPECT_EQ(pull_effect_work(4), 0);
    EXPECT_EQ(pull_effect_work(4), 1);
    EXPECT_EQ(pull_effect_work(4), 2);
    EXPECT_EQ(chain(4), (std::vector<s16>{0, 1, 2}));
    EXPECT_EQ(tail_ix[4], 2);
    EXPECT_EQ(effect_work(0)->before, -1);
    EXPECT_EQ(effect_work(2)->before, 1);
    EXPECT_EQ(effect_work(2)->behind, -1);
    for (s16 s = 0; s < 3; ++s) {
        EXPECT_EQ(effect_work(s)->myself, s);
        EXPECT_EQ(effect_work(s)->listix, 4);
        EXPECT_EQ(effect_work(s)->timing, 7);
        EXPECT_EQ(effect_work(s)->be_flag, 0);  // the spawner's to set
    }
    // Three of the 128 slots are out. The minimum follows the free count down but, as the next
    // test shows, not up again.
    EXPECT_EQ(frwctr, 125);
    EXPECT_EQ(frwctr_min, 125);
    // A free slot keeps its own number.
    EXPECT_EQ(effect_work(3)->myself, 3);
    EXPECT_EQ(effect_work(3)->listix, 0);
}

TEST_F(EffPoolTest, AFreedSlotComesBackZeroedAndTopOfTheStack) {
    const s16 a = spawn(4, 13), b = spawn(4, 13), c = spawn(4, 13);
    // A value left in the slot, to show that freeing wipes the work's state while its slot number
    // stays.
    effect_work(b)->routine_no[0] = 5;
    push_effect_work(effect_work(b));
    EXPECT_EQ(chain(4), (std::vector<s16>{a, c}));
    EXPECT_EQ(effect_work(a)->behind, c);
    EXPECT_EQ(effect_work(c)->before, a);
    EXPECT_EQ(effect_work(b)->routine_no[0], 0);
    EXPECT_EQ(effect_work(b)->myself, b);
    EXPECT_EQ(frwctr, 126);
    EXPECT_EQ(frwctr_min, 125);
    // The slot freed last is handed out first, ahead of the slots from 3 on that were never used,
    // and it may go to another list.
    EXPECT_EQ(pull_effect_work(2), b);
    EXPECT_EQ(head_ix[2], b);
    // Head and tail.
    push_effect_work(effect_work(a));
    // Freeing the head passes that role to c, whose backward link must become -1. Freeing c, then
    // the last work, must empty both ends of the list.
    EXPECT_EQ(head_ix[4], c);
    EXPECT_EQ(effect_work(c)->before, -1);
    push_effect_work(effect_work(c));
    EXPECT_EQ(head_ix[4], -1);
    EXPECT_EQ(tail_ix[4], -1);
}

TEST_F(EffPoolTest, AFullPoolRefusesUntilOneIsFreed) {
    // On a fresh pool the slot numbers equal the loop count, which the rest of the test relies on
    // when it frees slot 57 from the middle of the list.
    for (s16 i = 0; i < 128; ++i) ASSERT_EQ(spawn(3, 13), i);
    EXPECT_EQ(pull_effect_work(3), -1);
    EXPECT_EQ(pull_effect_kind(13), -1);
    EXPECT_EQ(frwctr, 0);
    EXPECT_EQ(frwctr_min, 0);
    EXPECT_EQ(chain(3).size(), 128u);
    push_effect_work(effect_work(57));
    EXPECT_EQ(pull_effect_work(5), 57);
    EXPECT_EQ(frwctr, 0);
}

TEST_F(EffPoolTest, PullByKindWritesTheKindAndLogsSpawnAndFree) {
    hostSetTestOptions({{"effect-log", ""}});
    // The pool is reset again after the option is set, so that the log starts from a full pool
    // with the option in force.
    effect_work_init();
    // Unlike the plain pull, this one takes the list and work_id from the kind's table row and
    // sets the flag and number itself.
    const s16 s = pull_effect_kind(139);
    ASSERT_EQ(s, 0);
    const WORK* wk = effect_work(s);
    EXPECT_EQ(wk->be_flag, 1);
    EXPECT_EQ(wk->id, 139);
    EXPECT_EQ(wk->work_id, effect_kind(139).work_id);
    EXPECT_EQ(wk->listix, effect_kind(139).list);
    push_effect_work(effect_work(s));
    const std::string list = std::to_string(effect_kind(139).list);
    EXPECT_EQ(hostTakeTestOutput(), (std::vector<std::string>{"effect-log 0 spawn D9 list " + list + " slot 0 free 127",
                                                               "effect-log 0 free D9 list " + list + " slot 0 free 128"}));
    // A number outside the table is refused before a slot is taken, so the free count stays at
    // 128.
    EXPECT_EQ(pull_effect_kind(300), -1);
    EXPECT_EQ(frwctr, 128);
}

// A work taken with the plain pull (a stage prop, the boss's pre-cache) logs
// its spawn under the number its taker writes after the pull, whatever the
// pool does next.
TEST_F(EffPoolTest, APlainPullLogsItsSpawnAndTheRunsClosingLinesNameEachListsWorks) {
    hostSetTestOptions({{"effect-log", ""}});
    effect_work_init();
    spawn(3, 13);
    spawn(3, 100);
    // Freed at once, while its spawn line may still be waiting for the number: the spawn must be
    // logged before the free. Slot 2 then goes to the next work, 78.
    push_effect_work(effect_work(spawn(0, 0)));
    spawn(4, 78);
    move_effect_work(0);  // another list's run
    effect_log_summary();
    const std::vector<std::string> out = hostTakeTestOutput();
    // Five spawn and free lines, one closing line for each of the eight lists and one for the pool
    // make 14. List n is therefore at index 5 + n: list 3 at 8 and list 4 at 9.
    ASSERT_EQ(out.size(), 14u);
    EXPECT_EQ(out[0], "effect-log 0 spawn 13 list 3 slot 0 free 127");
    EXPECT_EQ(out[1], "effect-log 0 spawn A0 list 3 slot 1 free 126");
    EXPECT_EQ(out[2], "effect-log 0 spawn 00 list 0 slot 2 free 125");
    EXPECT_EQ(out[3], "effect-log 0 free 00 list 0 slot 2 free 126");
    EXPECT_EQ(out[4], "effect-log 0 spawn 78 list 4 slot 2 free 125");
    EXPECT_EQ(out[5], "effect-log 0 list 0");
    EXPECT_EQ(out[8], "effect-log 0 list 3 13 A0");
    EXPECT_EQ(out[9], "effect-log 0 list 4 78");
    EXPECT_EQ(out[13], "effect-log 0 pool free 125 min 125");
}

// A work made during a pass runs first in the next pass of its list: the
// same list's pass, an earlier list's (next step) or a later list's (this
// step).
struct CreationCase {
    const char* name;
    s16 parent_list, child_list;
    // 1 when the child's list is run after the parent's within a step, otherwise 0, because that
    // list's pass is under way or already over.
    u32 child_runs_in_first_step;
};
const CreationCase kCreationCases[] = {
    {"same list", 4, 4, 0},
    {"earlier list", 4, 3, 0},
    {"later list", 3, 4, 1},
};

TEST_F(EffPoolTest, AWorkMadeInAPassRunsFromItsListsNextPass) {
    for (const CreationCase& c : kCreationCases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        const s16 parent = spawn(c.parent_list, 13);
        s16 child = -1;
        g_inside = [&](WORK* wk) {
            // The parent runs again in the second step; the check on child keeps it from making
            // another work there.
            if (wk->myself == parent && child < 0) child = spawn(c.child_list, 20);
        };
        g_ran.clear();
        fight_step();
        ASSERT_GE(child, 0);
        EXPECT_EQ(static_cast<u32>(std::count(g_ran.begin(), g_ran.end(), child)), c.child_runs_in_first_step);
        g_ran.clear();
        fight_step();
        EXPECT_EQ(std::count(g_ran.begin(), g_ran.end(), child), 1);
        EXPECT_EQ(std::count(g_ran.begin(), g_ran.end(), parent), 1);
    }
}

TEST_F(EffPoolTest, AWorkThatFreesItselfLetsTheNextRun) {
    const s16 a = spawn(4, 13), b = spawn(4, 13), c = spawn(4, 13);
    g_inside = [&](WORK* wk) {
        // Freeing unlinks and wipes b while the pass stands on it, so the way on to c must not
        // depend on what b holds after its move.
        if (wk->myself == b) push_effect_work(wk);
    };
    move_effect_work(4);
    EXPECT_EQ(g_ran, (std::vector<s16>{a, b, c}));
    EXPECT_EQ(chain(4), (std::vector<s16>{a, c}));
}

// A move that frees the work the pass meets next: the pass goes on to the
// one after it, even when the freed slot is taken again at once (it joins
// the tail as a new work and waits for the next pass).
TEST_F(EffPoolTest, FreeingTheNextWorkMovesThePassPastIt) {
    for (const bool retake : {false, true}) {
        SCOPED_TRACE(retake ? "slot taken again" : "slot left free");
        effect_work_init();
        const s16 a = spawn(4, 13), b = spawn(4, 13), c = spawn(4, 13);
        s16 again = -1;
        g_inside = [&](WORK* wk) {
            if (wk->myself != a) return;
            push_effect_work(effect_work(b));
            // The slot just freed is on top of the stack, so the new work gets b's number and
            // joins behind c. A pass that went by slot number alone would take it for the old b
            // and run it too early.
            if (retake) again = spawn(4, 20);
        };
        g_ran.clear();
        move_effect_work(4);
        EXPECT_EQ(g_ran, (std::vector<s16>{a, c}));
        if (retake) {
            EXPECT_EQ(again, b);
            EXPECT_EQ(chain(4), (std::vector<s16>{a, c, b}));
        }
        EXPECT_EQ(log().find("data error"), std::string::npos);
    }
}

TEST_F(EffPoolTest, ListLinksThatLoopEndThePassWithOneLogLine) {
    const s16 a = spawn(4, 13), b = spawn(4, 13);
    effect_work(b)->behind = a;  // written over by a stray effect
    move_effect_work(4);
    move_effect_work(4);
    // Each pass runs a and b, then meets a again and ends. The second pass behaves the same but
    // adds no log line.
    EXPECT_EQ(g_ran, (std::vector<s16>{a, b, a, b}));
    EXPECT_EQ(count(log(), "effect run list 4 links to slot 0"), 1u);
    // A link onto a free slot ends the walk the same way.
    effect_work(b)->behind = 90;
    // Neither work has number 20, so the search goes past both and reaches slot 90, which was
    // never taken.
    EXPECT_EQ(search_effect_index(4, 0, 20), -1);
}

TEST_F(EffPoolTest, EffNotMoveHoldsEveryWorkAndEveryTick) {
    const s16 a = spawn(3, 13);
    // Adding 1 to 32767 wraps the 16-bit tick to -32768. While the switch holds the effects the
    // tick must stay as it is, and afterwards the work is stamped with the wrapped value.
    exec_tm[3] = 32767;  // the tick wraps; only equality counts
    Debug_w[40] = 1;
    fight_step();
    EXPECT_TRUE(g_ran.empty());
    EXPECT_EQ(exec_tm[3], 32767);
    Debug_w[40] = 0;
    fight_step();
    EXPECT_EQ(g_ran, std::vector<s16>{a});
    EXPECT_EQ(exec_tm[3], -32768);
    EXPECT_EQ(effect_work(a)->timing, -32768);
}

TEST_F(EffPoolTest, ADummyNumberStaysIdleInItsList) {
    const s16 s = spawn(4, 88);
    // A move that did anything with the routine number would change this 3 in one of the three
    // passes.
    effect_work(s)->routine_no[0] = 3;
    for (int i = 0; i < 3; ++i) move_effect_work(4);
    EXPECT_EQ(chain(4), std::vector<s16>{s});
    EXPECT_EQ(effect_work(s)->routine_no[0], 3);
}

TEST_F(EffPoolTest, ListInitFreesByNumberOrAllAndAllPutsTheTickBack) {
    const s16 a = spawn(3, 13), b = spawn(3, 20), c = spawn(3, 13), d = spawn(3, 100);
    move_effect_work(3);
    // Freeing by number leaves the list's tick at 1; only the call that frees the whole list sets
    // it back to 0.
    effect_work_list_init(3, 13);
    EXPECT_EQ(chain(3), (std::vector<s16>{b, d}));
    EXPECT_EQ(exec_tm[3], 1);
    EXPECT_FALSE(effect_slot_taken(a));
    EXPECT_FALSE(effect_slot_taken(c));
    // 0xFFFF as a 16-bit signed number is -1, the value that selects all works.
    effect_work_list_init(3, static_cast<s16>(0xFFFF));
    EXPECT_EQ(head_ix[3], -1);
    EXPECT_EQ(exec_tm[3], 0);
    EXPECT_EQ(frwctr, 128);
    // A move may clear its own list.
    const s16 e = spawn(4, 13), f = spawn(4, 13);
    g_inside = [&](WORK* wk) {
        // This frees e, which is running, and f, which the pass would meet next. The pass must end
        // there without running f.
        if (wk->myself == e) effect_work_list_init(4, -1);
    };
    g_ran.clear();
    move_effect_work(4);
    EXPECT_EQ(g_ran, std::vector<s16>{e});
    EXPECT_FALSE(effect_slot_taken(f));
    effect_work_list_init(2, -1);  // an empty list
    EXPECT_EQ(frwctr, 128);
}

TEST_F(EffPoolTest, QuickInitFreesEveryList) {
    // One work in each list, so a list that was passed over would show both in its head and in the
    // free count.
    for (s16 l = 0; l < kEffectLists; ++l) spawn(l, 13);
    effect_work_quick_init();
    EXPECT_EQ(frwctr, 128);
    for (s16 l = 0; l < kEffectLists; ++l) EXPECT_EQ(head_ix[l], -1);
}

TEST_F(EffPoolTest, KillMarksByNumberOrAll) {
    const s16 a = spawn(6, 13), b = spawn(6, 20), c = spawn(4, 13);
    // Killing only sets dead_f. The works stay linked and keep their slots, as the chain at the
    // end of the test shows.
    effect_work_kill(6, 13);
    EXPECT_EQ(effect_work(a)->dead_f, 1);
    EXPECT_EQ(effect_work(b)->dead_f, 0);
    EXPECT_EQ(effect_work(c)->dead_f, 0);
    // Marks what is left of list 6 whatever its number, and leaves list 4 alone.
    effect_work_kill_mod_plcol();
    EXPECT_EQ(effect_work(b)->dead_f, 1);
    EXPECT_EQ(effect_work(c)->dead_f, 0);
    EXPECT_EQ(chain(6), (std::vector<s16>{a, b}));
}

TEST_F(EffPoolTest, SearchFindsTheFirstFromEitherEnd) {
    EXPECT_EQ(search_effect_index(3, 0, 13), -1);
    spawn(3, 20);
    const s16 first = spawn(3, 13);
    spawn(3, 20);
    const s16 last = spawn(3, 13);
    // The second argument picks the end to start from: 0 for the head, 1 for the tail. With two
    // works of number 13 the two directions give different slots.
    EXPECT_EQ(search_effect_index(3, 0, 13), first);
    EXPECT_EQ(search_effect_index(3, 1, 13), last);
    EXPECT_EQ(search_effect_index(3, 1, 100), -1);
    EXPECT_EQ(search_effect_index(4, 0, 13), -1);
}

TEST_F(EffPoolTest, PushingWhatIsNotATakenSlotChangesNothing) {
    const s16 a = spawn(4, 13);
    push_effect_work(effect_work(a));
    // Were the slot stacked a second time, the count would reach 129 and two later pulls would
    // hand out the same slot.
    push_effect_work(effect_work(a));  // a second free
    WORK outside{};
    push_effect_work(&outside);
    // An address within the pool's memory but not at the start of a slot must be refused like one
    // outside it. Both are reported as slot -1.
    push_effect_work(reinterpret_cast<WORK*>(frw[5] + 2));  // inside a slot
    EXPECT_EQ(frwctr, 128);
    // Two pulls give two slots.
    EXPECT_NE(pull_effect_work(4), pull_effect_work(4));
    const std::string text = log();
    EXPECT_EQ(count(text, "freeing effect slot 0, which is not taken"), 1u);
    EXPECT_EQ(count(text, "freeing effect slot -1, which is not taken"), 1u);  // once for the two
}

TEST_F(EffPoolTest, TheSerialTellsWhetherALinkedWorkIsStillTheSame) {
    const s16 s = spawn(3, 13);
    // The serial tells apart two works that hold the same slot one after the other, which a
    // pointer or slot number cannot do.
    const u32 serial = effect_work_serial(s);
    EXPECT_TRUE(effect_work_still(effect_work(s), serial));
    push_effect_work(effect_work(s));
    EXPECT_FALSE(effect_work_still(effect_work(s), serial));
    // The last slot freed is the first handed out, so the new work has the same address and number
    // as the old one; only the serial differs.
    ASSERT_EQ(spawn(3, 13), s);  // the slot holds another work now
    EXPECT_FALSE(effect_work_still(effect_work(s), serial));
    EXPECT_TRUE(effect_work_still(effect_work(s), effect_work_serial(s)));
    WORK outside{};
    EXPECT_FALSE(effect_work_still(&outside, 0));
}

TEST_F(EffPoolTest, BadNumbersAndListsDoNothingWithOneLogLineEach) {
    const s16 a = spawn(4, 300), b = spawn(4, 300), c = spawn(4, -5), d = spawn(4, 13);
    move_effect_work(4);
    move_effect_work(4);
    // Works with numbers outside the table are passed over but stay linked, so d still runs in
    // both passes.
    EXPECT_EQ(g_ran, (std::vector<s16>{d, d}));
    EXPECT_EQ(chain(4), (std::vector<s16>{a, b, c, d}));
    EXPECT_EQ(pull_effect_work(8), -1);
    EXPECT_EQ(pull_effect_work(8), -1);
    EXPECT_EQ(pull_effect_work(-1), -1);
    move_effect_work(9);
    effect_work_list_init(8, -1);
    // Four works are out, and the refused pulls took no slot: 128 - 4 = 124.
    EXPECT_EQ(frwctr, 124);
    const std::string text = log();
    EXPECT_EQ(count(text, "effect number 300"), 1u);
    EXPECT_EQ(count(text, "effect number -5"), 1u);
    // List 8 was named by two pulls and one list init, yet it is reported once.
    EXPECT_EQ(count(text, "run list 8 is outside"), 1u);
    EXPECT_EQ(count(text, "run list -1 is outside"), 1u);
    EXPECT_EQ(count(text, "run list 9 is outside"), 1u);
}

TEST_F(EffPoolTest, WorkInitZeroClearsExactlyTheBytesAsked) {
    u8 bytes[16];
    std::memset(bytes, 0xAA, sizeof bytes);
    // An odd start and an odd length, so a clear that worked in whole words would spill over.
    // Bytes 1 to 7 must be zero, with 0 and 8 as guards.
    work_init_zero(bytes + 1, 7);
    EXPECT_EQ(bytes[0], 0xAA);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(bytes[8], 0xAA);
}

// The display: list 0 at column 12, the next list 5 past the last column
// used, rows 14 to 49 and then 3 columns on.
class EffDispTest : public StartedConsoleTest {
protected:
    void SetUp() override {
        StartedConsoleTest::SetUp();
        std::memset(Debug_w, 0, sizeof Debug_w);
        hostSetTestOptions({});
        saved_debug_task_ = task[kDebugSlot];
        // An empty task stands for a debug task that has not started. The real one is put back in
        // TearDown.
        task[kDebugSlot] = _TASK{};
        effect_work_init();
        // Drops characters queued earlier, so that flDebugStrCtr counts only what the test prints.
        flPS2DebugStrClear();
    }
    void TearDown() override {
        task[kDebugSlot] = saved_debug_task_;
        hostSetTestOptions({});
        hostTakeTestOutput();
        effect_work_init();
        std::memset(Debug_w, 0, sizeof Debug_w);
        StartedConsoleTest::TearDown();
    }
    // The text printed at (column, row), read from the queued cells.
    static std::string at(s32 column, s32 row) {
        const auto* cells = static_cast<const flDebugStrCell*>(flPS2GetSystemBuffAdrs(flDebugStrHan));
        std::string text;
        // Goes column by column over the two characters, so the text reads left to right whatever
        // order the cells were queued in. A column or row is 8 units wide.
        for (s32 k = 0; k < 2; ++k)
            for (u32 i = 0; i < flDebugStrCtr; ++i)
                if (cells[i].x == (column + k) * 8 && cells[i].y == row * 8) text += static_cast<char>(cells[i].code);
        return text;
    }
    _TASK saved_debug_task_{};
};

TEST_F(EffDispTest, EachListPrintsItsNumbersInItsColumnAndWrapsAtRow50) {
    spawn(0, 0);
    spawn(0, 139);
    // Even positions hold 20 and odd ones 21, so a printed number tells which work landed in a
    // row.
    for (s16 i = 0; i < 40; ++i) spawn(1, 20 + i % 2);
    spawn(2, 228);
    disp_effect_work();
    EXPECT_EQ(flDebugStrCtr, 0u);  // "EFF NUM DISP" off
    Debug_w[41] = 1;
    disp_effect_work();
    // 2 + 40 + 1 works with two characters each make 86 cells.
    EXPECT_EQ(flDebugStrCtr, 2u * 43u);
    EXPECT_EQ(at(12, 14), "00");
    EXPECT_EQ(at(12, 15), "D9");
    EXPECT_EQ(at(17, 14), "20");
    EXPECT_EQ(at(17, 49), "21");
    EXPECT_EQ(at(20, 14), "20");  // the 37th work: the column moved on 3
    // Rows 14 to 49 take the first 36 works of list 1. Work 39, counted from 0, is therefore 3
    // rows down in the second column, at row 17, and being odd it prints 21.
    EXPECT_EQ(at(20, 17), "21");
    EXPECT_EQ(at(25, 14), "M8");  // list 2 carries the shift
}

TEST_F(EffDispTest, DebugSwitchOptionSetsSwitchesOnceTheDebugTaskRuns) {
    // A number alone sets its switch to 1; a colon gives the value. Switch 40 is set to 1
    // beforehand so that its change to 0 can be seen.
    hostSetTestOptions({{"debug-switch", "41,40:0,5:-3"}});
    Debug_w[40] = 1;
    disp_effect_work();  // the debug task has not started
    EXPECT_EQ(Debug_w[41], 0);
    task[kDebugSlot].condition = TASK_RUNNING;
    // The task must be running and its first routine number moved on from 0 before the option is
    // applied.
    task[kDebugSlot].r_no[0] = 1;
    disp_effect_work();
    EXPECT_EQ(Debug_w[41], 1);
    EXPECT_EQ(Debug_w[40], 0);
    EXPECT_EQ(Debug_w[5], -3);
    Debug_w[41] = 0;  // set once: the switches are free after that
    disp_effect_work();
    EXPECT_EQ(Debug_w[41], 0);
}

struct SwitchCase {
    const char* value;
    bool ok;
    // The index and value pairs expected, in the order written; left empty for a refused text.
    std::vector<std::pair<int, int>> switches;
};

TEST(DebugSwitchOption, ParsesNumbersValuesAndRefusesTheRest) {
    // The accepted cases reach the ends of both ranges, indexes 0 and 71 and values -128 and 127;
    // 72 and 128 lie just past them. One bad part refuses the whole text, as "5," shows.
    const SwitchCase cases[] = {
        {"41", true, {{41, 1}}},
        {"0:127,71:-128", true, {{0, 127}, {71, -128}}},
        {"72", false, {}},
        {"5:128", false, {}},
        {"5:", false, {}},
        {"a", false, {}},
        {"5,", false, {}},
        {"", false, {}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<HostDebugSwitch> out;
        std::string error;
        EXPECT_EQ(hostParseDebugSwitches(c.value, &out, &error), c.ok);
        if (!c.ok) {
            EXPECT_NE(error.find("debug-switch"), std::string::npos);
            continue;
        }
        // The loop indexes both vectors by the parsed count, so a difference in size must end the
        // test first.
        ASSERT_EQ(out.size(), c.switches.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].index, c.switches[i].first);
            EXPECT_EQ(out[i].value, c.switches[i].second);
        }
    }
}

// Two neighbours change places at the head, inside or at the tail; a pass
// under way meets each once: one about to meet the first meets the other
// first, one between them refuses the swap.
TEST_F(EffPoolTest, SwappingNeighboursKeepsTheLinksAndEachPassMeetsEachOnce) {
    const struct Case {
        int first;  // index of the first of the pair in a list of four
        std::vector<int> order;
    } cases[] = {{0, {1, 0, 2, 3}}, {1, {0, 2, 1, 3}}, {2, {0, 1, 3, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        effect_work_init();
        std::vector<s16> s;
        for (int i = 0; i < 4; ++i) s.push_back(spawn(4, 13));
        // The work nearer the head comes first in the call; the reverse order is refused, as the
        // next test shows.
        EXPECT_TRUE(swap_effect_works(effect_work(s[c.first]), effect_work(s[c.first + 1])));
        std::vector<s16> want;
        for (int i : c.order) want.push_back(s[i]);
        EXPECT_EQ(chain(4), want);
        EXPECT_EQ(tail_ix[4], want.back());
        EXPECT_EQ(effect_work(want.front())->before, -1);
        // chain() follows only the forward links, so the backward ones are checked separately.
        for (size_t i = 1; i < want.size(); ++i) EXPECT_EQ(effect_work(want[i])->before, want[i - 1]);
    }
    effect_work_init();
    const s16 a = spawn(4, 13), b = spawn(4, 13), c = spawn(4, 13);
    bool refused = false;
    g_inside = [&](WORK* wk) {
        // The pass is on a with b due next. After the swap the list is a, c, b, and the pass must
        // go on with c.
        if (wk->myself == a) EXPECT_TRUE(swap_effect_works(effect_work(b), effect_work(c)));
        // Now c is running and b is still to come. Putting b ahead of c would move it behind the
        // pass, which would then miss it.
        if (wk->myself == c) refused = !swap_effect_works(effect_work(c), effect_work(b));
    };
    g_ran.clear();
    move_effect_work(4);
    EXPECT_EQ(g_ran, (std::vector<s16>{a, c, b}));
    EXPECT_TRUE(refused);
    EXPECT_EQ(log().find("data error"), std::string::npos);
}

TEST_F(EffPoolTest, ASwapOfWorksThatAreNoNeighboursIsRefusedWithOneLogLine) {
    const s16 a = spawn(4, 13), b = spawn(4, 13), c = spawn(4, 13), d = spawn(3, 13);
    EXPECT_FALSE(swap_effect_works(effect_work(a), effect_work(c)));
    EXPECT_FALSE(swap_effect_works(effect_work(c), effect_work(d)));
    // These two are neighbours, but b stands behind a, so the pair is given in the wrong order.
    // All three refusals share one log line.
    EXPECT_FALSE(swap_effect_works(effect_work(b), effect_work(a)));
    EXPECT_EQ(chain(4), (std::vector<s16>{a, b, c}));
    EXPECT_EQ(count(log(), "are no neighbours of one run list"), 1u);
}

}  // namespace
