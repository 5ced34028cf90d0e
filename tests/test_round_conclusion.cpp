/*
 * Checks how a finished round is recorded and scored: the win mark, the perfect test, the human's
 * losses, the bonuses, the capped score and the winner message. The functions under test read
 * global variables and leave their results there, so a test sets up the round's globals, calls one
 * or two functions and compares what they left. The fixture restores a known round before a test,
 * and table tests repeat that between rows where leftovers would count. Sound calls are observed
 * through the host trace, a list of call texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Host/kernel/host_trace.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/fight_music.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/rules/grade_judges.h"
#include "Source/Game/rules/rules.h"

namespace {

bool traced(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// A one-player arcade round, two rounds to win, side 0 human against the
// computer on side 1, both fighters at full vitality.
class RoundConclusion : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy comes first, because reset() writes Battle_Number and Time_Limit into the same
        // set.
        saved_ = save_w[0];
        reset();
    }
    void TearDown() override {
        hostTraceEnable(false);
        save_w[0] = saved_;
    }
    // Back to the plain round; table cases start from here.
    void reset() {
        Present_Mode = 0;
        // A 1 here means two wins take the match: the winner-name table below treats one win as
        // open and two as decided.
        save_w[0].Battle_Number[0] = save_w[0].Battle_Number[1] = 1;
        save_w[0].Time_Limit = 99;
        Mode_Type = 0;
        Play_Type = 0;
        Player_id = 0;
        COM_id = 1;
        Champion = 0;
        Round_Operator[0] = 1;
        Round_Operator[1] = 0;
        Winner_id = 0;
        Loser_id = 1;
        Conclusion_Type = 0;
        Round_Result = 0;
        Perfect_Flag = 0;
        Shin_Rashe_BGM = 0;
        Max_vitality = 160;
        for (PLW& p : plw) {
            // Both vitality fields equal Max_vitality, so the perfect test succeeds unless a case
            // lowers vital_new.
            p.wu.vitality = p.wu.vital_new = 160;
            p.player_number = 0;
        }
        std::memset(PL_Wins, 0, sizeof PL_Wins);
        std::memset(win_type, 0, sizeof win_type);
        std::memset(Lost_Round, 0, sizeof Lost_Round);
        Stage_Lost_Round = 0;
        std::memset(Stage_Time_Finish, 0, sizeof Stage_Time_Finish);
        std::memset(Perfect_Counter, 0, sizeof Perfect_Counter);
        std::memset(Perfect_Bonus, 0, sizeof Perfect_Bonus);
        std::memset(Vital_Bonus, 0, sizeof Vital_Bonus);
        std::memset(Time_Bonus, 0, sizeof Time_Bonus);
        std::memset(Straight_Counter, 0, sizeof Straight_Counter);
        std::memset(Score, 0, sizeof Score);
        std::memset(E_Number, 0, sizeof E_Number);
        std::memset(VS_Index, 0, sizeof VS_Index);
        std::memset(judge_gals, 0, sizeof judge_gals);
        Complete_Bonus = 0;
        Counter_hi = 0;
        hostTraceEnable(true);
        // Throws away whatever was recorded before this point, so the next take holds a single
        // case's calls.
        hostTraceTake();
    }

private:
    _SAVE_W saved_{};
};

struct MarkCase {
    const char* name;
    u16 result;
    u8 rashe;
    bool perfect;
    u8 mark;
    bool music_dropped;
};

// The knockout order of the round manager: mark, perfect test.
TEST_F(RoundConclusion, KnockoutMarkFollowsTheFinish) {
    const MarkCase cases[] = {
        {"plain", 0, 0, false, 1, false},
        {"cheap", 0x200, 0, false, 7, false},
        {"cheap beats super art", 0x280, 0, false, 7, false},
        {"super art 0x80", 0x080, 0, false, 4, true},
        {"super art 0x100", 0x100, 0, false, 4, true},
        {"special art, music already dropped", 0x800, 1, false, 4, false},
        {"special art", 0x800, 0, false, 4, true},
        {"perfect plain", 0, 0, true, 3, false},
        {"perfect super art still drops music", 0x080, 0, true, 3, true},
    };
    for (const MarkCase& c : cases) {
        reset();
        Winner_id = 1;
        Loser_id = 0;
        // The winner's count is still the one before this round and serves as the slot index: with
        // 1 here the mark lands in win_type[1][1] and slot 0 stays 0.
        PL_Wins[1] = 1;
        Round_Result = c.result;
        Shin_Rashe_BGM = c.rashe;
        if (!c.perfect) plw[1].wu.vital_new = 40;
        // The finish is marked first, and the perfect test may then overwrite the mark. For 0x080
        // at full vitality the result is 3 and not 4, yet the music call made for the super art is
        // still in the trace.
        Setup_Win_Mark();
        Check_Perfect(Winner_id);
        std::vector<std::string> calls = hostTraceTake();
        EXPECT_EQ(win_type[1][1], c.mark) << c.name;
        EXPECT_EQ(win_type[1][0], 0) << c.name;
        EXPECT_EQ(traced(calls, "SsBgmControl(0, -128)"), c.music_dropped) << c.name;
        EXPECT_TRUE(traced(calls, "Finish_SE")) << c.name;
        EXPECT_EQ(Shin_Rashe_BGM, 0) << c.name;
        EXPECT_EQ((Round_Result & kResultPerfect) != 0, c.perfect) << c.name;
        EXPECT_EQ(Perfect_Flag, c.perfect ? 1 : 0) << c.name;
        EXPECT_EQ(Perfect_Counter[1], c.perfect ? 1 : 0) << c.name;
    }
}

TEST_F(RoundConclusion, PerfectOverridesTheJudgesAndTimeMarks) {
    win_type[0][0] = 6;
    Check_Perfect(0);
    EXPECT_EQ(win_type[0][0], 3);
    EXPECT_EQ(Round_Result, kResultPerfect);
}

TEST_F(RoundConclusion, NoPerfectInTraining) {
    for (u8 mode : {3, 4}) {
        // Vitality is full here, so the mode alone holds the perfect back.
        Mode_Type = mode;
        win_type[0][0] = 1;
        Check_Perfect(0);
        EXPECT_EQ(win_type[0][0], 1);
        EXPECT_EQ(Perfect_Flag, 0);
        EXPECT_EQ(Round_Result, 0);
    }
}

struct CountCase {
    const char* name;
    u8 play_type;
    s8 type;
    s8 winner;
    s16 vital0, vital1;
    u8 lost_human;
    u8 stage_lost;
    u8 time_finish_winner;
};

TEST_F(RoundConclusion, EndOfFightCountsTheHumansLosses) {
    const CountCase cases[] = {
        {"knockout by the computer", 0, 0, 1, -1, 90, 1, 1, 0},
        {"knockout by the human", 0, 0, 0, 90, -1, 0, 0, 0},
        {"double knockout", 0, 1, 0, -1, -1, 1, 1, 0},
        {"time over, computer ahead", 0, 2, 1, 20, 90, 1, 1, 1},
        {"time over, human ahead", 0, 2, 0, 90, 20, 0, 0, 1},
        {"time over, equal vitality", 0, 2, 1, 50, 50, 0, 0, 0},
        {"versus knockout", 1, 0, 1, -1, 90, 0, 0, 0},
        {"versus double knockout", 1, 1, 0, -1, -1, 0, 0, 0},
    };
    // A double knockout costs the human a round even with Winner_id 0. A time over at 50 against
    // 50 counts nothing, although Winner_id is 1, and with Play_Type 1 no loss is counted.
    for (const CountCase& c : cases) {
        reset();
        Play_Type = c.play_type;
        Conclusion_Type = c.type;
        Winner_id = c.winner;
        Loser_id = static_cast<s8>(c.winner ^ 1);
        plw[0].wu.vital_new = c.vital0;
        plw[1].wu.vital_new = c.vital1;
        Check_Conclusion_Type();
        EXPECT_EQ(Lost_Round[0], c.lost_human) << c.name;
        EXPECT_EQ(Lost_Round[1], 0) << c.name;
        EXPECT_EQ(Stage_Lost_Round, c.stage_lost) << c.name;
        EXPECT_EQ(Stage_Time_Finish[c.winner], c.time_finish_winner) << c.name;
        EXPECT_EQ(Stage_Time_Finish[c.winner ^ 1], 0) << c.name;
    }
}

struct FinishCase {
    const char* name;
    u8 mode;
    u8 wins;
    s16 vs_index;
    s8 winner_human;
    u8 entry;
    u8 expected;
};

TEST_F(RoundConclusion, RunEndMarkerOnlyForAHumanDecidingLateInTheLadder) {
    const FinishCase cases[] = {
        {"marks the loser", 0, 1, 9, 1, 0, 99},
        {"entry state 2 is kept", 0, 1, 9, 1, 2, 2},
        {"match not yet decided", 0, 0, 9, 1, 0, 0},
        {"too early in the ladder", 0, 1, 8, 1, 0, 0},
        {"computer winner", 0, 1, 9, 0, 0, 0},
        {"not arcade", 5, 1, 9, 1, 0, 0},
    };
    // Side 0 wins in each row, so the marker 99 goes to side 1. It needs mode 0, a human winner,
    // one win already held out of the two needed, and a VS_Index of 9, where 8 is too low. An
    // entry of 2 stays 2 even when the rest holds.
    for (const FinishCase& c : cases) {
        reset();
        Mode_Type = c.mode;
        PL_Wins[0] = c.wins;
        VS_Index[0] = c.vs_index;
        Round_Operator[0] = c.winner_human;
        E_Number[1][0] = c.entry;
        setFinishType();
        EXPECT_EQ(E_Number[1][0], c.expected) << c.name;
        EXPECT_EQ(E_Number[0][0], 0) << c.name;
    }
}

TEST_F(RoundConclusion, PoolScoreAddsTheRoundsBonuses) {
    Perfect_Flag = 1;
    Counter_hi = 45;
    Pool_Score(0);
    // Full vitality is 100 percent at 500 points each; 45 counts left at 300 each make 13500.
    EXPECT_EQ(Perfect_Bonus[0], 50000u);
    EXPECT_EQ(Vital_Bonus[0], 50000u);
    EXPECT_EQ(Time_Bonus[0], 13500u);

    // The percentage is cut before it is scaled: 81/160 is 50 %, not 50.6 %.
    Perfect_Flag = 0;
    plw[0].wu.vital_new = 81;
    Counter_hi = 10;
    // No reset between the calls, so the sums grow: 50 percent adds 25000 to 50000, and 10 counts
    // add 3000 to 13500.
    Pool_Score(0);
    EXPECT_EQ(Perfect_Bonus[0], 50000u);
    EXPECT_EQ(Vital_Bonus[0], 75000u);
    EXPECT_EQ(Time_Bonus[0], 16500u);
    EXPECT_EQ(Vital_Bonus[1] + Time_Bonus[1] + Perfect_Bonus[1], 0u);
}

TEST_F(RoundConclusion, NoTimeLimitResetsTheTimeBonus) {
    save_w[0].Time_Limit = -1;
    Counter_hi = -1;
    Time_Bonus[0] = 24000;
    Pool_Score(0);
    EXPECT_EQ(Time_Bonus[0], 0u);
}

// A side that takes the match through a double knockout has no vitality left.
TEST_F(RoundConclusion, KnockedOutWinnerEarnsNoVitalBonus) {
    // Scaled like a positive value, -12 of 160 would come to -7 percent and take 3500 points away.
    // The sum must keep its 1000.
    plw[0].wu.vital_new = -12;
    Vital_Bonus[0] = 1000;
    Pool_Score(0);
    EXPECT_EQ(Vital_Bonus[0], 1000u);
}

TEST_F(RoundConclusion, CompletionBonusGrowsWithStraightMatchesUpToEleven) {
    struct {
        u8 before;
        u8 loser_wins;
        u8 after;
        u32 bonus;
    } cases[] = {
        {0, 0, 1, 30000},
        {4, 0, 5, 70000},
        {10, 0, 11, 130000},
        {11, 0, 11, 130000},
        {7, 1, 0, 0},
    };
    // The bonus is 20000 plus 10000 for each straight match, this one included: 4 becomes 5 and
    // pays 70000. The counter stops at 11, which holds the bonus at 130000, and a single win by
    // the loser sets both to 0.
    for (const auto& c : cases) {
        Straight_Counter[0] = c.before;
        PL_Wins[1] = c.loser_wins;
        EXPECT_EQ(Setup_Comp_Bonus(), c.bonus) << int(c.before);
        EXPECT_EQ(Straight_Counter[0], c.after) << int(c.before);
    }
}

TEST_F(RoundConclusion, VersusCompletionBonusIsFlat) {
    Play_Type = 1;
    // In arcade play a counter of 5 would become 6 and pay 80000; here it has no effect and is
    // left unchanged.
    Straight_Counter[0] = 5;
    EXPECT_EQ(Setup_Comp_Bonus(), 30000u);
    PL_Wins[1] = 1;
    EXPECT_EQ(Setup_Comp_Bonus(), 0u);
    EXPECT_EQ(Straight_Counter[0], 5);
}

TEST_F(RoundConclusion, AdditionalBonusPutsEveryBonusIntoThePlayTypesScore) {
    Score[0][0] = 1000;
    Score[0][2] = 777;
    Perfect_Bonus[0] = 100000;
    Vital_Bonus[0] = 90000;
    Time_Bonus[0] = 30000;
    // The completion bonus is worked out inside the call, then both returned and stored. The score
    // becomes 1000 + 100000 + 90000 + 30000 + 30000 = 251000.
    EXPECT_EQ(Additional_Bonus(0), 30000u);
    EXPECT_EQ(Complete_Bonus, 30000u);
    EXPECT_EQ(Score[0][0], 251000u);
    EXPECT_EQ(Score[0][2], 777u);
    EXPECT_EQ(Score[0][1], 0u);
}

TEST_F(RoundConclusion, ScoreStopsAtTheCap) {
    struct {
        u32 score;
        u32 expected;
    } cases[] = {
        // The bonuses below come to 250,000 with the completion bonus.
        {99999900 - 260000, 99989900},
        {99999900 - 250000, 99999900},
        {99999900 - 1000, 99999900},
        {99999900, 99999900},
    };
    for (const auto& c : cases) {
        // Without this the straight counter would carry over: the second row would pay 40000 for
        // completion, and the bonuses would no longer come to 250,000.
        reset();
        Score[0][0] = c.score;
        Perfect_Bonus[0] = 100000;
        Vital_Bonus[0] = 100000;
        Time_Bonus[0] = 20000;
        Additional_Bonus(0);
        EXPECT_EQ(Score[0][0], c.expected) << c.score;
    }
    u32 score = 99999000;
    // A plain 32-bit sum would wrap round to 99998999, which is below the cap and would pass as a
    // valid score.
    add_capped_score(score, 0xFFFFFFFFu);
    EXPECT_EQ(score, kScoreCap);
}

TEST_F(RoundConclusion, WinnerNameShownOnDecisionOrSpecialEnding) {
    struct {
        const char* name;
        u8 mode;
        s8 type;
        u8 wins;
        s32 shown;
    } cases[] = {
        {"knockout, match open", 0, 0, 1, 0},
        {"knockout, match decided", 0, 0, 2, 1},
        {"double knockout", 0, 1, 1, 1},
        {"time over", 0, 2, 1, 1},
        {"training", 3, 2, 2, 0},
    };
    for (const auto& c : cases) {
        reset();
        Mode_Type = c.mode;
        Conclusion_Type = c.type;
        // The count already includes this round, unlike the one in the run-end marker test above.
        PL_Wins[0] = c.wins;
        // 9 is neither of the possible answers, so the check also proves that the variable is
        // written when the answer is 0.
        Disp_Win_Name = 9;
        EXPECT_EQ(Check_Disp_Winner(), c.shown) << c.name;
        EXPECT_EQ(Disp_Win_Name, c.shown) << c.name;
    }
}

TEST_F(RoundConclusion, WinnerMessageKind) {
    effect_work_init();
    Disp_Winner();
    Winner_id = 1;
    Disp_Winner();
    Play_Type = 1;
    plw[1].player_number = 12;
    Disp_Winner();
    // Three messages, each ended by the winner message's flag.
    std::vector<std::pair<int, int>> shown;
    // List 4 is walked from its head along the behind links until a negative index ends it;
    // effects with another id are skipped.
    for (s16 s = head_ix[4]; s >= 0; s = effect_work(s)->behind)
        if (effect_work(s)->id == 56) shown.emplace_back(effect_work(s)->type, effect_work(s)->charset_id);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{5, 1}, {6, 1}, {19, 1}}));
    // TearDown does not touch the pool, so the messages are cleared here for the tests that
    // follow.
    effect_work_init();
}

}  // namespace
