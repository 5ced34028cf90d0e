/*
 * Checks three pieces of fighter code against hand-built records: loading a motion row into a
 * work's speeds, measuring the range to the opponent, and restarting a command slot. The motion
 * tests point a WORK at a small table plus a summary that states its row count, then read back the
 * speeds or the error log. The range test links two works through target_adrs. The command tests
 * run on the global records of both sides, which are zeroed before and after each test so that
 * nothing leaks into the next one.
 */
#include <cstring>
#include <fstream>
#include <sstream>

#include "Source/Game/anim/charset_check.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/body_range.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/cmd_tables.h"
#include "Source/Game/rules/waza_init.h"
#include "console_fixture.h"

namespace {

// A work whose set has `rows` motion rows from `table`.
struct MotionWork {
    WORK wk{};
    CharsetSummary summary;
    // The work keeps a pointer to this object's own summary, so a MotionWork has to stay where it
    // was built; a copy's work would still point into the original.
    MotionWork(s16* table, u32 rows) {
        summary.accepted = true;
        summary.rows[11] = rows;
        wk.charset_id = 5;
        wk.charset_summary = &summary;
        wk.move_xy_table = table;
    }
};

// Fills each field with a nonzero value that no test row produces, so a field left untouched can
// be told from one that was loaded or cleared. Index 9 is likewise a row no test asks for.
void fillMotion(WORK_MVXY& m) {
    m.a[0].sp = m.a[1].sp = 0x12345;
    m.d[0].sp = m.d[1].sp = -7;
    m.kop[0] = m.kop[1] = 2;
    m.index = 9;
}

using FighterMotion = ConsoleTest;

TEST_F(FighterMotion, ARowReplacesSpeedsAccelerationsAndModesIn16Dot16) {
    // A row holds speed, acceleration and mode for x, then the same three for y. Speeds and
    // accelerations are in 1/256 units, so loading multiplies them by 256: -384 becomes -98304,
    // which is -1.5 in 16.16.
    s16 rows[3][6] = {{}, {}, {-384, 32, 1, 1024, -64, 0}};
    MotionWork w(&rows[0][0], 3);
    fillMotion(w.wk.mvxy);
    setup_mvxy_data(&w.wk, 2);
    const WORK_MVXY& m = w.wk.mvxy;
    EXPECT_EQ(m.index, 2);
    EXPECT_EQ(m.a[0].sp, -384 * 256);
    // The whole part is the upper half of the word, which rounds down: -1.5 reads as -2 and not
    // -1.
    EXPECT_EQ(m.a[0].h(), -2);  // -1.5 pixels
    EXPECT_EQ(m.d[0].sp, 32 * 256);
    EXPECT_EQ(m.kop[0], 1);
    EXPECT_EQ(m.a[1].sp, 4 << 16);
    EXPECT_EQ(m.d[1].sp, -64 * 256);
    EXPECT_EQ(m.kop[1], 0);
}

TEST_F(FighterMotion, ResetStopsTheMotionAndKeepsTheRow) {
    MotionWork w(nullptr, 0);
    fillMotion(w.wk.mvxy);
    reset_mvxy_data(&w.wk);
    const WORK_MVXY& m = w.wk.mvxy;
    // The OR is 0 only when each of the six values is 0, so one check covers both axes.
    EXPECT_EQ(m.a[0].sp | m.a[1].sp | m.d[0].sp | m.d[1].sp | m.kop[0] | m.kop[1], 0);
    EXPECT_EQ(m.index, 9);
}

TEST_F(FighterMotion, ARowTheSetLacksStopsTheMotionAndLogs) {
    s16 rows[2][6] = {{5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5}};
    struct Case {
        const char* what;
        bool summary;
        u32 row;
        const char* line;
    };
    const Case cases[] = {
        {"one past the rows", true, 2, "data error: charset 5: motion row 2 past mvxy (2 rows)\r\n"},
        {"no accepted set", false, 0, "data error: charset 5: motion row 0 past mvxy (0 rows)\r\n"},
    };
    for (const Case& c : cases) {
        MotionWork w(&rows[0][0], 2);
        // Without a summary the row count is taken as 0, so even row 0 is refused although the
        // table pointer is set.
        if (!c.summary) w.wk.charset_summary = nullptr;
        fillMotion(w.wk.mvxy);
        setup_mvxy_data(&w.wk, c.row);
        const WORK_MVXY& m = w.wk.mvxy;
        EXPECT_EQ(m.a[0].sp | m.a[1].sp | m.d[0].sp | m.d[1].sp | m.kop[0] | m.kop[1], 0) << c.what;
        // A refused row leaves the index alone, as reset_mvxy_data does; only speeds,
        // accelerations and modes go to 0.
        EXPECT_EQ(m.index, 9) << c.what;
        // Binary mode keeps the \r\n of the expected line intact on platforms that translate line
        // ends.
        std::ifstream in(save() / "ulmout.txt", std::ios::binary);
        std::stringstream log;
        log << in.rdbuf();
        EXPECT_NE(log.str().find(c.line), std::string::npos) << c.what << ": " << log.str();
    }
}

// The range is the absolute x distance plus the signed box x: 100 to 150 with a box at 14 gives 50
// + 14 = 64, and 100 to 180 with a box at -16 gives 80 - 16 = 64.
TEST(BodyRange, DistanceToTheOpponentPlusItsPushBoxX) {
    struct Case {
        s16 own_x, em_x;
        bool push_boxes;
        s16 box_x;
        s16 range;
    };
    const Case cases[] = {
        {100, 150, true, 14, 64},   // opponent to the right
        {200, 150, true, 14, 64},   // opponent to the left
        {100, 180, true, -16, 64},  // a box left of the opponent's x
        {120, 120, true, 10, 10},   // same x
        {100, 163, false, 0, 63},   // opponent without push boxes
    };
    for (const Case& c : cases) {
        WORK own{}, em{};
        // The expected ranges come from the second row. Reading the first one, with its x of -30,
        // would give 20 instead of 64 in the first case.
        s16 boxes[2][4] = {{-30, 60, 0, 80}, {c.box_x, 40, 0, 90}};
        xy_set_pos(own.xyz[0], c.own_x);
        xy_set_pos(em.xyz[0], c.em_x);
        own.target_adrs = &em;
        em.hosei_adrs = c.push_boxes ? boxes : nullptr;
        EXPECT_EQ(get_em_body_range(&own), c.range) << c.own_x << " to " << c.em_x;
    }
}

// The command records as the boot left them, restored after each test.
class CommandSlotRestart : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(wcp, 0, sizeof wcp);
        std::memset(waza_work, 0, sizeof waza_work);
        std::memset(plw, 0, sizeof plw);
        cmd_sel[0] = cmd_sel[1] = 0;
    }
    void TearDown() override { SetUp(); }
    // Character 1's slot 22 differs between the two lists.
    static constexpr s16 kChar = 1;
    // Has to be a slot whose descriptors differ between the lists, or the test could not tell
    // which list was used.
    static constexpr s16 kSlot = 22;
};

