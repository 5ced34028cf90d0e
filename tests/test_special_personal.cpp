/*
 * Steps the personal-action handlers of the characters on the SpecialTest fixture and checks the
 * fighter state they leave. Each test calls ready() for a character, sets the fields the handler
 * depends on, steps it a fixed number of frames with run(), then reads the power-up fields, the
 * stun record, the grade counters or the motion rows. One table covers the handlers that just
 * grant bonuses; characters 7, 9, 12 and 18 have tests of their own. The stun record and the grade
 * and effect logs are globals, so a test sets or clears the ones it measures first.
 */
#include <gtest/gtest.h>

#include "Source/Game/effects/ball_projectile.h"
#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/sp_personal.h"
#include "Source/Game/rules/grade_counters.h"
#include "special_fixture.h"

namespace {

// One play of the taunt is its start and eight frames: the lead frame,
// types 20, 10, 50, 30, 40, 0x40 for two frames, then 255.
constexpr int kPlay = 9;

// One row: the handler, how many plays in a row, then the totals expected after the last play. The
// fields after plays are totals, not gains: character 1's tk_nage stands at 4, 12 and 16 after 1,
// 3 and 5 plays. A recover of 1000 means the play left the stun recovery alone.
struct PersonalCase {
    s16 ch;
    SpecialHandler h;
    int plays;
    s16 dageki, nage, kizetsu, konjyou;
    u8 success;
    s32 recover;
    u32 grades;
    s16 step;
};

}  // namespace

// Rows with more plays show where a bonus stops. Character 2 multiplies recover by 1.1 three
// times, 1000 to 1100, 1210 and 1331, and its fourth play adds neither a success nor a grade.
// Character 17 also stops at one success, yet still earns a grade on each of its four plays.
TEST_F(SpecialTest, PersonalActionsGrantTheirPowerUpsUpToTheirLimits) {
    const PersonalCase cases[] = {
        {0, Att_PL00_TOKUSHUKOUDOU, 1, 16, 8, 2, 0, 0, 1000, 1, 2},
        {0, Att_PL00_TOKUSHUKOUDOU, 2, 16, 8, 2, 0, 0, 1000, 2, 2},
        {1, Att_PL01_TOKUSHUKOUDOU, 1, 5, 4, 0, 0, 0, 1000, 2, 1},
        {1, Att_PL01_TOKUSHUKOUDOU, 3, 12, 12, 0, 0, 0, 1000, 6, 1},
        {1, Att_PL01_TOKUSHUKOUDOU, 5, 12, 16, 0, 0, 0, 1000, 10, 1},
        {2, Att_PL02_TOKUSHUKOUDOU, 1, 0, 0, 0, 0, 1, 1100, 1, 2},
        {2, Att_PL02_TOKUSHUKOUDOU, 4, 0, 0, 0, 0, 3, 1331, 3, 2},
        {3, Att_PL03_TOKUSHUKOUDOU, 1, 4, 3, 0, 0, 0, 1000, 2, 1},
        {3, Att_PL03_TOKUSHUKOUDOU, 3, 12, 8, 0, 0, 0, 1000, 6, 1},
        {4, Att_PL04_TOKUSHUKOUDOU, 2, 8, 0, 0, 0, 0, 1000, 4, 1},
        {5, Att_PL05_TOKUSHUKOUDOU, 2, 10, 0, 0, 0, 0, 1000, 4, 1},
        {6, Att_PL06_TOKUSHUKOUDOU, 1, 6, 8, 0, 2, 0, 1000, 2, 1},
        {6, Att_PL06_TOKUSHUKOUDOU, 5, 6, 8, 0, 8, 0, 1000, 10, 1},
        {8, Att_PL08_TOKUSHUKOUDOU, 5, 0, 0, 24, 0, 0, 1000, 5, 2},
        {10, Att_PL10_TOKUSHUKOUDOU, 2, 10, 2, 0, 0, 0, 1000, 4, 1},
        {11, Att_PL11_TOKUSHUKOUDOU, 1, 10, 0, 0, 0, 0, 1000, 2, 1},
        {13, Att_PL13_TOKUSHUKOUDOU, 2, 10, 0, 0, 0, 0, 1000, 4, 1},
        // Character 14 clears its 0x40: one grade a play.
        {14, Att_PL14_TOKUSHUKOUDOU, 2, 14, 0, 9, 0, 0, 1000, 2, 1},
        {15, Att_PL16_TOKUSHUKOUDOU, 1, 10, 0, 0, 6, 1, 1100, 1, 2},
        {15, Att_PL16_TOKUSHUKOUDOU, 4, 10, 0, 0, 6, 3, 1331, 4, 2},
        // Type 20 raises the blows to 20, type 10's limit takes them to 10.
        {16, Att_PL17_TOKUSHUKOUDOU, 2, 10, 0, 0, 0, 2, 1210, 2, 2},
        {17, Att_PL18_TOKUSHUKOUDOU, 1, 0, 0, 0, 4, 1, 1200, 1, 2},
        {17, Att_PL18_TOKUSHUKOUDOU, 4, 0, 0, 0, 12, 1, 1200, 4, 2},
        {19, Att_PL20_TOKUSHUKOUDOU, 2, 0, 0, 12, 0, 0, 1000, 2, 2},
    };
    for (const PersonalCase& c : cases) {
        ready(c.ch);
        // The count must add up over the plays of one row, so it is cleared here and not inside
        // the play loop.
        grade_add_personal_action_calls = GradeSideCalls{};
        for (int play = 0; play < c.plays; ++play) {
            // Puts the handler back on its start step; the bonuses of the earlier plays stay,
            // which is what lets them reach their limits.
            w().routine_no[3] = 0;
            // Raised before each play so that the 0 expected below proves the handler cleared it.
            me().scr_pos_set_flag = 1;
            run(c.h, kPlay);
            EXPECT_EQ(me().scr_pos_set_flag, 0) << c.ch;
        }
        const PLW& p = me();
        SCOPED_TRACE("character " + std::to_string(c.ch) + ", plays " + std::to_string(c.plays));
        EXPECT_EQ(p.tk_dageki, c.dageki);
        EXPECT_EQ(p.tk_nage, c.nage);
        EXPECT_EQ(p.tk_kizetsu, c.kizetsu);
        EXPECT_EQ(p.tk_konjyou, c.konjyou);
        EXPECT_EQ(p.tk_success, c.success);
        EXPECT_EQ(piyori_type[0].recover, c.recover);
        EXPECT_EQ(grade_add_personal_action_calls.count, c.grades);
        EXPECT_EQ(substep(), c.step);
        EXPECT_EQ(anim(), 0);
    }
}

