// The select screen's choice mechanics: the grid cursor's walks, its wait
// and hold repeat, the delayed press and the colour rule.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Source/Game/sound/sound_se.h"
#include "select_fixture.h"

namespace {

// How the permission row is filled before a case: its 20 entries are all 1, all 1 but entry 18,
// all 0 but entry 6, or all 0.
enum class Allowed { All, No18, Only6, None };

// One call of Sel_PL_Sub: the cell the cursor starts on, the direction word, the permission row
// and the cell it must end on. The moved flag is kept apart from the cell because a walk can come
// back to its start and still count as a move.
struct GridCase {
    const char* what;
    s8 x, y;
    u16 word;
    Allowed allowed;
    s8 to_x, to_y;
    bool moved;
};

// The direction bits are 0x1 up, 0x2 down, 0x4 left and 0x8 right. The last two rows both end
// where they began: with entry 6 permitted the walk comes round to that face and counts as a move,
// while with nothing permitted it gives up after one ring and must not set Cursor_Move or play the
// sound.
const GridCase kGridCases[] = {
    {"right from X 6 Y 1 wraps to character 10", 6, 1, 0x8, Allowed::All, 0, 1, true},
    {"left from X 0 Y 1 wraps to character 3", 0, 1, 0x4, Allowed::All, 6, 1, true},
    {"right on character 0 goes nowhere", 7, 1, 0x8, Allowed::All, 7, 1, false},
    {"left on character 0 goes nowhere", 7, 1, 0x4, Allowed::All, 7, 1, false},
    {"left from X 1 Y 0 wraps to X 0 Y 2", 1, 0, 0x4, Allowed::All, 0, 2, true},
    {"up walks row 1 from character 0 to character 10", 7, 1, 0x1, Allowed::All, 0, 1, true},
    {"down wraps row 0 from X 1 to X 6", 1, 0, 0x2, Allowed::All, 6, 0, true},
    {"up wraps row 2 from X 5 to X 0", 5, 2, 0x1, Allowed::All, 0, 2, true},
    {"a forbidden face is skipped", 1, 0, 0x8, Allowed::No18, 1, 2, true},
    {"with one face permitted a move returns to it", 1, 2, 0x8, Allowed::Only6, 1, 2, true},
    {"with none permitted the walk stops after a ring", 1, 0, 0x8, Allowed::None, 1, 0, false},
};

TEST_F(SelectTest, GridMovesFollowTheRingsAndThePermissionRow) {
    for (const GridCase& c : kGridCases) {
        SCOPED_TRACE(c.what);
        u8* ok = permission_player[1].ok;
        // The conditional takes the whole || expression as its condition, so All and No18 fill the
        // row with 1 and the other two with 0. The single exceptions are then written on top, so
        // this has to come first.
        std::memset(ok, c.allowed == Allowed::All || c.allowed == Allowed::No18 ? 1 : 0, 20);
        if (c.allowed == Allowed::No18) ok[18] = 0;
        if (c.allowed == Allowed::Only6) ok[6] = 1;
        Cursor_X[0] = c.x;
        Cursor_Y[0] = c.y;
        // With the wait at 1 the word is taken in this very call. A longer wait left by the case
        // before would swallow it.
        Cursor_Timer[0] = 1;
        // Cleared for each case, so that the count below is that of a single call.
        sound_se_calls = {};
        Sel_PL_Sub(0, c.word);
        EXPECT_EQ(Cursor_X[0], c.to_x);
        EXPECT_EQ(Cursor_Y[0], c.to_y);
        EXPECT_EQ(Cursor_Move[0], c.moved ? 1 : 0);
        EXPECT_EQ(sound_se_calls.count, c.moved ? 1u : 0u);
        if (c.moved) EXPECT_EQ(sound_se_calls.code, 96);
        // A move, even one that goes nowhere, starts the wait.
        EXPECT_EQ(Cursor_Timer[0], 5);
    }
}

// An up or down bit beats left or right in 0x9 and 0x6, but a horizontal bit wins in 0x5 and 0xA,
// so neither axis has priority throughout. The last pair shows that a button bit is dropped: 0x19
// gives 0x1.
TEST_F(SelectTest, DiagonalsCountAsOneDirection) {
    const std::pair<u16, u16> cases[] = {{0x1, 0x1}, {0x9, 0x1}, {0x5, 0x4}, {0x2, 0x2}, {0x6, 0x2},
                                         {0xA, 0x8}, {0x4, 0x4}, {0x8, 0x8}, {0x19, 0x1}};
    for (const auto& [word, dir] : cases) EXPECT_EQ(Disposal_Of_Diagonal(word), dir) << std::hex << word;
}

// The frames (from 0) on which side 0's cursor moved, the pad holding
// `pad(f)` on frame f.
template <typename Pad>
std::vector<int> moves(int count, Pad pad) {
    std::vector<int> out;
    for (int f = 0; f < count; ++f) {
        SelectTest::pads(pad(f), 0);
        // The word goes through Deley_Shot_Sub first, as Sel_PL_Sub takes what that returns and
        // not the raw pad. Both run once per frame, in this order.
        Sel_PL_Sub(0, Deley_Shot_Sub(0));
        if (Cursor_Move[0]) out.push_back(f);
    }
    return out;
}

// The gaps shrink as the direction stays down: 27 frames, then 9 (27 to 36), then 7 each (43, 50,
// 57). The next repeat would fall on frame 64, outside the 60 frames run.
TEST_F(SelectTest, AHeldDirectionRepeatsAt27Then9ThenEvery7) {
    Cursor_Timer[0] = 1;
    EXPECT_EQ(moves(60, [](int) { return kRight; }), (std::vector<int>{0, 27, 36, 43, 50, 57}));
}

TEST_F(SelectTest, ANewPressIsTakenOnlyFiveFramesAfterAMove) {
    struct Case {
        int second;
        std::vector<int> moved;
    };
    // The move on frame 0 sets the wait to 5. A second press on frame 3 falls inside it and is
    // lost, not stored for later, while one on frame 5 is taken at once.
    for (const Case& c : {Case{3, {0}}, Case{5, {0, 5}}}) {
        Cursor_Timer[0] = 1;
        // The repeat state and the pad word start from zero in each case, so the press on frame 0
        // is a new one and not a held one.
        Auto_No[0] = 0;
        PLsw[0][0] = 0;
        EXPECT_EQ(moves(8, [&](int f) { return f == 0 || f == c.second ? kRight : 0; }), c.moved) << c.second;
    }
}

// Buttons pressed on given frames, and the first frame on which Deley_Shot_Sub hands out a button
// word, with that word.
struct PressCase {
    const char* what;
    std::vector<std::pair<int, u16>> presses;  // frame, buttons pressed (then held)
    int frame;
    u16 word;
};

// A press that could still grow into 0x250 is held back until frame 3 and ends early once the
// combination is whole, as on frame 2 in the first case. Buttons outside it, such as 0x20 or
// 0x100, end the wait at once. The wait runs from the first press: 0x10 joining on frame 1 still
// gives 0x50 on frame 3, not on 4.
TEST_F(SelectTest, ThePressGathersTheCombinationForThreeFrames) {
    const PressCase cases[] = {
        {"0x10 and 0x40, then 0x200 two frames later", {{0, 0x50}, {2, 0x200}}, 2, 0x250},
        {"0x10 alone", {{0, 0x10}}, 3, 0x10},
        {"the combination at once", {{0, 0x250}}, 0, 0x250},
        {"0x20 at once", {{0, 0x20}}, 0, 0x20},
        {"0x10 with 0x100 at once", {{0, 0x110}}, 0, 0x110},
        {"0x40 then 0x10: not the combination", {{0, 0x40}, {1, 0x10}}, 3, 0x50},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.what);
        Deley_Shot_No[0] = 0;
        PLsw[0][0] = 0;
        u16 held = 0;
        int frame = -1;
        u16 word = 0;
        for (int f = 0; f < 6 && frame < 0; ++f) {
            // Bits are only added to the held word, so an earlier button stays down when a later
            // one joins it.
            for (const auto& [at, bits] : c.presses)
                if (at == f) held |= bits;
            pads(held, 0);
            word = Deley_Shot_Sub(0);
            // Only the button bits end the loop. If none comes within six frames, frame stays -1
            // and the check below fails.
            if (word & 0xFF0) frame = f;
        }
        EXPECT_EQ(frame, c.frame);
        EXPECT_EQ(word, c.word);
    }
}

