// The player-entry task: joining, break-ins, the continue countdown, the
// name-entry cut and the prompts, run in the real frame loop.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/flow/score_disp.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/rules/rules.h"
#include "sheet_fixture.h"

namespace {

// Steps the entry task one frame at a time with scripted pad words, then checks the global state
// it leaves and the text it draws. The fixture first puts the globals in a known state, with side
// 0 played and side 1 free. A test then writes the state words of its scene, presses start through
// step() and lets idle frames pass with runUntil(). Drawn text is checked by turning a frame's
// quads back into characters. Because the state is global, a test's own values must be written
// after the reset and before the step that reads them.
constexpr u16 kStart = 0x4000;

class PlayerEntryTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        resetEntry();
    }
    // Also runs between the cases of the prompts test, so it has to undo whatever a case there
    // changes, including the operators and the prompt option.
    void resetEntry() {
        std::memset(E_No, 0, sizeof E_No);
        std::memset(E_Number, 0, sizeof E_Number);
        std::memset(Request_Break, 0, sizeof Request_Break);
        std::memset(E_07_Flag, 0, sizeof E_07_Flag);
        std::memset(Ignore_Entry, 0, sizeof Ignore_Entry);
        std::memset(Continue_Count_Down, 0, sizeof Continue_Count_Down);
        std::memset(Continue_Coin, 0, sizeof Continue_Coin);
        for (s16 pl = 0; pl < 2; ++pl) F_No0[pl] = F_No1[pl] = F_No2[pl] = F_No3[pl] = 0;
        plw[0].wu.operator_ = 1;
        plw[1].wu.operator_ = 0;
        Operator_Status[0] = 1;
        Operator_Status[1] = 0;
        Champion = 0;
        WINNER = 0;
        LOSER = 1;
        Player_id = 0;
        Play_Type = 0;
        Conclusion_Flag = 0;
        Forbid_Break = Extra_Break = 0;
        Break_Into = 0;
        Request_G_No = Request_E_No = 0;
        Pause = 0;
        G_No[0] = 2;
        G_No[1] = G_No[2] = G_No[3] = 0;
        // Turns the prompts on. The prompts test clears this at the end of each case, and the next
        // case would draw nothing without it.
        save_w[1].extra_option.contents[3][5] = 1;
        Init_Load_Request_Queue_1st();
    }
    // These globals outlive the fixture object, and a break-in sets Game_pause, so a test that
    // stops halfway must not leave the next one paused.
    void TearDown() override {
        Game_pause = 0;
        Play_Type = 0;
        SheetTest::TearDown();
    }

    // The words given in the previous step. They become the "before" words of the next one, which
    // is how a press is told from a button still held.
    u16 last[2] = {0, 0};
    // One frame: both sides' latched words, then one entry step.
    std::vector<Quad> step(u16 sw0 = 0, u16 sw1 = 0) {
        return drawn([&] {
            // The loop latched the idle pads; the scripted words replace them.
            p1sw_1 = last[0];
            p2sw_1 = last[1];
            // The old words must be copied out before this line overwrites last; otherwise both
            // words would be equal and no start would look new.
            p1sw_0 = last[0] = sw0;
            p2sw_0 = last[1] = sw1;
            Entry_Task(nullptr);
            Check_LDREQ_Queue();
        });
    }
    // Frames until `done`, at most `limit`; false when it never came.
    bool runUntil(const std::function<bool()>& done, int limit) {
        // The condition is tested before each step, so one that already holds uses no frame. The
        // steps are idle, which also releases a start pressed just before.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

    // The font's glyphs drawn, by cell: code n is sheet cell (n & 15, n >> 4) 16 cells right.
    static std::map<std::pair<int, int>, char> glyphs(const std::vector<Quad>& q) {
        std::map<std::pair<int, int>, char> out;
        for (const Quad& g : q) {
            // Undoes the sheet layout, with half a texel taken off first. For 'P', code 80, the
            // cell is (0, 5): u0 is 128.5 and v0 is 40.5, giving 0 + 16 * 5 = 80.
            const int code = static_cast<int>((g.u0() - 0.5f - 128.0f) / 8.0f) +
                             16 * static_cast<int>((g.v0() - 0.5f) / 8.0f);
            // The key is row first, then column, in cells of 8 pixels; textAt() must look up in
            // the same order.
            out[{static_cast<int>(g.y0() / 8.0f), static_cast<int>(g.x0() / 8.0f)}] = static_cast<char>(code);
        }
        return out;
    }
    static std::string textAt(const std::vector<Quad>& q, int col, int row, size_t len) {
        const auto g = glyphs(q);
        std::string s;
        for (size_t i = 0; i < len; ++i) {
            auto it = g.find({row, col + static_cast<int>(i)});
            // A cell without a glyph reads as '#', so the leading blanks in the expected texts
            // stand for space glyphs that were really drawn.
            s += it == g.end() ? '#' : it->second;
        }
        return s;
    }
};

