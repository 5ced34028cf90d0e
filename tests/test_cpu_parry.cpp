// The computer opponent's parry mode (the tap, which the fighter's own
// recogniser and defence take as its parry, and what follows a parry of an
// attack or a projectile) and its throw modes (thrown, holding a throw).
#include <functional>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/cpu/cpu_parry.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/rules/cmd_input.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/defense.h"
#include "cpu_fixture.h"
#include "tests/cpu_selection_tables.h"
#include "tests/kept_globals.h"
#include "tests/next_draw.h"

namespace {

// Every button, with the stick right, then left.
constexpr u16 kMashRight = 0xFF8;
constexpr u16 kMashLeft = 0xFF4;

// Side 1 is the computer's fighter and side 0 its opponent. A test puts both in a routine family,
// state and height by hand, runs frames, and reads back the lever word and the driver's mode in
// CP_No[1]: 1 is the free mode, 12 the parry, 13 thrown and 15 holding a throw.
class CpuParry : public CpuTest {
protected:
    // The base is set up first, and this suite's level, tables and height are laid over it.
    // EM_Rank and Demo_Flag are kept here, before any test writes them, so that a case with a rank
    // or a weak side does not reach later tests.
    void SetUp() override {
        CpuTest::SetUp();
        levelZero();
        noParryBonus();
        kept_.keep(EM_Rank);
        kept_.keep(Demo_Flag);
        heightOf(1, 0);
        tables_.install();
    }
    // Undone before the base's own TearDown, the reverse of SetUp.
    void TearDown() override {
        cpu_selection_test_done();
        kept_.restore();
        CpuTest::TearDown();
    }

    // Side 1's fighter in that family and state.
    static void ownState(s16 family, s16 state) {
        w(1).routine_no[1] = family;
        w(1).routine_no[2] = state;
    }
    // The opponent in its attack family, its hit not yet out.
    static void attacking(u8 posture = 0) {
        w(0).routine_no[1] = 4;
        w(0).pat_status = posture;
        // With 0 here a parry started with Next_Be_Flip's argument at 0 holds its tap back; a test
        // sets it to 1 to let the tap out.
        w(0).att_hit_ok = 0;
    }
    // What the level is drawn from: the clock, the challenger, and side 1
    // as the demonstration fights' weak side or not.
    static void levels(s16 clock, s8 break_into = 0, bool weak = false) {
        Control_Time = clock;
        Break_Into_CPU = break_into;
        // Side 1 counts as weak only with Demo_Flag at 0 and Weak_PL naming it, so both are
        // written on each call and nothing is left from the case before.
        Demo_Flag = weak ? 0 : 1;
        Weak_PL = weak ? 1 : 0;
    }
    // Side 1 just parried the projectile p on the floor (sub-routine 3).
    static void parriedProjectile(WORK& p) {
        ownState(0, 31);
        // 8 marks the parry as a projectile's: Check_Flip then picks sub-routine 3, where 0 or 9
        // would give 2 for the same floor state.
        Timer_01[1] = 8;
        w(1).dmg_adrs = &p;
        Shell_Address[1] = &p;
        // A failed ASSERT returns from this helper only, not from the test that called it. The
        // switch needs Flip_Flag at 0 and Flip_Counter below 255, so callers reset the side first.
        ASSERT_EQ(Check_Flip(&w(1)), 1);
        ASSERT_EQ(CP_No[1][1], 3);
    }
    // Reads the situation numbers out of the log, in the order asked. Taking the output also
    // empties it, so a second call sees only what was logged since.
    static std::vector<int> situationsAsked() {
        std::vector<int> out;
        for (const std::string& line : hostTakeTestOutput()) {
            const size_t at = line.find(" situation ");
            // 11 is the length of the searched text with both its spaces, so the number starts
            // there; stoi stops at the first character that is no digit.
            if (at != std::string::npos) out.push_back(std::stoi(line.substr(at + 11)));
        }
        return out;
    }
    // A mash's interval by its level and draw: after `quiet` frames the
    // presses come `every` frames apart.
    struct MashCase {
        const char* what;
        s16 clock;
        s8 break_into;
        bool weak;
        s16 draw;
        // Counted from press to press, the press frame included: 24 means one frame pressed and 23
        // released.
        int every;
    };
    // The start function puts the fighters into the throw after the level is set, and the draw is
    // fixed last, so that the frames played below are what takes it.
    static void checkMash(const MashCase& c, const std::function<void()>& start, int quiet) {
        SCOPED_TRACE(c.what);
        Com_Initialize(&w(1));
        levels(c.clock, c.break_into, c.weak);
        start();
        next16(c.draw);
        // With quiet 13 and every 24 the presses fall on frames 14, 38 and 62, and 62 frames are
        // played. Three presses show the interval twice and the stick going right, left and right
        // again.
        const std::vector<u16> words = expected(
            {{quiet, 0}, {1, kMashRight}, {c.every - 1, 0}, {1, kMashLeft}, {c.every - 1, 0}, {1, kMashRight}});
        EXPECT_EQ(frames(static_cast<int>(words.size())), words);
    }

