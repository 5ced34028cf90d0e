// The computer opponent's guard and parry decisions, what follows an attack
// step's press, the link attack and its way back, and the guard mode's
// decisions.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Source/Game/cpu/cpu_guard.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_term.h"
#include "Host/kernel/host_test_options.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/fight_log.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "cpu_fixture.h"
#include "tests/cpu_selection_tables.h"
#include "tests/kept_globals.h"
#include "tests/next_draw.h"

namespace {

// Fixture for side 1 played by the computer against side 0. The tests work on the game's globals
// directly, so SetUp fixes what a decision depends on (level zero, no parry bonus, an own reaction
// table) and a test then changes the one or two values it is about.
class CpuReaction : public CpuTest {
protected:
    void SetUp() override {
        CpuTest::SetUp();
        levelZero();
        noParryBonus();
        // My_char has to be kept before the next line overwrites it, because TearDown restores
        // what was kept here. Without that the character chosen by one test would reach the tests
        // that run after it.
        kept_.keep(My_char);
        My_char[1] = static_cast<u8>(plw[1].player_number);
        // Ties the fighter's own art pointer to super_arts[1], the record the parry bonus test
        // writes when it makes an art ready.
        plw[1].sa = &super_arts[1];
        // No idling is seen, and the reactions are the test's own.
        Standing_Master_Timer[1] = 100;
        tables_.install();
    }
    // Undoes SetUp from the inside out: first the selection tables and the kept global, then the
    // base fixture.
    void TearDown() override {
        cpu_selection_test_done();
        kept_.restore();
        CpuTest::TearDown();
    }
    static void setDifficulty(u8 d) { save_w[Present_Mode].Difficulty = d; }

    // The opponent attacks (a new attack for the side's count) at a
    // distance, with a reach of hit_range units and that kind.
    static void attack(s16 distance, u8 hit_range, u8 kind = 0) {
        plw[0].caution_flag = 1;
        Attack_Flag[1] = 1;
        // The count is what makes this a new attack. The guard decision compares it with
        // Guard_Counter and ignores an attack whose count it has already stored, so two calls of
        // this helper are two separate attacks.
        ++Attack_Counter[1];
        w(0).hit_range = hit_range;
        w(0).kind_of_waza = kind;
        PL_Distance[1] = distance;
    }

    // The opponent as the reaction test sees it.
    static void blownAway() {
        // Family 1 with sub-routine 14 marks the blow, and the height of 40 keeps the opponent off
        // the floor. Family 1 with sub-routine 0 is a different case in the reaction test:
        // damaged, but not waited for.
        w(0).routine_no[1] = 1;
        w(0).routine_no[2] = 14;
        xy_set_pos(w(0).xyz[1], 40);
    }
    static void jumping() {
        // The jump is told by pat_status and the height alone. routine_no stays as it was, so a
        // caller that needs a plain jump has to have the family at 0 first, as standingBy leaves
        // it.
        w(0).pat_status = 14;
        xy_set_pos(w(0).xyz[1], 40);
    }
    static void dashing() {
        // Writes sub-routine and phase but not the family in routine_no[1], so it relies on
        // standingBy having cleared that.
        w(0).routine_no[2] = 5;
        w(0).routine_no[3] = 1;
    }
    // The opponent standing idle on the floor, side 1 at step 0 of attack
    // script 0 in class 1 (50 away), the log on.
    void standingBy() {
        // Initialising comes first so that the values written below are the ones that stand.
        // Clearing the tables drops the answers of the previous case, which means answer() has to
        // be called after this helper, not before it.
        Com_Initialize(&w(1));
        Standing_Master_Timer[1] = 100;
        enter(CPU_ATTACK, 0);
        for (s16& r : w(0).routine_no) r = 0;
        w(0).pat_status = 0;
        xy_set_pos(w(0).xyz[1], 0);
        plw[0].caution_flag = 0;
        Attack_Flag[1] = 0;
        p1sw_0 = 0;
        PL_Distance[1] = 50;
        Area_Number[1] = 1;
        tables_.clear();
        logOn();
    }
    // Situation `row` answered by reaction script `pattern` in every class,
    // level and column.
    void answer(s16 row, u8 pattern) {
        // Class 3 gets rows below 16 and no others, so answer(3, 10) writes 16 entries (4 classes
        // by 4 levels) while answer(28, 12) writes 12 and leaves class 3 without an answer. The
        // character is read now, so player_number has to be set before the call.
        for (s16 area = 0; area < 4; ++area)
            for (s16 level = 0; level < 4; ++level)
                if (area < 3 || row < 16) tables_.answer(area, plw[1].player_number, row, level, pattern);
    }
    // The situations the choice was asked about since the last call, as
    // "situation:pattern" (the cpu-log's lines).
    static std::vector<std::string> asked() {
        // Taking the output also empties it, so a second call sees only what was logged in
        // between. Lines without a situation, such as the guard kinds, are dropped.
        std::vector<std::string> out;
        for (const std::string& line : hostTakeTestOutput()) {
            const size_t at = line.find(" situation ");
            if (at == std::string::npos) continue;
            // The 11 skips " situation " with both its spaces. The number runs to the next space
            // and the pattern is the last word of the line, so situation 25 on a line ending in
            // "none" becomes "25:none".
            const std::string situation = line.substr(at + 11, line.find(' ', at + 11) - at - 11);
            out.push_back(situation + ":" + line.substr(line.rfind(' ') + 1));
        }
        return out;
    }
    // The option is set before the fight start call that takes it up, and the output is emptied
    // last, so a case starts with no lines left from its own preparation.
    static void logOn() {
        hostSetTestOptions({{"cpu-log", ""}});
        cpu_test_options_fight_start();
        hostTakeTestOutput();
    }

