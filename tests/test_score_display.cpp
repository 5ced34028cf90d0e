#include <cstring>
#include <string>
#include <vector>

#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/score_disp.h"
#include "Source/Game/rules/rules.h"
#include "sheet_fixture.h"

namespace {

// A block of w x h sheet cells at screen cell (x, y): sheet cell (cx, cy)
// of texture `page`, palette atr & 63.
// An 8 x 16 score digit at column x of the top row.
sheet_fixture::Cells scoreDigit(u16 x, u8 d) { return {x, 0, 8, 0, d, 6, 1, 2}; }
// A 16 x 24 digit.
sheet_fixture::Cells bigDigit(u16 x, u16 y, u8 pal, u8 d) { return {x, y, pal, 2, static_cast<u8>(2 * d), 6, 2, 3}; }
// An 8 x 8 font cell: code n is cell (n & 15, n >> 4) of texture 1, 16 cells in;
// the digits are the codes 0 to 9.
sheet_fixture::Cells fontCell(u16 x, u8 n) { return {x, 0, 9, 1, static_cast<u8>(16 + (n & 15)), static_cast<u8>(n >> 4), 1, 1}; }

// What one win record n ending at column x shows, from the record rules.
std::vector<sheet_fixture::Cells> recordCells(u16 n, u16 x) {
    // The word starts at x and the number ends at x - 2, leaving column x - 1 blank. For n = 105
    // and x = 43, WINS takes columns 43 to 46 and the digits 1, 0, 5 take 39, 40, 41. Letters go
    // in by character code, digits by plain value.
    std::vector<sheet_fixture::Cells> c;
    const std::string word = n == 1 ? "WIN" : "WINS";
    for (size_t i = 0; i < word.size(); ++i) c.push_back(fontCell(static_cast<u16>(x + i), static_cast<u8>(word[i])));
    // Leading zeros are left out, but inner ones stay: 105 passes the n >= 10 test and gives 10 %
    // 10 = 0 in the tens column. The hundreds cell is a digit only up to n = 999.
    if (n >= 100) c.push_back(fontCell(static_cast<u16>(x - 4), static_cast<u8>(n / 100)));
    if (n >= 10) c.push_back(fontCell(static_cast<u16>(x - 3), static_cast<u8>(n / 10 % 10)));
    c.push_back(fontCell(static_cast<u16>(x - 2), static_cast<u8>(n % 10)));
    return c;
}

}  // namespace

// Every test starts from arcade mode with side 0 human, the head-up display on, and all scores,
// coins and records at zero. A test therefore names only the state it depends on.
class ScoreDisplayTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        Mode_Type = Play_Type = 0;
        omop_cockpit = 1;
        plw[0].wu.operator_ = 1;
        std::memset(Score, 0, sizeof Score);
        std::memset(Continue_Coin, 0, sizeof Continue_Coin);
        std::memset(Keep_Score, 0, sizeof Keep_Score);
        // With the stop flag left set, Score_Sub would go on showing a held value instead of the
        // Score a test has just written.
        Stop_Update_Score = 0;
        std::memset(Win_Record, 0, sizeof Win_Record);
        std::memset(VS_Win_Record, 0, sizeof VS_Win_Record);
        Player_id = 0;
        Country = 0;
    }
    void TearDown() override {
        // Some tests finish with the display switched off, and the global outlives the fixture.
        omop_cockpit = 1;
        SheetTest::TearDown();
    }

    // In any order (the record routine may draw the word or the digits first).
    static void expectDrawnAnyOrder(const std::vector<Quad>& q, const std::vector<sheet_fixture::Cells>& want) {
        // Equal sizes plus exactly one hit per wanted column make this a one-to-one match,
        // provided the wanted columns are distinct. They are for win records: side 0 uses columns
        // 1 to 8 and side 1 uses 39 to 46.
        ASSERT_EQ(q.size(), want.size());
        for (const sheet_fixture::Cells& c : want) {
            SCOPED_TRACE(testing::Message() << "cell at " << c.x);
            size_t hits = 0;
            for (const Quad& d : q)
                if (d.x0() == 8.0f * c.x) {
                    ++hits;
                    expectCells(d, c);
                }
            EXPECT_EQ(hits, 1u);
        }
    }
};

