/*
 * Checks the bookkeeping between matches: level clock, win records, finish counters, the ladder of
 * opponents, the special challenger, continues and the ending. The functions under test take their
 * input from global state and leave results there, so the fixture first puts those globals into a
 * known state, a test changes a few, makes the call and compares. Update_VS_Data settles a
 * finished round or match, and tests of Quick_Entry and Check_Ending run it first so that these
 * work on a settled result. Table-driven tests that build up state call SetUp again for each row,
 * because one row's counters would otherwise leak into the next.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/flow/Manage.h"
#include "Source/Game/endings/challenger_ending.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/challenger.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/rules/challenger_grade.h"
#include "Source/Game/rules/grade.h"
#include "Source/Game/rules/rules.h"

namespace {

// A one-player arcade run, two wins to take a match, human on side 0.
class RunRecords : public ::testing::Test {
protected:
    // Besides running before each test, this is called inside case loops, so it must put back
    // every global those loops compare or change.
    void SetUp() override {
        for (auto& s : save_w) s = _SAVE_W{};
        std::memset(plw, 0, sizeof(plw));
        std::memset(judge_final, 0, sizeof(judge_final));
        std::memset(judge_item, 0, sizeof(judge_item));
        std::memset(Break_Com, 0, sizeof(Break_Com));
        std::memset(EM_History, 0, sizeof(EM_History));
        std::memset(Score, 0, sizeof(Score));
        std::memset(E_Number, 0, sizeof(E_Number));
        std::memset(Rank_In, 0, sizeof(Rank_In));
        std::memset(Request_Disp_Rank, 0, sizeof(Request_Disp_Rank));
        std::memset(Direction_Working, 0, sizeof(Direction_Working));
        for (s16 s = 0; s < 2; ++s) {
            PL_Wins[s] = 0;
            VS_Index[s] = 0;
            Stock_Score[s] = Stage_Stock_Score[s] = 0;
            Result_Timer[s] = 0;
            Straight_Counter[s] = Straight_Flag[s] = 0;
            Win_Record[s] = VS_Win_Record[s] = Stock_Win_Record[s] = 0;
            Continue_Coin[s] = 0;
            Super_Arts_Finish[s] = Perfect_Finish[s] = Cheap_Finish[s] = 0;
            plw[s].sa_healing = 0;
            Battle_Kv[s] = 0;
            Stage_Continue[s] = 0;
            SC_Personal_Time[s] = 0;
            Best_Grade[s] = -1;
            My_char[s] = 0;
            Player_Color[s] = 0;
            Operator_Status[s] = 0;
        }
        Stage_SA_Finish = Stage_Perfect_Finish = Stage_Cheap_Finish = 0;
        Mode_Type = 0;
        Play_Type = 0;
        Present_Mode = 1;
        // The setting is one less than the wins needed: 1 means two wins, and the 3 used further
        // down means four.
        save_w[1].Battle_Number[0] = 1;
        save_w[1].Battle_Number[1] = 1;
        // The default result is a win for the human on side 0. A test in which the computer wins
        // has to override these ids.
        Player_id = 0;
        Winner_id = 0;
        Loser_id = 1;
        WINNER = LOSER = 0;
        EM_id = 3;
        Control_Time = 200;
        Limit_Time = 480;
        Round_Level = 0;
        Round_Result = 0;
        Break_Into_CPU = 0;
        Forbid_Break = Extra_Break = 1;
        std::memset(G_No, 0, sizeof(G_No));
        std::memset(E_No, 0, sizeof(E_No));
        // This has to follow the clearing of plw, which wipes the operator flags set here.
        humans(true, false);
    }

    // A nonzero operator_ marks a side as human and zero as computer-run; several rules below
    // depend on this.
    static void humans(bool side0, bool side1) {
        plw[0].wu.operator_ = side0;
        plw[1].wu.operator_ = side1;
    }

    // The human on side 0 takes the match 2-0 against the current opponent.
    static void winMatch() {
        // The win count is set before Update_VS_Data, which treats the match as decided only when
        // the winner has enough rounds. PL_Wins[1] is left alone, so a test can give the loser a
        // round beforehand.
        Winner_id = 0;
        Loser_id = 1;
        PL_Wins[0] = 2;
        Update_VS_Data();
    }
};

// start and limit go into Control_Time and Limit_Time; expected is Control_Time after the update.
struct LevelCase {
    bool winner_human, loser_human;
    s16 start, limit, expected;
};

TEST_F(RunRecords, LevelClockFollowsTheComputerResult) {
    // The clock moves by 40 in these cases: 200 becomes 160 or 240, 30 - 40 is raised to 0, and
    // 470 + 40 is cut to 480.
    const LevelCase cases[] = {
        {false, true, 200, 480, 160},  // computer wins: easier
        {false, true, 30, 480, 0},     // never below 0
        {true, false, 200, 480, 240},  // human beats the computer: harder
        {true, false, 470, 480, 480},  // never above the run's limit
        {true, true, 200, 480, 200},   // two humans: unchanged
    };
    for (const LevelCase& c : cases) {
        Winner_id = 1;
        Loser_id = 0;
        // Side 1 is the winner here, so the loser's flag is passed first, for side 0.
        humans(c.loser_human, c.winner_human);
        Control_Time = c.start;
        Limit_Time = c.limit;
        Update_Level_Control();
        EXPECT_EQ(Control_Time, c.expected) << c.start << " " << c.winner_human << c.loser_human;
    }
}

// One win out of two leaves the match open. The loser's score drops from 900 to the 500 held in
// Stock_Score, and neither the ladder index nor the result timer moves.
TEST_F(RunRecords, UndecidedRoundGivesBackTheLoserPoints) {
    Winner_id = 1;
    Loser_id = 0;
    PL_Wins[1] = 1;
    Stock_Score[0] = 500;
    Score[0][0] = 900;
    Update_VS_Data();
    EXPECT_EQ(Score[0][0], 500u);
    EXPECT_EQ(VS_Index[0], 0);
    EXPECT_EQ(Result_Timer[1], 0u);
}

// The opponent's id is written to the history at the old index, 2, and only then does the index
// become 3. Break_Com is indexed by opponent id instead, hence slot 5.
TEST_F(RunRecords, HumanMatchWinAdvancesTheLadder) {
    VS_Index[0] = 2;
    EM_id = 5;
    My_char[1] = 5;
    Player_Color[1] = 3;
    Round_Level = 7;
    Control_Time = 321;
    winMatch();
    EXPECT_EQ(WINNER, 0);
    EXPECT_EQ(LOSER, 1);
    EXPECT_EQ(Stock_My_char[1], 5);
    EXPECT_EQ(Stock_Player_Color[1], 3);
    EXPECT_EQ(EM_History[0][2], 5);
    EXPECT_EQ(VS_Index[0], 3);
    EXPECT_EQ(Break_Com[0][5], 1);
    EXPECT_EQ(Result_Timer[0], 30u);
    // The personal time is a copy of Control_Time at the moment of the win.
    EXPECT_EQ(SC_Personal_Time[0], 321);
    EXPECT_EQ(Stock_Com_Color[0], 0xFFFF);
    EXPECT_EQ(Stock_Com_Arts[0], -1);
    EXPECT_EQ(Request_Disp_Rank[1][0], -1);
    EXPECT_EQ(Round_Level, 7);  // held at 7
    EXPECT_EQ(Straight_Flag[0], 0);
}

// Opponent 17 is the challenger and uses up no ladder step, so the index stays at 7 although the
// fight is entered in the history. The lost round alone clears the straight counter and raises its
// flag, even though the match was won.
TEST_F(RunRecords, BeatingTheChallengerKeepsTheIndex) {
    VS_Index[0] = 7;
    EM_id = 17;
    PL_Wins[1] = 1;  // the challenger took a round
    Straight_Counter[0] = 4;
    winMatch();
    EXPECT_EQ(VS_Index[0], 7);
    EXPECT_EQ(Break_Com[0][17], 7);
    EXPECT_EQ(EM_History[0][7], 17);
    EXPECT_EQ(Straight_Counter[0], 0);
    EXPECT_EQ(Straight_Flag[0], 1);
}

// A lost match takes the score back to Stage_Stock_Score, 4000, not to Stock_Score, which is 0
// here. The ladder index survives, so the run can go on from the same opponent.
TEST_F(RunRecords, ComputerMatchWinResetsTheHumanRun) {
    Winner_id = 1;
    Loser_id = 0;
    PL_Wins[1] = 2;
    Score[0][0] = 9000;
    Stage_Stock_Score[0] = 4000;
    Win_Record[0] = 12;
    Straight_Counter[0] = 3;
    VS_Index[0] = 4;
    Update_VS_Data();
    EXPECT_EQ(Score[0][0], 4000u);
    EXPECT_EQ(Win_Record[0], 0);
    EXPECT_EQ(Straight_Counter[0], 0);
    EXPECT_EQ(Straight_Flag[0], 1);
    EXPECT_EQ(SC_Personal_Time[0], 200);
    EXPECT_EQ(VS_Index[0], 4);
}

// With Mode_Type 1 wins go to VS_Win_Record, and Win_Record stays untouched. The count moves only
// once the match is decided.
TEST_F(RunRecords, VersusWinsCountAndStopAt999) {
    Mode_Type = 1;
    Play_Type = 1;
    humans(true, true);
    Winner_id = 1;
    PL_Wins[1] = 1;
    Ck_Win_Record();  // match not decided yet
    EXPECT_EQ(VS_Win_Record[1], 0);
    PL_Wins[1] = 2;
    Ck_Win_Record();
    EXPECT_EQ(VS_Win_Record[1], 1);
    VS_Win_Record[1] = 999;
    Ck_Win_Record();
    EXPECT_EQ(VS_Win_Record[1], 999);
    EXPECT_EQ(Win_Record[1], 0);
}

// Mode_Type is still 0, so the streak is kept in Win_Record and copied to Stock_Win_Record. The
// loser's 8 is cleared, and a second call shows the winner's count stopping at 999.
TEST_F(RunRecords, ArcadeChallengerFightPassesTheWinStreak) {
    Play_Type = 1;
    humans(true, true);
    Winner_id = 1;
    PL_Wins[1] = 2;
    Win_Record[0] = 8;
    Win_Record[1] = 998;
    Ck_Win_Record();
    EXPECT_EQ(Win_Record[0], 0);
    EXPECT_EQ(Win_Record[1], 999);
    EXPECT_EQ(Stock_Win_Record[1], 999);
    Ck_Win_Record();
    EXPECT_EQ(Win_Record[1], 999);
    EXPECT_EQ(VS_Win_Record[1], 0);
}

// The first three fields set up the finish; the last three are the counts expected for both the
// side and the stage.
struct FinishBonusCase {
    bool healing, perfect;
    u16 result;
    u8 sa, perfects, cheap;
};

TEST_F(RunRecords, FinishCountersTakeTheFirstMatchingKind) {
    // Healing is tested first and hides a perfect or cheap finish. A perfect comes next, and
    // 0x0080 in the result then adds a super-art finish to it. Without either, cheap wins over
    // 0x0080, as the fourth row shows.
    const FinishBonusCase cases[] = {
        {true, true, kResultCheap, 1, 0, 0},
        {false, true, 0x0080, 1, 1, 0},
        {false, true, 0, 0, 1, 0},
        {false, false, kResultCheap | 0x0080, 0, 0, 1},
        {false, false, kResultSuperArtEx, 1, 0, 0},
        {false, false, 0, 0, 0, 0},
    };
    for (const FinishBonusCase& c : cases) {
        SetUp();
        plw[0].sa_healing = c.healing;
        plw[0].wu.vitality = 160;
        // A perfect means that the current vitality still equals the full value, 160 of 160.
        plw[0].wu.vital_new = c.perfect ? 160 : 40;
        Round_Result = c.result;
        Update_BI_Term();
        EXPECT_EQ(Super_Arts_Finish[0], c.sa) << c.result;
        EXPECT_EQ(Stage_SA_Finish, c.sa);
        EXPECT_EQ(Perfect_Finish[0], c.perfects);
        EXPECT_EQ(Stage_Perfect_Finish, c.perfects);
        EXPECT_EQ(Cheap_Finish[0], c.cheap);
        EXPECT_EQ(Stage_Cheap_Finish, c.cheap);
    }
}

// The winner has a healing finish that would count for a human, but side 1 is computer-run, so
// both counters stay at 0.
TEST_F(RunRecords, ComputerFinishesDoNotCountForTheHuman) {
    Winner_id = 1;
    Loser_id = 0;
    plw[1].sa_healing = 1;
    Update_BI_Term();
    EXPECT_EQ(Stage_SA_Finish, 0);
    EXPECT_EQ(Super_Arts_Finish[1], 0);
}

// Side 0 has just won at index 7 with every condition met.
void qualifyForChallenger() {
    // The values sit on the limits: one special point fewer, one finish fewer or a single grade of
    // 8 is enough to be refused. Slot 7 may hold 0 because at index 7 only slots 0 to 6 have been
    // fought. Call it after SetUp, which clears these fields.
    VS_Index[0] = 7;
    judge_final[0][0].sp_point = 2;
    Super_Arts_Finish[0] = 5;  // two wins a match
    for (s16 i = 0; i < 16; ++i) judge_final[0][0].vs_cpu_grade[i] = 9;
    judge_final[0][0].vs_cpu_grade[7] = 0;  // not fought yet
}

// spoil is a plain function pointer, so its lambdas cannot capture and may change only globals.
// Not every row spoils something: the first two still qualify.
struct ChallengerCase {
    const char* what;
    void (*spoil)();
    s32 expected;
};

TEST_F(RunRecords, ChallengerNeedsEveryCondition) {
    const ChallengerCase cases[] = {
        {"all met", [] {}, 1},
        {"after the eighth",
         [] {
             // At index 8 the fight in slot 7 lies in the past, so it needs a passing grade like
             // the others.
             VS_Index[0] = 8;
             judge_final[0][0].vs_cpu_grade[7] = 9;
         },
         1},
        {"judges decided", [] { Round_Result = kResultJudged; }, 0},
        {"already fought", [] { Break_Com[0][17] = 7; }, 0},
        {"continued", [] { Continue_Coin[0] = 1; }, 0},
        {"after the sixth", [] { VS_Index[0] = 6; }, 0},
        {"after the ninth", [] { VS_Index[0] = 9; }, 0},
        {"lost a round", [] { Straight_Flag[0] = 1; }, 0},
        {"few special points", [] { judge_final[0][0].sp_point = 1; }, 0},
        {"few super-art finishes", [] { Super_Arts_Finish[0] = 4; }, 0},
        {"one weak fight", [] { judge_final[0][0].vs_cpu_grade[3] = 8; }, 0},
    };
    for (const ChallengerCase& c : cases) {
        SetUp();
        qualifyForChallenger();
        // Both start nonzero so that the clearing done by a refusal can be seen; an accepted
        // challenger leaves them at 2 and 1. spoil runs last so that it can override anything set
        // before it.
        Break_Into_CPU = 2;
        Battle_Kv[0] = 1;
        c.spoil();
        EXPECT_EQ(Check_Break_Into_CPU(0), c.expected) << c.what;
        EXPECT_EQ(Break_Into_CPU, c.expected ? 2 : 0) << c.what;
        EXPECT_EQ(Battle_Kv[0], c.expected) << c.what;
    }
}

// The finishes needed grow from five at two wins to nine at four, so eight is refused and nine
// accepted.
TEST_F(RunRecords, ChallengerFinishesFollowTheRoundsSetting) {
    qualifyForChallenger();
    save_w[1].Battle_Number[0] = 3;  // four wins a match: nine finishes
    Super_Arts_Finish[0] = 8;
    EXPECT_EQ(Check_Break_Into_CPU(0), 0);
    Super_Arts_Finish[0] = 9;
    EXPECT_EQ(Check_Break_Into_CPU(0), 1);
}

// With two wins to a match, only 1-1 makes the next round decisive; 1-0 and 0-0 do not. Mode_Type
// 3 gets no judges even at 1-1.
TEST_F(RunRecords, JudgesOnlyWhenBothNeedOneMoreWin) {
    PL_Wins[0] = PL_Wins[1] = 1;
    EXPECT_EQ(Judge_Next_Disposal(), 1);
    PL_Wins[1] = 0;
    EXPECT_EQ(Judge_Next_Disposal(), 0);
    PL_Wins[0] = PL_Wins[1] = 0;
    EXPECT_EQ(Judge_Next_Disposal(), 0);
    PL_Wins[0] = PL_Wins[1] = 1;
    Mode_Type = 3;
    EXPECT_EQ(Judge_Next_Disposal(), 0);
}

TEST_F(RunRecords, BreakInIsAllowedEarlyInTheRunOnly) {
    VS_Index[0] = 5;
    EXPECT_EQ(Check_Entry_Again(), 1);
    VS_Index[0] = 6;
    EXPECT_EQ(Check_Entry_Again(), 0);
    // After a lost match WINNER names the computer; the human's ladder counts.
    WINNER = 1;
    // VS_Index[1] is 0, which would allow the break-in, so a refusal proves that side 0's index of
    // 6 was read.
    EXPECT_EQ(Check_Entry_Again(), 0);
    // Play_Type 1 lifts the ladder limit, but a set Battle_Kv refuses even then.
    Play_Type = 1;
    EXPECT_EQ(Check_Entry_Again(), 1);
    Battle_Kv[0] = 1;
    EXPECT_EQ(Check_Entry_Again(), 0);
}

// The lost match turns side 0 into a computer side and opens its continue: entry state 5 with a
// count of 9. Both break flags start at 1 in SetUp, so the zeros show that Quick_Entry or the
// update before it released them.
TEST_F(RunRecords, HumanLoserIsOfferedAContinue) {
    Winner_id = 1;
    Loser_id = 0;
    PL_Wins[1] = 2;
    Round_Level = 0;
    Operator_Status[0] = 1;
    Sel_PL_Complete[0] = 1;
    Update_VS_Data();
    Quick_Entry();
    EXPECT_EQ(Forbid_Break, 0);
    EXPECT_EQ(Extra_Break, 0);
    EXPECT_EQ(plw[0].wu.operator_, 0);
    EXPECT_EQ(Operator_Status[0], 0);
    EXPECT_EQ(Sel_PL_Complete[0], 0);
    EXPECT_EQ(Round_Level, 0);
    EXPECT_EQ(Stage_Continue[0], 1);
    EXPECT_EQ(Continue_Count[0], 9);
    const u8 offered[4] = {5, 0, 0, 0};
    EXPECT_EQ(std::memcmp(E_Number[0], offered, 4), 0);
}

TEST_F(RunRecords, VersusLoserStaysHumanAndBestGradeRises) {
    Mode_Type = 1;
    Play_Type = 1;
    humans(true, true);
    PL_Wins[0] = 2;
    E_Number[1][0] = 0;
    judge_item[0][1].grade = 6;
    Best_Grade[0] = 4;
    Update_VS_Data();
    Quick_Entry();
    EXPECT_EQ(plw[1].wu.operator_, 1);
    EXPECT_EQ(Operator_Status[1], 1);
    EXPECT_EQ(E_Number[1][0], 0);  // no continue outside arcade
    EXPECT_EQ(Best_Grade[0], 6);
    // A lower grade must not replace the best one, so 6 stays after a 2.
    judge_item[0][1].grade = 2;
    Quick_Entry();
    EXPECT_EQ(Best_Grade[0], 6);
}

// Entry state 2 keeps its ranking places, while state 5 loses them. Slot 3 was 0 beforehand, so
// its -1 shows that more than the first place is wiped.
TEST_F(RunRecords, NamingIsKeptOnlyForAnEntryInProgress) {
    E_Number[0][0] = 2;
    E_Number[1][0] = 5;
    Rank_In[0][0] = Rank_In[1][0] = 3;
    Check_Naming(0);
    Check_Naming(1);
    EXPECT_EQ(Rank_In[0][0], 3);
    EXPECT_EQ(Rank_In[1][0], -1);
    EXPECT_EQ(Rank_In[1][3], -1);
}

// rule_set and extra_changed are conditions that withhold the rewards; colours and extra_option
// are the values expected afterwards.
struct EndingCase {
    const char* what;
    u8 chara;
    bool rule_set, extra_changed;
    u8 colours, extra_option;
};

TEST_F(RunRecords, FinishingTheLadderStartsTheEnding) {
    const EndingCase cases[] = {
        {"plain run", 6, false, false, 1, 0},
        {"character 0", 0, false, false, 1, 1},
        {"rule set", 0, true, false, 0, 0},
        {"changed extra options", 0, false, true, 0, 0},
    };
    for (const EndingCase& c : cases) {
        SetUp();
        // An ordinary win adds one to the index, so winMatch takes it from 9 to 10, the end of the
        // ladder, before Check_Ending looks.
        VS_Index[0] = 9;
        EM_id = 16;
        My_char[0] = c.chara;
        Player_Color[0] = 2;
        Direction_Working[1] = c.rule_set;
        // This must come after SetUp, which resets save_w and would undo the change.
        if (c.extra_changed) save_w[1].extra_option.contents[0][0] = 1;
        winMatch();
        ASSERT_EQ(Check_Ending(), 1) << c.what;
        EXPECT_EQ(G_No[1], 8);
        EXPECT_EQ(E_No[0], 10);
        EXPECT_EQ(Break_Com[0][0], 1);
        EXPECT_EQ(Extra_Break, 0);
        EXPECT_EQ(Pause_ID, 0);
        EXPECT_EQ(End_PL, c.chara);
        EXPECT_EQ(plw[0].wu.operator_, 0);
        // One more than the Limit_Time of 480 from SetUp.
        EXPECT_EQ(Control_Time, 481);
        EXPECT_EQ(Stock_My_char[0], c.chara);
        EXPECT_EQ(Stock_Player_Color[0], 2);
        // Only sets 1 to 4 receive the colour; 0 and 5 are checked to make sure that the write
        // stays within that range.
        for (s16 set = 0; set < 6; ++set) {
            const u8 want = set >= 1 && set <= 4 ? c.colours : 0;
            EXPECT_EQ(save_w[set].PL_Color[0][c.chara], want) << c.what << " set " << set;
            EXPECT_EQ(save_w[set].PL_Color[1][c.chara], want) << c.what << " set " << set;
        }
        // Extra_Option takes an unchanged setup and character 0 together; character 6 earns the
        // colour alone.
        EXPECT_EQ(save_w[1].Extra_Option, c.extra_option) << c.what;
    }
}

// The win brings the index only to 9. Character 0 is used because it is the one that would gain
// Extra_Option, so a reward given too early would show.
TEST_F(RunRecords, NoEndingBeforeTheLadderIsDone) {
    VS_Index[0] = 8;
    EM_id = 9;
    My_char[0] = 0;
    winMatch();
    EXPECT_EQ(Check_Ending(), 0);
    EXPECT_EQ(G_No[1], 0);
    EXPECT_EQ(E_No[0], 0);
    EXPECT_EQ(plw[0].wu.operator_, 1);
    EXPECT_EQ(Control_Time, 200);
    EXPECT_EQ(save_w[1].PL_Color[0][0], 0);
    EXPECT_EQ(save_w[1].Extra_Option, 0);

    // Index 10 would end an arcade run, which leaves Play_Type as the only reason for the refusal.
    Play_Type = 1;
    VS_Index[0] = 10;
    EXPECT_EQ(Check_Ending(), 0);  // versus play never ends the run
    EXPECT_EQ(G_No[1], 0);
}

}  // namespace