    CpuSelectionTables tables_;
    KeptGlobals kept_;
};

// ---- the guard decision ----

TEST_F(CpuReaction, AnAttackOutOfReachIsDecidedAgainNextFrame) {
    // Character 3 is 36 wide; 8 pixels a unit of reach, 33 units at most.
    struct Case {
        u8 range;
        s16 distance;
        bool decided;
    };
    // The limit is the width plus 8 for each unit: 36 + 5 * 8 = 76, so 76 is decided and 77 is
    // not. From 33 units the limit stays at 36 + 264 = 300, which is why 40 and 255 units both
    // fail at 301.
    const Case cases[] = {{5, 76, true}, {5, 77, false}, {0, 36, true}, {0, 37, false},
                          {33, 300, true}, {40, 300, true}, {40, 301, false}, {255, 301, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hit_range " << int{c.range} << " at " << c.distance);
        // Puts the side back in mode 1. Without it the mode 7 left by a decided case would still
        // be there when the next case expects that nothing was entered.
        Com_Initialize(&w(1));
        Break_Into_CPU = 2;  // level 10 guards every attack
        attack(c.distance, c.range);
        const std::array<s16, 9> drawn = streams();
        const s16 counter = Guard_Counter[1];
        EXPECT_EQ(Check_Guard(&w(1)), c.decided ? 1 : 0);
        EXPECT_EQ(CP_No[1][0], c.decided ? 7 : 1);
        // An attack out of reach must use up no random draw and leave the mode alone, so that
        // asking again on the next frame is a first decision and not a second chance.
        EXPECT_EQ(streams() != drawn, c.decided);
        EXPECT_EQ(Guard_Counter[1], counter);  // nothing remembered
    }
}

TEST_F(CpuReaction, NoGuardIsTakenWithoutAnAttackOrForOneAlreadyDecided) {
    attack(40, 5);
    Attack_Flag[1] = 0;
    EXPECT_EQ(Check_Guard(&w(1)), 0);
    Attack_Flag[1] = 1;
    // Equal counts mean that this attack has been answered already. The check returns before any
    // draw, so the random streams stay where they were.
    Guard_Counter[1] = Attack_Counter[1];
    const std::array<s16, 9> drawn = streams();
    EXPECT_EQ(Check_Guard(&w(1)), 0);
    EXPECT_EQ(streams(), drawn);
    EXPECT_EQ(CP_No[1][0], 1);
}

TEST_F(CpuReaction, ADrawOfNoGuardTakesTheAttackAndTheNextIsDrawnAnew) {
    // Level 0 of the shared block: draws 0 to 10 give no guard.
    attack(40, 5);
    next16(4);
    EXPECT_EQ(Check_Guard(&w(1)), 0);
    // Declining stores the attack's count, which is what stops a second draw for the same attack.
    // Taking a guard does not store it, as the end of this test shows.
    EXPECT_EQ(Guard_Counter[1], Attack_Counter[1]);
    EXPECT_EQ(CP_No[1][0], 1);
    const std::array<s16, 9> drawn = streams();
    EXPECT_EQ(Check_Guard(&w(1)), 0);  // not asked again
    EXPECT_EQ(streams(), drawn);
    // The next attack: draw 11 of level 0 is a standing guard, its kind
    // from the second draw (14: crouching).
    attack(40, 5);
    next16(11);
    next16ex(14);
    EXPECT_EQ(Check_Guard(&w(1)), 1);
    EXPECT_EQ(CP_No[1][0], 7);
    // Two draws take part: the first (11) only decides that there is a guard, and the second (14)
    // picks the kind from the same row. Entry 14 of row 3 at level 0 is 2, although entry 11 is 1.
    EXPECT_EQ(Guard_Type[1], 2);
    EXPECT_EQ(Timer_00[1], 10);
    EXPECT_NE(Guard_Counter[1], Attack_Counter[1]);
}

TEST_F(CpuReaction, TheGuardLevelFollowsTheClockTheWeakSideAndTheChallenger) {
    // Draw 8: no guard from level 0 to 2, a guard from level 3 on.
    struct Case {
        const char* what;
        s16 clock;
        u8 cc;
        u8 demo;
        s8 break_into;
        bool guards;
    };
    // A clock of 622 gives level 2 and 682 gives level 3, and CC_Value adds one. Demo_Flag 0 makes
    // Weak_PL count: that side stays at level 2 even with a clock of 1100, until CC_Value lifts it
    // to 3. With Demo_Flag 1 the weak side has no effect, so Weak_PL can be 1 in every case.
    const Case cases[] = {
        {"level 0", 0, 0, 1, 0, false},
        {"level 2 from the clock", 621 + 1, 0, 1, 0, false},
        {"level 3 from the clock", 681 + 1, 0, 1, 0, true},
        {"level 2 plus the difficulty value", 621 + 1, 1, 1, 0, true},
        {"the weak demo side at level 2", 1100, 0, 0, 0, false},
        {"the weak demo side, plus the difficulty value", 1100, 1, 0, 0, true},
        {"the challenger at level 10", 0, 0, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Com_Initialize(&w(1));
        Control_Time = c.clock;
        CC_Value[0] = c.cc;
        Demo_Flag = c.demo;
        Weak_PL = 1;
        Break_Into_CPU = c.break_into;
        attack(40, 5);
        next16(8);
        EXPECT_EQ(Check_Guard(&w(1)), c.guards ? 1 : 0);
    }
}

TEST_F(CpuReaction, ParryingDependsOnTheDifficultyAndTheAttacksKind) {
    struct Case {
        u8 difficulty;
        u8 kind;
        s32 may;
    };
    // Difficulty 0 refuses even kinds 2 and 8, and 7 accepts kinds 0 and 1 as well. In between,
    // kinds 0 and 1 are refused and kind 2 is accepted where tried, while kind 8 passes at 6 but
    // not at 5. The function is given the attacker, not the side that would parry.
    const Case cases[] = {
        {0, 2, 0}, {0, 8, 0}, {7, 0, 1}, {7, 1, 1}, {7, 8, 1}, {6, 0, 0}, {6, 1, 0},
        {6, 2, 1}, {6, 8, 1}, {1, 2, 1}, {5, 7, 1}, {5, 8, 0}, {3, 0, 0}, {3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << int{c.difficulty} << " kind " << int{c.kind});
        setDifficulty(c.difficulty);
        w(0).kind_of_waza = c.kind;
        EXPECT_EQ(Check_Flip_Tech(&w(0)), c.may);
    }
}

TEST_F(CpuReaction, AParryDrawBelowTheThresholdAndItsBonusesParries) {
    // Character 16 at level 4: a threshold of 2 against 0 to 31.
    plw[1].player_number = 16;
    Control_Time = 722;
    w(0).kind_of_waza = 2;
    struct Case {
        const char* what;
        s16 vital;
        u8 wins_own, wins_other;
        s8 clock;
        s8 ok;
        s16 art;
        s16 first_parry_miss;  // the lowest draw that does not parry
    };
    // The bonuses add to the threshold of 2: vitality 48 gives 1 (49 gives none), fewer rounds won
    // 2, a short or unlimited clock 1, and art 2 ready 20. Together that is 2 + 1 + 2 + 1 + 20 =
    // 26. Being two rounds behind counts the same as being one behind.
    const Case cases[] = {
        {"no bonus", 160, 0, 0, 99, 0, 2, 2},
        {"low vitality", 48, 0, 0, 99, 0, 2, 3},
        {"fewer rounds won", 49, 0, 1, 99, 0, 2, 4},
        {"a short clock", 160, 1, 1, 14, 0, 2, 3},
        {"no time limit", 160, 0, 0, -1, 0, 2, 3},
        {"art 2 ready", 160, 0, 0, 99, -1, 2, 22},
        {"art 1 ready", 160, 0, 0, 99, -1, 1, 2},
        {"art 2 not launched", 160, 0, 0, 99, 1, 2, 2},
        {"every bonus", 10, 0, 2, 3, -1, 2, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w(1).vital_new = c.vital;
        PL_Wins[1] = c.wins_own;
        PL_Wins[0] = c.wins_other;
        Counter_hi = c.clock;
        super_arts[1].ok = c.ok;
        super_arts[1].kind_of_arts = c.art;
        // Tries both ends of the range and the two draws around the threshold. For a threshold of
        // 4 these are 0, 3, 4 and 31, of which 0 and 3 parry.
        for (s16 r : {s16{0}, static_cast<s16>(c.first_parry_miss - 1), c.first_parry_miss, s16{31}}) {
            if (r < 0 || r > 31) continue;
            next32(r);
            EXPECT_EQ(Check_Flip_Term(&w(1), nullptr), r < c.first_parry_miss ? 1 : 0) << "draw " << r;
        }
    }
    // Another character with art 2 ready gets nothing off.
    plw[1].player_number = 15;
    // The art is still ready here: super_arts[1] keeps ok -1 and art 2 from the last case of the
    // loop. Only vitality, rounds and clock are put back, so a failed parry on draw 2 shows that
    // the 20 does not apply to character 15.
    w(1).vital_new = 160;
    PL_Wins[0] = PL_Wins[1] = 0;
    Counter_hi = 99;
    next32(2);
    EXPECT_EQ(Check_Flip_Term(&w(1), nullptr), 0);
}

TEST_F(CpuReaction, AParryDecisionEntersTheParryWithoutTheSecondDraw) {
    // Difficulty 7 parries kind 0; the challenger's level 7 in character
    // 14's row has a threshold of 10.
    setDifficulty(7);
    plw[1].player_number = 14;
    Break_Into_CPU = 2;  // guards every attack
    attack(40, 5, 0);
    next32(3);
    // The position of the second draw's stream is the witness for both halves: a parry must leave
    // it alone, and the later guard must move it.
    const s16 second = Random_ix16_ex;
    EXPECT_EQ(Check_Guard(&w(1)), 1);
    EXPECT_EQ(CP_No[1][0], 12);
    EXPECT_EQ(Random_ix16_ex, second);
    // At difficulty 0 the same draw guards, by the second draw.
    setDifficulty(0);
    Com_Initialize(&w(1));
    attack(40, 5, 0);
    next32(3);
    const s16 draws32 = Random_ix32;
    EXPECT_EQ(Check_Guard(&w(1)), 1);
    // The test on difficulty and kind comes before the parry draw, so an attack that may not be
    // parried uses nothing from the 32-entry stream. Moving the draw ahead of that test would
    // shift the later random numbers.
    EXPECT_EQ(Random_ix32, draws32);  // no parry draw
    EXPECT_NE(Random_ix16_ex, second);
}

TEST_F(CpuReaction, TheCpuLogTellsEachGuardKindSet) {
    hostSetTestOptions({{"cpu-log", ""}});
    cpu_test_options_fight_start();
    hostTakeTestOutput();
    attack(40, 5);
    next16(11);
    next16ex(14);
    Check_Guard(&w(1));
    // The guard mode's redraw for a new attack, at level 0: no guard.
    Timer_00[1] = 1;
    // Family 4 together with the attack flag keeps the guard going once its timer is down to 1,
    // and the raised count below makes the attack a new one, so the call draws a kind again. Draw
    // 0 at level 0 gives kind 3, the second line expected in the log.
    w(0).routine_no[1] = 4;
    ++Attack_Counter[1];
    next16(0);
    Ck_Exit_Guard(&w(1), &w(0));
    const std::string f = std::to_string(fight_frames());
    EXPECT_EQ(hostTakeTestOutput(),
              (std::vector<std::string>{"cpu " + f + " side 1 guard 2", "cpu " + f + " side 1 guard 3"}));
    hostSetTestOptions({});
    cpu_test_options_fight_start();
    // Off, nothing is told.
    Guard_Counter[1] = 0;
    // With Guard_Counter at 0 the counts differ again, so this call redraws just like the logged
    // one. The empty output therefore comes from the option being off, not from nothing having
    // happened.
    Ck_Exit_Guard(&w(1), &w(0));
    EXPECT_TRUE(hostTakeTestOutput().empty());
}

TEST_F(CpuReaction, TheGuardRowIsTheChallengersWhileTheRankIsSet) {
    plw[1].player_number = 14;
    EXPECT_EQ(Setup_EM_Rank_Index(&w(1)), 14);
    // A rank that is not zero replaces the character's own row by row 17, whose level 10 holds
    // sixteen zeros: a guard of kind 0 on whatever draw.
    EM_Rank = 2;
    EXPECT_EQ(Setup_EM_Rank_Index(&w(1)), 17);
}

TEST_F(CpuReaction, TheGuardTableRowsHoldTheirNoGuardsFirstThenTheKindsInOrder) {
    struct Case {
        s16 row, level;
        std::array<char, 16> kinds;
    };
    // A draw is an index into one of these rows, and 3 means no guard. With the 3s in front, low
    // draws decline and a row's count of 3s is its chance to decline: 11 in 16 for row 3 at level
    // 0, 1 in 16 at row 19, level 9.
    const Case cases[] = {
        {3, 0, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 2, 2, 2}},
        {19, 9, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}},
        {0, 6, {3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 2}},
        {9, 8, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2}},
        {14, 0, {3, 3, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2}},
        {14, 2, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 2}},
        {17, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " level " << c.level);
        std::array<char, 16> row;
        std::copy(std::begin(Guard_Data[c.row][c.level]), std::end(Guard_Data[c.row][c.level]), row.begin());
        EXPECT_EQ(row, c.kinds);
    }
}