    CpuSelectionTables tables_;
    KeptGlobals kept_;
};

// ---- entering the parry ----

TEST_F(CpuParry, AParryStateSwitchesToThePartOfTheParryItIs) {
    struct Case {
        const char* what;
        s16 family, state, height, timer01;
        s8 flip_flag;
        u8 counter;
        u8 sub;  // 0: not switched
    };
    // States 31 to 35 of family 0 are the parries; 30 and 36 are the neighbours that must not
    // switch. On the floor Timer_01 separates a projectile's parry from an attack's. A counter of
    // 254 still switches, while 255 is no count but the mark that parrying was given up.
    const Case cases[] = {
        {"an attack parried on the floor", 0, 31, 0, 0, 0, 0, 2},
        {"the last state of the floor", 0, 33, 0, 9, 0, 254, 2},
        {"a projectile parried on the floor", 0, 32, 0, 8, 0, 0, 3},
        {"in the air", 0, 34, 30, 8, 0, 0, 1},
        {"the last parry state", 0, 35, 30, 0, 0, 0, 1},
        {"state 30", 0, 30, 0, 0, 0, 0, 0},
        {"state 36", 0, 36, 0, 0, 0, 0, 0},
        {"a state past the table", 0, 55, 0, 0, 0, 0, 0},
        {"the damage family", 1, 31, 0, 0, 0, 0, 0},
        {"a parry being prepared", 0, 31, 0, 0, 1, 0, 0},
        {"parrying given up", 0, 31, 0, 0, 0, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ownState(c.family, c.state);
        heightOf(1, c.height);
        Timer_01[1] = c.timer01;
        Flip_Flag[1] = c.flip_flag;
        Flip_Counter[1] = c.counter;
        // Mode 2 with 5 in the steps below it, and 3 in the timer, are values a switch does not
        // leave, so both a switch and the lack of one can be seen.
        CP_No[1][0] = 2;
        CP_No[1][1] = CP_No[1][2] = CP_No[1][3] = 5;
        Timer_00[1] = 3;
        EXPECT_EQ(Check_Flip(&w(1)), c.sub ? 1 : 0);
        if (c.sub) {
            EXPECT_EQ(CP_No[1][0], 12);
            EXPECT_EQ(CP_No[1][1], c.sub);
            // The OR is 0 only if both lower steps were cleared.
            EXPECT_EQ(CP_No[1][2] | CP_No[1][3], 0);
            EXPECT_EQ(Timer_00[1], 15);
        } else {
            EXPECT_EQ(CP_No[1][0], 2);
            EXPECT_EQ(Timer_00[1], 3);
        }
    }
}

TEST_F(CpuParry, TheTapWaitsForTheHitIsDownAgainstACrouchingOpponentAndWaitsNineFrames) {
    struct Case {
        u8 posture;
        u16 lever;
    };
    for (const Case& c : {Case{0, kToward}, Case{20, kToward}, Case{32, kDown}, Case{33, kDown}}) {
        SCOPED_TRACE(testing::Message() << "posture " << int(c.posture));
        // The pass before ended in a missed parry, so the side starts again from its initial
        // state.
        Com_Initialize(&w(1));
        attacking(c.posture);
        Next_Be_Flip(&w(1), 0);
        EXPECT_EQ(frames(3), expected({{3, 0}}));
        EXPECT_EQ(CP_No[1][2], 0);
        w(0).att_hit_ok = 1;
        EXPECT_EQ(frame(), c.lever);
        // Step 0 waits for the hit and step 1 has tapped. The counter goes up with the tap, before
        // it is known whether the parry succeeds.
        EXPECT_EQ(CP_No[1][2], 1);
        EXPECT_EQ(Flip_Counter[1], 1);
        // No parry state in nine frames: the parry missed.
        EXPECT_EQ(frames(8), expected({{8, 0}}));
        // Eight empty frames after the tap the mode is still the parry's; the ninth gives it up
        // for the free mode.
        EXPECT_EQ(CP_No[1][0], 12);
        frame();
        EXPECT_EQ(CP_No[1][0], 1);
    }
}

// Runs the whole chain instead of setting a parry state by hand: the driver's word goes through
// the command recogniser, the opened window lets the defence parry, and the driver then finds the
// parry state and follows it.
TEST_F(CpuParry, TheTapIsTheFightersParryOfTheAttacksHeightAndTheParryIsFollowed) {
    struct Case {
        u8 posture;
        s16 slot;  // the recogniser's parry: 3 high, 4 low
        bool low;
    };
    for (const Case& c : {Case{0, 3, false}, Case{32, 4, true}}) {
        SCOPED_TRACE(testing::Message() << "posture " << int(c.posture));
        clearCommandInput();
        cmd_sel[1] = 0;
        My_char[1] = static_cast<u8>(plw[1].player_number);
        cmd_init(&w(1));
        ownState(0, 0);
        plw[1].spmv_ng_flag |= 0x80;  // a parry wants its tap
        // Both heights are allowed, so the tap's direction comes from the opponent's posture alone
        // and not from what the attack permits.
        w(0).att.guard = 0x3;          // may be parried high and low
        Com_Initialize(&w(1));
        attacking(c.posture);
        Next_Be_Flip(&w(1), 0);
        // The fighter takes each word as a human's.
        const auto fed = [] {
            // One frame in the fighter's order: the driver gives its word, and the recogniser
            // reads that same word before the next frame.
            const u16 word = frame();
            wcp[1].sw_lvbt = word;
            waza_check(&w(1));
            return word;
        };
        // A frame without a lever comes first, so the recogniser sees the tap as a fresh press.
        fed();
        w(0).att_hit_ok = 1;
        EXPECT_EQ(fed(), c.low ? kDown : kToward);
        // Above 0 the parry window of that height is open. The other height's must stay 0, or a
        // wrong tap could pass.
        EXPECT_GT(wcp[1].waza_flag[c.slot], 0);
        EXPECT_EQ(wcp[1].waza_flag[c.low ? 3 : 4], 0);
        // The hit arrives in the window: parried, and the parry followed.
        EXPECT_EQ(defense_ground(&w(0), &w(1), 0), 0);
        if (c.low)
            EXPECT_EQ(w(1).routine_no[2], 33);
        else
            EXPECT_TRUE(w(1).routine_no[2] == 31 || w(1).routine_no[2] == 32) << w(1).routine_no[2];
        // The driver notices the parry one frame after the defence made it; sub-routine 2 is the
        // one for an attack parried on the floor.
        fed();
        EXPECT_EQ(CP_No[1][0], 12);
        EXPECT_EQ(CP_No[1][1], 2);
    }
}

TEST_F(CpuParry, TheParryIsGivenUpWhenTheAttackEndsBeforeItsHit) {
    attacking();
    Next_Be_Flip(&w(1), 0);
    frame();
    // The opponent leaves its attack family while att_hit_ok is still 0, so no tap was ever due
    // and the script ends without a lever.
    w(0).routine_no[1] = 0;
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(CP_No[1][0], 1);
}

TEST_F(CpuParry, AParryLeverHeldTheFrameBeforeGuardsAndStopsParrying) {
    // The attack can already hit: the tap goes out as the parry starts, and
    // in the next frame it would not be fresh.
    attacking();
    w(0).att_hit_ok = 1;
    // The long wait behind the parry step would keep the script running in mode 2, so modes 12 and
    // 7 can only come from the parry and its refusal.
    play({cpu_step(P::Next_Be_Flip, {0}), cpu_step(P::Wait, {100})});
    EXPECT_EQ(frame(), kToward);
    EXPECT_EQ(CP_No[1][0], 12);
    EXPECT_EQ(frame(), kBack);
    EXPECT_EQ(CP_No[1][0], 7);
    EXPECT_EQ(Guard_Type[1], 0);
    // 255 is the mark at which Check_Flip no longer switches, even when the fighter does reach a
    // parry state.
    EXPECT_EQ(Flip_Counter[1], 255);
    // The fighter parries all the same: the guard mode does not follow it.
    ownState(0, 31);
    EXPECT_EQ(frame(), kBack);
    EXPECT_EQ(CP_No[1][0], 7);
}

TEST_F(CpuParry, AParryForAProjectileOrAfterAWaitTapsAsItStarts) {
    struct Case {
        const char* what;
        s16 xx;
        u8 guard;  // of the projectile answered
        u8 posture;
        u16 lever;
    };
    // For the projectiles the posture is set against the guard byte: 0x2 taps toward although the
    // opponent crouches, and 0x1 taps down although it stands. After a wait the byte is 0 and the
    // posture decides.
    const Case cases[] = {
        {"a projectile parried high", 8, 0x2, 32, kToward},
        {"a projectile parried low", 8, 0x1, 0, kDown},
        {"a projectile that cannot be parried", 8, 0x0, 0, 0},
        {"after a wait", 5, 0x0, 0, kToward},
        {"after a wait, a crouching opponent", 5, 0x0, 33, kDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Com_Initialize(&w(1));
        attacking(c.posture);
        Shell_Address[1] = &loneProjectile(c.guard);
        // Left as if an earlier parry had been given up; the step must bring it back to 0, or the
        // parry started here would not be followed.
        Flip_Counter[1] = 255;
        play({cpu_step(P::Next_Be_Flip, {static_cast<u16>(c.xx)})});
        EXPECT_EQ(frame(), c.lever);
        EXPECT_EQ(CP_No[1][0], 12);
        EXPECT_EQ(CP_No[1][2], 1);
        // The step's argument stays in Timer_01, and there an 8 later tells Check_Flip that the
        // parry is a projectile's.
        EXPECT_EQ(Timer_01[1], c.xx);
        EXPECT_EQ(Timer_00[1], 9);
        EXPECT_EQ(Flip_Counter[1], 0);
    }
}

// ---- after a parried attack ----

TEST_F(CpuParry, ACounterIsDrawnByTheRowAndLevelTheWeakSideNever) {
    struct Case {
        const char* what;
        s16 character, clock;
        s8 break_into, rank;
        bool weak;
        s16 vital, draw;
        bool counters;
    };
    // A counter comes when the draw is below the chance of the row and level. Row 0 at level 0 has
    // a chance of 4, so 3 counters and 4 does not; with vitality 40 the 4 becomes 3 and counters.
    // The shared row at level 7 has 20, hence the pair 19 and 20. Rank 1 turns the same draw of 30
    // from a counter into none.
    const Case cases[] = {
        {"row 0 at level 0", 0, 0, 0, 0, false, 160, 3, true},
        {"row 0 at level 0, at its chance", 0, 0, 0, 0, false, 160, 4, false},
        {"a shared row never at level 0", 3, 0, 0, 0, false, 160, 0, false},
        {"a shared row at level 7", 3, 1000, 0, 0, false, 160, 19, true},
        {"a shared row at level 7, at its chance", 3, 1000, 0, 0, false, 160, 20, false},
        {"the weak side plays level 0", 3, 1000, 0, 0, true, 160, 0, false},
        {"the challenger plays level 7 in row 14", 14, 0, 2, 0, false, 160, 30, true},
        {"the rank reads row 17", 14, 0, 2, 1, false, 160, 30, false},
        {"low vitality takes 1 off the draw", 0, 0, 0, 0, false, 40, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plw[1].player_number = c.character;
        levels(c.clock, c.break_into, c.weak);
        EM_Rank = c.rank;
        w(1).vital_new = c.vital;
        // Flip_Flag starts at 1 and the other two at 0, so a counter must change all three and a
        // refusal must leave all three.
        Flip_Flag[1] = 1;
        VS_Tech[1] = Counter_Attack[1] = 0;
        next32(c.draw);
        EXPECT_EQ(Check_Flip_Attack(&w(1)), c.counters ? 1 : 0);
        EXPECT_EQ(VS_Tech[1], c.counters ? 13 : 0);
        EXPECT_EQ(Counter_Attack[1], c.counters ? 1 : 0);
        EXPECT_EQ(Flip_Flag[1], c.counters ? 0 : 1);
    }
}

TEST_F(CpuParry, AfterTheParryStateACounterIsChosenBySituation13OrTheParryEnds) {
    struct Case {
        const char* what;
        s16 draw;
        bool answered;
        std::vector<int> asked;
        bool reaction;
    };
    const Case cases[] = {
        {"a counter answered", 19, true, {13}, true},
        {"a counter not answered", 19, false, {13}, false},
        {"no counter", 20, true, {}, false},
    };
    // The situations are read from the log, so its option is set and taken up by a fight's start
    // before the first case.
    hostSetTestOptions({{"cpu-log", ""}});
    cpu_test_options_fight_start();
    Control_Time = 1000;  // level 7: a counter below 20
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tables_.clear();
        // The answer is given for all four areas and levels, so it does not matter which of them
        // the fighter falls into. In the second case the tables stay cleared: the situation is
        // asked, nothing answers, and the free mode follows.
        if (c.answered)
            for (s16 area = 0; area < 4; ++area)
                for (s16 level = 0; level < 4; ++level) tables_.answer(area, plw[1].player_number, 13, level, 7);
        play({cpu_step(P::Wait, {100})});
        ownState(0, 31);
        Timer_01[1] = 0;
        frame();
        ASSERT_EQ(CP_No[1][0], 12);
        EXPECT_EQ(CP_No[1][1], 2);
        EXPECT_EQ(frames(3), expected({{3, 0}}));  // still parrying
        EXPECT_EQ(CP_No[1][0], 12);
        // Drops what earlier frames logged, so only the frame in which the parry state ends is
        // judged.
        hostTakeTestOutput();
        ownState(0, 0);
        next32(c.draw);
        frame();
        EXPECT_EQ(situationsAsked(), c.asked);
        if (c.reaction) {
            // Which of the two modes is entered depends on the answer's kind; either shows that
            // the reaction was taken.
            EXPECT_TRUE(CP_No[1][0] == 5 || CP_No[1][0] == 6) << int{CP_No[1][0]};
            EXPECT_EQ(Counter_Attack[1], 1);
        } else {
            EXPECT_EQ(CP_No[1][0], 1);
            EXPECT_EQ(Counter_Attack[1], 0);
        }
    }
}

TEST_F(CpuParry, AnAirParryEndsOnLanding) {
    play({cpu_step(P::Wait, {100})});
    ownState(0, 34);
    heightOf(1, 30);
    frame();
    ASSERT_EQ(CP_No[1][1], 1);
    // In the air the end of the state is not enough: the mode holds with no lever until the height
    // is 0.
    ownState(0, 0);  // the parry state is over, still in the air
    EXPECT_EQ(frames(2), expected({{2, 0}}));
    EXPECT_EQ(CP_No[1][0], 12);
    heightOf(1, 0);
    frame();
    EXPECT_EQ(CP_No[1][0], 1);
}

// ---- after a parried projectile ----

TEST_F(CpuParry, AParriedProjectileIsParriedAgainGuardedOrLeft) {
    // Character 3's level 0 parries the next hit below 4, level 7 below 16.
    struct Case {
        const char* what;
        u8 guard;
        s16 vital;
        s8 be_flag;
        u8 counter;
        s16 clock;
        bool weak;
        s16 draw;
        u8 mode, sub;
        u16 word;
    };
    // Mode 12 with sub-routine 4 waits to parry the next hit, and with 2 it follows the parry as
    // after an attack. Mode 9 guards and mode 1 is free. With a chance of 4 a draw of 3 parries
    // and 4 guards. Two parries already counted, or vitality of 0xFF with no other projectile
    // near, rule out another even on a winning draw.
    const Case cases[] = {
        {"parried again", 0x2, 0x200, 1, 0, 0, false, 3, 12, 4, 0},
        {"guarded low", 0x2, 0x200, 1, 0, 0, false, 4, 9, 0, kBack | kDown},
        {"guarded high: not to be guarded low", 0x12, 0x200, 1, 0, 0, false, 4, 9, 0, kBack},
        {"the weak side keeps its level", 0x2, 0x200, 1, 0, 1000, true, 15, 12, 4, 0},
        {"the parries in a row at their limit", 0x2, 0x200, 1, 2, 0, false, 3, 12, 2, 0},
        {"its last hit, no other near", 0x2, 0xFF, 1, 0, 0, false, 0, 12, 2, 0},
        {"gone", 0x2, 0x200, 0, 0, 0, false, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases that guard or end leave Flip_Counter at 255, at which the switch in
        // parriedProjectile would be refused.
        Com_Initialize(&w(1));
        levels(c.clock, 0, c.weak);
        WORK& p = loneProjectile(c.guard, c.vital);
        p.be_flag = c.be_flag;
        parriedProjectile(p);
        Flip_Counter[1] = c.counter;
        next32(c.draw);
        EXPECT_EQ(frame(), c.word);
        EXPECT_EQ(CP_No[1][0], c.mode);
        if (c.mode == 12) EXPECT_EQ(CP_No[1][1], c.sub);
        if (c.mode == 9) EXPECT_EQ(Timer_00[1], 10);
        // Leaving the parry mode gives parrying up with 255; staying in it counts this parry, so a
        // counter of 2 becomes 3.
        if (c.mode != 12) EXPECT_EQ(Flip_Counter[1], 255);
        else EXPECT_EQ(Flip_Counter[1], c.counter + 1);
    }
}

TEST_F(CpuParry, TheNextHitIsTappedFifteenFramesOnByTheProjectilesGuardByte) {
    struct Case {
        u8 guard;
        u16 lever;
    };
    // A byte of 0x3 allows both heights, and toward is then preferred to down.
    for (const Case& c : {Case{0x2, kToward}, Case{0x3, kToward}, Case{0x1, kDown}, Case{0x0, 0}}) {
        SCOPED_TRACE(testing::Message() << "guard byte " << int(c.guard));
        Com_Initialize(&w(1));
        parriedProjectile(loneProjectile(c.guard));
        // 0 is below the chance of 4, so the next hit is to be parried.
        next32(0);
        frame();
        ASSERT_EQ(CP_No[1][1], 4);
        EXPECT_EQ(frames(14), expected({{14, 0}}));
        EXPECT_EQ(frame(), c.lever);
        if (c.lever) {
            EXPECT_EQ(CP_No[1][0], 12);
            EXPECT_EQ(CP_No[1][1], 0);
            // The tap enters the ordinary parry already at step 1, past the wait for the hit. The
            // fighter is still in state 31, so the very next frame follows it as a new parry.
            EXPECT_EQ(CP_No[1][2], 1);
            // The next parry state is a projectile's again.
            EXPECT_EQ(frame(), 0);
            EXPECT_EQ(CP_No[1][1], 3);
        } else {
            EXPECT_EQ(CP_No[1][0], 1);
            EXPECT_EQ(Flip_Counter[1], 255);
        }
    }
}

TEST_F(CpuParry, AnAttacksParryIsNoProjectilesButIsCounted) {
    Timer_01[1] = 0;
    Flip_Counter[1] = 1;
    w(1).dmg_adrs = &loneProjectile(0x2);
    // The random index shows whether a draw was taken: an attack's parry is counted, from 1 to 2,
    // but must leave the sequence where it was.
    const s16 draws = Random_ix32;
    EXPECT_EQ(Check_Shell_Flip(&w(1)), 0);
    EXPECT_EQ(Flip_Counter[1], 2);
    EXPECT_EQ(Random_ix32, draws);
}

// ---- being thrown ----

TEST_F(CpuParry, OnlyTheThrownFamilySwitchesToTheThrownMode) {
    for (s16 family = 0; family < 6; ++family) {
        SCOPED_TRACE(testing::Message() << "family " << family);
        CP_No[1][0] = 2;
        CP_No[1][1] = 3;
        // Both flags are raised first, so that the OR below is 0 only if the switch cleared the
        // two of them.
        Passive_Flag[1] = Counter_Attack[1] = 1;
        ownState(family, 0);
        EXPECT_EQ(Check_Caught(&w(1)), family == 3 ? 1 : 0);
        EXPECT_EQ(CP_No[1][0], family == 3 ? 13 : 2);
        EXPECT_EQ(CP_No[1][1], family == 3 ? 0 : 3);
        EXPECT_EQ(Passive_Flag[1] | Counter_Attack[1], family == 3 ? 0 : 1);
    }
}

TEST_F(CpuParry, AHoldIsStruggledAgainstAfter12FramesEvery10To24ByLevel) {
    // The draw picks the interval within a level: at level 7, 6 gives 10 frames and 13 gives 12.
    // As the weak side, the same challenger with draw 6 falls back to level 0's 24.
    const MashCase cases[] = {
        {"level 0", 0, 0, false, 7, 24},
        {"level 3", 700, 0, false, 1, 20},
        {"the challenger's level 7", 0, 2, false, 6, 10},
        {"the challenger's level 7, another draw", 0, 2, false, 13, 12},
        {"the weak side plays level 0", 0, 2, true, 6, 24},
    };
    // The switch, the set-up, then the struggle's first 11 frames.
    for (const MashCase& c : cases) {
        checkMash(c, [] {
            // 1 makes it a hold that can be struggled against; the test of other throws uses 0.
            w(0).sp_tech_id = 1;
            ownState(3, 0);
        }, 13);
    }
}

TEST_F(CpuParry, AThrowIsBrokenByTheRowAndTheDifficultysLevelWithNoWeakSide) {
    struct Case {
        const char* what;
        s16 character;
        u8 cc, difficulty;
        s16 clock;
        s8 break_into, rank;
        bool weak;
        s16 draw;
        bool breaks;
    };
    // The break needs a draw below the chance: 3 for the region's value of 6, so 2 breaks and 3
    // does not, and 16 for the challenger, so 15 breaks and 16 does not. A clock of 250 is enough
    // in difficulty 6 but not in 2. Unlike the counter after a parry, the weak side gets no lower
    // level here.
    const Case cases[] = {
        {"never at level 0", 14, 0, 2, 0, 0, 0, false, 0, false},
        {"the region's value raises the level", 3, 6, 2, 0, 0, 0, false, 2, true},
        {"the region's value, at its chance", 3, 6, 2, 0, 0, 0, false, 3, false},
        {"the difficulty's row of the clock", 3, 0, 6, 250, 0, 0, false, 0, true},
        {"the clock in a lower difficulty's row", 3, 0, 2, 250, 0, 0, false, 0, false},
        {"the challenger at level 17", 3, 0, 2, 0, 2, 0, false, 15, true},
        {"the challenger at level 17, at its chance", 3, 0, 2, 0, 2, 0, false, 16, false},
        {"row 14 at level 17", 14, 0, 2, 0, 2, 0, false, 28, true},
        {"the rank's row 17", 14, 0, 2, 0, 2, 1, false, 28, false},
        {"the weak side keeps its level", 3, 0, 2, 0, 2, 0, true, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plw[1].player_number = c.character;
        CC_Value[0] = c.cc;
        save_w[Present_Mode].Difficulty = c.difficulty;
        levels(c.clock, c.break_into, c.weak);
        EM_Rank = c.rank;
        next32(c.draw);
        EXPECT_EQ(Decide_Exit_Catch(&w(1)), c.breaks ? 1 : 0);
    }
}

TEST_F(CpuParry, AnotherThrowIsBrokenAtTheNextFrameOrNotStruggledAgainst) {
    w(0).sp_tech_id = 0;
    ownState(3, 0);
    Break_Into_CPU = 2;
    next32(15);
    EXPECT_EQ(frames(2), expected({{2, 0}}));
    // The switch and the set-up took the two empty frames; from then on each frame presses, the
    // stick changing sides every time.
    EXPECT_EQ(frames(4), expected({{1, kMashRight}, {1, kMashLeft}, {1, kMashRight}, {1, kMashLeft}}));
    // Not broken: the counter starts at 0 and comes round after 65,536
    // frames, which no throw lasts.
    Com_Initialize(&w(1));
    // One above the last draw that breaks, at the challenger's level.
    next32(16);
    frames(2);
    const std::vector<u16> words = frames(65536);
    EXPECT_EQ(words, expected({{65535, 0}, {1, kMashRight}}));
}

TEST_F(CpuParry, TheThrownModeEndsByTheFamilyItIsLeftFor) {
    w(0).sp_tech_id = 1;
    ownState(3, 0);
    frames(3);
    ownState(1, 0);  // hit: the damage modes' test, not the free mode
    frame();
    EXPECT_NE(CP_No[1][0], 1);
    // The hit took the driver out of the thrown mode, so the mode and its running step are put
    // back by hand for the second way out.
    CP_No[1][0] = 13;
    CP_No[1][1] = 1;
    ownState(0, 0);
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(CP_No[1][0], 1);
}

// ---- holding a throw ----

TEST_F(CpuParry, HoldingAThrowPressesEvery10To26FramesWithNoWeakSide) {
    // The levels are on another scale than the struggle's: a clock of 700 is level 1 here and
    // level 3 there, and the challenger has 3 instead of 7.
    const MashCase cases[] = {
        {"level 0", 0, 0, false, 3, 26},
        {"level 1", 700, 0, false, 5, 10},
        {"the challenger's level 3", 0, 2, false, 2, 12},
        {"the weak side keeps the challenger's level", 0, 2, true, 0, 16},
    };
    // The set-up, then the first press at once.
    for (const MashCase& c : cases) {
        // Family 2 holds and family 3 is held, and Be_Catch enters the mode directly. One quiet
        // frame puts the first press on frame 2, and at level 0 the next ones on 28 and 54.
        checkMash(c, [] {
            ownState(2, 0);
            w(0).routine_no[1] = 3;
            Be_Catch(&w(1));
        }, 1);
        EXPECT_EQ(CP_No[1][0], 15);
    }
}

TEST_F(CpuParry, HoldingAThrowEndsWhenEitherSideLeavesIt) {
    for (const s16 who : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "side " << who << " leaves");
        Com_Initialize(&w(1));
        ownState(2, 0);
        w(0).routine_no[1] = 3;
        Be_Catch(&w(1));
        // The set-up and the first press, so the throw is left in the middle of the mash.
        frames(2);
        // The opponent goes from thrown to hit, or side 1 from holding to family 0; either one
        // alone must end the mode in that same frame, without a press.
        w(who).routine_no[1] = who == 0 ? 1 : 0;
        EXPECT_EQ(frame(), 0);
        EXPECT_EQ(CP_No[1][0], 1);
    }
}

}  // namespace
