// The bonus games' drivers: the ball game's script chosen by held buttons
// or by grade, every script stepped with a thrower stub, and the car
// game's hidden side with and without its car.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Source/Game/fighters/player_control.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/presentation/ball_game.h"
#include "Source/Game/presentation/bonus_drivers.h"
#include "Source/Game/presentation/bonus_scripts.h"
#include "Source/Game/rules/grade.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "fight_log_on.h"
#include "projectile_fixture.h"

namespace {

// The stub thrower takes player slot 1, and its target is the work in slot 0.
constexpr s16 kThrowerSide = 1;

// One jump as play() saw it: the values the driver left in the thrower on the jump frame, and the
// balls found in the effect list one frame later.
struct Jump {
    int waited;  // frames from standing (or the start) to the jump, less one
    s16 kosuu;
    s32 speed_y, accel_y, speed_x;
    std::vector<std::array<s16, 4>> balls;  // dir_timer, dir_step, dir_old, next_x
};

struct Played {
    std::vector<Jump> jumps;
    // Both counts stay at -1 if their event never comes, so a script that runs into the frame
    // limit fails the comparison.
    int to_end = -1;           // frames from the last standing to state 2
    int allowed_cleared = -1;  // and to Allow_a_battle_f cleared
};

// Each test starts with the driver reset, the fight not yet allowed, no buttons held, both sides'
// grades at zero and the thrower standing. These are globals that outlive the fixture, so TearDown
// clears them again for whatever test runs next.
class BonusDrivers : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        bbbs_com_reset();
        Allow_a_battle_f = 0;
        pcon_dp_flag = 0;
        p1sw_0 = p2sw_0 = 0;
        for (auto& side : judge_final) side[0].vs_cpu_grade[11] = 0;
        plw[kThrowerSide].wu.target_adrs = &plw[0].wu;
        stand();
    }
    void TearDown() override {
        bbbs_com_reset();
        Allow_a_battle_f = 0;
        pcon_dp_flag = 0;
        p1sw_0 = p2sw_0 = 0;
        for (auto& side : judge_final) side[0].vs_cpu_grade[11] = 0;
        ProjectileTest::TearDown();
    }
    static WORK& thrower() { return plw[kThrowerSide].wu; }
    // Family 0, state 1 is one of the poses in which the driver takes its next record. Clearing
    // cg_type keeps a take-off frame of an earlier run from being seen.
    static void stand() {
        WORK& t = thrower();
        t.routine_no[1] = 0;
        t.routine_no[2] = 1;
        t.routine_no[3] = 0;
        t.cg_type = 0;
    }
    // The limit keeps a script that never reaches state 2 from hanging the test.
    static Played play(int limit = 6000);
};

// ---- The level ----

TEST_F(BonusDrivers, HeldButtonsPickAPatternElseTheGradePicksTheLevel) {
    struct Case {
        u16 word;
        s16 grade;
        s16 chosen;
        u8 type;
        s16 level;
        const char* script;
    };
    // Chosen 1 to 4 mean type 1 at that same level, and 5 to 9 mean type 0 at level chosen - 5.
    // The logged script number is type x 5 + level: word 0x0252 gives chosen 9, so type 0, level
    // 4, script 04. By grade, the level steps up at 9, 15, 18 and 21.
    const Case cases[] = {
        {0x0021, 0, 1, 1, 1, "06"}, {0x0041, 0, 2, 1, 2, "07"}, {0x0071, 0, 3, 1, 3, "08"},
        {0x0521, 0, 4, 1, 4, "09"}, {0x0102, 0, 5, 0, 0, "00"}, {0x0202, 0, 6, 0, 1, "01"},
        {0x0402, 0, 7, 0, 2, "02"}, {0x0702, 0, 8, 0, 3, "03"}, {0x0252, 0, 9, 0, 4, "04"},
        // The button test holds, no word matches: pattern 0, not the grade.
        {0x0011, 20, 0, 1, 0, "05"}, {0x0203, 20, 0, 1, 0, "05"},
        // No held buttons (or punches without up): the grade.
        {0x0000, 8, 0, 1, 0, "05"}, {0x0000, 9, 1, 1, 1, "06"}, {0x0000, 14, 1, 1, 1, "06"},
        {0x0000, 15, 2, 1, 2, "07"}, {0x0000, 17, 2, 1, 2, "07"}, {0x0000, 18, 3, 1, 3, "08"},
        {0x0000, 20, 3, 1, 3, "08"}, {0x0000, 21, 4, 1, 4, "09"}, {0x0070, 21, 4, 1, 4, "09"},
    };
    // Both seatings are tried, since the choice must follow the side opposite the computer, com ^
    // 1.
    for (s16 com : {1, 0}) {
        const s16 p = static_cast<s16>(com ^ 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "computer " << com << " word " << std::hex << c.word << std::dec
                                            << " grade " << c.grade);
            FightLogOn log;
            (p ? p2sw_0 : p1sw_0) = c.word;
            (p ? p1sw_0 : p2sw_0) = 0x0102;  // the computer's own word counts for nothing
            judge_final[p][0].vs_cpu_grade[11] = c.grade;
            // With the computer's grade at zero, a choice made from the wrong side's grade would
            // give level 0 and fail the rows of grade 9 and above.
            judge_final[com][0].vs_cpu_grade[11] = 0;
            EXPECT_EQ(makeup_bonus_game_level(com), c.chosen);
            EXPECT_EQ(bbbs_type, c.type);
            EXPECT_EQ(Bonus_Stage_Level, c.level);
            // The output is compared as a whole list, so a choice must log exactly one line.
            EXPECT_EQ(hostTakeTestOutput(),
                      (std::vector<std::string>{std::string("fight-log 0 bonus ball script ") + c.script}));
        }
    }
}