// ---- after an attack step's press ----

class CpuReactionSub : public CpuReaction {
protected:
    // Exit goes on to the next step, Wait changes nothing, End sets the step to 255, and Follow
    // changes the mode to 3.
    enum Outcome { Exit, Wait, End, Follow };
    // What the attack did, as Reaction_Sub sees it.
    // Busy: still in the attack's family on a frame that is not its last.
    enum State { Blocked, Hit, HitOver, Busy, Over, Missed, Engaged, Holding, States };
    static void setState(State s) {
        // Indexed by State, so this list and the enum have to keep the same order. The hit flag
        // alone does not tell the states apart: Busy, Over and Missed all have 0 and differ by
        // family and cg_type, and Engaged and Holding both have 1 and differ by caution_flag and
        // tsukami_f.
        static const u8 hit_flag[States] = {16, 2, 2, 0, 0, 0, 1, 1};
        Stock_Hit_Flag[1] = hit_flag[s];
        w(1).routine_no[1] = s == Missed ? 0 : 4;
        w(1).cg_type = s == Over || s == HitOver ? 64 : 0;
        plw[1].caution_flag = s == Engaged;
        plw[1].tsukami_f = s == Holding;
    }
    // Side 1 at step 3 (phase 2) of attack script 5.
    static void atStep() {
        enter(CPU_ATTACK, 5);
        CP_Index[1][0] = 3;
        CP_Index[1][1] = 2;
        // Raised on purpose, so that a test can see whether an exit clears them. The cleared
        // permited_koa below keeps a link from starting, which would otherwise take the place of
        // some outcomes of code 13.
        Passive_Flag[1] = Limited_Flag[1] = Flip_Flag[1] = Before_Jump[1] = 1;
        plw[1].permited_koa = 0;
        Counter_Attack[1] = 0;
    }
    // The attack at step 3 hits while a link may cancel it: forward (6)
    // with the light punch, facing -x.
    static void linkAtStep() {
        atStep();
        setState(Hit);
        plw[1].permited_koa = 0x10;
        w(1).cg_meoshi = 0x16;
        w(1).rl_flag = 0;
        Reaction_Sub(&w(1), 13, 8);
    }
    // Reads the result back from the mode and the step. The mode is looked at first, since a
    // Follow leaves the attack script. What is none of the three changes has to be an untouched
    // step 3, phase 2; a half-changed pair fails here instead of passing as Wait.
    static Outcome outcome() {
        if (CP_No[1][0] == 3) return Follow;
        if (CP_Index[1][0] == 4 && CP_Index[1][1] == 0) return Exit;
        if (CP_Index[1][0] == 255 && CP_Index[1][1] == 0) return End;
        EXPECT_EQ(CP_Index[1][0], 3);
        EXPECT_EQ(CP_Index[1][1], 2);
        return Wait;
    }
};