// 110 % of -1001 is -1101.1 and gives -1101, where rounding down would give -1102. 110 % of 1009
// is 1109.9 and gives 1109, so nothing is rounded to nearest either.
TEST_F(SpecialTest, TheRecoveryTimesAPercentRoundsTowardZero) {
    ready(2);
    piyori_type[0].recover = -1001;
    multiply_stun_recovery(&w(), 110);
    EXPECT_EQ(piyori_type[0].recover, -1101);
    piyori_type[0].recover = 1009;
    multiply_stun_recovery(&w(), 110);
    EXPECT_EQ(piyori_type[0].recover, 1109);
}

// Character 9 drains its stun by its count's factor on every frame but
// type 30's, and never below 0.
TEST_F(SpecialTest, Character9DrainsItsStunFasterWithEachType20) {
    // Timers are 16.16 fixed point. With recover at 1.0, a 500 % frame takes 5.0: the first row
    // loses 15 in three such drains, 20 to 5, and the row held at 13 loses three times 17, 60 to
    // 9.
    struct Drain {
        s32 now;
        u8 start_count;
        s32 after;
        u8 count;
    };
    const Drain cases[] = {
        // Count 0 on the lead frame, then 1 (500 %) for types 20, 10 and 50.
        {20 << 16, 0, 5 << 16, 1},
        {12 << 16, 0, 0, 1},
        // Held at 13: 1700 % each frame.
        {60 << 16, 13, 9 << 16, 13},
        // A fraction left below 1 goes to 0 too; 1.5 stays.
        {(15 << 16) + 0x8000, 0, 0, 1},
        {(16 << 16) + 0x8000, 0, (1 << 16) + 0x8000, 1},
    };
    for (const Drain& c : cases) {
        ready(9);
        // A leftover count must not survive the start, so the start runs alone and the row's own
        // count goes in after it.
        me().tk_success = 7;
        run(Att_PL09_TOKUSHUKOUDOU, 1);
        EXPECT_EQ(me().tk_success, 0);
        me().tk_success = c.start_count;
        piyori_type[0].recover = 1 << 16;
        piyori_type[0].now.timer = c.now;
        run(Att_PL09_TOKUSHUKOUDOU, 5);
        EXPECT_EQ(me().tk_success, c.count) << c.now;
        EXPECT_EQ(substep(), 2);
        EXPECT_EQ(piyori_type[0].now.timer, c.after) << c.now;
    }
}

// Animation 3 goes with a newly made ball, animation 4 with none made, whether the fighter is
// transformed or a ball is still out.
TEST_F(SpecialTest, Character12CallsItsBallOrPlaysTheThrowsEndWithoutIt) {
    const struct {
        u8 transformed;
        bool ball_alive;  // a ball of the side is still out
        s16 anim;
    } cases[] = {{0, false, 3}, {1, false, 4}, {0, true, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.transformed} << " " << c.ball_alive);
        ready(12, 14, {0, 3, 7});
        me().tk_success = 2;
        me().metamorphose = c.transformed;
        // Made while the count is still 2. The start then raises the count to 3, so shell_ix[0]
        // tells this older ball (2) from one the handler makes (3).
        if (c.ball_alive) ASSERT_EQ(effect_D7_init(&w()), 0);
        run(Att_PL12_TOKUSHUKOUDOU, 1);
        EXPECT_EQ(me().tk_success, 3);
        EXPECT_EQ(anim(), c.anim);
        EXPECT_EQ(w().mvxy.index, 7);
        // No ball is tried for a transformed fighter.
        const s16 ball = search_effect_index(3, 0, kBallEffect);
        ASSERT_EQ(ball >= 0, !c.transformed || c.ball_alive);
        if (ball >= 0) EXPECT_EQ(effect_work(ball)->shell_ix[0], c.ball_alive ? 2 : 3);
        EXPECT_EQ(search_effect_index(3, 1, kBallEffect), ball) << "one ball only";
    }
}

