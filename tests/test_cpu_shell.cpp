// The computer's answers to the opponent's projectiles: which projectile
// counts, its arrival time, ignoring, guarding, parrying or a projectile
// script by level and difficulty, the projectile guard mode's exits and the
// projectile wait step.
#include <functional>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/cpu/cpu_guard.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_shell.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/fight_log.h"
#include "cpu_fixture.h"
#include "tests/next_draw.h"

namespace {

using DrawTest = std::function<bool(s16)>;

// The stream's next draws pass the tests in order.
template <size_t N>
void nextDraws(s16& ix, const std::array<s16, N>& table, const std::vector<DrawTest>& tests) {
    // Tries each table position k in turn and checks that the entries from k on satisfy the tests
    // one after another, wrapping past the table's end. An empty list of tests matches at k = 0.
    for (size_t k = 0; k < N; ++k) {
        size_t j = 0;
        for (const DrawTest& t : tests) {
            if (!t(table[(k + j) % N])) break;
            ++j;
        }
        if (j == tests.size()) {
            // A draw steps the index before it reads, so the index is left one short of the match:
            // a run found at k = 0 needs N - 1.
            ix = static_cast<s16>((k + N - 1) % N);
            return;
        }
    }
    // FAIL returns from this helper only. The calling test goes on with the index unchanged, so
    // its later expectations may fail as well.
    FAIL() << "no such run of draws";
}

// Side 1 is the computer under test and side 0 the opponent who owns the projectiles. A test
// builds its projectiles in the shared work pool, fixes the next draws of the random streams,
// calls one function and reads the per-side globals.
class CpuShell : public CpuTest {
protected:
    void SetUp() override {
        CpuTest::SetUp();
        levelZero();
        // Both globals are kept before they are overwritten below; kept after, restore() would put
        // the test's own values back.
        kept_.keep(Counter_hi);
        kept_.keep(PL_Wins);
        Counter_hi = 99;
        PL_Wins[0] = PL_Wins[1] = 0;
        afresh();
        // Side 1 at 200 faces left, toward the opponent at 150.
        w(1).rl_waza = w(1).rl_flag = 0;
        as(0);
        Standing_Master_Timer[1] = 100;
    }
    // Undoes SetUp and whatever a test left: projectiles first, then options and globals, the base
    // fixture last. The empty option set followed by cpu_test_options_fight_start() switches off
    // what the log test switched on, and the output is taken so that no text is left for a later
    // test.
    void TearDown() override {
        effect_work_init();
        clear_my_shell_ix(&w(0));
        clear_my_shell_ix(&w(1));
        hostSetTestOptions({});
        cpu_test_options_fight_start();
        hostTakeTestOutput();
        kept_.restore();
        CpuTest::TearDown();
    }
    // The character is set in the fighter record and through the base fixture's names(), so the
    // two agree. Tables are looked up by character, so call this before building a case that
    // depends on one.
    static void as(s16 ch) {
        plw[1].player_number = ch;
        names(0, static_cast<u8>(ch));
    }
    // The difficulty lies in the save record of the mode now present; a later change of
    // Present_Mode would leave this value behind.
    static void setDifficulty(u8 d) { save_w[Present_Mode].Difficulty = d; }
    // No projectile about, side 1 in an attack script with its flags clear.
    static void afresh() {
        effect_work_init();
        clear_my_shell_ix(&w(0));
        clear_my_shell_ix(&w(1));
        Clear_Com_Flag(&w(1));
        CP_No[1][0] = 2;
        Shell_Address[1] = nullptr;
    }
    // A projectile of that kind flying at side 1, `frames` away at 4 a frame.
    static WORK* incoming(s16 frames, u8 type = 0) { return projectile({static_cast<s16>(200 - 4 * frames), 1, 0x40000, type}); }
    // Puts side 1 at the first step of mode 8, in which a projectile script runs, as if sh had
    // just been answered. Pattern_Index is left to the caller, who picks the script.
    static void shellMode(WORK* sh) {
        CP_No[1][0] = 8;
        CP_No[1][1] = CP_No[1][2] = CP_No[1][3] = 0;
        Shell_Address[1] = sh;
    }

private:
    KeptGlobals kept_;
};

TEST_F(CpuShell, TheArrivalTimeIsTheDistanceOverTheSpeed) {
    struct Case {
        const char* what;
        s16 x;
        s32 speed;
        s16 frames;
    };
    // Speeds are 16.16 fixed point, so 0x40000 is 4 pixels and 0x8000 half a pixel. Side 1 stands
    // at 200: from 104 it is 96 / 4 = 24 frames, from 183 it is 17 / 4 = 4.25, cut to 4, and from
    // 155 with no speed 45 / 4.5 = 10.
    const Case cases[] = {
        {"96 away at 4", 104, 0x40000, 24},
        {"the speed's sign does not count", 104, -0x40000, 24},
        {"a fraction is dropped", 183, 0x40000, 4},
        {"behind counts the same", 296, 0x40000, 24},
        {"standing still: 4.5 a frame", 155, 0, 10},
        {"half a pixel a frame", 190, 0x8000, 20},
    };
    // The projectiles pile up from case to case, which does not matter here: the function is
    // handed the one to measure and does not search for it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WORK* sh = projectile({c.x, 1, c.speed});
        EXPECT_EQ(Compute_Hit_Time(&w(1), sh), c.frames);
    }
}