// A start counts when it is down now and was up the frame before. Each case therefore takes two
// steps, one with the earlier words and one with the words under test.
TEST_F(PlayerEntryTest, TitleJoinTakesANewStartPadOneFirst) {
    struct Case {
        const char* name;
        u16 before0, before1, sw0, sw1;
        int side;  // -1 nobody joins
    } cases[] = {
        {"both pads at once", 0, 0, kStart, kStart, 0},
        {"second pad", 0, 0, 0, kStart, 1},
        {"start held from before", kStart, 0, kStart, 0, -1},
        {"first pad held, second new", kStart, 0, kStart, kStart, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(E_No, 0, sizeof E_No);
        E_No[0] = 1;
        Request_G_No = 0;
        // 5 is neither side, so a later match with c.side proves that the join wrote Champion.
        Champion = 5;
        plw[0].wu.operator_ = plw[1].wu.operator_ = 0;
        Operator_Status[0] = Operator_Status[1] = 0;
        step(c.before0, c.before1);
        // The first step just brings the title to its waiting state. A start pressed in that very
        // frame joins nobody, which lets the held cases begin with the button down.
        ASSERT_EQ(E_No[2], 1);
        step(c.sw0, c.sw1);
        if (c.side < 0) {
            EXPECT_EQ(E_No[2], 1);
            EXPECT_EQ(Request_G_No, 0);
            continue;
        }
        EXPECT_EQ(E_No[2], 2);
        EXPECT_EQ(Request_G_No, 1);
        EXPECT_EQ(Champion, c.side);
        EXPECT_EQ(plw[c.side].wu.operator_, 1);
        EXPECT_EQ(plw[c.side ^ 1].wu.operator_, 0);
        EXPECT_EQ(Operator_Status[c.side ^ 1], 0);
    }
    // The menus' request leaves the title; the states of both sides start clean.
    E_Number[1][0] = 8;
    // The last case left side 1 joined. The 8 planted in its state above makes the clearing
    // visible.
    Request_E_No = 1;
    step();
    step();
    EXPECT_EQ(E_No[0], 2);
    EXPECT_EQ(E_Number[1][0], 0);
}

TEST_F(PlayerEntryTest, BreakInDuringAFightAbandonsItForSelect) {
    E_No[0] = 4;
    Score[0][0] = 5000;
    // The values a break-in has to roll back: the score returns to 1200, and the finishes made in
    // this stage come off the total, 3 - 2 = 1.
    Stage_Stock_Score[0] = 1200;
    Super_Arts_Finish[0] = 3;
    Stage_SA_Finish = 2;
    step(0, kStart);
    EXPECT_EQ(Game_pause, 1);
    EXPECT_EQ(New_Challenger, 1);
    EXPECT_EQ(Champion, 0);
    EXPECT_EQ(Break_Into, 1);
    EXPECT_EQ(E_No[1], 1);
    EXPECT_EQ(E_Timer, 150);
    EXPECT_EQ(Stop_Update_Score, 1);
    // The match was open: the champion's score goes back to the stage's start.
    EXPECT_EQ(Score[0][0], 1200u);
    // The limit leaves room for the 150 frames of the announcement and the hand-over that follows
    // it.
    ASSERT_TRUE(runUntil([] { return E_No[0] == 2; }, 400));
    EXPECT_EQ(G_No[1], 1);
    EXPECT_EQ(Game_pause, 0);
    EXPECT_EQ(plw[1].wu.operator_, 1);
    EXPECT_EQ(Operator_Status[1], 1);
    EXPECT_EQ(Super_Arts_Finish[0], 1);
}

TEST_F(PlayerEntryTest, ChallengerAfterTheComputerWonLetsTheLoserContinue) {
    // The human on side 0 lost to the computer on side 1.
    E_No[0] = 4;
    // Marks the round as settled, so the score of 5000 is kept here, unlike in the open fight of
    // the test before.
    Conclusion_Flag = 1;
    Winner_id = 1;
    Loser_id = 0;
    Score[0][0] = 5000;
    Stage_Stock_Score[0] = 1200;
    step(0, kStart);
    // With the computer as winner there is no champion to challenge: the timer starts at 1 instead
    // of the announcement's 150.
    EXPECT_EQ(E_Timer, 1);
    EXPECT_EQ(E_No[3], 255);
    EXPECT_EQ(Score[0][0], 5000u);
    ASSERT_TRUE(runUntil([] { return E_No[0] == 2; }, 400));
    // State 1 is the continue countdown, so the beaten player can still come back while side 1
    // goes to select.
    EXPECT_EQ(E_Number[0][0], 1);
    EXPECT_EQ(plw[1].wu.operator_, 1);
}

TEST_F(PlayerEntryTest, ChallengerAfterARoundTheHumanWonIsAnnounced) {
    // The human on side 1 won a round of an open match against the computer
    // on side 0; the last match's WINNER still names side 0.
    Set_Operator(0, 0);
    Set_Operator(1, 1);
    E_No[0] = 4;
    Conclusion_Flag = 1;
    Winner_id = 1;
    Loser_id = 0;
    // WINNER and Winner_id disagree on purpose. Going by WINNER would take the computer on side 0
    // for the winner and cut the timer to 1; the 150 below shows that Winner_id decides.
    WINNER = 0;
    LOSER = 1;
    Score[1][0] = 5000;
    Stage_Stock_Score[1] = 1200;
    step(kStart, 0);
    EXPECT_EQ(Break_Into, 1);
    EXPECT_EQ(E_Timer, 150);
    EXPECT_EQ(Score[1][0], 5000u);  // a settled round keeps the champion's score
}

TEST_F(PlayerEntryTest, BreakInBetweenFightsHandsOverToSelect) {
    E_No[0] = 5;  // the winner screen
    step(0, kStart);
    EXPECT_EQ(Break_Into, 1);
    EXPECT_EQ(E_No[1], 1);
    EXPECT_EQ(E_Timer, 150);
    // Planted after the press, so the -1 found at the end must come from the hand-over and not
    // from the step that took the start.
    Sel_Arts_Complete[0] = 0;
    ASSERT_TRUE(runUntil([] { return E_No[0] == 2; }, 400));
    EXPECT_EQ(G_No[1], 1);
    EXPECT_EQ(Cover_Timer, 23);
    EXPECT_EQ(plw[1].wu.operator_, 1);
    EXPECT_EQ(Sel_Arts_Complete[0], -1);
}

TEST_F(PlayerEntryTest, ForbiddenStartWaitsAsARequestShowingPleaseWait) {
    E_No[0] = 4;
    Forbid_Break = 1;
    step(0, kStart);
    // The press is kept as a request while the break-in itself, E_No[1], stays at 0.
    EXPECT_EQ(Request_Break[1], 1);
    EXPECT_EQ(E_No[1], 0);
    std::vector<Quad> q;
    for (int i = 0; i < 3; ++i) q = step();
    EXPECT_EQ(textAt(q, 27, 0, 15), "    PLEASE WAIT");
    // A pending request blocks the other side's test.
    plw[0].wu.operator_ = 0;
    step(kStart, 0);
    EXPECT_EQ(Request_Break[0], 0);
    Forbid_Break = 0;
    // No button is down in this step: the stored request alone starts the break-in once the ban is
    // lifted.
    step();
    EXPECT_EQ(Request_Break[1], 0);
    EXPECT_EQ(New_Challenger, 1);
    EXPECT_EQ(E_No[1], 1);
}

TEST_F(PlayerEntryTest, ContinueCountdownEndsInTheRanking) {
    E_No[0] = 7;
    E_Number[0][0] = 1;
    Continue_Count[0] = 9;
    plw[0].wu.operator_ = 0;
    std::memset(Ranking_Data, 0, sizeof Ranking_Data);
    // Filling with 0xFF bytes makes the entries -1, not ranked. With the table zeroed as well,
    // 1000 points must take first place.
    std::memset(Rank_In, 0xFF, sizeof Rank_In);
    Score[0][0] = 1000;
    auto q = step();
    EXPECT_EQ(textAt(q, 2, 0, 14), "     CONTINUE?");
    // Together with the step above this makes 60 frames with the count still at 9; the 61st takes
    // it to 8.
    for (int i = 0; i < 59; ++i) step();
    EXPECT_EQ(Continue_Count[0], 9);
    step();
    EXPECT_EQ(Continue_Count[0], 8);
    // Eight more counts of 60 frames reach 0, and 59 further frames nearly use up the 0 as well.
    // The single step after them ends the countdown.
    for (int i = 0; i < 8 * 60 + 59; ++i) step();
    EXPECT_EQ(Continue_Count[0], 0);
    EXPECT_EQ(E_Number[0][0], 1);
    step();
    // The count ran out: the run is ranked first by score and waits for the game over.
    EXPECT_EQ(Rank_In[0][0], 0);
    EXPECT_EQ(Request_Disp_Rank[0][0], 0);
    EXPECT_EQ(Ranking_Data[0].score, 1000u);
    EXPECT_EQ(E_Number[0][0], 3);
    EXPECT_EQ(E_Number[0][1], 0);
}

TEST_F(PlayerEntryTest, StartDuringTheCountdownContinuesAtSelect) {
    E_No[0] = 7;
    E_Number[0][0] = 1;
    Continue_Count[0] = 5;
    plw[0].wu.operator_ = 0;
    // An idle frame first, so the countdown is already running when the start arrives.
    step();
    step(kStart, 0);
    EXPECT_EQ(Continue_Coin[0], 1);
    EXPECT_EQ(E_07_Flag[0], 1);
    EXPECT_EQ(E_Number[0][0], 0);
    EXPECT_EQ(E_No[1], 1);
    // A continue waits 60 frames, not the 150 of a challenger's announcement.
    EXPECT_EQ(E_Timer, 60);
    ASSERT_TRUE(runUntil([] { return E_No[0] == 2; }, 400));
    EXPECT_EQ(G_No[1], 1);
    EXPECT_EQ(plw[0].wu.operator_, 1);
    EXPECT_EQ(E_07_Flag[0], 0);
}

TEST_F(PlayerEntryTest, ContinueCoinStaysAt99) {
    E_Number[0][0] = 1;
    Forbid_Break = 1;  // the press waits: the state stays for the next one
    for (u8 start : {97, 98, 99}) {
        SCOPED_TRACE(static_cast<int>(start));
        Continue_Coin[0] = start;
        // Drops the request left by the previous round, so that each press is tested as a first
        // one.
        Request_Break[0] = 0;
        Ck_Break_Into(kStart, 0, 0);
        // 97 gives 98, 98 gives 99, and 99 stays at 99.
        EXPECT_EQ(Continue_Coin[0], start < 99 ? start + 1 : 99);
    }
    // A free side's press is no continue.
    E_Number[0][0] = 0;
    Request_Break[0] = 0;
    Continue_Coin[0] = 5;
    Ck_Break_Into(kStart, 0, 0);
    EXPECT_EQ(Continue_Coin[0], 5);
}

TEST_F(PlayerEntryTest, PromptsTextsAndPlaces) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        int col;
        const char* text;
    } cases[] = {
        {"side 1 at select", [] { E_No[0] = 2; }, 27, "   PRESS 2P START"},
        {"side 0 at select",
         [] {
             E_No[0] = 2;
             plw[0].wu.operator_ = 0;
             plw[1].wu.operator_ = 1;
         },
         2, "   PRESS 1P START"},
        {"game over held", [] { E_No[0] = 8, E_Number[1][0] = 8, E_Number[1][1] = 1; }, 27, "     GAME OVER"},
        {"loser scene",
         [] {
             E_No[0] = 6;
             E_Number[1][0] = 5;
         },
         27, "     CONTINUE?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each setup changes just a few words and relies on the defaults for the rest.
        resetEntry();
        c.setup();
        std::vector<Quad> q;
        for (int i = 0; i < 3; ++i) q = step();
        EXPECT_EQ(textAt(q, c.col, 0, std::strlen(c.text)), c.text);
        // With the prompts turned off nothing is drawn; the flashing still runs.
        save_w[1].extra_option.contents[3][5] = 0;
        EXPECT_TRUE(step().empty());
    }
}