TEST_F(ScoreDisplayTest, ScoreShowsItsDigitsEndingInTheSideColumn) {
    struct Case {
        const char* what;
        u8 play_type, side;
        u32 score;
        u8 coins;
        std::vector<u8> digits;  // highest first
    };
    // The shown number is the score plus the coins, padded to two digits and held at 99,999,999.
    // So 4,000 with 2 coins shows 4002, and 99,999,900 with 99 coins just reaches the limit.
    const Case cases[] = {
        {"zero", 0, 0, 0, 0, {0, 0}},
        {"one digit", 0, 0, 7, 0, {0, 7}},
        {"two digits", 0, 0, 10, 0, {1, 0}},
        {"seven digits", 0, 0, 1'234'500, 0, {1, 2, 3, 4, 5, 0, 0}},
        {"the continues are added", 0, 1, 99'999'900, 99, {9, 9, 9, 9, 9, 9, 9, 9}},
        {"the play type's score", 1, 0, 4'000, 2, {4, 0, 0, 2}},
        {"more than eight digits shows the largest", 0, 0, 150'000'000, 0, {9, 9, 9, 9, 9, 9, 9, 9}},
    };
    Mode_Type = 1;  // both sides shown
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(Score, 0, sizeof Score);
        std::memset(Continue_Coin, 0, sizeof Continue_Coin);
        Play_Type = c.play_type;
        Score[c.side][c.play_type] = c.score;
        // The play type is 0 or 1, so ^ 1 picks the other entry; a nonzero value there makes a
        // wrong index visible.
        Score[c.side][c.play_type ^ 1] = 55'555;  // the other play type's score is not shown
        Continue_Coin[c.side] = c.coins;
        std::vector<sheet_fixture::Cells> want;
        // Column of the lowest digit for each side. Seven digits on side 0 run from 17 - 6 = 11 to
        // 17. The side not under test still shows its two zeros.
        const u16 last[2] = {17, 37};
        for (u32 pl = 0; pl < 2; ++pl) {
            const std::vector<u8> d = pl == c.side ? c.digits : std::vector<u8>{0, 0};
            for (size_t i = 0; i < d.size(); ++i)
                want.push_back(scoreDigit(static_cast<u16>(last[pl] - (d.size() - 1 - i)), d[i]));
        }
        expectDrawn(drawn(Score_Sub), want);
    }
}