TEST_F(CpuReactionSub, EachCodeDecidesByWhatTheAttackDid) {
    const Outcome F = Follow, X = Exit, W = Wait, E = End;
    struct Case {
        u16 reaction;
        std::array<Outcome, States> by;  // Blocked, Hit, HitOver, Busy, Over, Missed, Engaged, Holding
    };
    // Only the low seven bits choose the row: 0x8089 & 0x7F is 9, and its outcomes equal those of
    // code 9. Code 127 behaves like code 8. Codes 12 and 14 leave the step in all eight states,
    // even while the attack is still Busy, and are the two that raise Counter_Attack.
    const Case cases[] = {
        {2, {F, X, X, W, F, F, X, X}},  {8, {X, X, X, W, X, X, W, W}},  {9, {X, X, X, W, E, E, X, X}},
        {10, {E, X, X, W, X, X, X, X}}, {11, {E, X, X, W, E, E, W, W}}, {12, {X, X, X, X, X, X, X, X}},
        {13, {E, W, X, W, E, E, W, W}}, {14, {X, X, X, X, X, X, X, X}}, {15, {X, X, X, W, X, X, W, W}},
        {127, {X, X, X, W, X, X, W, W}}, {0x8089, {X, X, X, W, E, E, X, X}},
    };
    for (const Case& c : cases) {
        for (int s = 0; s < States; ++s) {
            SCOPED_TRACE(testing::Message() << "code " << (c.reaction & 0x7F) << " state " << s);
            atStep();
            setState(static_cast<State>(s));
            Reaction_Sub(&w(1), c.reaction, 8);
            EXPECT_EQ(outcome(), c.by[s]);
            EXPECT_EQ(CP_No[1][0], c.by[s] == Follow ? 3 : 2);
            const bool counter = (c.reaction & 0x7F) == 12 || (c.reaction & 0x7F) == 14;
            EXPECT_EQ(Counter_Attack[1], counter ? 1 : 0);
            if (outcome() == Exit) {
                for (s8 f : {Passive_Flag[1], Limited_Flag[1], Flip_Flag[1], Before_Jump[1]}) EXPECT_EQ(f, 0);
            }
        }
    }
}

TEST_F(CpuReactionSub, AnExitInAReactionKeepsItsFlagAndRunsTheNextStepNextFrame) {
    atStep();
    // The same code and hit in mode 2 would clear Passive_Flag. In mode 6 the flag has to last,
    // because it marks a reaction under way and keeps the situation tests from choosing another
    // one on top of it.
    CP_No[1][0] = 6;
    setState(Hit);
    Reaction_Sub(&w(1), 8, 8);
    EXPECT_EQ(CP_Index[1][0], 4);
    EXPECT_EQ(Passive_Flag[1], 1);
    EXPECT_EQ(Disposal_Again[1], 0);
}

TEST_F(CpuReactionSub, AnEndMeetingAnAttackGuardsInstead) {
    atStep();
    setState(Missed);
    Break_Into_CPU = 2;
    attack(40, 5);
    // Code 9 after a miss would set the step to 255. The guard is tried before that, and as it
    // succeeds the step stays at 3.
    Reaction_Sub(&w(1), 9, 8);
    EXPECT_EQ(CP_No[1][0], 7);
    EXPECT_EQ(CP_Index[1][0], 3);
}

// ---- the link attack ----