TEST_F(PlayerEntryTest, AttractPromptFlashes50On30Off) {
    E_No[0] = 0;
    E_No[1] = 1;
    // The row of the centre prompt; the text is looked for in row 17 below.
    Insert_Y = 17;
    G_No[1] = 3;
    auto q = step();
    EXPECT_EQ(textAt(q, 15, 17, 18), "PRESS START BUTTON");
    EXPECT_EQ(textAt(q, 5, 0, 14), "PRESS 1P START");
    EXPECT_EQ(textAt(q, 30, 0, 14), "PRESS 2P START");
    int on = 1, off = 0;
    // The frame already drawn counts as the first lit one, so 79 more complete one period of 80.
    // The conditional yields the counter itself, which += then raises.
    for (int i = 0; i < 79; ++i) (step().empty() ? off : on) += 1;
    EXPECT_EQ(on, 50);
    EXPECT_EQ(off, 30);
}

TEST_F(PlayerEntryTest, NameEntryCutKeepsItsBreakInRequest) {
    E_No[0] = 7;
    E_Number[0][0] = 2;
    E_Number[0][1] = 2;
    // Place 1 is the table's second entry, which is why the name is looked up in Ranking_Data[1].
    // The -1 entries are lists the run did not enter.
    Rank_In[0][0] = 1;
    Rank_In[0][1] = Rank_In[0][2] = Rank_In[0][3] = -1;
    Score[0][0] = 777;
    step(kStart, 0);
    EXPECT_EQ(Naming_Cut[0], 1);
    // Cut before a letter: the default name, stored after the closing.
    ASSERT_TRUE(runUntil([] { return Score[0][0] == 0; }, 130));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Ranking_Data[1].name[k], kUnnamedRank[k]);
    // The side's data is cleared, but the press still breaks in.
    EXPECT_EQ(Score[0][0], 0u);
    EXPECT_EQ(E_Number[0][0], 0);
    // The clearing of the side must spare this request, or the player would have to press start a
    // second time.
    EXPECT_EQ(Request_Break[0], 1);
}

}  // namespace
