// The computer's recognition of the opponent's play on fighter records set
// by hand: the chains by opponent, distance class and test mode, the
// lists' forms and the tests whose side effects are easy to misread.
#include <gtest/gtest.h>

#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_situation.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/game_globals.h"
#include "fresh_boot.h"
#include "kept_globals.h"

namespace {

// The opponent (side 0) as a test sees it; the computer is side 1 at x 200.
struct Opp {
    s16 pl = 5;  // empty idle lists
    // These go to routine_no[1], [2] and [3]. Family 1 is being hit, 4 attacking, and 0 with state
    // 5 a dash.
    s16 family = 0, state = 0, step = 0;
    u8 pat = 0, kind = 0, sp = 0;
    s16 cg_ix = 0, cgd_type = 0;
    // The tests tell movement from x against old_x. Equal means standing still; x = 90 from 100 is
    // a step away from the computer at 200.
    s16 x = 100, old_x = 100, y = 0, vy = 0;
    u8 edge = 0;
    bool attacking = false;
};

// The checks are called straight on two hand-built fighter records and answer through per-side
// globals, above all VS_Tech, PASSIVE_X and Counter_Attack, so these are cleared before each test
// and each table case. Index 1 in them is the computer.
class CpuSituations : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameRecords();
        // Keeps and zeroes the globals before the lines below write their starting values; done
        // later, it would wipe those.
        keepAndClear(VS_Tech, PASSIVE_X, Passive_Mode, Area_Number, Attack_Flag, Attack_Counter, Last_Attack_Counter,
                     Counter_Attack, Limited_Flag, Standing_Timer, Standing_Master_Timer, Squat_Timer,
                     Squat_Master_Timer, Jump_Pass_Timer, CP_No, Random_ix16, Random_ix32, Control_Time, Demo_Flag,
                     EM_Rank);
        // Each record points at the other as its target, which s ^ 1 gives for both sides.
        for (s16 s = 0; s < 2; ++s) {
            plw[s].wu.id = s;
            plw[s].wu.work_id = 1;
            plw[s].wu.target_adrs = &plw[s ^ 1].wu;
        }
        xy_set_pos(cpu().xyz[0], 200);
        plw[1].player_number = 11;
        // The opponent's attack 1 has not been answered yet.
        Attack_Counter[1] = 1;
        Passive_Mode = 4;
        // 1 stands for real play and 0 for the attract loop, in which the throw attempt test does
        // not fire.
        Demo_Flag = 1;
        set(Opp{});
    }
    void TearDown() override {
        kept_.restore();
        resetGameRecords();
    }
    // The fixture's state again, for the next case of a table.
    void again() {
        // The restore must come first: SetUp keeps the globals anew, and without it the values the
        // last case left would be kept as the ones to put back at the end.
        kept_.restore();
        SetUp();
    }
    // Takes each global by reference, so sizeof covers a whole array and not a pointer. The first
    // fold keeps them all before the second zeroes any, and the zeroing is by bytes, so pass plain
    // data only.
    template <typename... G>
    void keepAndClear(G&... globals) {
        (kept_.keep(globals), ...);
        ((std::memset(&globals, 0, sizeof globals)), ...);
    }

    static WORK& cpu() { return plw[1].wu; }
    static WORK& em() { return plw[0].wu; }
    // Writes every field of Opp, defaults included, so a second call within a test leaves nothing
    // of the first. Timers, counters and VS_Tech are not touched and carry over until again().
    static void set(const Opp& o) {
        plw[0].player_number = o.pl;
        em().routine_no[1] = o.family;
        em().routine_no[2] = o.state;
        em().routine_no[3] = o.step;
        em().pat_status = o.pat;
        em().kind_of_waza = o.kind;
        em().sp_tech_id = o.sp;
        em().cg_ix = o.cg_ix;
        em().cgd_type = o.cgd_type;
        xy_set_pos(em().xyz[0], o.x);
        em().old_pos[0] = o.old_x;
        xy_set_pos(em().xyz[1], o.y);
        em().mvxy.a[1].set_h(o.vy);
        plw[0].micchaku_flag = o.edge;
        // Indexed by the computer's side although it is the opponent who attacks: the flag tells
        // side 1 that an attack is on against it.
        Attack_Flag[1] = o.attacking ? 1 : 0;
    }
    // The next draw of the 16 or 32 stream is `v`.
    template <size_t N>
    static void nextDraw(s16& ix, const std::array<s16, N>& tbl, s16 v) {
        // Finds the first place that holds v and leaves the index one before it, wrapping to the
        // end, because a draw steps the index before reading.
        for (size_t i = 0; i < N; ++i) {
            if (tbl[i] == v) {
                ix = static_cast<s16>((i + N - 1) % N);
                return;
            }
        }
        FAIL() << "no draw " << v;
    }
    // An attack counts as answered once its number has been copied to Last_Attack_Counter. SetUp
    // leaves 1 against 0, so each case starts unanswered.
    static bool answered() { return Last_Attack_Counter[1] == Attack_Counter[1]; }

    KeptGlobals kept_;
};