struct ColourCase {
    u16 word;
    bool start;
    s8 other;  // the other side's colour on the same character, -1 none
    s8 colour;
};

// Side 0 picks `character` with each case's word, side 1 human on the
// same character.
template <size_t N>
void expectColours(const ColourCase (&cases)[N], u8 character) {
    // Both sides count as human here, because a clash with a computer side is not resolved.
    plw[0].wu.operator_ = plw[1].wu.operator_ = 1;
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.word << " start " << c.start << " other " << +c.other);
        My_char[0] = My_char[1] = character;
        // Side 1's colour matters only once that side has picked, so a case without a clash also
        // leaves its completion at 0.
        Sel_PL_Complete[1] = c.other >= 0 ? 1 : 0;
        Player_Color[1] = c.other;
        p1sw_0 = c.start ? 0x4000 : 0;
        Setup_PL_Color(0, c.word);
        EXPECT_EQ(Player_Color[0], c.colour);
    }
}

TEST_F(SelectTest, TheColourFollowsTheWordStartAndAClash) {
    // Each button has a base colour and start adds 7, or 6 for the combination (6 to 12). If side
    // 1 already has the result, it shifts by three within its group: 0x10 gives 0 or 3, and with
    // start 7 or 10. Colour 6 falls back to 0. Words that are neither one button nor the
    // combination, such as 0x18 and 0x30, give 5. The last case has no clash, since side 1's 3
    // differs from the 0 picked.
    const ColourCase cases[] = {
        {0x10, false, -1, 0},   {0x10, true, -1, 7},   {0x10, false, 0, 3},  {0x10, true, 7, 10},
        {0x20, false, -1, 1},   {0x20, true, -1, 8},   {0x20, false, 1, 4},  {0x20, true, 8, 11},
        {0x40, false, -1, 2},   {0x40, true, -1, 9},   {0x40, false, 2, 5},  {0x40, true, 9, 12},
        {0x100, false, -1, 3},  {0x100, true, -1, 10}, {0x100, false, 3, 0}, {0x100, true, 10, 7},
        {0x200, false, -1, 4},  {0x200, true, -1, 11}, {0x200, false, 4, 1}, {0x200, true, 11, 8},
        {0x250, false, -1, 6},  {0x250, false, 6, 0},  {0x250, true, -1, 12}, {0x250, true, 12, 9},
        {0x400, false, -1, 5},  {0x400, true, -1, 12}, {0x400, false, 5, 2}, {0x400, true, 12, 9},
        {0x18, false, -1, 5},   {0x30, false, -1, 5},  {0x10, false, 3, 0},
    };
    expectColours(cases, 5);
}