TEST_F(CpuReactionSub, ALinkStartsOncePerLinkValueAndSavesTheWayBack) {
    linkAtStep();
    EXPECT_EQ(CP_No[1][0], 6);
    EXPECT_EQ(Pattern_Index[1], 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(CP_Index[1][k], 0);
    EXPECT_EQ(M_Lv[1], 0x18);
    EXPECT_EQ(Last_Eftype[1], 0x16);
    // Mode 2, step 4, script 5: the step saved is the one after the interrupted step 3, so coming
    // back does not repeat the attack that was cancelled.
    EXPECT_EQ((std::array<s16, 3>{Return_CP_No[1], Return_CP_Index[1], Return_Pattern_Index[1]}),
              (std::array<s16, 3>{2, 4, 5}));
    // The link script's own press: the same value links no more, and the
    // hit goes back to the step after the interrupted attack.
    CP_Index[1][0] = 0;
    CP_No[1][1] = 9;
    setState(HitOver);
    Reaction_Sub(&w(1), 13, 8);
    // Going back also drops the stored link value. While it was still 0x16 the same cg_meoshi
    // could not start a link, which is how this call came to return instead of linking again.
    EXPECT_EQ(Last_Eftype[1], -1);
    EXPECT_EQ(CP_No[1][0], 2);
    EXPECT_EQ(CP_No[1][1], 9);  // the sub-steps untouched
    EXPECT_EQ(Pattern_Index[1], 5);
    EXPECT_EQ(CP_Index[1][0], 4);
}

TEST_F(CpuReactionSub, ALinkFromTheLinkScriptKeepsTheFirstWayBack) {
    linkAtStep();
    w(1).cg_meoshi = 0x29;  // another link value
    // The side is in mode 6 now, so saving again would record the link script itself as the place
    // to return to, and the attack script would never be resumed. The new value 0x29 is stored,
    // but the way back is left alone.
    Reaction_Sub(&w(1), 13, 8);
    EXPECT_EQ(Last_Eftype[1], 0x29);
    EXPECT_EQ((std::array<s16, 3>{Return_CP_No[1], Return_CP_Index[1], Return_Pattern_Index[1]}),
              (std::array<s16, 3>{2, 4, 5}));
    // Without the cancel bit no link starts.
    plw[1].permited_koa = 0;
    w(1).cg_meoshi = 0x30;
    CP_No[1][0] = 2;
    Pattern_Index[1] = 3;
    EXPECT_EQ(Check_Meoshi_Attack(&w(1)), 0);
    EXPECT_EQ(CP_No[1][0], 2);
}

TEST_F(CpuReactionSub, AGuardedAttackEndsEvenWithALinkPossible) {
    atStep();
    setState(Blocked);
    plw[1].permited_koa = 0x10;
    w(1).cg_meoshi = 0x16;
    // For code 13 the guarded attack is tested before the link, so it ends the script and
    // Last_Eftype stays 0. The other outcomes come after the link: a miss, which would end the
    // script too, links instead when the cancel bit is set.
    Reaction_Sub(&w(1), 13, 8);
    EXPECT_EQ(CP_No[1][0], 2);
    EXPECT_EQ(CP_Index[1][0], 255);
    EXPECT_EQ(Last_Eftype[1], 0);
    // A miss links too.
    atStep();
    setState(Missed);
    plw[1].permited_koa = 0x10;
    Reaction_Sub(&w(1), 13, 8);
    EXPECT_EQ(CP_No[1][0], 6);
}

TEST_F(CpuReactionSub, AReturnWithNothingSavedInTheFightEndsTheScript) {
    Return_CP_No[1] = 6;
    Return_CP_Index[1] = 7;
    Return_Pattern_Index[1] = 40;
    Com_Initialize(&w(1));  // a new fight
    EXPECT_EQ((std::array<s16, 3>{Return_CP_No[1], Return_CP_Index[1], Return_Pattern_Index[1]}),
              (std::array<s16, 3>{0, 0, 0}));
    // Two different values, so that a write to either side's lever, or a swap of the two, would
    // show when the return ends.
    const u16 held[2] = {0x8, 0x4};
    Lever_LR[0] = held[0];
    Lever_LR[1] = held[1];
    enter(CPU_PASSIVE, 0);
    setState(HitOver);
    Reaction_Sub(&w(1), 13, 8);
    EXPECT_EQ(CP_No[1][0], 6);
    EXPECT_EQ(CP_Index[1][0], 255);
    EXPECT_EQ(Lever_LR[0], held[0]);
    EXPECT_EQ(Lever_LR[1], held[1]);
    // A saved mode that runs no script ends too.
    for (const s16 mode : {s16{1}, s16{5}, s16{7}, s16{9}}) {
        enter(CPU_PASSIVE, 0);
        Return_CP_No[1] = mode;
        Reaction_Sub(&w(1), 13, 8);
        EXPECT_EQ(CP_No[1][0], 6) << mode;
        EXPECT_EQ(CP_Index[1][0], 255) << mode;
    }
}

TEST_F(CpuReactionSub, TheLinkLeverIsMirroredFacingRight) {
    struct Case {
        u16 meoshi;
        s8 right;
        u16 word;
    };
    // A neutral lever mirrored is left and right, which the frame's lever
    // check makes right.
    const Case cases[] = {{0x16, 0, 0x18}, {0x16, 1, 0x14}, {0x2C, 1, 0x28}, {0x20, 1, 0x2C}, {0x20, 0, 0x20}};
    // The lever is the low nibble, and facing right flips its bits 4 and 8. Lever 6 becomes 8
    // facing left and so 4 facing right, while the button 0x10 passes unchanged: 0x18 and 0x14. A
    // neutral lever has both bits clear, so the flip sets both, giving 0x2C.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.meoshi << " rl_flag " << int{c.right});
        w(1).cg_meoshi = c.meoshi;
        w(1).rl_flag = c.right;
        w(1).rl_waza = static_cast<s8>(c.right ^ 1);  // the link reads rl_flag only
        EXPECT_EQ(Get_Meoshi_Data(&w(1)), c.word);
    }
}

TEST_F(CpuReaction, TheJumpAttacksLeverReplacesOrAdds) {
    struct Case {
        u16 lever, held;
        s8 facing_right;
        u16 now;
    };
    // The lever is the top nibble of the word, with bits 4 and 8 flipped facing right. 0xA000 with
    // 8 held turns A into 6 and adds it, giving 14, but 0x1000 with 0xA held leaves just 1, and a
    // zero word clears the lever. Opposite directions together come down to one: 0x3000 gives 1
    // and 0xC000 gives 8.
    const Case cases[] = {
        {0, 0xA, 1, 0},       {0xA000, 8, 1, 14},  {0xA000, 0, 0, 0xA}, {0x1000, 0xA, 1, 1},
        {0x5000, 0xA, 1, 9},  {0x2000, 4, 1, 6},   {0x4000, 0, 0, 4},   {0x3000, 2, 1, 1},
        {0xC000, 0, 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.lever << " holding " << c.held);
        Lever_LR[1] = c.held;
        w(1).rl_waza = c.facing_right;
        Setup_Lever_LR(&w(1), 1, c.lever);
        EXPECT_EQ(Lever_LR[1], c.now);
    }
}