// ---- The ball driver ----

// The driver with a stub thrower: it takes off on the frame after the jump,
// lands on the frame after its balls and stands on the next.
Played BonusDrivers::play(int limit) {
    Played out;
    WORK& t = plw[kThrowerSide].wu;
    // The driver stays in state 0 until the fight is allowed, and the loop would then only run out
    // its limit.
    Allow_a_battle_f = 1;
    enum { kStanding, kJumped, kUp, kLanded } phase = kStanding;
    // Counts driver calls and restarts at 0 when the thrower stands again, so waits and end times
    // are measured from the last standing.
    int since = 0;
    for (int f = 0; f < limit && Bonus_Stage_RNO[0] != 2; ++f) {
        bbbs_com_execute(&t);
        ++since;
        // Only the first frame with the flag down is kept.
        if (!Allow_a_battle_f && out.allowed_cleared < 0) out.allowed_cleared = since;
        switch (phase) {
        case kStanding:
            if (t.routine_no[1] != kThrowerFamily) break;
            // A record is read on one call and its jump comes timer + 1 calls later. A timer of 40
            // therefore jumps with since at 42, and subtracting 2 gives the timer back.
            out.jumps.push_back({since - 2, t.cmwk[5], t.mvxy.a[1].sp, t.mvxy.d[1].sp, t.mvxy.a[0].sp, {}});
            EXPECT_EQ(t.routine_no[2], kThrowerState);
            EXPECT_EQ(t.routine_no[3], 0);
            EXPECT_EQ(t.char_index, kThrowerJump);
            // The stub stands in for the jump's animation here: the driver reacts to this frame on
            // its next call, creating the balls and clearing cg_type.
            t.cg_type = kTakeOffFrame;
            phase = kJumped;
            break;
        case kJumped:
            EXPECT_EQ(t.cg_type, 0) << "the take-off is taken once";
            for (WORK* b : listed(kBallGameBall))
                out.jumps.back().balls.push_back({b->dir_timer, b->dir_step, b->dir_old, b->next_x});
            // Empties the effect list so that the next jump finds only its own balls.
            effect_work_init();
            // The driver must not take a record yet: the thrower still has the jump's family and
            // stands only on the next frame.
            t.routine_no[3] = 3;
            phase = kLanded;
            break;
        case kLanded:
            t.routine_no[1] = 0;
            t.routine_no[2] = 1;
            t.routine_no[3] = 0;
            phase = kStanding;
            since = 0;
            break;
        default: break;
        }
    }
    if (Bonus_Stage_RNO[0] == 2) out.to_end = since;
    return out;
}