TEST_F(SpecialTest, Character12StartsItsRowsAndTakesItsStunBonusInTheAir) {
    ready(12, 14, {0, 3, 15});
    me().tk_kizetsu = 10;
    run(Att_PL12_TOKUSHUKOUDOU, 3);  // start, the lead frame, type 20
    EXPECT_EQ(substep(), 2);
    EXPECT_EQ(w().mvxy.index, 16);
    // 512 in 1/256 pixel, shifted to 16.16, is 2 pixels a frame.
    EXPECT_EQ(w().mvxy.a[0].sp, 512 << 8);
    run(Att_PL12_TOKUSHUKOUDOU, 2);  // type 30 twice in the air
    EXPECT_EQ(substep(), 2);
    // The two type 30 frames bring the bonus from 10 to 12.
    EXPECT_EQ(me().tk_kizetsu, 12);
    run(Att_PL12_TOKUSHUKOUDOU, 1);  // type 20: the row counter again
    EXPECT_EQ(w().mvxy.index, 16);
}

// Sprite 13 needs disp_flag 1 and colour 0x4200 together; changing either one gives 14. A super
// art with ok at -1 gives 12 even with the matching look, so it is tested ahead of the look.
TEST_F(SpecialTest, Character18PicksItsAnimationByTheSuperArtAndItsLook) {
    struct Look {
        s8 ok;
        s8 disp;
        s16 col;
        u16 sprite;
        s16 step;
    };
    const Look cases[] = {{0, 1, 0x4200, 13, 1}, {0, 1, 0, 14, 2}, {0, 2, 0x4200, 14, 2}, {-1, 1, 0x4200, 12, 2}};
    for (const Look& c : cases) {
        ready(18);
        super_arts[0].ok = c.ok;
        w().disp_flag = c.disp;
        w().my_col_mode = c.col;
        me().scr_pos_set_flag = 1;
        run(Att_pl19_TOKUSHUKOUDOU, 1);
        EXPECT_EQ(w().cg_number, c.sprite);
        EXPECT_EQ(substep(), c.step);
        // Unlike the handlers in the table above, this one leaves the flag as it was.
        EXPECT_EQ(me().scr_pos_set_flag, 1);
    }
}

// Nothing latches after the first end frame: three frames of 255 give three grades and three
// effect requests.
TEST_F(SpecialTest, Character18GradesAndSpawnsItsControllerOnEveryEndFrame) {
    ready(18);
    w().disp_flag = 1;
    w().my_col_mode = 0x4200;
    grade_add_personal_action_calls = GradeSideCalls{};
    run(Att_pl19_TOKUSHUKOUDOU, 5);  // start, 40, then 255 three times
    EXPECT_EQ(grade_add_personal_action_calls.count, 3u);
    // An ASSERT, as the lines below read log[0].
    ASSERT_EQ(fighter_effect_calls.count, 3u);
    EXPECT_STREQ(fighter_effect_calls.log[0].effect, "L0");
    EXPECT_EQ(fighter_effect_calls.log[0].arg, 180);
}

// The start loads row 2 and leaves the index on 3; the second type 20 loads row 3 and leaves it on
// 4.
TEST_F(SpecialTest, Character7TakesOffOnType20AndGainsInStep4) {
    ready(7, 14, {0, 3, 2});
    run(Att_PL07_TOKUSHUKOUDOU, 1);
    EXPECT_EQ(w().mvxy.index, 3);
    const s16 x0 = xy_pos(w().xyz[0]);
    run(Att_PL07_TOKUSHUKOUDOU, 1);  // type 20
    EXPECT_EQ(substep(), 2);
    EXPECT_EQ(xy_pos(w().xyz[0]), x0 + 6);
    EXPECT_EQ(Y(), 4);
    run(Att_PL07_TOKUSHUKOUDOU, 3);  // type 30 twice, then 20: row 4 (still)
    EXPECT_EQ(w().mvxy.index, 4);
    EXPECT_EQ(w().mvxy.a[1].sp, 0);
    // Step 4 comes from the data: the blows and throws up to 28.
    ready(7, 14, {0, 0, 4});
    set_char_move_init(&w(), 5, 0);
    // Enters step 4 directly, so the gains are measured without the jump that leads there.
    // tk_dageki starts at 20 to run into its limit of 28 within the seven frames.
    w().routine_no[3] = 4;
    lift(60);
    me().tk_dageki = 20;
    grade_add_personal_action_calls = GradeSideCalls{};
    run(Att_PL07_TOKUSHUKOUDOU, 7);
    EXPECT_EQ(me().tk_dageki, 28);
    EXPECT_EQ(me().tk_nage, 14);
    EXPECT_EQ(grade_add_personal_action_calls.count, 2u);
}
