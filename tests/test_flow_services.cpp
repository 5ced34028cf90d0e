// The game-flow services: screen switch, fade requests, button waits, the
// difficulty clock, the demonstration input, the flash pulse, the packed
// image decoder and the soft reset.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/PS2/mc/vm_work.h"
#include "console_fixture.h"
#include "sheet_fixture.h"

namespace {

// Services that draw (wipes, fades) need the console and the sheet.
class FlowServicesDrawTest : public SheetTest {};

// The rest only read and write the game's state.
class FlowServicesTest : public ::testing::Test {
protected:
    // The tests share the game's global state, so the inputs and operator marks are cleared before
    // each one. Fatal errors are set to throw, which lets a test read the message of a refused
    // call and go on. Demo_Flag 1 stands for real play here, and Present_Mode picks the entries of
    // save_w and permission_player that the tests write.
    void SetUp() override {
        hostFatalReset();
        hostSetFatalMode(HostFatalMode::Throw);
        p1sw_0 = p2sw_0 = p1sw_1 = p2sw_1 = 0;
        plw[0].wu.operator_ = plw[1].wu.operator_ = 0;
        Round_Operator[0] = Round_Operator[1] = 0;
        Play_Type = 0;
        Winner_id = 0;
        Demo_Flag = 1;
        Present_Mode = 1;
    }
};

TEST_F(FlowServicesDrawTest, SwitchScreenEndsOnTheFourthCoveredStep) {
    // Both variants must keep the same timing. The second pass also proves that Switch_Screen_Init
    // arms the switch again, because the first pass left Exec_Wipe at 0.
    for (const bool revival : {false, true}) {
        SCOPED_TRACE(revival);
        Switch_Screen_Init();
        EXPECT_EQ(Forbid_Break, 1);
        EXPECT_EQ(Exec_Wipe, 1);
        EXPECT_EQ(Stop_SG, 1);
        EXPECT_EQ(Escape_SS, 1);
        // Set by hand after the init, so the 0 checked at the end can only come from the switch
        // itself.
        Stop_Combo = 1;
        std::vector<s32> got;
        // Fourteen calls reach one past the first 1: the tenth to twelfth still return 0 under
        // cover, the thirteenth ends the switch, and the fourteenth shows that the answer stays 1.
        for (s32 n = 0; n < 14; ++n) {
            s32 r = 0;
            frame([&] { r = revival ? Switch_Screen_Revival(0) : Switch_Screen(0); });
            got.push_back(r);
        }
        // The wipe reports covered from its tenth step; the gap holds three more.
        const std::vector<s32> want = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
        EXPECT_EQ(got, want);
        EXPECT_EQ(Exec_Wipe, 0);
        EXPECT_EQ(Stop_Combo, 0);
    }
}

TEST_F(FlowServicesDrawTest, TableFadeIsRefusedWhileOneRunsAndCompletes) {
    // Both flags start at 0 so that the request's own writes show up below.
    Fade_Flag = 0;
    Forbid_Break = 0;
    ASSERT_EQ(Request_Fade(5), 1);
    EXPECT_EQ(Fade_Flag, 1);
    EXPECT_EQ(Fade_Number, 5);
    EXPECT_EQ(Forbid_Break, 1);
    // A refused request returns 0 and must leave the running fade's number alone.
    EXPECT_EQ(Request_Fade(3), 0);
    EXPECT_EQ(Fade_Number, 5);

    // Fade 5 is a black fade of step 255: its first step ends it.
    Forbid_Break = 0;
    // Starting from -1 keeps a call that never ran from passing as the expected 0. The step that
    // ends the fade returns 0 and leaves Forbid_Break alone; the next call returns 1 and sets it.
    s32 r = -1;
    frame([&] { r = Check_Fade_Complete(); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(Fade_Flag, 0);
    EXPECT_EQ(Forbid_Break, 0);
    frame([&] { r = Check_Fade_Complete(); });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(Forbid_Break, 1);

    // The other check reports the end on the step that ends the fade.
    ASSERT_EQ(Request_Fade(5), 1);
    frame([&] { r = Check_Fade_Complete_SP(); });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(Fade_Flag, 0);
}

TEST_F(FlowServicesDrawTest, SoftResetReturnsToTheTitleWithEverythingStopped) {
    // Slots 5 and 9 are emptied and 3, 4 and 6 filled, the reverse of what the reset must leave.
    // The same goes for the values below: each starts away from its expected end, such as
    // Present_Mode 4 for 1 and Demo_Flag 0 for 1, so a write that is left out fails the test.
    cpExitTask(5);
    cpExitTask(9);
    cpReadyTask(3, Game_Task);
    cpReadyTask(4, Game_Task);
    cpReadyTask(6, Game_Task);
    Pause = 1;
    Game_pause = 0x81;
    Play_Game = 1;
    Forbid_Break = Extra_Break = 1;
    Mode_Type = 3;
    Play_Mode = 1;
    Replay_Status[0] = Replay_Status[1] = 1;
    Present_Mode = 4;
    Demo_Flag = 0;
    ldreq_break = 1;
    vm_w.Access = vm_w.Request = 1;
    G_No[0] = 1;
    G_No[1] = 5;

    // Drops the quads recorded so far, so the single quad counted at the end belongs to the reset.
    clearDrawn();
    Soft_Reset_Sub();

    EXPECT_EQ(task[5].func_adrs, &Game_Task);
    EXPECT_EQ(task[9].func_adrs, &Debug_Task);
    for (const u16 slot : {3, 4, 6}) EXPECT_EQ(task[slot].condition, TASK_FREE) << "slot " << slot;
    EXPECT_EQ(Pause, 0);
    EXPECT_EQ(Game_pause, 0);
    EXPECT_EQ(Play_Game, 0);
    EXPECT_EQ(Forbid_Break, 0);
    EXPECT_EQ(Extra_Break, 0);
    EXPECT_EQ(Mode_Type, 0);
    EXPECT_EQ(Play_Mode, 0);
    EXPECT_EQ(Replay_Status[0], 0);
    EXPECT_EQ(Replay_Status[1], 0);
    EXPECT_EQ(Present_Mode, 1);
    EXPECT_EQ(ldreq_break, 0);
    EXPECT_EQ(vm_w.Access, 0);
    EXPECT_EQ(vm_w.Request, 0);
    EXPECT_EQ(G_No[0], 2);
    EXPECT_EQ(G_No[1], 0);
    EXPECT_EQ(Demo_Flag, 1);
    // One frame of the black fade, over the whole screen.
    ASSERT_EQ(flatQuads().size(), 1u);
    // The mask leaves the top byte of the colour out of the comparison.
    EXPECT_EQ(flatQuads()[0].col & 0xFFFFFFu, 0u);
    EXPECT_EQ(flatQuads()[0].v[1].x, 640.0f);
    EXPECT_EQ(flatQuads()[0].v[0].z, depth(8));
}

// One countdown: the timer's start, the highest timer value at which a press counts, whether a
// button is held, and the call expected to end it.
struct CutCase {
    s16 start;
    s16 threshold;
    bool press;
    s32 ends;  // the call that returns 1
};

TEST_F(FlowServicesTest, ButtonCutEndsAtZeroOrOnAPressWithinTheThreshold) {
    plw[0].wu.operator_ = 1;
    // The calls fit a timer that counts down before it is compared. From 10 with threshold 4 the
    // sixth call brings it to 4 and the held button ends it; with threshold 0 the press gains
    // nothing and the tenth call ends it at 0.
    for (const CutCase c : {CutCase{10, 0, true, 10}, {10, 10, true, 1}, {10, 4, true, 6}, {10, 10, false, 10}}) {
        SCOPED_TRACE(testing::Message() << c.start << "/" << c.threshold << "/" << c.press);
        p1sw_0 = c.press ? 0x10 : 0;
        s16 timer = c.start;
        s32 n = 1;
        while (!Button_Cut_EX(&timer, c.threshold) && n < 100) ++n;
        EXPECT_EQ(n, c.ends);
    }
}

TEST_F(FlowServicesTest, ButtonCutListensToTheTargetSide) {
    // Ten is more than the four calls made below, so an answer of 1 comes from a press and not
    // from the timer running out. The threshold 32767 is the largest s16, which lets a press count
    // at any timer value.
    s16 timer = 10;
    // One player against the computer, the human on side 1: side 1's pad counts.
    plw[1].wu.operator_ = 1;
    p1sw_0 = 0x800;
    EXPECT_EQ(Button_Cut_EX(&timer, 32767), 0);
    p2sw_0 = 0x800;
    EXPECT_EQ(Button_Cut_EX(&timer, 32767), 1);
    // Two humans: the winner's.
    Play_Type = 1;
    Winner_id = 0;
    p1sw_0 = 0;
    EXPECT_EQ(Button_Cut_EX(&timer, 32767), 0);
    // Start and select are not attack buttons.
    plw[0].wu.operator_ = 1;
    p1sw_0 = 0x4000 | 0x000F;
    EXPECT_EQ(Button_Cut_EX(&timer, 32767), 0);
}

TEST_F(FlowServicesTest, SceneCutsNeedAHumanInRealPlay) {
    p2sw_0 = 0x20;
    EXPECT_EQ(Cut_Cut_Cut(), 0);
    plw[1].wu.operator_ = 1;
    EXPECT_EQ(Cut_Cut_Cut(), 1);
    // On a cut the argument comes back; without one the result is 1, as the same call shows below
    // with Demo_Flag 0.
    EXPECT_EQ(Cut_Cut_Sub(7), 7);
    C_Timer = 30;
    // A cut empties the timer at once. Without a cut the same call takes one step and returns what
    // is left, 30 to 29.
    EXPECT_EQ(Cut_Cut_C_Timer(), 0);
    EXPECT_EQ(C_Timer, 0);
    Demo_Flag = 0;
    EXPECT_EQ(Cut_Cut_Cut(), 0);
    EXPECT_EQ(Cut_Cut_Sub(7), 1);
    C_Timer = 30;
    EXPECT_EQ(Cut_Cut_C_Timer(), 29);
    // This cut goes by Round_Operator: it refuses while plw[1].wu.operator_ is already 1, and
    // accepts once Round_Operator[1] is set, although Demo_Flag is still 0.
    EXPECT_EQ(Cut_Cut_Loser(), 0);
    Round_Operator[1] = 1;
    EXPECT_EQ(Cut_Cut_Loser(), 1);
}

TEST_F(FlowServicesTest, CountCutTakesOnlyNewPressesAboveTheLimit) {
    Continue_Cut[0] = 1;
    Continue_Count[0] = 5;
    p1sw_1 = 0x10;
    // Bit 0x10 was already down in p1sw_1, so it is not a new press, and 0x4000 is new but is not
    // reported. That leaves 0x20 as the result.
    p1sw_0 = 0x30 | 0x4000;
    EXPECT_EQ(Check_Count_Cut(0, 0), 0x20);
    EXPECT_EQ(Continue_Cut[0], 0);
    Continue_Count[0] = 0;
    EXPECT_EQ(Check_Count_Cut(0, 0), 0);
}

TEST_F(FlowServicesTest, DemoDataWaitsOnBitFifteenWordsAndStopsAtTheScriptsEnd) {
    // Static storage keeps the words alive behind the global Demo_Ptr and Demo_End after the test
    // returns.
    static const u16 script[] = {0x8003, 0x0120, 0x0040};
    Demo_Ptr[1] = script;
    // The end is one past the last word. Once the pointer reaches it, calls return 0 and the
    // pointer stays there.
    Demo_End[1] = std::end(script);
    Demo_Timer[1] = 0;
    std::vector<u16> got;
    // The call that reads 0x8003 returns 0 and so do the three it asks for, which makes four zeros
    // before 0x0120.
    for (s32 n = 0; n < 8; ++n) got.push_back(Check_Demo_Data(1));
    EXPECT_EQ(got, (std::vector<u16>{0, 0, 0, 0, 0x0120, 0x0040, 0, 0}));
    EXPECT_EQ(Demo_Ptr[1], std::end(script));
}

struct ClockCase {
    u8 country;
    u8 difficulty;
    s16 limit;
};

TEST_F(FlowServicesTest, DifficultyClockFollowsRegionAndDifficulty) {
    // Difficulties 2 and 7 share the limit 1061 in region 0, while difficulty 0 gets 1191 there
    // and 1241 in region 1.
    for (const ClockCase c : {ClockCase{0, 0, 1191}, {0, 2, 1061}, {0, 7, 1061}, {1, 0, 1241}}) {
        SCOPED_TRACE(testing::Message() << int(c.country) << "/" << int(c.difficulty));
        Country = c.country;
        save_w[Present_Mode].Difficulty = c.difficulty;
        Setup_Limit_Time();
        EXPECT_EQ(Limit_Time, c.limit);
    }
    // The clock from the limit: k = (limit - 481) / 5.
    struct { s16 limit; u8 difficulty; s16 want; } training[] = {
        {1061, 0, 249}, {1061, 7, 1061}, {1191, 0, 197}, {1241, 3, 177 + 152 * 3}, {2048, 1, 313}};
    // The first four rows equal limit - 7k + difficulty * k: for 1241, k is 152, the base 177, and
    // difficulty 3 gives 633. For 2048, k is 313 after integer division and the base would be
    // -143; the wanted 313 is a base of 0 plus one k.
    for (const auto& t : training) {
        Limit_Time = t.limit;
        save_w[Present_Mode].Difficulty = t.difficulty;
        Setup_Training_Difficulty();
        EXPECT_EQ(Control_Time, t.want) << t.limit << "/" << int(t.difficulty);
    }
}

TEST_F(FlowServicesTest, FlashPulseBouncesBetweenOneAnd127) {
    Clear_Flash_Init(50);
    std::vector<s16> got;
    // The first call returns the start value 1 before any step. Then 101 + 50 is held at 127 and
    // the pulse turns, and 27 - 50 is held at 1.
    for (s32 n = 0; n < 7; ++n) got.push_back(Clear_Flash_Sub());
    EXPECT_EQ(got, (std::vector<s16>{1, 51, 101, 127, 77, 27, 1}));
}

// Decodes `pack` into a buffer of `out_words`; the words written.
std::vector<u16> melt(const std::vector<u16>& pack, u32 out_words = 64) {
    // The filler 0xEEEE makes words that the decoder skipped stand out in a comparison.
    std::vector<u16> out(out_words, 0xEEEE);
    // Both sizes go in as bytes, but the result counts words, so it can be used directly to trim
    // the buffer.
    const u32 n = Meltw(pack.data(), static_cast<u32>(pack.size() * 2), out.data(), out_words * 2);
    out.resize(n);
    return out;
}

TEST_F(FlowServicesTest, MeltwDecodesLiteralsCopiesAndZeroRuns) {
    constexpr u16 A = 0x1234, B = 0xABCD;
    // Flag bits are taken from the top, 0 for a literal and 1 for a code. 0x6000 therefore means
    // literal, code, code. The code 0x0801 fits a count in the top five bits (1) and a distance
    // back in the low eleven (1); the pair 0, 0 ends the pack. Distance 0 writes zeros, as the
    // next case shows.
    EXPECT_EQ(melt({0x6000, A, 0x0801, 0, 0}), (std::vector<u16>{A, A}));
    EXPECT_EQ(melt({0x6000, A, 0x0800, 0, 0}), (std::vector<u16>{A, 0}));
    // Overlapping copy repeats the pattern; a zero count takes the next word.
    EXPECT_EQ(melt({0x3000, A, B, 0x1802, 0, 0}), (std::vector<u16>{A, B, A, B, A}));
    EXPECT_EQ(melt({0x6000, A, 0x0001, 4, 0, 0}), (std::vector<u16>{A, A, A, A, A}));
    // A seventeenth item reads a new flag word.
    std::vector<u16> pack = {0x0000};
    std::vector<u16> want;
    for (u16 i = 0; i < 16; ++i) pack.push_back(i), want.push_back(i);
    // The new flag word 0x8000 has its top bit set, so the two words after it are read as the end
    // code.
    pack.insert(pack.end(), {0x8000, 0, 0});
    EXPECT_EQ(melt(pack), want);
}

TEST_F(FlowServicesTest, MeltwStopsOnACorruptPackWithoutWritingPastTheEnd) {
    struct Bad {
        std::vector<u16> pack;
        u32 out_words;
    };
    const Bad bad[] = {
        {{0x0000, 1, 2}, 8},                 // no end code
        {{0x4000, 7, 0x0002, 0, 0}, 8},      // copy from before the output
        {{0x4000, 7, 0x0001, 900, 0, 0}, 8}, // run past the output
        {{0x0000, 1, 2, 3}, 2},              // literal past the output
        {{0x8000, 0x0000}, 8},               // count word missing
    };
    for (const Bad& b : bad) {
        // Four spare words follow the size told to the decoder, and they must still hold the
        // filler after the error. In the third pack, for instance, a run of 900 meets room for 8.
        std::vector<u16> out(b.out_words + 4, 0xEEEE);
        const std::string msg = fatalMessage([&] {
            Meltw(b.pack.data(), static_cast<u32>(b.pack.size() * 2), out.data(), b.out_words * 2);
        });
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(msg.rfind("Meltw: corrupt pack", 0), 0u) << msg;
        for (u32 i = b.out_words; i < out.size(); ++i) EXPECT_EQ(out[i], 0xEEEE) << "word " << i;
    }
    // A pack that fills the output exactly is whole.
    EXPECT_EQ(melt({0x6000, 5, 0x1801, 0, 0}, 4), (std::vector<u16>{5, 5, 5, 5}));
}

TEST_F(FlowServicesTest, PersonalDataClearsOneSideToItsStart) {
    // The sides get different start cells, so a cursor taken from the wrong side would show: side
    // 1 must end on 3, 1.
    permission_player[Present_Mode].cursor_infor[1] = {3, 1};
    permission_player[Present_Mode].cursor_infor[0] = {0, 0};
    for (s16 pl = 0; pl < 2; ++pl) {
        Win_Record[pl] = 9;
        E_Number[pl][2] = 4;
        EM_History[pl][9] = 6;
        Used_char[pl] = 2;
        SC_Personal_Time[pl] = 900;
        Cursor_X[pl] = 5;
    }
    Clear_Personal_Data(1);
    EXPECT_EQ(Win_Record[1], 0);
    EXPECT_EQ(E_Number[1][2], 0);
    EXPECT_EQ(EM_History[1][9], 0);
    EXPECT_EQ(Used_char[1], 255);
    EXPECT_EQ(SC_Personal_Time[1], 481);
    EXPECT_EQ(Last_Player_id, 255);
    EXPECT_EQ(Cursor_X[1], 3);
    EXPECT_EQ(Cursor_Y[1], 1);
    // The other side keeps its run.
    EXPECT_EQ(Win_Record[0], 9);
    EXPECT_EQ(Used_char[0], 2);
    EXPECT_EQ(Cursor_X[0], 5);
}

TEST_F(FlowServicesTest, PlayTypeAndIdsFollowTheOperators) {
    struct {
        s8 op0, op1;
        u8 play_type;
        s8 player;
    } cases[] = {{1, 1, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 1}, {-128, 1, 0, 0}};
    // The -128 row shows that two non-zero statuses do not by themselves make a two-player game:
    // Play_Type stays 0 and side 0 is the player, though side 1 holds 1.
    for (const auto& c : cases) {
        Operator_Status[0] = c.op0;
        Operator_Status[1] = c.op1;
        Setup_Play_Type();
        Setup_ID();
        EXPECT_EQ(Play_Type, c.play_type) << int(c.op0) << "/" << int(c.op1);
        EXPECT_EQ(Player_id, c.player);
        EXPECT_EQ(COM_id, 1 - c.player);
    }
}

}  // namespace