TEST_F(CpuShell, OneBehindFlyingAwayOrNotFlyingIsNotAnswered) {
    struct Case {
        const char* what;
        std::vector<Shell> shells;
        int answered;  // the index of the one answered, -1 none
    };
    // Direction 1 flies right, toward side 1 at 200. The one at 260 does fly at side 1, but side 1
    // faces left and has it at its back, so the heading alone is not enough. In the last case the
    // one made second is the newest; it flies away and the search goes on to the older one.
    const Case cases[] = {
        {"flying at it", {{120, 1}}, 0},
        {"flying away", {{120, 0}}, -1},
        {"behind it", {{260, 0}}, -1},
        {"turned back into its own list", {{120, 1, 0x40000, 0, 0, true}}, 0},
        {"of behaviour type 2", {{120, 1, 0x40000, 0, 2}}, -1},
        {"a diagonal kind", {{120, 1, 0x40000, 36}}, -1},
        {"the newest skipped, the next answered", {{100, 1}, {120, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        afresh();
        std::vector<WORK*> made;
        for (const Shell& s : c.shells) made.push_back(projectile(s));
        // Draw 0 passes the chance of answering at all, so a result of 0 below comes from the
        // projectile and not from a declined draw.
        next32(0);
        EXPECT_EQ(Check_Shell(&w(1)), c.answered >= 0 ? 1 : 0);
        EXPECT_EQ(cpu_shell_work(1), c.answered >= 0 ? made[c.answered] : nullptr);
    }
    // Not flying, or told to end: none either.
    for (int field = 0; field < 2; ++field) {
        afresh();
        WORK* sh = incoming(30);
        // Field 0 set to 0 means not flying, field 1 set to 2 means told to end. The other field
        // keeps what projectile() gave it, so either one alone rules the projectile out.
        sh->routine_no[field] = field == 0 ? 0 : 2;
        next32(0);
        EXPECT_EQ(Check_Shell(&w(1)), 0) << "routine_no[" << field << "]";
    }
}

TEST_F(CpuShell, TheParrysSearchGivesTheNextArrivalWhateverTheTimerAndMode) {
    EXPECT_EQ(Check_Shell_Another_in_Flip(&w(1)), 0);
    EXPECT_EQ(cpu_shell_work(1), nullptr);
    WORK* sh = incoming(20);
    CP_No[1][0] = 8;
    // While this timer runs, Check_Shell returns 0 and counts it down. The parry's search must do
    // neither: it still reports 20 frames and leaves the 30 as it was.
    Shell_Ignore_Timer[1] = 30;
    EXPECT_EQ(Check_Shell_Another_in_Flip(&w(1)), 20);
    EXPECT_EQ(cpu_shell_work(1), sh);
    EXPECT_EQ(Shell_Ignore_Timer[1], 30);
}

TEST_F(CpuShell, AProjectileAtTheDodgeTimeIsCloseAndIsGuardedOrParried) {
    struct Case {
        const char* what;
        u8 difficulty;
        s16 frames;
        int mode;
        u16 pattern;
    };
    // Character 0 dodges at 24; at level 0 draw 8 of row 0 is script 6.
    const Case cases[] = {
        {"at 24: guarded", 2, 24, 9, 0},
        {"at 25: the table's script", 2, 25, 8, 6},
        {"at 24, difficulty 7: parried", 7, 24, 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        afresh();
        setDifficulty(c.difficulty);
        // At 4 a frame, 24 frames put it at x = 200 - 96 = 104 and 25 frames at x = 100, so the
        // first two cases lie on either side of the dodge time.
        WORK* sh = incoming(c.frames);
        // Answered, then the parry's draw 0; the reaction's draw 8.
        nextDraws(Random_ix32, random_tbl_32, {[](s16 v) { return v < 28; }, [](s16 v) { return v == 0; }});
        next16(8);
        // Stops the test if nothing was answered, since the mode and script read below would then
        // be those afresh() left.
        ASSERT_EQ(Check_Shell(&w(1)), 1);
        EXPECT_EQ(CP_No[1][0], c.mode);
        EXPECT_EQ(Pattern_Index[1], c.pattern);
        EXPECT_EQ(cpu_shell_work(1), sh);
        // Only the parry script, 9, raises this flag; the guard and the table's script 6 leave it
        // clear.
        EXPECT_EQ(Passive_Flag[1], c.pattern == 9 ? 1 : 0);
        // Entering the guard mode also starts its timer at 10, picks guard type 0 and already sets
        // the lever, so the guard is held from the frame of the decision.
        if (c.mode == 9) {
            EXPECT_EQ(Timer_00[1], 10);
            EXPECT_EQ(Guard_Type[1], 0);
            EXPECT_EQ(Lever_Buff[1], Setup_Guard_Lever(&w(1), 1));
        }
    }
}

TEST_F(CpuShell, LowVitalityAtTheTopDifficultiesMayParryBeforeTheTable) {
    // The masks look at the low bits only: a draw of 16 passes both zero tests, a draw of 8 only
    // the 1 in 8.
    const DrawTest any16 = [](s16 v) { return (v & 15) != 0; };
    const DrawTest zero16 = [](s16 v) { return (v & 15) == 0; };
    const DrawTest any8 = [](s16 v) { return (v & 7) != 0; };
    const DrawTest zero8 = [](s16 v) { return (v & 7) == 0; };
    struct Case {
        const char* what;
        u8 difficulty;
        s16 vital;
        std::vector<DrawTest> draws;
        u16 pattern;
    };
    // Kind 16 has no reaction row: without the parry it is guarded.
    const Case cases[] = {
        {"difficulty 7, 3 left, 1 in 16", 7, 3, {zero16}, 9},
        {"difficulty 7, 3 left, missed", 7, 3, {any16}, 0},
        {"difficulty 7, 1 left, the second chance", 7, 1, {any16, zero8}, 9},
        {"difficulty 7, 1 left, both missed", 7, 1, {any16, any8}, 0},
        {"difficulty 7, 4 left", 7, 4, {}, 0},
        {"difficulty 6, 3 left", 6, 3, {}, 0},
        {"difficulty 6, 1 left", 6, 1, {zero8}, 9},
        {"difficulty 5, 1 left", 5, 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        afresh();
        // The function is called directly and not through Check_Shell, so the projectile mode must
        // be set by hand. A parry stays in mode 8; a guard moves on to mode 9.
        CP_No[1][0] = 8;
        setDifficulty(c.difficulty);
        w(1).vital_new = c.vital;
        WORK* sh = incoming(60, 16);
        if (!c.draws.empty()) nextDraws(Random_ix32, random_tbl_32, c.draws);
        // Read after nextDraws has moved the index, so that the difference below counts only the
        // draws made by the call.
        const s16 before = Random_ix32;
        Guard_or_Jump_VS_Shell(&w(1), sh, 60);
        EXPECT_EQ(Pattern_Index[1], c.pattern);
        EXPECT_EQ(CP_No[1][0], c.pattern == 9 ? 8 : 9);
        EXPECT_EQ(Passive_Flag[1], c.pattern == 9 ? 1 : 0);
        // Also proves that no draw is made when the difficulty or vitality rules the chance out,
        // as an extra draw would shift later random choices. Adding 128 covers the wrap: from 127
        // to 1 is -126 + 128 = 2 draws.
        EXPECT_EQ((Random_ix32 - before + 128) % 128, static_cast<int>(c.draws.size()));
    }
}

TEST_F(CpuShell, ScriptTenChoosesAgainFromRowZero) {
    // Character 4's row 3 (kinds 20 to 23) at level 0 leads with 10.
    as(4);
    // The test rests on this table entry, so it is checked first; if the table changes, the
    // failure shows here and not as a wrong choice below.
    ASSERT_EQ(VS_Shell_Active_Data[4][3][0][0], 10);
    for (bool guard : {true, false}) {
        SCOPED_TRACE(guard ? "row 0 gives a guard" : "row 0 gives a script");
        afresh();
        incoming(60, 20);
        next32(0);
        // The first draw, 0, picks the 10 in row 3. The second indexes row 0, where an entry of 0
        // means guard, so the run is chosen to land on a zero or a nonzero entry as the pass
        // needs.
        nextDraws(Random_ix16, random_tbl_16,
                  {[](s16 v) { return v == 0; }, [guard](s16 v) { return (VS_Shell_Active_Data[4][0][0][v] == 0) == guard; }});
        // The index stands one before the first draw, so the second is at + 2. It must be worked
        // out before Check_Shell, which moves the index.
        const u8 second = VS_Shell_Active_Data[4][0][0][random_tbl_16[(Random_ix16 + 2) % 64]];
        ASSERT_EQ(Check_Shell(&w(1)), 1);
        EXPECT_EQ(Pattern_Index[1], second);
        EXPECT_EQ(CP_No[1][0], guard ? 9 : 8);
    }
}

TEST_F(CpuShell, LevelZeroDeclinesFourIn32ThenIgnoresProjectilesFor60Frames) {
    // 27 is the last draw that answers and 28 the first that declines, so 28 to 31 are the four in
    // 32.
    for (s16 draw : {27, 28, 31}) {
        SCOPED_TRACE(draw);
        afresh();
        incoming(60);
        next32(draw);
        EXPECT_EQ(Check_Shell(&w(1)), draw < 28 ? 1 : 0);
        EXPECT_EQ(Shell_Ignore_Timer[1], draw < 28 ? 0 : 60);
    }
    // The loop ended on draw 31, which left the timer at 60 for the calls that follow.
    CP_No[1][0] = 2;
    for (int call = 1; call <= 60; ++call) {
        // A draw of 0 would be answered if the projectile were looked at, so each 0 returned is
        // the timer's doing; the call after the 60th answers.
        next32(0);
        ASSERT_EQ(Check_Shell(&w(1)), 0) << "call " << call;
    }
    EXPECT_EQ(CP_No[1][0], 2);
    next32(0);
    EXPECT_EQ(Check_Shell(&w(1)), 1);
    // The reaction test asks twice against a damaged opponent: two a frame.
    Clear_Com_Flag(&w(1));
    Shell_Ignore_Timer[1] = 10;
    // The answer just given took side 1 out of mode 2, so the mode is set again before the
    // reaction test.
    CP_No[1][0] = 2;
    w(0).routine_no[1] = 1;
    Check_Passive(&w(1));
    EXPECT_EQ(Shell_Ignore_Timer[1], 8);
}

TEST_F(CpuShell, DiagonalKindsAreLeftToTheJumpSteps) {
    struct Case {
        const char* what;
        u8 type;
        s16 flying;
        s16 draw;
        s32 answered;
    };
    // Level 0 answers a diagonal one for draws 0 to 8.
    const Case cases[] = {
        {"kind 13, draw 8", 13, 1, 8, 1},
        {"kind 13, draw 9", 13, 1, 9, 0},
        {"kind 222 not yet flying", 222, 0, 0, 1},
        {"kind 0", 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        afresh();
        WORK* sh = incoming(30, c.type);
        sh->routine_no[0] = c.flying;
        // Check_Shell must pass over a diagonal kind even with a draw that answers. Kind 0 is left
        // out of this step, as it would be answered there and change side 1's mode.
        if (c.type != 0) {
            next32(0);
            EXPECT_EQ(Check_Shell(&w(1)), 0);
        }
        next16(c.draw);
        EXPECT_EQ(Check_Diagonal_Shell(&w(1)), c.answered);
    }
}

TEST_F(CpuShell, ScriptsPastTheCharactersBoundEndAtOnce) {
    // Confirms that character 2's table really holds scripts 11, 12 and 13, so the early end
    // checked below can come up in play.
    bool past[3] = {};
    for (const auto& row : VS_Shell_Active_Data[2])
        for (const auto& level : row)
            for (u8 v : level)
                if (v >= 11 && v <= 13) past[v - 11] = true;
    EXPECT_TRUE(past[0] && past[1] && past[2]);
    struct Case {
        s16 ch;
        u16 pattern;
        bool ends;
    };
    // Character 2 goes on with script 7 and character 11 with script 11, so the bound belongs to
    // the character and not to the script number.
    const Case cases[] = {{2, 11, true}, {2, 12, true}, {2, 13, true}, {2, 7, false}, {11, 11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.ch << " script " << c.pattern);
        as(c.ch);
        shellMode(incoming(60));
        Pattern_Index[1] = c.pattern;
        // The script must start at its first step; an index left by the case before would begin it
        // in the middle.
        std::memset(CP_Index[1], 0, sizeof CP_Index[1]);
        next_be_free_calls = {};
        Com_VS_Shell(&w(1));
        EXPECT_EQ(next_be_free_calls.count, c.ends ? 1u : 0u);
        EXPECT_EQ(Pattern_Index[1], c.ends ? 0 : c.pattern);
    }
}

TEST_F(CpuShell, EveryScriptChosenIsInItsTableAndEveryStepPassesTheCheck) {
    for (s16 pl = 0; pl < 20; ++pl) {
        // Each number in the choice table must be below the character's script count, as it is
        // used as an index. This holds for character 2's scripts 11 to 13 too, although they end
        // at once when run.
        const CPU_TABLE& t = cpu_shell_table(pl);
        for (const auto& row : VS_Shell_Active_Data[pl])
            for (const auto& level : row)
                for (u8 v : level) ASSERT_LT(v, t.scripts) << "character " << pl;
        for (u16 n = 0; n < t.scripts; ++n) {
            for (u16 k = 0; k < t.script[n].steps; ++k) {
                // Read only when the check fails, since the message is streamed only then.
                char why[96];
                EXPECT_TRUE(cpu_check_step(t.script[n].step[k], why, sizeof why))
                    << "character " << pl << " script " << n << " step " << k << ": " << why;
            }
        }
    }
}

TEST_F(CpuShell, TheProjectileGuardLeavesOncePerExitThatHolds) {
    struct Case {
        const char* what;
        s16 ch;
        s16 family;  // side 1's: 1 while the guard's stun lasts
        s16 x;       // the projectile's
        s16 ending;  // its routine_no[0]
        s16 id;
        u32 exits;
    };
    // The exits add up, because one that holds does not stop the next from being tested: the stun
    // over is 1, an ending projectile makes 2 and a work with another id 3. Character 18 goes by
    // distance instead: 249 - 200 = 49 past leaves even while stunned, 48 does not.
    const Case cases[] = {
        {"stunned, flying", 0, 1, 150, 1, 13, 0},
        {"the stun over", 0, 0, 150, 1, 13, 1},
        {"the stun over, the projectile ending", 0, 0, 150, 2, 13, 2},
        {"and the work no longer a projectile", 0, 0, 150, 2, 7, 3},
        {"character 18, not yet passed", 18, 0, 150, 1, 13, 0},
        {"character 18, 49 past it", 18, 1, 249, 1, 13, 1},
        {"character 18, 48 past it", 18, 1, 248, 1, 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(c.ch);
        effect_work_init();
        WORK* sh = incoming(30);
        clear_my_shell_ix(&w(0));  // not seen again by the exit's reaction test
        xy_set_pos(sh->xyz[0], c.x);
        sh->routine_no[0] = c.ending;
        sh->id = c.id;
        CP_No[1][0] = 9;
        Shell_Address[1] = sh;
        w(1).routine_no[1] = c.family;
        // With the timer run out the exits are looked at, and it stands at 1 afterwards whether or
        // not one held.
        Timer_00[1] = 0;
        next_be_free_calls = {};
        Com_Guard_VS_Shell(&w(1));
        EXPECT_EQ(next_be_free_calls.count, c.exits);
        EXPECT_EQ(CP_No[1][0], c.exits ? 1 : 9);
        EXPECT_EQ(Timer_00[1], 1);
    }
    // Before its time, the guard is held: crouching against a low one.
    WORK* sh = incoming(30);
    sh->att.guard = 0x8;
    CP_No[1][0] = 9;
    Shell_Address[1] = sh;
    Guard_Type[1] = 0;
    // The stun is over, so an exit would hold; only the timer, counting from 2 to 1, keeps the
    // side in its guard.
    w(1).routine_no[1] = 0;
    Timer_00[1] = 2;
    next_be_free_calls = {};
    Com_Guard_VS_Shell(&w(1));
    EXPECT_EQ(next_be_free_calls.count, 0u);
    EXPECT_EQ(Timer_00[1], 1);
    // The low attack adds the down bit, 2, to the lever away from the opponent.
    EXPECT_EQ(Lever_Buff[1], Setup_Guard_Lever(&w(1), 1) | 2);
}

TEST_F(CpuShell, TheProjectileWaitGoesOnOnceItArrivesWithinItsTime) {
    constexpr u16 kShot = 0x800;
    struct Case {
        const char* what;
        s16 ch;
        s16 kind;
        s16 frames;
        bool on;
    };
    // The time allowed depends on the character for one and the same kind: kind 2 goes on at 13
    // for character 6 but only at 9 for character 0. The pairs one frame apart pin each limit.
    const Case cases[] = {
        {"character 6, kind 2, 14 away", 6, 2, 14, false},
        {"character 6, kind 2, 13 away", 6, 2, 13, true},
        {"character 0, kind 2, 10 away", 0, 2, 10, false},
        {"character 0, kind 2, 9 away", 0, 2, 9, true},
        {"character 12, kind 3, 31 away", 12, 3, 31, true},
        {"character 12, kind 0, 22 away", 12, 0, 22, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(c.ch);
        effect_work_init();
        WORK* sh = incoming(c.frames);
        // The shot after the wait makes the result visible: its button comes out of frame() only
        // if the wait let go, and in that same frame.
        react({cpu_step(P::SHELL_Term, {c.kind, 2, 1, -1}), cpu_step(P::Only_Shot, {kShot})});
        Shell_Address[1] = sh;
        Pierce_Menu[1] = 1;  // no reaction test
        EXPECT_EQ(frame(), c.on ? kShot : 0);
        EXPECT_EQ(CP_Index[1][0], c.on ? 2 : 0);  // on, the shot's step ran too
    }
    // Gone, or none answered: the side is free.
    for (int gone = 0; gone < 2; ++gone) {
        effect_work_init();
        WORK* sh = incoming(60);
        // In the first pass this projectile exists but the side does not point at it; in the
        // second it is pointed at and told to end.
        sh->routine_no[1] = 2;
        react({cpu_step(P::SHELL_Term, {0, 2, 1, -1}), cpu_step(P::Only_Shot, {kShot})});
        Shell_Address[1] = gone ? sh : nullptr;
        Pierce_Menu[1] = 1;
        next_be_free_calls = {};
        frame();
        EXPECT_EQ(next_be_free_calls.count, 1u) << gone;
    }
}

TEST_F(CpuShell, TheCpuLogTellsEachProjectileAnswered) {
    // The option takes effect through the fight start call after it. The output so far is then
    // dropped, so that only the answer's own line is compared.
    hostSetTestOptions({{"cpu-log", ""}});
    cpu_test_options_fight_start();
    hostTakeTestOutput();
    CP_No[1][0] = 2;
    incoming(60, 4);
    next32(0);
    next16(0);
    ASSERT_EQ(Check_Shell(&w(1)), 1);
    const std::string f = std::to_string(fight_frames());
    // Row 1 at level 0 leads with script 6.
    EXPECT_EQ(hostTakeTestOutput(), (std::vector<std::string>{"cpu " + f + " side 1 shell 4 time 60 answer 6"}));
}

}  // namespace
