// The character select screen frame by frame: its start, the widgets'
// commands, a join, the countdown's forced choices, character 0, training
// and a continuing player.
#include <gtest/gtest.h>

#include <vector>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_work.h"
#include "select_fixture.h"

namespace {

// Who is human and which set is played, with the face layer's position and the countdown's start
// they lead to.
struct StartCase {
    const char* what;
    bool side0, side1;
    u8 play_type, set;
    s16 face_x, face_y;
    u8 timer;
};

TEST_F(SelectTest, TheFirstFrameSetsTheCountdownTheCursorRowsAndTheFaceLayer) {
    const StartCase cases[] = {
        {"side 0 alone", true, false, 0, 1, 512, -24, 0x30},
        {"side 1 alone", false, true, 0, 1, 696, 0, 0x30},
        {"two players", true, true, 1, 1, 604, 0, 0x30},
        {"training", true, false, 0, 4, 512, -24, 0x20},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes the screen back to its start, so the next frame runs the first step again for each
        // case.
        S_No[0] = 0;
        setHumans(c.side0, c.side1);
        Play_Type = c.play_type;
        Present_Mode = c.set;
        frame();
        // The timer counts in decimal digits held as hex, so 0x30 is thirty units, each of 50
        // frames.
        EXPECT_EQ(Select_Timer, c.timer);
        EXPECT_EQ(Unit_Of_Timer, 50);
        EXPECT_EQ(Time_Stop, 1);
        EXPECT_EQ(bg_w.bgw[1].wxy[0].disp.pos, c.face_x);
        EXPECT_EQ(bg_w.bgw[1].wxy[1].disp.pos, c.face_y);
        // Compared as an unsigned byte, because 128 in a signed one reads as -128.
        EXPECT_EQ(static_cast<u8>(Cursor_Y_Pos[1][0]), 128);
        EXPECT_EQ(static_cast<u8>(Cursor_Y_Pos[1][2]), 80);
        // One value tells the three line-ups apart: 0 for side 0 alone, 1 for side 1 alone and 153
        // for both.
        EXPECT_EQ(Aborigine, c.side0 && c.side1 ? 153 : c.side1 ? 1 : 0);
        // Frees the works made by this case, so they do not add up over the cases.
        effect_work_init();
    }
}

TEST_F(SelectTest, FacesComeInTenFramesOnAndTheStartSoundTwentyFramesOn) {
    // Frame 1 creates the 19 faces and sets the count to the same number. It holds through frame
    // 10 and is 0 on frame 11. Frames 12 to 21 are silent and the sound comes on frame 22.
    frame();
    EXPECT_EQ(Complete_Face, 19);
    EXPECT_EQ(worksOf(4, 70).size(), 19u);
    for (int i = 0; i < 9; ++i) frame();
    EXPECT_EQ(Complete_Face, 19);
    frame();
    EXPECT_EQ(Complete_Face, 0);
    // Cleared after the faces are in, so that only sounds from here on are counted.
    sound_se_calls = {};
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(sound_se_calls.count, 0u);
    frame();
    EXPECT_EQ(sound_se_calls.code, 157);
}

// What a widget's slot in the three order arrays holds, together with the slot's number. The
// defaulted comparison lets whole lists be checked at once.
struct Command {
    u8 slot, command, delay, dir;
    bool operator==(const Command&) const = default;
};

std::vector<Command> commands(const std::vector<u8>& slots) {
    std::vector<Command> out;
    for (u8 s : slots) out.push_back({s, Order[s], Order_Timer[s], Order_Dir[s]});
    return out;
}

TEST_F(SelectTest, TheWidgetsGetTheirCommandsByTheNumberOfHumans) {
    struct Case {
        const char* what;
        bool side0, side1;
        std::vector<Command> expected;
    };
    // With one human the lists match but for the side's own widgets, whose slots are one higher
    // for side 1: 11 and 12, 13 and 14, 25 and 26, 31 and 32. Two humans get both slots of such
    // pairs with a delay of 86, and slots 7 and 8 get command 0.
    const Case cases[] = {
        {"side 0 alone", true, false,
         {{11, 1, 35, 0}, {37, 1, 30, 0}, {31, 1, 35, 0}, {25, 1, 35, 0}, {0, 1, 40, 4}, {1, 1, 45, 4},
          {3, 1, 45, 4}, {13, 1, 35, 0}, {5, 1, 45, 4}, {6, 1, 45, 4}}},
        {"side 1 alone", false, true,
         {{12, 1, 35, 0}, {37, 1, 30, 0}, {32, 1, 35, 0}, {26, 1, 35, 0}, {0, 1, 40, 4}, {1, 1, 45, 4},
          {3, 1, 45, 4}, {14, 1, 35, 0}, {5, 1, 45, 4}, {6, 1, 45, 4}}},
        {"two players", true, true,
         {{42, 3, 1, 3}, {11, 1, 86, 0}, {12, 1, 86, 0}, {33, 1, 86, 0}, {34, 1, 86, 0}, {38, 3, 30, 0},
          {39, 3, 30, 0}, {27, 3, 86, 0}, {28, 3, 86, 0}, {15, 1, 86, 0}, {16, 1, 86, 0}, {4, 3, 86, 255},
          {7, 0, 86, 0}, {8, 0, 86, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        S_No[0] = 0;
        std::memset(SO_No, 0, sizeof SO_No);
        // All three arrays are cleared, or a command left by the case before could pass for one
        // given in this frame.
        for (u8* channel : {Order, Order_Dir, Order_Timer}) std::memset(channel, 0, kOrderSlots);
        setHumans(c.side0, c.side1);
        frame();
        // Only the slots named in the expected list are read back, in its order. A command in
        // another slot is not noticed.
        std::vector<u8> slots;
        for (const Command& e : c.expected) slots.push_back(e.slot);
        EXPECT_EQ(commands(slots), c.expected);
        effect_work_init();
    }
}

TEST_F(SelectTest, ASecondPlayerJoiningSlidesThePanelAndStartsTheNewcomer) {
    for (u8 a : {0, 1}) {
        SCOPED_TRACE(a == 0 ? "side 0 first" : "side 1 first");
        // The screen's step counters are cleared along with the works, so the second round also
        // begins with one side alone and not in the middle of the first round's join.
        effect_work_init();
        std::memset(S_No, 0, sizeof S_No);
        std::memset(SO_No, 0, sizeof SO_No);
        std::memset(Face_No, 0, sizeof Face_No);
        std::memset(SP_No, 0, sizeof SP_No);
        setHumans(a == 0, a == 1);
        // The first side has to be choosing already when the other turns human. Otherwise the
        // screen would start with two players and there would be no join.
        toChoosing(a);
        const s16 newcomer = a ^ 1;
        New_Challenger = static_cast<s8>(newcomer);
        setHumans(true, true);
        frame();
        EXPECT_EQ(SO_No[0], 2);
        EXPECT_EQ(Face_No[0], 3);
        EXPECT_EQ(Face_No[1], 1);
        // The slide's direction depends on who was there first: 1 when it was side 0, 2 when it
        // was side 1.
        EXPECT_EQ(Face_Move, a == 1 ? 2 : 1);
        EXPECT_EQ(Order[11 + a], 4);  // the first human's single name plate goes
        EXPECT_EQ(Order[11 + newcomer], 1);
        EXPECT_EQ(Order[7], 0);
        EXPECT_EQ(Order_Timer[7], 1);
        EXPECT_EQ(SP_No[newcomer][0], 1);
        EXPECT_EQ(Select_Start[newcomer], 2);
        // The slide's widget ends it one frame on: no word is read meanwhile.
        frame();
        frame();
        EXPECT_EQ(Face_No[1], 0);
    }
}

TEST_F(SelectTest, AnIdleSidePicksWhenTheTimeIsUpAndItsArtAfterTheRestart) {
    ASSERT_TRUE(until([] { return Select_Timer == 0x29; }, 200));
    // 0x29 appears when the first unit of 50 frames has run out, so the count began 50 frames
    // earlier.
    const int started = frames - 50;
    ASSERT_TRUE(until([] { return Sel_PL_Complete[0] != 0; }, 1600));
    // Thirty units of 50 frames make 1500, and 30 more frames pass at zero before the time is up.
    EXPECT_EQ(frames - started, 1530);
    EXPECT_EQ(My_char[0], 1);
    EXPECT_EQ(Player_Color[0], 0);
    // A positive value means picked, a negative one confirmed. The timer goes back to 0x20 for the
    // art only with the confirmation.
    ASSERT_TRUE(until([] { return Sel_PL_Complete[0] < 0; }, 40));
    const int confirmed = frames;
    EXPECT_EQ(Select_Timer, 0x20);
    ASSERT_TRUE(until([] { return Sel_Arts_Complete[0] != 0; }, 1100));
    // The countdown restarts in the frame after the confirmation.
    EXPECT_EQ(frames - confirmed, 1031);
    EXPECT_EQ(Super_Arts[0], 0);
    ASSERT_TRUE(until([] { return Sel_Arts_Complete[0] < 0; }, 10));
    ASSERT_TRUE(until([] { return SP_No[0][0] == 5 && Exit_No != 0; }, 10));
}

TEST_F(SelectTest, CharacterZeroShowsNoPlatesAndClosesFortyFramesOn) {
    // Cell X 7 Y 1 holds character 0, so the press needs no cursor move first.
    Cursor_X[0] = 7;
    Cursor_Y[0] = 1;
    toChoosing();
    frame(kLP);
    ASSERT_TRUE(until([] { return Sel_PL_Complete[0] != 0; }, 5));
    const int picked = frames;
    ASSERT_TRUE(until([] { return Sel_Arts_Complete[0] != 0; }, 60));
    EXPECT_EQ(frames - picked, 41);  // seen the frame after the pick, then 40
    // The art goes straight to a negative value, that is, confirmed, as there is no plate that
    // could be chosen and confirm it.
    EXPECT_EQ(Sel_Arts_Complete[0], -1);
    EXPECT_TRUE(worksOf(4, 79).empty());
    EXPECT_EQ(My_char[0], 0);
}

TEST_F(SelectTest, TrainingChoosesTheDummyWithTheHumansPadAndRunsNoCountdown) {
    Mode_Type = 3;
    Present_Mode = 4;
    // Side 0 is the human and side 1 the dummy, though both are marked as human. Which pad moves
    // the dummy's cursor depends on this split.
    Champion = 0;
    New_Challenger = 1;
    setHumans(true, true);
    toChoosing(0);
    toChoosing(1);
    // Until the human has chosen, the dummy's own pad does nothing.
    frame(0, kRight);
    frame();
    EXPECT_EQ(Cursor_X[1], 5);
    EXPECT_EQ(Cursor_Y[1], 2);
    Cursor_X[0] = 7;  // character 0: no art to choose
    Cursor_Y[0] = 1;
    frame(kLP);
    ASSERT_TRUE(until([] { return S_No[3] == 2; }, 80));
    EXPECT_EQ(Record_Data_Tr, 0);
    EXPECT_EQ(Training_Cursor, 0);
    // The cell is noted after the human's pick, so that the difference below can come only from
    // side 0's pad.
    const s8 x = Cursor_X[1], y = Cursor_Y[1];
    frame(kDown);
    frame();
    EXPECT_NE(std::make_pair(Cursor_X[1], Cursor_Y[1]), std::make_pair(x, y));
    // Still the value the training set starts with, after all these frames, so nothing has counted
    // it down.
    EXPECT_EQ(Select_Timer, 0x20);
}

TEST_F(SelectTest, AContinuingPlayerKeepsItsCandidates) {
    Continue_Coin[0] = 1;
    // The pick must be the same character as last time for this case, so the press is made without
    // moving the cursor.
    Last_My_char[0] = 1;  // the face under the cursor
    // The values 3 to 12 are known in advance, so a list drawn anew at the pick would show.
    for (s16 i = 0; i < 10; ++i) EM_Candidate[0][0][i] = static_cast<u8>(i + 3);
    toChoosing();
    frame(kLP);
    ASSERT_TRUE(until([] { return SP_No[0][0] == 3; }, 60));
    for (s16 i = 0; i < 10; ++i) EXPECT_EQ(EM_Candidate[0][0][i], i + 3);
    EXPECT_EQ(My_char[0], 1);
}

TEST_F(SelectTest, ACursorOnAnEmptyCellStartsOnTheSidesStartCell) {
    // X 0 Y 0 holds no face. The first frame must put the cursor on X 1 Y 0 before any word is
    // read, or a press there would have no character to pick.
    Cursor_X[0] = 0;
    Cursor_Y[0] = 0;
    frame();
    EXPECT_EQ(Cursor_X[0], 1);
    EXPECT_EQ(Cursor_Y[0], 0);
}

TEST_F(SelectTest, ACarriedOverPickGoesStraightToItsPlates) {
    // A negative value stands for a confirmed pick, so the first frame skips the cursor and
    // creates the three plates at once. Select_Start is 3 then, and the art is still open.
    Sel_PL_Complete[0] = -32768;
    My_char[0] = 6;
    frame();
    EXPECT_EQ(SP_No[0][0], 3);
    EXPECT_EQ(Select_Start[0], 3);
    EXPECT_EQ(Sel_Arts_Complete[0], 0);
    EXPECT_EQ(worksOf(4, 79).size(), 3u);
    // The plates stand 85 frames and 8 more on; then the art may be chosen.
    ASSERT_TRUE(until([] { return SP_No[0][0] == 4; }, 100));
    // The first frame, the 85 and the 8 add up to 94.
    EXPECT_EQ(frames, 94);
}

}  // namespace