TEST_F(ScoreDisplayTest, ScoreShowsForTheSidesItShould) {
    struct Case {
        const char* what;
        u8 mode, op0, op1;
        s16 cockpit;
        std::vector<u16> last_columns;
    };
    // The operator flags matter only in mode 0, where a side needs a human to be shown. Modes 1
    // and 5 show both sides with no human set, modes 3 and 4 show neither even with two, and a
    // cockpit value of 0 hides the score in a mode that would show it.
    const Case cases[] = {
        {"arcade, side 0 human", 0, 1, 0, 1, {17}},
        {"arcade, side 1 human", 0, 0, 1, 1, {37}},
        {"arcade, both computer", 0, 0, 0, 1, {}},
        {"versus", 1, 0, 0, 1, {17, 37}},
        {"replay", 5, 0, 0, 1, {17, 37}},
        {"training", 3, 1, 1, 1, {}},
        {"parry training", 4, 1, 1, 1, {}},
        {"head-up display off", 1, 1, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mode_Type = c.mode;
        plw[0].wu.operator_ = c.op0;
        plw[1].wu.operator_ = c.op1;
        omop_cockpit = c.cockpit;
        std::vector<sheet_fixture::Cells> want;
        for (u16 last : c.last_columns) {
            want.push_back(scoreDigit(static_cast<u16>(last - 1), 0));
            want.push_back(scoreDigit(last, 0));
        }
        expectDrawn(drawn(Score_Sub), want);
    }
}

TEST_F(ScoreDisplayTest, StoppedScoreKeepsTheLastShownValue) {
    Score[0][0] = 500;
    // This draw has to come before the stop: it puts 500 into Keep_Score, the value that must
    // survive while Score moves on to 9,100.
    expectDrawn(drawn(Score_Sub), {scoreDigit(15, 5), scoreDigit(16, 0), scoreDigit(17, 0)});
    Stop_Update_Score = 1;
    Score[0][0] = 9'100;
    expectDrawn(drawn(Score_Sub), {scoreDigit(15, 5), scoreDigit(16, 0), scoreDigit(17, 0)});
    EXPECT_EQ(Keep_Score[0], 500u);
    Stop_Update_Score = 0;
    expectDrawn(drawn(Score_Sub), {scoreDigit(14, 9), scoreDigit(15, 1), scoreDigit(16, 0), scoreDigit(17, 0)});
    EXPECT_EQ(Keep_Score[0], 9'100u);
}

TEST_F(ScoreDisplayTest, WinRecordWordAndDigits) {
    // 1 is the only singular; 100 and 105 cover zeros inside the number, and 999 is the largest
    // that fits three digits.
    for (u16 n : {1, 2, 5, 10, 100, 105, 999}) {
        SCOPED_TRACE(testing::Message() << "record " << n);
        expectDrawnAnyOrder(drawn([n] { Disp_Win_Record_Sub(n, 43); }), recordCells(n, 43));
    }
}

TEST_F(ScoreDisplayTest, WinRecordsShownByMode) {
    struct Shown {
        u16 n, x;
    };
    struct Case {
        const char* what;
        u8 mode, play_type;
        s8 player;
        u16 wins[2], vs[2];
        std::vector<Shown> shown;
    };
    // Versus reads VS_Win_Record and arcade reads Win_Record, so the array that must be ignored
    // often holds nonzero decoys. A zero record is not drawn. Arcade with play type 0 shows only
    // Player_id's record; with play type 1 it shows one record, side 0's if nonzero, otherwise
    // side 1's.
    const Case cases[] = {
        {"versus, side 0", 1, 1, 0, {9, 9}, {3, 0}, {{3, 5}}},
        {"versus, side 1", 1, 1, 0, {9, 9}, {0, 2}, {{2, 43}}},
        {"versus, both", 1, 1, 0, {0, 0}, {1, 4}, {{1, 5}, {4, 43}}},
        {"arcade, one player on side 1", 0, 0, 1, {7, 2}, {5, 5}, {{2, 43}}},
        {"arcade, one player without a record", 0, 0, 0, {0, 5}, {0, 0}, {}},
        {"arcade, two players: side 0 first", 0, 1, 0, {4, 6}, {0, 0}, {{4, 5}}},
        {"arcade, two players: side 1", 0, 1, 0, {0, 6}, {0, 0}, {{6, 43}}},
        {"training", 3, 0, 0, {4, 6}, {3, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mode_Type = c.mode;
        Play_Type = c.play_type;
        Player_id = c.player;
        // The byte count comes from the global, so the arrays in Case must not be smaller than it.
        std::memcpy(Win_Record, c.wins, sizeof Win_Record);
        std::memcpy(VS_Win_Record, c.vs, sizeof VS_Win_Record);
        std::vector<sheet_fixture::Cells> want;
        for (const Shown& s : c.shown) {
            const std::vector<sheet_fixture::Cells> r = recordCells(s.n, s.x);
            want.insert(want.end(), r.begin(), r.end());
        }
        expectDrawnAnyOrder(drawn(Disp_Win_Record), want);
    }
    // A nonzero record is in place, so the empty result cannot come from the rule that hides zero
    // records.
    Mode_Type = 1;
    VS_Win_Record[0] = 3;
    omop_cockpit = 0;
    EXPECT_TRUE(drawn(Disp_Win_Record).empty());
}

TEST_F(ScoreDisplayTest, LargeDigitsEndAtTheGivenColumn) {
    struct Case {
        u32 value;
        u16 x, y;
        u8 pal;
        std::vector<sheet_fixture::Cells> want;
    };
    // x is the column of the last digit, and each earlier digit sits two columns further left
    // because a digit is two cells wide: 1200 at 20 starts at 20 - 2 * 3 = 14. A value of 0 is one
    // digit in palette 15 instead of the palette passed in, while zeros inside 1200 keep the given
    // one.
    const Case cases[] = {
        {0, 20, 5, 3, {bigDigit(20, 5, 15, 0)}},
        {7, 20, 5, 3, {bigDigit(20, 5, 3, 7)}},
        {1200, 20, 5, 3, {bigDigit(14, 5, 3, 1), bigDigit(16, 5, 3, 2), bigDigit(18, 5, 3, 0), bigDigit(20, 5, 3, 0)}},
        {12'345'678, 30, 11, 26,
         {bigDigit(16, 11, 26, 1), bigDigit(18, 11, 26, 2), bigDigit(20, 11, 26, 3), bigDigit(22, 11, 26, 4),
          bigDigit(24, 11, 26, 5), bigDigit(26, 11, 26, 6), bigDigit(28, 11, 26, 7), bigDigit(30, 11, 26, 8)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        expectDrawn(drawn([&] { Disp_Digit16x24(c.value, c.x, c.y, c.pal); }), c.want);
    }
}

TEST_F(ScoreDisplayTest, ContinueCountFollowsThePrompt) {
    // A count of 0 still draws its digit; only the negative count draws nothing.
    expectDrawn(drawn([] { Disp_Personal_Count(0, 7); }), {fontCell(16, 7)});
    expectDrawn(drawn([] { Disp_Personal_Count(1, 0); }), {fontCell(41, 0)});
    EXPECT_TRUE(drawn([] { Disp_Personal_Count(0, -1); }).empty());
}

TEST_F(ScoreDisplayTest, CopyrightPlacementByRegion) {
    // Proportional glyphs: high nibble blank columns left, low nibble right.
    auto width = [](const char* s) {
        // A glyph is as wide as its 8 columns less the blank ones on both sides: a table byte of
        // 0x12 gives 8 - 1 - 2 = 5.
        s32 w = 0;
        for (; *s; ++s) w += 8 - (ascProData[*s & 127] >> 4) - (ascProData[*s & 127] & 15);
        return w;
    };
    struct Line {
        const char* text;
        f32 x, y;
    };
    // The index at runs on across calls, so a second line is checked against the quads following
    // the first. Running out of quads stops the line here; leftover quads show up in the final
    // size comparison.
    auto expectLine = [&](const std::vector<Quad>& q, size_t& at, const Line& l) {
        SCOPED_TRACE(l.text);
        f32 x = l.x;
        for (const char* s = l.text; *s; ++s, ++at) {
            ASSERT_LT(at, q.size());
            const u8 n = static_cast<u8>(*s);
            const s32 left = ascProData[n] >> 4;
            const f32 adv = static_cast<f32>(8 - left - (ascProData[n] & 15));
            const f32 y = l.y + (n == ',' ? 2.0f : 0.0f);
            EXPECT_FLOAT_EQ(q[at].x0(), x);
            EXPECT_FLOAT_EQ(q[at].x1(), x + adv);
            EXPECT_FLOAT_EQ(q[at].y0(), y);
            EXPECT_FLOAT_EQ(q[at].y1(), y + 8.0f);
            // The texture window starts at the first inked column, past the 128 texels that
            // precede the font, and the half puts it on a texel centre. For 'A' (65) that is u =
            // 128 + 8 + left + 0.5 and v = 32.5.
            EXPECT_FLOAT_EQ(q[at].u0(), 128.0f + 8.0f * (n & 15) + left + 0.5f);
            EXPECT_FLOAT_EQ(q[at].v0(), 8.0f * (n >> 4) + 0.5f);
            EXPECT_EQ(q[at].texWord, texWord(1, ppgScrPal, 9));
            EXPECT_EQ(q[at].col, 0xFFFFFFFFu);
            x += adv;
        }
    };
    const char* one = Copyright_Text[0];
    const char* two = Copyright_Text[1];
    // The halving is done in integers before the cast, so an odd remainder is dropped and the line
    // starts on a whole pixel.
    const f32 centred1 = static_cast<f32>((386 - width(one)) / 2);
    const f32 centred2 = static_cast<f32>((386 - width(two)) / 2);
    struct Case {
        u8 country;
        std::vector<Line> lines;  // in drawing order
    };
    // Countries 4 and 6 draw the second text first, at the lower position, and the first text
    // above it starts at the same x, centred by the second text's width and not its own.
    const Case cases[] = {
        {0, {}},
        {1, {{one, centred1, 208}}},
        {8, {{one, centred1, 208}}},
        {4, {{two, centred2, 212}, {one, centred2, 202}}},
        {6, {{two, centred2, 212}, {one, centred2, 202}}},
        {9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Country " << int(c.country));
        Country = c.country;
        const std::vector<Quad> q = drawn(Disp_Copyright);
        size_t at = 0;
        for (const Line& l : c.lines) expectLine(q, at, l);
        EXPECT_EQ(at, q.size());
    }
}
