// The computer opponent's range code, the waiting step EM_Term and the
// exit and situational conditions, frame by frame against fighters set by
// hand.
#include <functional>

#include "Source/Game/cpu/cpu_term.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/Manage.h"
#include "cpu_fixture.h"
#include "tests/cpu_selection_tables.h"

namespace {

// The attack script that the tested steps branch to. Its marker must differ from kPunchShot, or a
// branch could not be told from the next step.
constexpr u16 kBranchMenu = 5;

// A test plays one step followed by a shot and reads from the output word whether the step waited,
// went on or branched.
class CpuTerms : public CpuTest {
protected:
    void SetUp() override {
        CpuTest::SetUp();
        // The globals are saved before they are changed below, so that TearDown can put them back.
        kept_.keep(super_arts);
        kept_.keep(Break_Into_CPU);
        for (s16 side = 0; side < 2; ++side) {
            // Points each fighter at the global arts, so that what art() writes is what the
            // conditions read. The arts are cleared, so no gauge is ready unless a case says so.
            plw[side].sa = &super_arts[side];
            super_arts[side] = PLW_SUPER_ARTS{};
            heightOf(side, 0);
        }
        names(kAttacker, kAttacker);
        Break_Into_CPU = 0;
        // The reaction test is not what these steps are about.
        Pierce_Menu[1] = 1;
        tables_.install();
    }
    void TearDown() override {
        // The selection tables belong to this fixture and go away with it, so they are taken out
        // of use first. The rest is undone in the reverse order of SetUp.
        cpu_install_selection(nullptr);
        kept_.restore();
        CpuTest::TearDown();
    }

    static u16 branchWord() { return marker(kBranchMenu); }
    // The tested step, then a shot; its branch is attack script 5.
    void playStep(CPU_STEP step) { play({step, cpu_step(P::Only_Shot, {kPunchShot})}); }
    // The default window cannot open at the distances used here: 0x7FFF asks for at least 32767,
    // and -1 accepts any height. Only the exit rule can then end the step.
    static CPU_STEP waitFor(s16 exit, s16 range_x = 0x7FFF, s16 range_y = -1) {
        return cpu_step(P::EM_Term, {range_x, range_y, exit, 2, kBranchMenu});
    }

    // A change to the fighters that is made just before the given frame runs, so that frame
    // already sees it.
    struct Event {
        int at;
        std::function<void()> act;
    };
    struct Left {
        int frame;  // from 1; 0 while it still waits
        u16 word;
    };
    // The frame on which the step is left, by its next step or its branch.
    static Left leave(int limit, const std::vector<Event>& events = {}) {
        for (int f = 1; f <= limit; ++f) {
            for (const Event& e : events)
                if (e.at == f) e.act();
            const u16 word = frame();
            if (word == kPunchShot || word == branchWord()) return {f, word};
        }
        return {0, 0};
    }
    // In the cases below ok -1 is a ready art, 1 one that is still charging and 0 neither.
    static void art(s16 side, s8 ok, s16 kind) {
        super_arts[side].ok = ok;
        super_arts[side].kind_of_arts = kind;
    }