// Restarting a slot reads the descriptor from word 12 on: type, interval, one word for both free1
// and free2, then the lever. The step pointer is left at word 16, just behind that step.
TEST_F(CommandSlotRestart, ConsumingACommandLoadsTheFirstStepOfTheSidesListAndClearsTheFlag) {
    ASSERT_NE(pl_cmd[kChar][kSlot], pl_CMD[kChar][kSlot]);
    struct Case {
        s8 cmd_sel;
        const s16* desc;
    };
    for (const Case& c : {Case{0, pl_cmd[kChar][kSlot]}, Case{1, pl_CMD[kChar][kSlot]}}) {
        SetUp();
        plw[1].player_number = kChar;
        cmd_sel[1] = c.cmd_sel;
        wcp[1].waza_flag[kSlot] = 12;
        // The next slot and the same slot of the other side hold nonzero flags, to show that only
        // one flag of one side is cleared.
        wcp[1].waza_flag[kSlot + 1] = 9;
        wcp[0].waza_flag[kSlot] = 8;
        WAZA_WORK& w = waza_work[1][kSlot];
        w = WAZA_WORK{27, 1, 1, 1, nullptr, 1, 5, 6, {{1, 2, 3}}, 4, 7};
        waza_flag_clear_only_1(1, kSlot);
        EXPECT_EQ(wcp[1].waza_flag[kSlot], 0);
        EXPECT_EQ(w.w_type, c.desc[12]);
        EXPECT_EQ(w.w_int, c.desc[13]);
        EXPECT_EQ(w.free1, c.desc[14]);
        EXPECT_EQ(w.free2, c.desc[14]);
        EXPECT_EQ(w.w_lvr, c.desc[15]);
        // Even if the first steps of both lists held equal words, this pointer would still show
        // which list was read.
        EXPECT_EQ(w.w_ptr, c.desc + 16);
        EXPECT_EQ(w.uni0.tame.flag | w.uni0.tame.shot_flag | w.uni0.tame.shot_flag2 | w.free3 | w.shot_ok, 0);
        // The cancel words are the header's, loaded with it.
        EXPECT_EQ(w.w_dead, 5);
        EXPECT_EQ(w.w_dead2, 6);
        EXPECT_EQ(wcp[1].waza_flag[kSlot + 1], 9);
        EXPECT_EQ(wcp[0].waza_flag[kSlot], 8);
    }
}

TEST_F(CommandSlotRestart, ADisabledSlotStaysDisabledAndCallsOutsideTheSlotsDoNothing) {
    plw[0].player_number = kChar;
    // A flag of -1 marks a disabled slot: the call must neither set it to 0 nor reload the step,
    // hence the type of 21 that has to survive.
    wcp[0].waza_flag[kSlot] = -1;
    waza_work[0][kSlot].w_type = 21;
    waza_flag_clear_only_1(0, kSlot);
    EXPECT_EQ(wcp[0].waza_flag[kSlot], -1);
    EXPECT_EQ(waza_work[0][kSlot].w_type, 21);
    // Slot 0 of side 0 gets nonzero values because a bad slot or side that fell back to index 0
    // would overwrite them. Slot 56 is already outside.
    wcp[0].waza_flag[0] = 5;
    waza_work[0][0].w_type = 19;
    const CMD_WORK words = wcp[0];
    for (s16 slot : {-1, 56, 300}) waza_flag_clear_only_1(0, slot);
    waza_flag_clear_only_1(2, 0);
    waza_flag_clear_only_1(-1, 0);
    EXPECT_EQ(std::memcmp(&words, &wcp[0], sizeof words), 0);
    EXPECT_EQ(waza_work[0][0].w_type, 19);
}

}  // namespace
