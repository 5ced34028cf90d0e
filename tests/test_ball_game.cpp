// The ball game's balls: the toss into the jumping thrower's hands, the
// catch and its conditions, the throw on the thrower's signal and its aim,
// the drop, the sinking floor, the contacts with their counts and scores,
// and the super-art freeze.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/Game/effects/ball_projectile.h"
#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/ball_game.h"
#include "Source/Game/presentation/bonus_drivers.h"
#include "Source/Game/presentation/bonus_scripts.h"
#include "Source/Game/rules/damage_tables.h"
#include "fight_log_on.h"
#include "projectile_fixture.h"
#include "fixed_point.h"

namespace {

// Follows the balls through their whole life: tossed in, caught, thrown at the target, bounced or
// struck, and freed. Thrower and ball talk through the thrower's work: cmwk[7] is set when a ball
// is caught, and cmwk[6] is the signal that releases it. Bonus_Game_Work counts down with each
// throw, while the two result globals count parries and breaks. The helpers build on one another:
// ball() spawns and sets up, catching() and atHands() make the catch possible, and caught() runs
// them in that order. Cases then change single fields and step frames, so the order of setup,
// change and frame matters.
constexpr s16 kRow[4] = {10, 40, 3, 16};

class BallGame : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        for (s16 side = 0; side < 2; ++side) {
            // Index side ^ 1 is the other side, so the two fighters target each other.
            plw[side].wu.target_adrs = &plw[side ^ 1].wu;
            // The ball aims by position_x, so it has to agree with the position proper before a
            // frame runs.
            plw[side].wu.position_x = xy_pos(plw[side].wu.xyz[0]);
            plw[side].wu.cmwk[6] = plw[side].wu.cmwk[7] = 0;
            plw[side].sa_stop_flag = 0;
        }
        plw[0].player_number = 12;
        Bonus_Game_Work = 20;
        Bonus_Game_result = Bonus_Game_ex_result = 0;
        for (auto& s : Score) s[0] = s[1] = s[2] = 0;
    }
    void TearDown() override {
        // These globals outlive the fixture, so whatever a test counted or scored is cleared
        // before the next one.
        Bonus_Game_Flag = 0;
        Bonus_Game_Work = Bonus_Game_result = Bonus_Game_ex_result = 0;
        for (auto& s : Score) s[0] = s[1] = s[2] = 0;
        for (PLW& p : plw) p.sa_stop_flag = 0;
        ProjectileTest::TearDown();
    }

    // A ball of side 0's thrower, spawned and set up.
    static WORK* ball(s16 delay = 10, const s16 (&row)[4] = kRow) {
        // A nonzero result means no ball was made; callers then get null.
        if (effect_I8_init(&plw[0].wu, delay, row) != 0) return nullptr;
        std::vector<WORK*> all = listed(kBallGameBall);
        WORK* wk = all.empty() ? nullptr : all.back();
        // This first frame only sets the ball up and does not use up the delay: a ball spawned
        // with 12 reaches the hands 12 frames after it.
        if (wk) frame();
        return wk;
    }
    // The thrower in its jump on a catching frame.
    static void catching() { attacking(plw[0].wu, kThrowerState, kCatchFrame); }
    static void atHands(WORK* wk) { heldAtHands(wk, plw[0].wu); }
    static WORK* caught() {
        WORK* wk = ball();
        catching();
        atHands(wk);
        frame();
        // Ends the catching frame once the ball is held, so that later frames show only the
        // holding and the release.
        plw[0].wu.cg_type = 0;
        return wk;
    }
};

TEST_F(BallGame, TheRecordsBallsComeWithTheirDelaysAddedUp) {
    // The 3 is the number of balls, so the row of 99s must not spawn. Each delay is added to those
    // before it: 10, then 10 + 4 = 14, then 14 + 12 = 26.
    const BBBS_RECORD r{5, 1, 3, {{10, 30, 2, 8}, {4, 36, 3, -8}, {12, 42, 4, 0}, {99, 99, 99, 99}}};
    setup_effI8(&plw[0].wu, r);
    std::vector<s16> got;
    for (WORK* b : listed(kBallGameBall)) {
        got.push_back(b->dir_timer);
        got.push_back(b->dir_step);
        got.push_back(b->dir_old);
        got.push_back(b->next_x);
    }
    EXPECT_EQ(got, (std::vector<s16>{10, 30, 2, 8, 14, 36, 3, -8, 26, 42, 4, 0}));
}