    KeptGlobals kept_;
    CpuSelectionTables tables_;
};

// A range code without bit 0x8000 means at least that far, and with it at most: 80 holds from 80
// up, 0x8050 from 80 down. The code -1 has every bit set, so it reads as at most 32767 and holds
// at 0 and at 32767.
TEST_F(CpuTerms, RangeCodesAndTheirSpeedAndReachConditions) {
    using Test = s32 (*)(WORK*, s16, s16);
    struct Case {
        const char* what;
        Test test;
        s16 value, range;
        s16 own_vy, em_vy;
        // The character on the human side, the only one the _Air test looks at.
        u8 human_char;
        s8 human_side;
        s32 holds;
    };
    // The codes with the high bit are cast because 0x8050 does not fit an s16 and a braced list
    // refuses the narrowing. Speed matters only to codes of the at-most kind: _Y fails while the
    // opponent rises, Com_Add_Y holds only while the side itself falls. _Air widens such a range
    // by 32 against character 1, so 88 becomes 120.
    const Case cases[] = {
        {"-1 at 0", Check_Term_Sub, 0, -1, 0, 0, 0, 0, 1},
        {"-1 at 32767", Check_Term_Sub, 32767, -1, 0, 0, 0, 0, 1},
        {"within 80 at 80", Check_Term_Sub, 80, s16(0x8050), 0, 0, 0, 0, 1},
        {"within 80 at 81", Check_Term_Sub, 81, s16(0x8050), 0, 0, 0, 0, 0},
        {"beyond 80 at 80", Check_Term_Sub, 80, 80, 0, 0, 0, 0, 1},
        {"beyond 80 at 79", Check_Term_Sub, 79, 80, 0, 0, 0, 0, 0},
        {"within 0 only at 0", Check_Term_Sub, 1, s16(0x8000), 0, 0, 0, 0, 0},
        {"_Y within 64: the opponent rising", Check_Term_Sub_Y, 40, s16(0x8040), 0, 1, 0, 0, 0},
        {"_Y: its speed 0", Check_Term_Sub_Y, 40, s16(0x8040), 0, 0, 0, 0, 1},
        {"_Y: falling", Check_Term_Sub_Y, 40, s16(0x8040), 0, -3, 0, 0, 1},
        {"_Y: a beyond range takes no speed", Check_Term_Sub_Y, 40, 40, 0, 5, 0, 0, 1},
        {"Com_Add_Y: own rising", Check_Com_Add_Y, 30, s16(0x8040), 2, 0, 0, 0, 0},
        {"Com_Add_Y: hanging", Check_Com_Add_Y, 30, s16(0x8040), 0, 0, 0, 0, 0},
        {"Com_Add_Y: falling", Check_Com_Add_Y, 30, s16(0x8040), -1, 0, 0, 0, 1},
        {"Com_Add_Y: a beyond range takes no speed", Check_Com_Add_Y, 30, 20, 2, 0, 0, 0, 1},
        {"_Air against character 1: 120", Check_Term_Sub_Air, 120, s16(0x8058), 0, 0, 1, 0, 1},
        {"_Air against character 1: 121", Check_Term_Sub_Air, 121, s16(0x8058), 0, 0, 1, 0, 0},
        {"_Air against character 0: 88", Check_Term_Sub_Air, 88, s16(0x8058), 0, 0, 0, 0, 1},
        {"_Air against character 0: 89", Check_Term_Sub_Air, 89, s16(0x8058), 0, 0, 0, 0, 0},
        {"_Air: a beyond range is not widened", Check_Term_Sub_Air, 87, 88, 0, 0, 1, 0, 0},
        {"_Air: the human side's character even when it is the computer's", Check_Term_Sub_Air, 120, s16(0x8058), 0,
         0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heightOf(1, 0, c.own_vy);
        heightOf(0, 0, c.em_vy);
        // The other side plays character 0, with no correction.
        names(c.human_side == 0 ? c.human_char : 0, c.human_side == 1 ? c.human_char : 0, c.human_side);
        EXPECT_EQ(c.test(&w(1), c.value, c.range), c.holds);
    }
}

// Side 1 at 200, the opponent at 150: distance 50.
TEST_F(CpuTerms, EMTermPassesItsWindowInItsFirstFrameOrWaitsWithTheHeldLever) {
    struct Case {
        const char* what;
        s16 range_x, range_y, exit;
        s16 own_y, em_y, em_vy;
        bool passes;
    };
    // Exit 8 measures the side's own height and exit 0 the opponent's, so the pairs put the 40 on
    // either side. In the last case height 40 is within 64, but the opponent's upward speed of 1
    // keeps the window closed.
    const Case cases[] = {
        {"within 80", s16(0x8050), -1, 0, 0, 0, 0, true},
        {"beyond 80", 80, -1, 0, 0, 0, 0, false},
        {"beyond 32767 never", 0x7FFF, -1, 0, 0, 0, 0, false},
        {"exit 8: its own height 40", -1, 40, 8, 40, 0, 0, true},
        {"exit 8: its own 39, the opponent's 40", -1, 40, 8, 39, 40, 0, false},
        {"exit 0: the opponent's height 40", -1, 40, 0, 0, 40, 0, true},
        {"exit 0: its own 40, the opponent's 0", -1, 40, 0, 40, 0, 0, false},
        {"within 64 of the floor: the opponent still rising", -1, s16(0x8040), 0, 0, 40, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heightOf(1, c.own_y);
        heightOf(0, c.em_y, c.em_vy);
        Lever_LR[1] = 0x2;
        playStep(waitFor(c.exit, c.range_x, c.range_y));
        EXPECT_EQ(frame(), c.passes ? kPunchShot : 0x2);
        // Past it and its shot, or still on it.
        EXPECT_EQ(CP_Index[1][0], c.passes ? 2 : 0);
    }
}

// For exits 0 and 3 to 6 the start frame is not counted, so a time of 10 branches on frame 11.
// Exits 7 and 8 count it, and their 30 and 180 branch on frames 30 and 180.
TEST_F(CpuTerms, TimedExitsBranchAfterTheirFramesUnlessCharacter11sArtIsReady) {
    struct Case {
        const char* what;
        s16 exit;
        u8 opponent;
        s8 ok;
        s16 art;
        s16 own_y;
        int frame;  // of the branch, 0 for none in 300
    };
    // The timer is held off only when the opponent is character 11, its art is number 1 and ok is
    // -1. Changing any one of the three brings the branch back, and exit 0 branches even against
    // all three.
    const Case cases[] = {
        {"exit 0: the start frame and 30 more", 0, kAttacker, 0, 0, 0, 31},
        {"exit 0 against character 11's ready art 1 too", 0, 11, -1, 1, 0, 31},
        {"exit 3: 10", 3, kAttacker, 0, 0, 0, 11},
        {"exit 4: 1", 4, kAttacker, 0, 0, 0, 2},
        {"exit 5: 5", 5, kAttacker, 0, 0, 0, 6},
        {"exit 6: 60", 6, kAttacker, 0, 0, 0, 61},
        {"exit 4 against character 11's ready art 1: never", 4, 11, -1, 1, 0, 0},
        {"exit 6 against it: never", 6, 11, -1, 1, 0, 0},
        {"exit 4: art 1 only charging (ok 1)", 4, 11, 1, 1, 0, 2},
        {"exit 4: art 2 ready", 4, 11, -1, 2, 0, 2},
        {"exit 4: art 1 ready for another character", 4, 10, -1, 1, 0, 2},
        {"exit 7, nothing falling: counted from the start frame", 7, kAttacker, 0, 0, 0, 30},
        {"exit 8 in the air: 180", 8, kAttacker, 0, 0, 60, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        names(c.opponent, kAttacker);
        art(0, c.ok, c.art);
        heightOf(1, c.own_y);
        // Left over from an earlier step: the step's first frame starts afresh.
        Term_No[1] = 1;
        Timer_00[1] = 1;
        playStep(waitFor(c.exit));
        // 300 frames leave room beyond the longest exit, 180, so a result of 0 really means that
        // no branch came.
        const Left left = leave(300);
        EXPECT_EQ(left.frame, c.frame);
        if (c.frame == 0) {
            // The timer runs on below 0.
            EXPECT_LT(Timer_00[1], 0);
        } else {
            EXPECT_EQ(left.word, branchWord());
        }
    }
}

// The branch needs both the current and the previous height on the floor and the side out of its
// attack. In the last case the side is down from frame 6, but its attack ends only on frame 9, and
// the branch waits for that.
TEST_F(CpuTerms, Exit8BranchesOnceTheSideStandsOnTheFloorOutsideItsAttack) {
    struct Case {
        const char* what;
        s16 own_y;
        std::vector<Event> events;
        int frame;
    };
    // Moves the current height only. The previous one follows with settle a frame later, as it
    // would in a real landing.
    const auto land = [] { xy_set_pos(w(1).xyz[1], 0); };
    const auto settle = [] { w(1).old_pos[1] = 0; };
    const Case cases[] = {
        {"already standing", 0, {}, 1},
        {"landing on frame 5: down on frame 6", 60, {{5, land}, {6, settle}}, 6},
        {"landed in its attack, back to normal on frame 9", 60,
         {{3, [] { w(1).routine_no[1] = 4; }}, {5, land}, {6, settle}, {9, [] { w(1).routine_no[1] = 0; }}}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts outside the attack; only the third goes into one.
        w(1).routine_no[1] = 0;
        heightOf(1, c.own_y);
        playStep(waitFor(8));
        // The limit lies beyond the 180 frames of this exit's own timer, so a missed landing shows
        // up as frame 180 and not as 0.
        EXPECT_EQ(leave(200, c.events).frame, c.frame);
    }
}

// A falling opponent below height 40 ends the wait at once, by a reaction in class 2 and by the
// branch in class 3. At 40, or while rising, only the timer is left and the branch comes on frame
// 30.
TEST_F(CpuTerms, Exit7AnswersAFallingOpponentNearAndBranchesInClass3) {
    // Situation 26 answered by reaction script 4 in class 2.
    for (s16 level = 0; level < 4; ++level) tables_.answer(2, kAttacker, 26, level, 4);
    struct Case {
        const char* what;
        s16 far;  // the last class threshold; the distance is 50
        s16 em_y, em_vy;
        bool reaction;
        int frame;  // of the branch, 0 for none
    };
    const Case cases[] = {
        {"class 2: falling below 40", 100, 39, -1, true, 0},
        {"class 3: falling below 40", 30, 39, -1, false, 1},
        {"class 2: falling at 40", 100, 40, -1, false, 30},
        {"class 2: rising below 40", 100, 20, 1, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first two thresholds lie below distance 50, so the third decides: 100 makes it class
        // 2 and 30 makes it class 3.
        Separate_Area[1][0] = 10;
        Separate_Area[1][1] = 20;
        Separate_Area[1][2] = c.far;
        heightOf(0, c.em_y, c.em_vy);
        // The reaction case leaves these three set, and its checks prove something only if they
        // start from 0.
        VS_Tech[1] = 0;
        Counter_Attack[1] = 0;
        Passive_Flag[1] = 0;
        playStep(waitFor(7));
        if (c.reaction) {
            frame();
            EXPECT_EQ(VS_Tech[1], 26);
            EXPECT_EQ(Counter_Attack[1], 1);
            EXPECT_EQ(Passive_Flag[1], 1);
            EXPECT_EQ(Pattern_Index[1], 4);
        } else {
            const Left left = leave(40);
            EXPECT_EQ(left.frame, c.frame);
            EXPECT_EQ(left.word, branchWord());
        }
    }
}

// Code 1 is exit rule 1 ending the wait by itself, while 2 and 3 mean the opponent's move was
// recognised first. Only code 3 leaves technique 15 in VS_Tech.
TEST_F(CpuTerms, AJumpingInOpponentIsAnsweredBeforeTheExitWhileItAttacks) {
    struct Case {
        const char* what;
        u8 opponent;
        u8 pat, kind, sp;
        bool attacking;
        s32 code;  // exit 1 gives 1
        s16 tech;
    };
    // Which attack counts depends on the character: kind 5 but not 4 for character 8, kind 4 for
    // character 5. Jump state 22 counts for character 1 and not for character 0. Moves 42 and 43
    // are known by their number, without a jump state.
    const Case cases[] = {
        {"character 8's jump attack 5", 8, 20, 5, 0, true, 3, 15},
        {"character 8's, not attacking", 8, 20, 5, 0, false, 1, 0},
        {"character 8's jump attack 4", 8, 20, 4, 0, true, 1, 0},
        {"character 5's move 42", 5, 0, 0, 42, true, 2, 0},
        {"character 5's jump attack 4", 5, 20, 4, 0, true, 3, 15},
        {"character 3's move 43", 3, 0, 0, 43, true, 2, 0},
        {"character 1's cross chop", 1, 22, 4, 0, true, 3, 15},
        {"character 0's cross chop", 0, 22, 4, 0, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        names(c.opponent, kAttacker);
        w(0).pat_status = c.pat;
        w(0).kind_of_waza = c.kind;
        w(0).sp_tech_id = c.sp;
        // With the old and current x equal, no movement toward the side can decide the result.
        w(0).old_pos[0] = xy_pos(w(0).xyz[0]);  // not moving in
        Attack_Flag[1] = c.attacking;
        Attack_Counter[1] = 1;
        Last_Attack_Counter[1] = 0;
        VS_Tech[1] = 0;
        s16 stored = 0;
        // VS_Jump_Term knows nothing of the exit rule, so where the whole check gives 1 this call
        // gives 0. What it stores through the pointer has to equal what it returns.
        EXPECT_EQ(VS_Jump_Term(&w(1), &w(0), &stored), c.code == 1 ? 0 : c.code);
        EXPECT_EQ(stored, c.code == 1 ? 0 : c.code);
        EXPECT_EQ(Check_Exit_Term(&w(1), &w(0), 1), c.code);
        EXPECT_EQ(VS_Tech[1], c.tech);
    }
    // A projectile never jumps in.
    WORK shell{};
    shell.work_id = 16;
    shell.id = 13;
    EXPECT_EQ(Check_Exit_Term(&w(1), &shell, 2), 0);
    // Exit 2 waits for the projectile until its routine reaches 2; before that the same call gives
    // 0.
    shell.routine_no[1] = 2;
    EXPECT_EQ(Check_Exit_Term(&w(1), &shell, 2), 1);
}

// Both results show in the first frame, since the step spends none of its own: the shot when the
// condition holds, the marker of script 5 when it does not.
TEST_F(CpuTerms, ETCTermAdvancesOrBranchesInTheFrameByItsCondition) {
    struct Case {
        const char* what;
        s16 number;
        std::function<void()> set;
        bool advances;
    };
    // Returns a function that sets both vitalities once the case runs. The numbers are captured by
    // value, because the call that took them is over by then.
    const auto vitality = [](s16 own, s16 opponent) {
        return [own, opponent] {
            w(1).vital_new = own;
            w(0).vital_new = opponent;
        };
    };
    // The count stands for the frames already spent crouching, and the tested frame adds one: 2
    // makes this the third frame, which is enough, and 1 only the second.
    const auto crouching = [](s8 count) {
        return [count] {
            w(0).pat_status = 32;
            Squat_Master_Timer[1] = 3;
            Squat_Timer[1] = count;
        };
    };
    // Condition 1 branches only for character 9 with art 0 ready; a charging art or another
    // character goes on. Condition 4 needs both halves, the opponent below 80 and the side at 120
    // or more, so each is also tested one point off.
    const Case cases[] = {
        {"0: the opponent crouched its third frame", 0, crouching(2), true},
        {"0: its second", 0, crouching(1), false},
        {"1: character 9 with art 0 ready", 1, [] {
             names(kAttacker, 9);
             art(1, -1, 0);
         }, false},
        {"1: its art 0 charging", 1, [] {
             names(kAttacker, 9);
             art(1, 1, 0);
         }, true},
        {"1: another character's ready art 0", 1, [] { art(1, -1, 0); }, true},
        {"2: own vitality 48", 2, vitality(48, 160), true},
        {"2: 49", 2, vitality(49, 160), false},
        {"3: the opponent standing", 3, [] { w(0).pat_status = 0; }, true},
        {"3: crouching", 3, [] { w(0).pat_status = 33; }, false},
        {"4: the opponent at 79, own 120", 4, vitality(120, 79), true},
        {"4: the opponent at 80", 4, vitality(120, 80), false},
        {"4: own 119", 4, vitality(119, 79), false},
        {"5: the opponent lower", 5, vitality(120, 119), true},
        {"5: as high", 5, vitality(120, 120), false},
        {"7: art 2", 7, [] { art(1, 0, 2); }, true},
        {"7: art 1", 7, [] { art(1, 0, 1); }, false},
        {"8: art 1", 8, [] { art(1, 0, 1); }, true},
        {"9: art 0", 9, [] { art(1, 0, 0); }, true},
        {"9: art 1", 9, [] { art(1, 0, 1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The neutral state comes first and the case's own change after it, otherwise an earlier
        // character, art or crouch would carry over.
        names(kAttacker, kAttacker);
        art(1, 0, 0);
        w(0).pat_status = 0;
        c.set();
        playStep(cpu_step(P::ETC_Term, {c.number, 2, kBranchMenu}));
        EXPECT_EQ(frame(), c.advances ? kPunchShot : branchWord());
    }
    // Condition 0's count starts again once the opponent stands.
    crouching(2)();
    w(0).pat_status = 0;
    playStep(cpu_step(P::ETC_Term, {0, 2, kBranchMenu}));
    frame();
    EXPECT_EQ(Squat_Timer[1], 0);
}

// The punch 0x40 is held until the opponent is near or the time is up, and the frame that notices
// either one already runs the next step. That is why 120 frames give 119 words of the punch, and
// an approach on frame 10 gives 9.
TEST_F(CpuTerms, ETCTerm6HoldsThePunchUntilTheOpponentComesWithin112) {
    struct Case {
        const char* what;
        std::vector<Event> events;
        int held;  // frames of the punch before the next step's
    };
    const Case cases[] = {
        {"far for 120 frames", {}, 119},
        {"within 111 on frame 10", {{10, [] { opponentAt(89); }}}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opponentAt(88);  // 112 away
        playStep(cpu_step(P::ETC_Term, {6, 2, kBranchMenu}));
        std::vector<u16> words;
        // One frame more than the punch is held, to catch the shot that follows it.
        for (int f = 1; f <= c.held + 1; ++f) {
            for (const Event& e : c.events)
                if (e.at == f) e.act();
            words.push_back(frame());
        }
        std::vector<u16> expected(c.held, 0x40);
        expected.push_back(kPunchShot);
        EXPECT_EQ(words, expected);
    }
}

// The two steps are exact opposites: Check_BOSS goes on only when Break_Into_CPU is 1, and
// Check_BOSS_EX on the other values tried. The value 2 is there to show that being nonzero is not
// enough.
TEST_F(CpuTerms, TheBossStepsBranchOnTheFinalBossFight) {
    struct Case {
        CpuPrim prim;
        s8 break_into;
        bool advances;
    };
    const Case cases[] = {
        {P::Check_BOSS, 1, true},     {P::Check_BOSS, 0, false},     {P::Check_BOSS, 2, false},
        {P::Check_BOSS_EX, 1, false}, {P::Check_BOSS_EX, 0, true}, {P::Check_BOSS_EX, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(cpu_prim_name(c.prim)) + " with Break_Into_CPU " + std::to_string(c.break_into));
        Break_Into_CPU = c.break_into;
        playStep(cpu_step(c.prim, {2, kBranchMenu}));
        EXPECT_EQ(frame(), c.advances ? kPunchShot : branchWord());
    }
}

TEST_F(CpuTerms, AConditionNumberPastItsTableEndsTheScript) {
    // The start-up check refuses such steps; called anyway, nothing past
    // the tables is read.
    for (const auto& call : std::vector<std::function<void()>>{
             [] { EM_Term(&w(1), -1, -1, 9, 2, kBranchMenu); }, [] { ETC_Term(&w(1), 10, 2, kBranchMenu); },
             [] { ETC_Term(&w(1), -1, 2, kBranchMenu); }}) {
        // Each call ends the script, so the side is put back into attack mode before the next one;
        // otherwise the check for mode 1 would pass by itself.
        enter(CPU_ATTACK, 0);
        call();
        EXPECT_EQ(CP_No[1][0], 1);
    }
}

}  // namespace