TEST_F(SelectTest, AClashNeedsAPickedHumanOnTheSameCharacter) {
    struct Case {
        const char* what;
        bool human;
        s16 picked;
        u8 character;
    };
    // Each case breaks just one of the three conditions. Side 1 has colour 0, the one 0x10 asks
    // for, so a clash taken by mistake would show as 3.
    for (const Case& c : {Case{"a computer side", false, 1, 5}, Case{"a side still choosing", true, 0, 5},
                          Case{"another character", true, 1, 6}}) {
        SCOPED_TRACE(c.what);
        setHumans(true, c.human);
        My_char[0] = 5;
        My_char[1] = c.character;
        Sel_PL_Complete[1] = c.picked;
        Player_Color[1] = 0;
        Setup_PL_Color(0, 0x10);
        EXPECT_EQ(Player_Color[0], 0);
    }
}

TEST_F(SelectTest, CharacterZeroHasTwoColours) {
    // The seven-step offset of start does not apply here: 0x40 with start gives 0, not 9. A clash
    // swaps the two colours, so 0x200 gives 0 when side 1 has 1.
    const ColourCase cases[] = {
        {0x10, false, -1, 0}, {0x40, true, -1, 0}, {0x20, false, 0, 1},
        {0x100, false, -1, 1}, {0x250, false, -1, 1}, {0x200, false, 1, 0},
    };
    expectColours(cases, 0);
}

TEST_F(SelectTest, PlatesMoveUpAndDownInOneFrameAndAPressChoosesTheArt) {
    Arts_Y[0] = 0;
    Sel_Arts_Sub(0, kDown | kUp);
    EXPECT_EQ(Arts_Y[0], 0);  // down to 1, then up back to 0
    EXPECT_EQ(Moving_Plate[0], 1);
    // A move is ended by hand, since this test runs no frames that would let the plates do it.
    // Without this the next word would be ignored.
    Moving_Plate[0] = Moving_Plate_Counter[0] = 0;
    Sel_Arts_Sub(0, kUp);
    // Up from row 0 wraps to row 2, the row that the press further down turns into the art.
    EXPECT_EQ(Arts_Y[0], 2);
    // While a plate moves nothing is taken.
    Sel_Arts_Sub(0, kLP);
    EXPECT_EQ(Sel_Arts_Complete[0], 0);
    Moving_Plate[0] = Moving_Plate_Counter[0] = 0;
    Sel_Arts_Sub(0, kLP);
    EXPECT_EQ(Sel_Arts_Complete[0], 1);
    EXPECT_EQ(Super_Arts[0], 2);
    EXPECT_EQ(Last_Super_Arts[0], 2);
}

TEST_F(SelectTest, PlatesOfAnArtOutsideTheThreeStandAsArtZerosDo) {
    Super_Arts[0] = 5;
    // The art 5 is no row of the three, yet the plates must get the rows 0, 1 and 2 in that order.
    // Select_Arts is then 3, one for each plate that has still to arrive.
    Setup_Plates(0, 1);
    std::vector<s16> rows;
    for (WORK* wk : worksOf(4, 79)) rows.push_back(wk->dir_step);
    EXPECT_EQ(rows, (std::vector<s16>{0, 1, 2}));
    EXPECT_EQ(Select_Arts[0], 3);
}

}  // namespace