// Plays all ten built-in scripts and walks the record table beside the recorded jumps. The pointer
// r moves on with each jump, so after the loop it rests on the closing record.
TEST_F(BonusDrivers, EveryScriptJumpsThrowsAndWaitsAsItsRecordsSay) {
    for (u8 type = 0; type < 2; ++type)
        for (s16 level = 0; level < 5; ++level) {
            SCOPED_TRACE(testing::Message() << "script " << type * 5 + level);
            bbbs_com_reset();
            effect_work_init();
            stand();
            bbbs_type = type;
            Bonus_Stage_Level = level;
            const Played p = play();
            const BBBS_RECORD* r = bbbs_table[type][level];
            // The last two records, the closing wait and the end mark, make no jump. The check is
            // fatal because the loop below pairs jumps with records.
            ASSERT_EQ(static_cast<s16>(p.jumps.size()), bbbs_length[type][level] - 2);
            int balls = 0;
            for (size_t i = 0; i < p.jumps.size(); ++i, ++r) {
                SCOPED_TRACE(testing::Message() << "record " << i);
                const Jump& j = p.jumps[i];
                EXPECT_EQ(j.waited, r->timer);
                EXPECT_EQ(j.kosuu, r->kosuu);
                EXPECT_EQ(j.speed_y, bbbs_jump_level[r->jmplv][0]);
                EXPECT_EQ(j.accel_y, bbbs_jump_level[r->jmplv][1]);
                EXPECT_EQ(j.speed_x, 0);
                ASSERT_EQ(static_cast<s16>(j.balls.size()), r->kosuu);
                // A ball's first value is the gap after the ball before it, while the work holds
                // the total delay since take-off, so the gaps are summed.
                s16 delay = 0;
                for (s16 b = 0; b < r->kosuu; ++b) {
                    delay = static_cast<s16>(delay + r->bbdat[b][0]);
                    EXPECT_EQ(j.balls[b], (std::array<s16, 4>{delay, r->bbdat[b][1], r->bbdat[b][2], r->bbdat[b][3]}));
                }
                balls += r->kosuu;
            }
            // The jumps differ between scripts, but each script throws 20 balls in all.
            EXPECT_EQ(balls, 20);
            // The closing record {90, 0, 0}: 90 frames, then the end.
            EXPECT_EQ(r->timer, 90);
            EXPECT_EQ(r->kosuu, 0);
            // The closing record is read on frame 1, the fight flag drops 90 frames later on frame
            // 91, and state 2 follows on frame 92.
            EXPECT_EQ(p.allowed_cleared, 91);
            EXPECT_EQ(p.to_end, 92);
            EXPECT_EQ(plw[kThrowerSide].zettai_muteki_flag, 1);
        }
}

TEST_F(BonusDrivers, TheDelaysOfARecordsBallsAddUp) {
    // Level 00's thirteenth record: two balls 10 and 16 frames apart.
    bbbs_type = 0;
    Bonus_Stage_Level = 0;
    const Played p = play();
    // Fatal, because the next lines index the thirteenth jump.
    ASSERT_GE(p.jumps.size(), 13u);
    EXPECT_EQ(p.jumps[12].waited, 40);
    EXPECT_EQ(p.jumps[12].balls,
              (std::vector<std::array<s16, 4>>{{10, 48, 4, 16}, {26, 48, 4, 16}}));
}

TEST_F(BonusDrivers, NothingStartsBeforeTheFightIsAllowedAndTheFirstRecordIsNotTested) {
    for (int f = 0; f < 5; ++f) bbbs_com_execute(&thrower());
    EXPECT_EQ(Bonus_Stage_RNO[0], 0);
    // A first record of timer 0 jumps at once, one of no balls jumps too.
    const BBBS_RECORD script[] = {{0, 2, 0, {}}, {-1, 0, 0, {}}};
    // The fields are timer, jump level, number of balls and the balls. A timer of -1 marks the end
    // of a script.
    bbbs_set_script(script, 2);
    Allow_a_battle_f = 1;
    bbbs_com_execute(&thrower());
    EXPECT_EQ(Bonus_Stage_RNO[0], 1);
    EXPECT_EQ(Bonus_Stage_RNO[1], 2);
    bbbs_com_execute(&thrower());
    EXPECT_EQ(thrower().routine_no[1], kThrowerFamily);
    EXPECT_EQ(thrower().cmwk[5], 0);
}

TEST_F(BonusDrivers, ARecordOfNoWaitAndNoBallsEndsTheGameAtOnce) {
    const BBBS_RECORD script[] = {
        {5, 0, 1, {{3, 30, 2, 0}}}, {0, 0, 0, {}}, {100, 1, 1, {{3, 30, 2, 0}}}, {-1, 0, 0, {}}};
    // The record of timer 100 after the empty one must never be reached, which the single jump
    // shows.
    bbbs_set_script(script, 4);
    const Played p = play();
    ASSERT_EQ(p.jumps.size(), 1u);
    // Read on the first frame after standing, over on the next.
    EXPECT_EQ(p.allowed_cleared, 2);
    EXPECT_EQ(p.to_end, 2);
}