TEST_F(BallGame, TheTossReachesWhereTheJumpingThrowersHandsWillBe) {
    WORK& t = plw[0].wu;
    xy_set_pos(t.xyz[1], 0);
    t.mvxy = WORK_MVXY{};
    // Known speed and acceleration make the thrower's height after the delay computable by hand.
    t.mvxy.a[1].sp = fx(3.0);
    t.mvxy.d[1].sp = fx(-0.1875);
    WORK* wk = ball(12);
    ASSERT_NE(wk, nullptr);
    // The thrower stands left of the camera centre: in from the left.
    EXPECT_NEAR(X(wk), kCentre - 288, 1);
    EXPECT_NEAR(Y(wk), 128, 1);
    EXPECT_EQ(wk->id, kBallGameBall);
    EXPECT_EQ(wk->work_id, 2);
    EXPECT_EQ(wk->char_index, kBallGameFlyIn);
    EXPECT_EQ(wk->my_col_code, t.my_col_code);
    EXPECT_EQ(wk->position_z, 28);
    // The floor height the ball bounces on, 8 until a bounce lowers it.
    EXPECT_EQ(wk->shell_ix[2], 8);
    EXPECT_EQ(wk->shell_ix[3], 24);
    EXPECT_EQ(wk->kage_flag, 1);
    EXPECT_EQ(wk->kage_prio, 71);
    EXPECT_NE(wk->cg_hit_ix, 0);
    frame(12);
    // 3.0 x 12 - 0.1875 x 72 = 22.5 above the floor, the hands 128 above.
    EXPECT_EQ(X(wk), X(&t));
    // The thrower's height ends in a half pixel, hence the tolerance of one; the horizontal
    // position must match exactly.
    EXPECT_NEAR(Y(wk), 22 + 128, 1);
}