// ---- the reaction test ----

TEST_F(CpuReaction, TheReactionTestTakesTheFirstReasonInItsOrder) {
    constexpr int kReaction = 56;  // mode 5 or 6, by the delay drawn
    // A distance of 50 is inside the reach of 36 + 5 * 8 = 76, so a case that uses this and still
    // ends without mode 7 was stopped by something other than the distance.
    auto inReach = [] {
        Break_Into_CPU = 2;  // every attack guarded
        attack(50, 5);
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        s32 result;
        int mode;
        std::vector<std::string> asked;
    };
    // Several cases set up a later reason beside their own, which is what proves the order: a
    // counter under way wins over the blown away opponent, and a throw that gets no answer falls
    // through to the dash. In the results, 1 goes with a reaction or a guard entered and 0 with
    // nothing done, while -1 belongs to the wait for a blown away opponent and to a dash that got
    // no answer.
    const Case cases[] = {
        {"a counter under way",
         [] {
             Counter_Attack[1] = 1;
             blownAway();
         },
         0, 2, {}},
        {"a pierce under way",
         [] {
             Pierce_Menu[1] = 1;
             blownAway();
         },
         0, 2, {}},
        {"the opponent blown away", [] { blownAway(); }, -1, 14, {}},
        {"a throw attempt answered",
         [this] {
             answer(25, 7);
             p1sw_0 = 0x8;  // toward side 1
             next32(0);      // within the catch chance
         },
         1, 6, {"25:7"}},
        {"a throw attempt not answered, then the dash",
         [this] {
             answer(1, 8);
             p1sw_0 = 0x8;
             next32(0);
             dashing();
         },
         1, kReaction, {"25:none", "1:8"}},
        {"a reaction under way: only the guard",
         [this, inReach] {
             // The opponent is lying and situation 0 has an answer, yet nothing is asked: with a
             // reaction under way the situations are skipped and just the guard remains. Without
             // the flag the same opponent gives "0:9" further down.
             Passive_Flag[1] = 1;
             answer(0, 9);
             w(0).pat_status = 38;
             inReach();
         },
         1, 7, {}},
        {"a parry under way, no attack",
         [this] {
             Flip_Flag[1] = 1;
             answer(0, 9);
             w(0).pat_status = 38;
         },
         0, 2, {}},
        {"the opponent lying",
         [this] {
             answer(0, 9);
             w(0).pat_status = 38;
         },
         1, kReaction, {"0:9"}},
        {"the opponent damaged: no guard",
         [inReach] {
             // The attack is in reach and level 10 would guard it, so the mode left at 2 shows
             // that an opponent in family 1 is not guarded against at all.
             w(0).routine_no[1] = 1;
             inReach();
         },
         0, 2, {}},
        {"a family past the table: no guard",
         [inReach] {
             w(0).routine_no[1] = 10;
             inReach();
         },
         0, 2, {}},
        {"a situation answered",
         [this] {
             answer(3, 10);
             jumping();
         },
         1, kReaction, {"3:10"}},
        {"a situation not answered, then the guard",
         [inReach] {
             jumping();
             inReach();
         },
         1, 7, {"3:none"}},
        {"the dash answered",
         [this] {
             answer(1, 8);
             dashing();
         },
         1, kReaction, {"1:8"}},
        {"the dash not answered", [] { dashing(); }, -1, 2, {"1:none"}},
        {"nothing", [] {}, 0, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: standingBy clears the answers and the log, so the case's own set-up
        // has to run after it.
        standingBy();
        c.set();
        EXPECT_EQ(Check_Passive(&w(1)), c.result);
        if (c.mode == kReaction)
            EXPECT_TRUE(CP_No[1][0] == 5 || CP_No[1][0] == 6) << int{CP_No[1][0]};
        else
            EXPECT_EQ(CP_No[1][0], c.mode);
        EXPECT_EQ(asked(), c.asked);
        // inReach raises this and standingBy does not lower it, so without the reset the following
        // cases would run at the challenger's level.
        Break_Into_CPU = 0;
    }
}

TEST_F(CpuReaction, ABlownAwayOpponentIsWaitedForThenTheDamageExitTestsAgain) {
    struct Case {
        const char* what;
        u8 landing_status;
        std::vector<std::string> asked;
        int mode;
    };
    const Case cases[] = {{"landed", 0, {}, 1}, {"landed lying", 38, {"0:9"}, 56}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standingBy();
        answer(0, 9);
        play({cpu_step(P::Look, {100})});
        blownAway();
        EXPECT_EQ(frame(), 0);
        EXPECT_EQ(CP_No[1][0], 14);
        frames(5);
        EXPECT_EQ(CP_No[1][0], 14);  // still in the air
        // Raised by hand during the wait, so that a landing without a reaction can be seen to
        // clear them. Up to here mode 14 has held for as long as the height stayed at 40.
        Passive_Flag[1] = Limited_Flag[1] = 1;
        xy_set_pos(w(0).xyz[1], 0);
        w(0).pat_status = c.landing_status;
        frame();
        EXPECT_EQ(asked(), c.asked);
        if (c.mode == 1) {
            EXPECT_EQ(CP_No[1][0], 1);
            EXPECT_EQ(Passive_Flag[1], 0);
            EXPECT_EQ(Limited_Flag[1], 0);
        } else {
            EXPECT_TRUE(CP_No[1][0] == 5 || CP_No[1][0] == 6) << int{CP_No[1][0]};
        }
    }
}

// ---- the guard mode ----

TEST_F(CpuReaction, TheGuardModeOutputsTheGuardAndALaunchFloats) {
    standingBy();
    plw[0].caution_flag = 1;
    w(0).routine_no[1] = 4;
    w(0).pat_status = 32;
    w(0).att.guard = 0x08;  // to be guarded low
    Next_Be_Guard(&w(1), &w(0), 0);
    EXPECT_EQ(frames(3), (std::vector<u16>{0xA, 0xA, 0xA}));  // down-back, facing -x
    EXPECT_EQ(CP_No[1][0], 7);
    w(1).routine_no[1] = 1;
    w(1).routine_no[2] = 8;  // launched
    frame();
    EXPECT_EQ(CP_No[1][0], 11);  // the float mode
}

TEST_F(CpuReaction, AGuardedClassEightAttackIsCounteredInTheNearClassesOnly) {
    struct Case {
        s16 distance;  // classes 0 to 3 of character 3: 47, 119, 183
        bool countered;
    };
    for (const Case c : {Case{30, true}, Case{100, true}, Case{150, true}, Case{250, false}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.distance);
        standingBy();
        answer(28, 12);
        xy_set_pos(w(1).xyz[0], 300);
        opponentAt(static_cast<s16>(300 - c.distance));
        w(0).kind_of_waza = 0x0A;
        plw[0].caution_flag = 1;
        w(0).routine_no[1] = 4;
        Next_Be_Guard(&w(1), &w(0), 0);
        // These two frames belong to the same count of ten that holds the guard, so eight are left
        // when the attack stops. The counter situation is asked when the guard is let go, not when
        // the attack ends.
        frames(2);
        plw[0].caution_flag = 0;
        w(0).routine_no[1] = 0;
        // The limit of 20 keeps a guard that never ends from hanging the test; it then fails on
        // the count of 8.
        int held = 0;
        while (CP_No[1][0] == 7 && held < 20) frame(), ++held;
        EXPECT_EQ(held, 8);  // ten frames in all
        EXPECT_EQ(asked(), c.countered ? std::vector<std::string>{"28:12"} : std::vector<std::string>{});
        if (c.countered)
            EXPECT_TRUE(CP_No[1][0] == 5 || CP_No[1][0] == 6) << int{CP_No[1][0]};
        else
            EXPECT_EQ(CP_No[1][0], 1);
    }
}

TEST_F(CpuReaction, TheSameKindFourTimesInARowIsAnsweredAfterTheGuard) {
    struct Case {
        std::array<u8, 4> kinds;
        bool answered;
    };
    // The draw asks for three or four equal kinds in a row. Four equal ones satisfy both, and 0,
    // 1, 0, 0 has a longest run of two and satisfies neither, so the result does not depend on the
    // random stream.
    for (const Case c : {Case{{0, 0, 0, 0}, true}, Case{{0, 1, 0, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << "second kind " << int{c.kinds[1]});
        standingBy();
        answer(28, 13);  // 32 reads its row
        opponentAt(170);
        Next_Be_Guard(&w(1), &w(0), 0);
        // Each attack is shown for one frame and gone for the next, so that the following one
        // counts as a new attack and gets its own entry, even when it has the same kind.
        for (u8 kind : c.kinds) {
            w(0).kind_of_waza = kind;
            plw[0].caution_flag = 1;
            w(0).routine_no[1] = 4;
            frame();
            plw[0].caution_flag = 0;
            w(0).routine_no[1] = 0;
            frame();
        }
        // The four attacks took eight frames, inside the ten that the guard holds, so no situation
        // can have been asked before this point.
        ASSERT_EQ(CP_No[1][0], 7);
        while (CP_No[1][0] == 7) frame();
        EXPECT_EQ(asked(), c.answered ? std::vector<std::string>{"32:13"} : std::vector<std::string>{});
        EXPECT_EQ(CP_No[1][0] == 1, !c.answered);
    }
}

TEST_F(CpuReaction, ASituationAfterTheGuardIsACounterAndOneNotAnsweredHoldsAFrame) {
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered" : "not answered");
        standingBy();
        if (answered) answer(3, 11);
        Next_Be_Guard(&w(1), &w(0), 0);
        // One frame short of the ten. The jump then begins just before the frame that lets the
        // guard go, which is the frame that asks for the situation.
        frames(9);
        jumping();
        frame();
        EXPECT_EQ(asked(), (std::vector<std::string>{answered ? "3:11" : "3:none"}));
        // Bit 2 is raised by the asking itself, with or without an answer.
        EXPECT_EQ(Counter_Attack[1] & 2, 2);
        if (answered) {
            EXPECT_TRUE(CP_No[1][0] == 5 || CP_No[1][0] == 6) << int{CP_No[1][0]};
            continue;
        }
        EXPECT_EQ(CP_No[1][0], 7);
        frame();  // the declined class skips its jump tests: free
        EXPECT_EQ(CP_No[1][0], 1);
    }
}

// ---- the guard mode's decisions ----

TEST_F(CpuReaction, TheGuardCrouchesForKindTwoOrALowAttackOfKindZero) {
    struct Case {
        u16 kind;
        u8 status, guard;
        u16 word;
    };
    // Facing -x, back is +x.
    const Case cases[] = {
        {2, 20, 0x00, 0xA}, {0, 32, 0x08, 0xA}, {0, 32, 0x18, 0x8}, {0, 20, 0x08, 0x8}, {0, 14, 0x08, 0x8},
        {0, 30, 0x08, 0x8}, {0, 31, 0x08, 0xA}, {0, 13, 0x08, 0xA}, {1, 32, 0x08, 0x8}, {3, 32, 0x08, 0x8},
    };
    // Kind 2 crouches whatever the attack. Kind 0 crouches when guard has 0x08 without 0x10 and
    // pat_status is outside 14 to 30: 13 and 31 give 0xA (down 2 plus back 8), 14 and 30 give 8.
    // Kinds 1 and 3 stand even against the low attack.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " pat_status " << int{c.status});
        w(1).rl_waza = 0;
        Guard_Type[1] = c.kind;
        w(0).pat_status = c.status;
        w(0).att.guard = c.guard;
        Check_Guard_Type(&w(1), &w(0));
        EXPECT_EQ(Lever_Buff[1], c.word);
    }
}

TEST_F(CpuReaction, TheGuardHoldsTenFramesThenWhileTheAttackGoesOn) {
    Break_Into_CPU = 2;
    attack(40, 5);
    Check_Guard(&w(1));
    ASSERT_EQ(CP_No[1][0], 7);
    plw[0].caution_flag = 0;
    Attack_Flag[1] = 0;
    // The timer starts at 10 and stops at 1, so nine calls hold and the tenth lets go. It never
    // runs on to 0, which is why the cases below can write 1 to stand for a guard whose time is
    // up.
    for (int f = 0; f < 9; ++f) EXPECT_EQ(Ck_Exit_Guard(&w(1), &w(0)), 1) << f;
    EXPECT_EQ(Ck_Exit_Guard(&w(1), &w(0)), 0);
    EXPECT_EQ(Timer_00[1], 1);
    // With the attack going on it holds every frame, and a new attack
    // draws its kind anew.
    struct Case {
        const char* what;
        s8 flag;
        s16 own_family, other_family;
        s32 holds;
    };
    // Past the ten frames two things are needed together: the attack flag, and either the own side
    // in family 1 or the opponent in family 4. The last case has both families and no flag, and is
    // let go.
    const Case cases[] = {
        {"the opponent attacking", 1, 0, 4, 1},
        {"being hit", 1, 1, 0, 1},
        {"the attack flag alone", 1, 0, 0, 0},
        {"the opponent's family alone", 0, 1, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Timer_00[1] = 1;
        Attack_Flag[1] = c.flag;
        w(1).routine_no[1] = c.own_family;
        w(0).routine_no[1] = c.other_family;
        // Equal counts mean no new attack, so these cases test the hold alone, without a redraw of
        // the kind.
        Guard_Counter[1] = Attack_Counter[1];
        EXPECT_EQ(Ck_Exit_Guard(&w(1), &w(0)), c.holds);
    }
    Attack_Flag[1] = 1;
    w(0).routine_no[1] = 4;
    Guard_Counter[1] = static_cast<s16>(Attack_Counter[1] - 1);
    // A value that no row of the table holds, so the 0 found afterwards must come from the redraw.
    Guard_Type[1] = 7;
    EXPECT_EQ(Ck_Exit_Guard(&w(1), &w(0)), 1);
    EXPECT_EQ(Guard_Counter[1], Attack_Counter[1]);
    EXPECT_EQ(Guard_Type[1], 0);  // level 10
}

TEST_F(CpuReaction, TheKindOfANewAttackInTheGuardIsDrawnByLevel) {
    struct Case {
        const char* what;
        s16 character;
        s8 break_into;
        s16 clock;
        std::array<int, 4> counts;  // kinds 0 to 3 over the sixteen draws
    };
    // The counts are those of the table row at that level: row 3 at level 0 has two 1s, three 2s
    // and eleven 3s. Unlike the first decision, a drawn 3 does not stop anything here; it is
    // stored as the kind of a guard that goes on.
    const Case cases[] = {
        {"level 10", 3, 2, 0, {16, 0, 0, 0}},
        {"level 0", 3, 0, 0, {0, 2, 3, 11}},
        {"character 14 at level 1", 14, 0, 561 + 1, {7, 2, 5, 2}},
        {"character 14 at level 2", 14, 0, 621 + 1, {8, 1, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plw[1].player_number = c.character;
        Break_Into_CPU = c.break_into;
        Control_Time = c.clock;
        std::array<int, 4> counts = {};
        for (s16 r = 0; r < 16; ++r) {
            Timer_00[1] = 1;
            Attack_Flag[1] = 1;
            w(0).routine_no[1] = 4;
            // One behind, so that each pass is a new attack and draws once. The call stores the
            // current count, and without this line the later passes would keep the first kind.
            Guard_Counter[1] = static_cast<s16>(Attack_Counter[1] - 1);
            next16(r);
            Ck_Exit_Guard(&w(1), &w(0));
            // at() checks the index, so a kind above 3 fails the test instead of writing past the
            // array.
            ++counts.at(Guard_Type[1]);
        }
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(CpuReaction, AGuardedAttacksClassAndRepeatsGiveTheCounterSituation) {
    struct Case {
        const char* what;
        s16 area;
        u8 type;
        std::array<u8, 4> ring;
        s16 opponent;
        s16 draw;  // 3 + (draw & 1) equal entries asked for
        s32 result;
        s16 tech;
    };
    // The attack's class is the type without its low three bits: 0x0A gives 8 and 0x21 gives 32.
    // Class 8 answers in areas 0 to 2 with situation 28, classes 24, 32 and 48 with 14. Kinds 0
    // and 1 need a run of three or four equal entries and do not count in area 2. Against
    // character 4, kind 3 counts too, with a run of two or three.
    const Case cases[] = {
        {"class 8", 0, 0x0A, {5, 6, 7, 5}, 3, 0, 1, 28},
        {"class 8 far", 2, 0x08, {5, 6, 7, 5}, 3, 0, 1, 28},
        {"class 8 farthest", 3, 0x08, {0, 0, 0, 0}, 3, 0, 0, -1},
        {"class 24", 1, 0x18, {5, 6, 7, 5}, 3, 0, 1, 14},
        {"class 32", 1, 0x21, {5, 6, 7, 5}, 3, 0, 1, 14},
        {"class 48", 1, 0x30, {5, 6, 7, 5}, 3, 0, 1, 14},
        {"four kind 0", 0, 0x00, {0, 0, 0, 0}, 3, 1, 32, 32},
        {"three kind 1, three asked", 1, 0x01, {1, 1, 1, 0}, 3, 0, 32, 32},
        {"three kind 1, four asked", 1, 0x01, {1, 1, 1, 0}, 3, 1, 0, -1},
        {"kind 0 repeated, far", 2, 0x00, {0, 0, 0, 0}, 3, 0, 0, -1},
        {"kind 3 repeated", 0, 0x03, {3, 3, 3, 3}, 3, 0, 0, -1},
        {"character 4's kind 3, two asked", 0, 0x03, {3, 3, 5, 5}, 4, 0, 32, 32},
        {"character 4's kind 3, three asked", 0, 0x03, {3, 3, 5, 5}, 4, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Area_Number[1] = c.area;
        Type_of_Attack[1] = c.type;
        std::copy(c.ring.begin(), c.ring.end(), Attack_Count_Buff[1]);
        plw[0].player_number = c.opponent;
        // A value that is no situation, so a case without a counter can show that VS_Tech was not
        // written.
        VS_Tech[1] = -1;
        next32(c.draw);
        EXPECT_EQ(Check_Counter_Attack(&w(1)), c.result);
        EXPECT_EQ(VS_Tech[1], c.tech);
    }
}

TEST_F(CpuReaction, AGuardIsHeldWhileBeingHitOrByTheOption) {
    struct Case {
        s16 own_family, other_family;
        s8 flag;
        s16 option;
        s32 holds;
    };
    // Without the option the opponent's family decides, with it the
    // attack flag.
    const Case cases[] = {{1, 0, 0, 0, 1}, {1, 0, 0, 1, 1}, {0, 4, 0, 0, 1}, {0, 0, 1, 0, 0},
                          {0, 4, 0, 1, 0}, {0, 0, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "families " << c.own_family << ", " << c.other_family << " flag "
                                        << int{c.flag} << " option " << c.option);
        w(1).routine_no[1] = c.own_family;
        w(0).routine_no[1] = c.other_family;
        Attack_Flag[1] = c.flag;
        // Compared with zero because only the truth of the result is the rule here, not its exact
        // value.
        EXPECT_EQ(Check_Exit_Guard(&w(1), c.option) != 0, c.holds == 1);
    }
}

}  // namespace