TEST_F(BonusDrivers, TheEndRecordEndsAScriptThatHasNoClosingWait) {
    const BBBS_RECORD script[] = {{5, 0, 1, {{3, 30, 2, 0}}}, {-1, 0, 0, {}}};
    bbbs_set_script(script, 2);
    const Played p = play();
    EXPECT_EQ(p.jumps.size(), 1u);
    // The end mark takes effect on the very call that reads it, one frame sooner than an empty
    // record with no wait.
    EXPECT_EQ(p.to_end, 1);
}

// Within family 0, states 1, 36 and 38 count as standing, while 2 and 39 do not. State 1 of
// another family does not count either.
TEST_F(BonusDrivers, TheNextRecordWaitsForTheThrowerToStand) {
    struct Case {
        s16 family, state;
        bool next;
    };
    for (const Case c : {Case{0, 1, true}, Case{0, 36, true}, Case{0, 38, true}, Case{0, 2, false},
                         Case{0, 39, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.family << "." << c.state);
        bbbs_com_reset();
        // Puts the driver straight into its running state, so the single call below either takes a
        // record or waits. Taking one moves Bonus_Stage_Tix from 0 to 1.
        Bonus_Stage_RNO[0] = 1;
        thrower().routine_no[1] = c.family;
        thrower().routine_no[2] = c.state;
        bbbs_com_execute(&thrower());
        EXPECT_EQ(Bonus_Stage_Tix, c.next ? 1 : 0);
    }
}

// ---- The car driver ----

TEST_F(BonusDrivers, TheHiddenSideStandsAt468AndWithoutACarNeverEndsTheGame) {
    // The set-up takes texture-cache slots: the console as after start-up.
    UlmStartUp();
    init_texcash_1st();
    WORK& h = thrower();
    // Any place other than the hidden one will do, to show that the set-up call moves the side.
    xy_set_pos(h.xyz[0], 100);
    bbbs_com_execute2(&h);
    EXPECT_EQ(xy_pos(h.xyz[0]), kHiddenCarSideX);
    EXPECT_EQ(h.my_mts, 3);  // side 1 draws from slot 3
    EXPECT_EQ(Bonus_Stage_RNO[1], 1);
    bbbs_com_execute2(&h);
    EXPECT_EQ(Bonus_Stage_RNO[0], 0) << "waits for the fight";
    Allow_a_battle_f = 1;
    bbbs_com_execute2(&h);
    EXPECT_EQ(Bonus_Stage_RNO[0], 1);
    EXPECT_EQ(plw[kThrowerSide].zettai_muteki_flag, 1);
    // No car is attached, so there is no final state for the driver to find.
    h.my_effadrs = nullptr;
    for (int f = 0; f < 2000; ++f) {
        // The side is pushed away before every call, so the position checked below holds only if
        // the driver puts it back each frame.
        xy_set_pos(h.xyz[0], 10);
        bbbs_com_execute2(&h);
    }
    EXPECT_EQ(Bonus_Stage_RNO[0], 1);
    EXPECT_EQ(xy_pos(h.xyz[0]), kHiddenCarSideX);
    EXPECT_EQ(Allow_a_battle_f, 1);
}

// The game ends only when the attached effect has id 122 and stands at routine 2, 9. Each of the
// first three rows breaks one of these conditions.
TEST_F(BonusDrivers, TheCarsFinalStateEndsTheGame) {
    WORK car{};
    car.be_flag = 1;
    car.id = 122;
    WORK& h = thrower();
    h.my_effadrs = &car;
    Bonus_Stage_RNO[0] = 1;
    Allow_a_battle_f = 1;
    struct Case {
        s16 r0, r1;
        s16 id;
        bool over;
    };
    // The driver's state carries over from row to row, so the row that ends the game has to come
    // last.
    for (const Case c :
         {Case{2, 8, 122, false}, Case{1, 9, 122, false}, Case{2, 9, 123, false}, Case{2, 9, 122, true}}) {
        SCOPED_TRACE(testing::Message() << c.r0 << "." << c.r1 << " effect " << c.id);
        car.routine_no[0] = c.r0;
        car.routine_no[1] = c.r1;
        car.id = c.id;
        bbbs_com_execute2(&h);
        EXPECT_EQ(Bonus_Stage_RNO[0], c.over ? 2 : 1);
        EXPECT_EQ(pcon_dp_flag, c.over ? 1 : 0);
        EXPECT_EQ(Allow_a_battle_f, c.over ? 0 : 1);
    }
}

}  // namespace