TEST_F(BallGame, OnlyAnUncollidedUnbouncedBallInReachOfACatchingFrameIsCaught) {
    // The first case meets every condition and each of the others breaks just one, so a refusal
    // can be put down to that condition.
    const struct {
        const char* name;
        void (*change)(WORK* ball);
        bool caught;
    } cases[] = {
        {"caught", [](WORK*) {}, true},
        {"bounced: no shadow", [](WORK* b) { b->kage_flag = 0; }, false},
        {"collided before", [](WORK* b) { reinterpret_cast<EFF_WORK*>(b)->refrected = 1; }, false},
        {"not the catching frame", [](WORK*) { plw[0].wu.cg_type = kTakeOffFrame; }, false},
        {"the personal action's state", [](WORK*) { plw[0].wu.routine_no[2] = 30; }, false},
        {"not attacking", [](WORK*) { plw[0].wu.routine_no[1] = 0; }, false},
        {"out of reach", [](WORK* b) { xy_set_pos(b->xyz[0], static_cast<s16>(X(b) + 16)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        // A catch leaves this set, so without clearing it the case after the caught one would seem
        // to catch as well.
        plw[0].wu.cmwk[7] = 0;
        WORK* wk = ball();
        catching();
        atHands(wk);
        // The change comes last because it must override what catching() and atHands() have just
        // set.
        c.change(wk);
        frame();
        EXPECT_EQ(plw[0].wu.cmwk[7], c.caught ? 1 : 0);
        EXPECT_EQ(wk->routine_no[2], c.caught ? 1 : 0);
        // A held ball gives up its type, and with it its place in the hit judgement; the throw
        // sets it back to 1.
        EXPECT_EQ(wk->type, c.caught ? 0 : 1);
        frame();
        EXPECT_EQ(wk->disp_flag, c.caught ? 0 : 1);
    }
}

TEST_F(BallGame, TheThrowOnTheSignalCountsAndAimsAtTheTargetsSideAndHeight) {
    const struct {
        // The row's last number, 16, is the sideways offset from the target at 400: facing 0 aims
        // at 400 + 16 = 416, facing 1 at 400 - 16 = 384. The goal height depends on the target's
        // character.
        s8 target_rl;
        s16 target_number, goal_x, goal_y;
    } cases[] = {{0, 6, 416, 92}, {1, 6, 384, 92}, {0, 9, 416, 52}, {1, 17, 384, 88}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "target facing " << int{c.target_rl} << " character " << c.target_number);
        effect_work_init();
        Bonus_Game_Work = 20;
        plw[1].wu.rl_flag = c.target_rl;
        plw[1].wu.position_x = 400;
        plw[1].player_number = c.target_number;
        WORK* wk = caught();
        ASSERT_EQ(wk->routine_no[2], 1);
        frame(3);
        EXPECT_EQ(wk->routine_no[2], 1) << "held until the signal";
        EXPECT_EQ(Bonus_Game_Work, 20);
        // Raised only after three idle frames, to show that the ball waits for the signal and not
        // for a count of frames.
        plw[0].wu.cmwk[6] = 1;
        frame();
        EXPECT_EQ(plw[0].wu.cmwk[6], 0) << "the signal is taken";
        EXPECT_EQ(Bonus_Game_Work, 19);
        EXPECT_EQ(wk->routine_no[2], 0);
        EXPECT_EQ(wk->char_index, kBallGameThrown);
        EXPECT_EQ(wk->disp_flag, 1);
        EXPECT_EQ(wk->type, 1);
        // Moved once as thrown, then the row's 40 frames in all.
        frame(39);
        EXPECT_EQ(X(wk), c.goal_x);
        EXPECT_EQ(Y(wk), c.goal_y);
    }
}

TEST_F(BallGame, AHeldBallDropsUncountedWhenTheThrowerLeavesItsAttack) {
    WORK* wk = caught();
    plw[0].wu.routine_no[1] = 1;  // struck, with the signal still set
    // Both reasons to let go are present at once, and leaving the attack must win: the ball count
    // stays at 20 and the signal is left untaken.
    plw[0].wu.cmwk[6] = 1;
    frame();
    // Dropped as character 12's own ball drops, not thrown.
    EXPECT_EQ(wk->routine_no[2], 0);
    EXPECT_EQ(wk->char_index, kBallGameFlyIn);
    EXPECT_EQ(wk->mvxy.a[1].sp, fx(2.0));
    EXPECT_EQ(Bonus_Game_Work, 20);
    EXPECT_EQ(plw[0].wu.cmwk[6], 1);
}

TEST_F(BallGame, ABounceSinksTheFloorBy24LessACorrectionAndKeepsThreeFifthsOfTheFall) {
    for (s16 ix : {0, 5, 21, 63}) {
        SCOPED_TRACE(testing::Message() << "random index " << ix);
        effect_work_init();
        WORK* wk = ball();
        xy_set_pos(wk->xyz[0], kCentre);
        // One pixel above the floor at 8 and falling by 2, the ball would reach 7; the bounce has
        // to put it back at 8.
        xy_set_pos(wk->xyz[1], 9);
        wk->mvxy = WORK_MVXY{};
        wk->mvxy.a[0].sp = fx(1.0);
        wk->mvxy.a[1].sp = fx(-2.0);
        Random_ix16 = ix;
        // The low three bits less 3 give -3 to 4, so the new floor lies between 8 - 24 - 3 = -19
        // and 8 - 24 + 4 = -12.
        const s16 correction = static_cast<s16>((random_16() & 7) - 3);
        // Drawing the number moved the index on, so it is set back for the ball to draw the same
        // one in its frame.
        Random_ix16 = ix;
        sound_request_calls = {};
        frame();
        EXPECT_EQ(Y(wk), 8);
        EXPECT_EQ(wk->shell_ix[2], 8 - 24 + correction);
        // Four fifths of the sideways speed stay, and the fall of 2.0 turns into a rise of 1.2.
        // The multiplication comes before the division so that the truncation matches.
        EXPECT_EQ(wk->mvxy.a[0].sp, static_cast<s32>(static_cast<s64>(fx(1.0)) * 80 / 100));
        EXPECT_EQ(wk->mvxy.a[1].sp, static_cast<s32>(static_cast<s64>(fx(2.0)) * 3 / 5));
        EXPECT_EQ(wk->char_index, kBallGameBounce);
        EXPECT_EQ(sound_request_calls.number, 343);
        // The shadow still exists in the frame of the bounce and goes one frame later; a ball
        // without it can no longer be caught.
        EXPECT_EQ(wk->kage_flag, 1);
        frame();
        EXPECT_EQ(wk->kage_flag, 0) << "the shadow goes on the frame after";
    }
}

TEST_F(BallGame, ContactsCountParriesAndBreaksAndScoreThem) {
    struct Contact {
        const char* name;
        u8 player, effect;
        bool ball_met;  // the work met is a ball of character 12's personal action
        s16 state;      // after
        s8 rl;          // facing after (from 1)
        s32 sx, sy, ay; // speeds after (from x 2.0, y 1.5, y acceleration -0.25)
        s16 hit_stop;
        s16 parried, destroyed;
        s16 score_kind;  // -1 none
        const char* logged;
    };
    // All balls start alike, so the columns show what each contact changes. Parries send the ball
    // up fast and turn it round, a guard reverses a third of the speed but keeps the facing, and a
    // break leaves the speeds alone. A ground parry and a break share score kind 6, an air parry
    // has 8.
    const Contact cases[] = {
        {"parried on the ground", 0x40, 0, false, kBallFlight, 0, fx(3.0), fx(4.25), fx(-0.3125), 4, 1, 0, 6,
         "ball parried 1"},
        {"parried in the air", 0x80, 0, false, kBallFlight, 0, fx(3.0), fx(4.25), fx(-0.3125), 4, 1, 0, 8,
         "ball parried 1"},
        {"guarded", 0x10, 0, false, kBallFlight, 1, -fx(2.0) / 3, fx(1.0), fx(-0.375), 0, 0, 0, -1, nullptr},
        {"struck the player", 0x01, 0, false, kBallFlight, 0, fx(1.0), 0, fx(-0.375), 0, 0, 0, -1, nullptr},
        {"met character 12's ball", 0, 1, true, kBallFlight, 0, fx(1.5), fx(1.5), fx(-0.25), 2, 0, 0, -1, nullptr},
        {"broken by an attack", 0, 0, false, kBallDestroyed, 0, fx(2.0), fx(1.5), fx(-0.25), 2, 0, 1, 6,
         "ball destroyed 1"},
        {"broken by another effect", 0, 1, false, kBallDestroyed, 0, fx(2.0), fx(1.5), fx(-0.25), 2, 0, 1, 6,
         "ball destroyed 1"},
    };
    for (const Contact& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each case and alive while the frame runs, so that the contact's line is
        // there to be taken below.
        FightLogOn log;
        effect_work_init();
        Bonus_Game_result = Bonus_Game_ex_result = 0;
        for (auto& s : Score) s[2] = 0;
        WORK* wk = ball();
        // The ball holds a pointer to this work during the frame, so it must live as long as the
        // case. Its id alone decides whether the ball bounces off or breaks.
        WORK other{};
        other.id = c.ball_met ? kBallEffect : 13;
        xy_set_pos(wk->xyz[1], 60);
        wk->rl_flag = 1;
        wk->mvxy = WORK_MVXY{};
        wk->mvxy.a[0].sp = fx(2.0);
        wk->mvxy.a[1].sp = fx(1.5);
        wk->mvxy.d[1].sp = fx(-0.25);
        wk->hf.b.player = c.player;
        wk->hf.b.effect = c.effect;
        wk->hit_adrs = c.effect ? &other : nullptr;
        wk->dmg_work_id = c.effect ? 4 : 1;
        wk->hit_work_id = 1;
        // A fighter's blow writes no result into the ball; it sets the state.
        if (!c.player && !c.effect) wk->routine_no[1] = kBallContact;
        frame();
        EXPECT_EQ(wk->routine_no[1], c.state);
        EXPECT_EQ(wk->rl_flag, c.rl);
        EXPECT_EQ(wk->mvxy.a[0].sp, c.sx);
        EXPECT_EQ(wk->mvxy.a[1].sp, c.sy);
        EXPECT_EQ(wk->mvxy.d[1].sp, c.ay);
        EXPECT_EQ(wk->hit_stop, c.hit_stop);
        EXPECT_EQ(Bonus_Game_result, c.parried);
        EXPECT_EQ(Bonus_Game_ex_result, c.destroyed);
        // The target (side 1) scores.
        EXPECT_EQ(Score[1][2], c.score_kind < 0 ? 0u : static_cast<u32>(Score_Data[c.score_kind]));
        EXPECT_EQ(Score[0][2], 0u);
        // The result must be used up, or the next frame would find the same contact again.
        EXPECT_EQ(wk->hf.hit_flag, 0);
        // Set by every kind of contact, and it bars the ball from being caught from then on.
        EXPECT_EQ(eff(wk).refrected, 1);
        if (c.parried) {
            EXPECT_EQ(wk->char_index, kBallGameParried);
        }
        const std::vector<std::string> out = hostTakeTestOutput();
        EXPECT_EQ(out, c.logged ? std::vector<std::string>{std::string("fight-log 0 ") + c.logged}
                                : std::vector<std::string>{});
        if (c.state != kBallDestroyed) continue;
        // Blinks out of the judgement and is gone in ten frames.
        EXPECT_EQ(wk->disp_flag, 2);
        EXPECT_EQ(wk->type, 0);
        // Counted from after the contact frame: still there after nine, gone with the tenth.
        frame(9);
        EXPECT_FALSE(freed(wk));
        frame();
        EXPECT_TRUE(freed(wk));
    }
}

TEST_F(BallGame, ACollidedBallIsNeverCaughtBack) {
    WORK* wk = ball();
    wk->hf.b.player = 0x10;  // guarded
    frame();
    ASSERT_EQ(eff(wk).refrected, 1);
    // From here the setup is the one that caught() succeeds with, so only the earlier contact can
    // prevent the catch. The mark comes from a real guard here, not written by hand.
    catching();
    atHands(wk);
    frame();
    EXPECT_EQ(plw[0].wu.cmwk[7], 0);
    EXPECT_EQ(wk->routine_no[2], 0);
}

TEST_F(BallGame, TheSuperArtFreezeHoldsTheBallOutOfTheJudgementButDrawsIt) {
    WORK* wk = ball();
    plw[1].sa_stop_flag = 2;
    // The raw values include the fraction, so even a movement of less than a pixel would show.
    const s32 x = wk->xyz[0].cal, y = wk->xyz[1].cal;
    // Cleared as a marker: only drawing the ball fills it with its colour code again.
    wk->current_colcd = 0;
    // Empties what the setup frame queued, so that hpq_in counts this one step alone.
    clear_hit_queue();
    move_effect_work(3);
    EXPECT_EQ(wk->xyz[0].cal, x);
    EXPECT_EQ(wk->xyz[1].cal, y);
    EXPECT_EQ(hpq_in, 0);
    EXPECT_EQ(wk->current_colcd, wk->my_col_code) << "submitted for drawing";
    // The same step without the freeze must move the ball and queue it once, which proves that the
    // freeze caused the difference above.
    plw[1].sa_stop_flag = 0;
    clear_hit_queue();
    move_effect_work(3);
    EXPECT_NE(wk->xyz[0].cal, x);
    EXPECT_EQ(hpq_in, 1);
}

TEST_F(BallGame, TheFightsEndHidesAndFreesTheBall) {
    for (int end = 0; end < 2; ++end) {
        SCOPED_TRACE(end ? "Suicide" : "dead_f");
        effect_work_init();
        WORK* wk = ball();
        // The two ways a ball is ended, by the shared flag or by its own, must run the same
        // course: hidden in the first frame and freed within two more.
        if (end) Suicide[0] = 1;
        else wk->dead_f = 1;
        frame();
        EXPECT_EQ(wk->disp_flag, 0);
        EXPECT_EQ(wk->type, 0);
        frame(2);
        EXPECT_TRUE(freed(wk));
        // This flag is global and would end the balls of later tests too.
        Suicide[0] = 0;
    }
}

TEST_F(BallGame, AFullPoolSpawnsNoBall) {
    // Takes slots from the balls' list until none is left, which a negative index reports.
    while (pull_effect_work(3) >= 0) {
    }
    EXPECT_EQ(effect_I8_init(&plw[0].wu, 10, kRow), -1);
}

}  // namespace