TEST_F(CpuSituations, TheChainByOpponentClassAndModeStopsAtTheFirstTestThatFires) {
    struct Case {
        const char* name;
        s8 mode;
        s16 area;
        Opp o;
        s8 stand_master, squat_master;
        s8 fired;
        // Compared only when a test fired, because a test that declines may leave its own code in
        // VS_Tech.
        s16 tech;  // when fired
        s8 counter_attack;
    };
    const Opp dash{.state = 5, .step = 1};
    const Opp idle{};
    const Opp crouch{.pl = 0, .pat = 33};
    // Neighbouring cases differ in one thing to show what decides. Thresholds of 1 fire at the
    // first look, as the counts start at 0; 100 keeps the idle test quiet. For the rolls, pattern
    // 34 alone gives 5, x = 90 from 100 makes it away and gives 6, and the listed special 23 wins
    // over both since it is tested earlier.
    const Case cases[] = {
        {"mode 0: a dash in class 0", 0, 0, dash, 0, 0, 1, 1, 0},
        {"mode 0: a dash in class 3", 0, 3, dash, 0, 0, 1, 1, 0},
        {"mode 0: a dash's first step is not yet one", 0, 1, {.state = 5}, 0, 0, 0, 0, 0},
        {"mode 0: idling is not looked at", 0, 0, idle, 1, 0, 0, 0, 0},
        {"mode 0: a listed special is not looked at", 0, 1, {.pl = 3, .kind = 8, .sp = 31, .attacking = true}, 0, 0,
         0, 0, 0},
        {"mode 4: idling up to the threshold", 4, 0, idle, 1, 0, 1, 4105, 0},
        {"opponent 10 answers with 3's lists", 4, 1, {.pl = 10, .kind = 8, .sp = 31, .attacking = true}, 0, 0, 1, 8,
         0},
        {"opponent 9 has no such entry", 4, 1, {.pl = 9, .kind = 8, .sp = 31, .attacking = true}, 0, 0, 0, 0, 0},
        {"against 0 a long crouch in class 3 gives 7", 4, 3, crouch, 100, 1, 1, 7, 0},
        {"against others a crouch in class 3 is not looked at", 4, 3, {.pl = 1, .pat = 33}, 100, 1, 0, 0, 0},
        {"against 0 a crouch in class 0 gives 29", 4, 0, crouch, 100, 1, 1, 29, 0},
        {"against 6 one limited test: kind 3 gives 7", 4, 0, {.pl = 6, .pat = 32, .kind = 3, .attacking = true}, 0,
         0, 1, 7, 1},
        {"against others kind 3 gives 12", 4, 0, {.pat = 32, .kind = 3, .attacking = true}, 0, 0, 1, 12, 1},
        {"against others kind 5 gives 7", 4, 0, {.pat = 32, .kind = 5, .attacking = true}, 0, 0, 1, 7, 1},
        {"against 6 kind 5 is its list's", 4, 0, {.pl = 6, .pat = 32, .kind = 5, .attacking = true}, 0, 0, 1, 24, 1},
        {"no limit: any frame", 4, 0,
         {.pl = 12, .kind = 5, .cg_ix = 1000, .cgd_type = 2, .attacking = true}, 0, 0, 1, 24, 1},
        {"class 0 special 33 of class 0", 4, 0, {.kind = 2, .sp = 33, .attacking = true}, 0, 0, 1, 15, 1},
        {"class 2 has no such test", 4, 2, {.kind = 2, .sp = 33, .attacking = true}, 0, 0, 0, 0, 0},
        {"a personal action against others", 4, 1, {.family = 4, .state = 30}, 0, 0, 1, 4105, 0},
        {"no personal action against 0", 4, 1, {.pl = 0, .family = 4, .state = 30}, 0, 0, 0, 0, 0},
        {"a jump start in class 2", 4, 2, {.pat = 14, .y = 40, .vy = 3}, 0, 0, 1, 4099, 1},
        {"the list's special before the roll", 4, 0, {.pl = 1, .pat = 34, .kind = 24, .sp = 23}, 1, 0, 1, 23, 0},
        {"a roll toward", 4, 0, {.pl = 1, .pat = 34}, 1, 0, 1, 5, 0},
        {"a roll away", 4, 0, {.pl = 1, .pat = 34, .x = 90}, 1, 0, 1, 6, 0},
        {"the cross chop", 4, 1, {.pl = 1, .pat = 22, .kind = 4, .attacking = true}, 0, 0, 1, 15, 1},
        {"the height-32 jump test gives 15", 4, 3, {.pl = 18, .pat = 14, .y = 40, .vy = 2}, 100, 0, 1, 15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        // The mode and the distance class come after again(), which resets both, and before the
        // chain, which reads them to pick its tests.
        Passive_Mode = c.mode;
        Area_Number[1] = c.area;
        Standing_Master_Timer[1] = c.stand_master;
        Squat_Master_Timer[1] = c.squat_master;
        set(c.o);
        EXPECT_EQ(Ck_Passive_Term(&cpu()), c.fired);
        if (c.fired) {
            EXPECT_EQ(VS_Tech[1], c.tech);
        }
        // Checked for the cases that do not fire as well: a chain that runs through without an
        // answer must not leave a counter claimed.
        EXPECT_EQ(Counter_Attack[1], c.counter_attack);
    }
}

TEST_F(CpuSituations, SpecialTechniqueStrengthsDirectionAndAnswered) {
    struct Case {
        const char* name;
        s16 code, option, option2;
        Opp o;
        s32 fired;
        bool marked;
        s8 counter_attack;
    };
    // The kind holds the class in its upper part and the strength in the low bits: 8 is strength
    // 0, 10 strength 2 and 14 strength 6. Option 1 excludes strength 0 and marks the attack as
    // answered. An option2 of 12 is bit 8 plus a mask of 4, so the strength must share a bit: 2 &
    // 4 is 0, 6 & 4 is 4.
    const Case cases[] = {
        {"strength 0 excluded: marked answered", 24, 1, 0, {.kind = 8, .sp = 2}, 0, true, 0},
        {"strength 2 past the exclusion", 24, 1, 0, {.kind = 10, .sp = 2}, 1, false, 1},
        {"bit 8: strength 2 shares no bit with 4", 12, 1, 12, {.kind = 10, .sp = 2}, 0, false, 0},
        {"bit 8: strength 6 shares 4", 12, 1, 12, {.kind = 14, .sp = 2}, 1, false, 1},
        {"no option: strength 0 fires", 24, -1, -1, {.kind = 8, .sp = 2}, 1, false, 0},
        {"another move", 24, -1, -1, {.kind = 8, .sp = 3}, 0, false, 0},
        {"moving away", 24, -1, -1, {.kind = 8, .sp = 2, .x = 90}, 0, false, 0},
        {"code 23 does not mind the direction", 23, -1, -1, {.kind = 8, .sp = 2, .x = 90}, 1, false, 0},
        {"option 8 while attacking", 24, 8, -1, {.kind = 8, .sp = 2, .attacking = true}, 0, false, 0},
        {"option 8 otherwise", 24, 8, -1, {.kind = 8, .sp = 2}, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        set(c.o);
        // 8 is the class looked for and 2 the special's number, so .kind = 8, .sp = 2 matches and
        // .sp = 3 is another move. A mere mismatch does not mark the attack, which leaves it to
        // the later tests.
        EXPECT_EQ(Check_Special_Technique(&cpu(), &em(), c.code, 8, 2, c.option, c.option2), c.fired);
        EXPECT_EQ(answered(), c.marked);
        EXPECT_EQ(Counter_Attack[1], c.counter_attack);
        // PASSIVE_X carries the same result as the return value.
        EXPECT_EQ(PASSIVE_X, c.fired);
        if (c.fired) {
            EXPECT_EQ(VS_Tech[1], c.code);
        }
    }
    // An answered attack is not looked at again.
    again();
    set({.kind = 10, .sp = 2});
    // Kind 10 with no options would fire here, so the 0 below is due to the equal counters alone.
    Last_Attack_Counter[1] = Attack_Counter[1];
    EXPECT_EQ(Check_Special_Technique(&cpu(), &em(), 24, 8, 2, -1, -1), 0);
}

TEST_F(CpuSituations, LimitedAttackFrameLimitsByOpponent) {
    struct Case {
        const char* name;
        s16 pl, code, limit, cg_ix, cgd_type;
        s32 fired;
    };
    // The animation frame is cg_ix over cgd_type: 2 / 2 is frame 1, past a limit of 0 but within
    // 1. Code 7 adds two frames against opponent 3, so 4 / 2 = 2 passes and 6 / 2 = 3 does not;
    // against 17 and 10 it adds one. A cgd_type of 0 counts as frame 0 and is not divided by.
    const Case cases[] = {
        {"past the limit", 5, 7, 0, 2, 2, 0},
        {"at the limit", 5, 7, 1, 2, 2, 1},
        {"code 7 against 3: two frames more", 3, 7, 0, 4, 2, 1},
        {"code 7 against 3: not three", 3, 7, 0, 6, 2, 0},
        {"code 7 against 17: one more", 17, 7, 0, 2, 2, 1},
        {"code 7 against 10: not two", 10, 7, 0, 4, 2, 0},
        {"code 12 against 3: no more", 3, 12, 0, 2, 2, 0},
        {"limit 32767: any frame", 5, 24, 32767, 32767, 1, 1},
        {"no animation yet: frame 0", 5, 7, 0, 9, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        set({.pl = c.pl, .pat = 32, .kind = 5, .cg_ix = c.cg_ix, .cgd_type = c.cgd_type, .attacking = true});
        EXPECT_EQ(Check_Limited_Attack(&cpu(), &em(), c.code, 32, 5, c.limit), c.fired);
        // Limited_Flag and the counter rise together with the result and stay clear when the
        // attack is past its limit.
        EXPECT_EQ(Limited_Flag[1], c.fired);
        EXPECT_EQ(Counter_Attack[1], c.fired);
        EXPECT_FALSE(answered());  // it never marks
    }
    again();
    set({.pat = 32, .kind = 5});  // no attack under way
    EXPECT_EQ(Check_Limited_Attack(&cpu(), &em(), 7, 32, 5, 0), 0);
}

TEST_F(CpuSituations, JumpTestsAreSkippedAfterADeclinedClassThenSeeTheJump) {
    Area_Number[1] = 1;
    // The timers are held per side and distance class. Class 2 gets a value of its own so that the
    // test can see it is left alone while class 1's is spent.
    Jump_Pass_Timer[1][1] = 120;
    Jump_Pass_Timer[1][2] = 5;
    set({.pat = 14, .y = 40, .vy = 3});
    // Each call spends one of the 120 and returns 0 although the jump is already there; the 121st
    // call is the first to look at it.
    for (int k = 0; k < 120; ++k) ASSERT_EQ(Check_VS_Jump(&cpu(), &em(), 32), 0) << k;
    EXPECT_EQ(Jump_Pass_Timer[1][2], 5);  // only the current class's
    EXPECT_EQ(Check_VS_Jump(&cpu(), &em(), 32), 1);
    EXPECT_EQ(VS_Tech[1], 4099);
    EXPECT_EQ(Counter_Attack[1], 1);
    // Spent before the jump is looked at: landing too, but not while hit.
    Jump_Pass_Timer[1][1] = 2;
    set({.y = 10, .vy = -2});
    // Only the timer matters here, so the result is not read: a fall at height 10 still spends
    // one, from 2 to 1.
    Check_VS_Jump(&cpu(), &em(), 32);
    EXPECT_EQ(Jump_Pass_Timer[1][1], 1);
    set({.family = 1});
    Check_VS_Jump(&cpu(), &em(), 32);
    // Still 1, because an opponent being hit, family 1, does not use the timer up.
    EXPECT_EQ(Jump_Pass_Timer[1][1], 1);
}

TEST_F(CpuSituations, JumpTestInTheAir) {
    struct Case {
        const char* name;
        Opp o;
        s32 fired;
        s16 tech;  // left behind as well when not fired
    };
    // The test writes a code before it has decided, so the code left behind shows how far it got:
    // 4099 from the jump start test, 0 once that is given up, 18 for an answer in the air. Against
    // the height of 32, a fall at 30 is too low and one at 40 fires. At 60 only the stage's edge
    // makes the difference between 18 and nothing.
    const Case cases[] = {
        {"on the floor: the jump-start code stays", {}, 0, 4099},
        {"falling low", {.pat = 22, .y = 30, .vy = -2}, 0, 0},
        {"falling above the height", {.pat = 22, .y = 40, .vy = -2}, 1, 18},
        {"rising low", {.pat = 22, .y = 20, .vy = 2}, 0, 4099},
        {"at the stage's edge", {.y = 60, .vy = 2, .edge = 2}, 1, 18},
        {"in the air, nothing to answer", {.y = 60, .vy = 2}, 0, 0},
        {"special 33", {.pat = 14, .sp = 33, .y = 60, .vy = 2}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        set(c.o);
        EXPECT_EQ(Check_VS_Jump(&cpu(), &em(), 32), c.fired);
        EXPECT_EQ(VS_Tech[1], c.tech);
        EXPECT_EQ(PASSIVE_X, c.fired);
    }
}

TEST_F(CpuSituations, CrouchAndIdleCountsAreBytes) {
    // A threshold of 200 is met on the 200th crouching frame.
    Squat_Master_Timer[1] = static_cast<s8>(200);
    set({.pat = 32});
    // Stored in a signed byte, 200 becomes -56. The count must be compared in the same width, or
    // the threshold would be met at once or not at all; 199 misses and the 200th call fire shows
    // that it is.
    for (int k = 1; k < 200; ++k) ASSERT_EQ(Check_VS_Squat(&cpu(), &em(), 29, 33, 32), 0) << k;
    EXPECT_EQ(Check_VS_Squat(&cpu(), &em(), 29, 33, 32), 1);
    EXPECT_EQ(VS_Tech[1], 29);
    // Any frame out of the crouch starts the count again.
    Squat_Master_Timer[1] = 3;
    Squat_Timer[1] = 0;
    // Two crouching frames bring the count to 2, one short of the threshold; the attacking frame
    // that follows puts it back to 0.
    Check_VS_Squat(&cpu(), &em(), 29, 33, 32);
    Check_VS_Squat(&cpu(), &em(), 29, 33, 32);
    set({.pat = 32, .attacking = true});
    Check_VS_Squat(&cpu(), &em(), 29, 33, 32);
    EXPECT_EQ(Squat_Timer[1], 0);
    // The idle count is not cleared by its test, and draws the class's next threshold.
    Area_Number[1] = 2;
    Standing_Master_Timer[1] = 2;
    Standing_Timer[1] = 0;
    set({});
    // Sets the draw for the next threshold, taken when the test fires: draw 5 in class 2 gives the
    // 20 checked below.
    nextDraw(Random_ix16, random_tbl_16, 5);
    EXPECT_EQ(Check_Stand(&cpu(), &em(), 4105), 0);
    // The second call brings the count to 2 and meets the threshold. The count stays at 2
    // afterwards, unlike the crouch count, which an interruption clears.
    EXPECT_EQ(Check_Stand(&cpu(), &em(), 4105), 1);
    EXPECT_EQ(Standing_Master_Timer[1], 20);
    EXPECT_EQ(Standing_Timer[1], 2);
    set({.attacking = true});
    EXPECT_EQ(Check_Stand(&cpu(), &em(), 4105), 0);
    // An attacking opponent neither adds to the idle count nor clears it.
    EXPECT_EQ(Standing_Timer[1], 2);
}

TEST_F(CpuSituations, SquatThresholdByLevel) {
    struct Case {
        s16 control_time, draw;
        s8 threshold;
    };
    // 541 and 542 lie on either side of a level boundary: the same draw of 0 gives 40 and then 30.
    // The 180 is again a byte above 127, so it is written through a cast to compare equal.
    const Case cases[] = {{541, 0, 40}, {542, 0, 30}, {542, 7, static_cast<s8>(180)}, {2000, 3, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control_time);
        Control_Time = c.control_time;
        nextDraw(Random_ix16, random_tbl_16, c.draw);
        EXPECT_EQ(Setup_Next_Squat_Timer(), c.threshold);
    }
}

TEST_F(CpuSituations, ThrowAttemptsNeedRealPlayAndTheOpponentsLever) {
    struct Case {
        const char* name;
        u8 demo;
        s16 cpu_side;
        s8 rl_waza;
        u16 opponent_pad, own_pad;
        s32 fired;
    };
    // 0x8 is the lever to the right and 0x4 to the left. Toward is judged from the computer's
    // rl_waza and not from the positions: 0 faces left, so the opponent must push right, and with
    // 1 it is the other way round. That is why the last case still takes 0x8 for side 0, which
    // stands at the left.
    const Case cases[] = {
        {"toward side 1", 1, 1, 0, 0x8, 0, 1},
        {"not in the attract loop", 0, 1, 0, 0x8, 0, 0},
        {"the lever away", 1, 1, 0, 0x4, 0, 0},
        {"facing right: toward is left", 1, 1, 1, 0x4, 0, 1},
        {"the computer's own pad is not read", 1, 1, 0, 0, 0x8, 0},
        {"toward side 0", 1, 0, 0, 0x8, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        Demo_Flag = c.demo;
        // The computer may be either side here, so the records, the pads and the indexes of the
        // results all follow cpu_side.
        WORK& me = plw[c.cpu_side].wu;
        WORK& them = plw[c.cpu_side ^ 1].wu;
        me.rl_waza = c.rl_waza;
        (c.cpu_side == 1 ? p1sw_0 : p2sw_0) = c.opponent_pad;
        (c.cpu_side == 1 ? p2sw_0 : p1sw_0) = c.own_pad;
        EXPECT_EQ(Check_Catch(&me, &them, 25), c.fired);
        EXPECT_EQ(Counter_Attack[c.cpu_side], c.fired);
        if (c.fired) {
            EXPECT_EQ(VS_Tech[c.cpu_side], 25);
        }
    }
    // The chance is drawn before the class is looked at.
    struct Thrown {
        const char* name;
        s16 draw, area, y;
        s32 fired;
    };
    // Draw 0 is within the chance in each distance class, so the last two cases fail on the class
    // and the height alone; draw 31 fails although the distance is right.
    const Thrown thrown[] = {
        {"a draw of 0 is within any chance", 0, 1, 0, 1},
        {"a draw of 31 is past every chance", 31, 1, 0, 0},
        {"class 2 is too far", 0, 2, 0, 0},
        {"in the air", 0, 0, 20, 0},
    };
    for (const Thrown& t : thrown) {
        SCOPED_TRACE(t.name);
        again();
        // The lever is held toward the computer in all of these, which leaves the draw, the class
        // and the height to decide.
        p1sw_0 = 0x8;
        Area_Number[1] = t.area;
        set({.y = t.y});
        // Comes last, after again(), which clears the stream's index.
        nextDraw(Random_ix32, random_tbl_32, t.draw);
        EXPECT_EQ(Check_Thrown(&cpu(), &em()), t.fired);
    }
}

TEST_F(CpuSituations, StunnedLyingAndBlownOff) {
    // The stun test claims a counter and its code, and gives both up.
    Counter_Attack[1] = 1;
    // The counter was set beforehand, so the 0 checked next shows that the test clears it. Code 2
    // stays in VS_Tech although nothing fired, so that code must not be read without the result.
    EXPECT_EQ(Check_Faint(&cpu(), &em(), 2), 0);
    EXPECT_EQ(Counter_Attack[1], 0);
    EXPECT_EQ(VS_Tech[1], 2);
    EXPECT_EQ(PASSIVE_X, 0);
    set({.family = 1, .state = 25});
    EXPECT_EQ(Check_Faint(&cpu(), &em(), 2), 1);
    EXPECT_EQ(Counter_Attack[1], 1);
    // Stays 0 even when the stun test fires, unlike the special and jump tests, where it follows
    // the result.
    EXPECT_EQ(PASSIVE_X, 0);
    // Lying or stunned: the reaction choice's answer; else nothing and no counter.
    EXPECT_NE(Check_Lie(&cpu()), 0);
    // Only the low twelve bits are compared; the bits above them are masked off and may be set.
    EXPECT_EQ(VS_Tech[1] & 0xFFF, 2);
    set({.pat = 38});
    // Pattern 38 is the lying opponent; the answer for it is checked as code 0, against 2 for the
    // stunned one.
    EXPECT_NE(Check_Lie(&cpu()), 0);
    EXPECT_EQ(VS_Tech[1], 0);
    set({.pat = 33});
    // Set again to show that Check_Lie gives the counter up when the opponent, here crouching, is
    // neither lying nor stunned.
    Counter_Attack[1] = 1;
    EXPECT_EQ(Check_Lie(&cpu()), 0);
    EXPECT_EQ(Counter_Attack[1], 0);
    struct Case {
        s16 family, state, y;
        s32 fired;
    };
    // Only certain states of family 1 count as blown off: 17, 26, 27 and 90 do not, even at height
    // 30. The last two take state 8, which fires in the first case, and fail it on the floor and
    // outside family 1.
    const Case cases[] = {{1, 8, 30, 1},  {1, 11, 30, 1}, {1, 14, 30, 1}, {1, 17, 30, 0}, {1, 23, 30, 1},
                          {1, 26, 30, 0}, {1, 27, 30, 0}, {1, 90, 30, 0}, {1, 8, 0, 0},   {0, 8, 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << c.family << " state " << c.state << " height " << c.y);
        set({.family = c.family, .state = c.state, .y = c.y});
        EXPECT_EQ(Check_Blow_Off(&cpu(), &em(), 0), c.fired);
    }
}

TEST_F(CpuSituations, AfterAnAttackItIsMarkedAnsweredWhetherOrNotItFires) {
    struct Case {
        const char* name;
        u8 mode;
        Opp o;
        s32 fired;
        bool marked;
    };
    // Kind 8 is a special's class, 4 a heavy normal and 2 a light one. The light one is turned
    // down for its strength and still marked, so it is not weighed again. The last three fail
    // before that point, on the mode, the height or the family, and stay unmarked, so a later
    // frame can still answer them.
    const Case cases[] = {
        {"a special's class", 1, {.family = 4, .kind = 8}, 1, true},
        {"a heavy normal", 1, {.family = 4, .kind = 4}, 1, true},
        {"a light normal", 1, {.family = 4, .kind = 2}, 0, true},
        {"in the guard mode", 7, {.family = 4, .kind = 8}, 0, false},
        {"in the air", 1, {.family = 4, .kind = 8, .y = 10}, 0, false},
        {"not attacking", 1, {.kind = 8}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        // The computer's own mode, not the opponent's; in 7, the guard mode, the attack is passed
        // over without being marked.
        CP_No[1][0] = c.mode;
        set(c.o);
        EXPECT_EQ(Check_After_Attack(&cpu(), &em(), 28), c.fired);
        EXPECT_EQ(answered(), c.marked);
    }
}

}  // namespace
