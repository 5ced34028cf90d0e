// Character 12's ball: the entry beside the camera, the catch in the
// owner's hands and the throw, contacts, the sinking floor and the
// splashes, and the water mask of the ball game's floor.
#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/effects/ball_projectile.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_list.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/ball_water.h"
#include "projectile_fixture.h"
#include "struck_opponent.h"
#include "fixed_point.h"

namespace {

// Fixture in which both sides are character 12 and each is the other's target, so either side can
// own a ball. The helpers follow the ball's life: ball() spawns it and runs one frame, catching()
// and atHands() arrange the catch, and caught() returns a ball already held by side 0.
class BallTest : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        for (s16 side = 0; side < 2; ++side) {
            plw[side].wu.target_adrs = &plw[side ^ 1].wu;
            plw[side].player_number = 12;
            // position_x is kept apart from xyz, so it is filled here to agree with the place the
            // base fixture gave the fighter. Tests that move an owner set both.
            plw[side].wu.position_x = xy_pos(plw[side].wu.xyz[0]);
        }
    }
    void TearDown() override {
        // Tests set the game flag to 21, and a value left behind would change the floor for
        // whatever runs next.
        Bonus_Game_Flag = 0;
        ProjectileTest::TearDown();
    }

    // Side `side`'s ball, spawned and set up; null when refused.
    static WORK* ball(s16 side = 0) {
        // A non-zero return is a refusal: the side already has a ball, or the pool is empty.
        if (effect_D7_init(&plw[side].wu) != 0) return nullptr;
        const s16 slot = search_effect_index(3, 1, kBallEffect);
        WORK* wk = slot < 0 ? nullptr : effect_work(slot);
        // The set-up happens in the ball's first frame, so a returned ball has already taken one
        // step. Expectations on its place must allow for that.
        if (wk) frame();
        return wk;
    }
    // The owner in its personal action on the catching frame.
    static void catching(s16 side = 0) { attacking(plw[side].wu, 30, 40); }
    static void atHands(WORK* wk, s16 side = 0) { heldAtHands(wk, plw[side].wu); }
    // Caught, and the owner's animation past its catching frame.
    static WORK* caught() {
        WORK* wk = ball();
        catching();
        atHands(wk);
        frame();
        // Moving off the catching frame leaves the ball held with no catch on offer, so later
        // frames test only the hold, the throw or the drop.
        plw[0].wu.cg_type = 0;
        return wk;
    }
    // Counts the works of list 3 whose type is kind; the bounce tests use it to tell splash 132
    // from splash 133.
    static s16 splashes(s16 kind) {
        s16 n = 0;
        for (WORK* s : listed(3)) n = static_cast<s16>(n + (s->type == kind));
        return n;
    }
};

// The owner's place picks the side, and facing decides only at the exact centre. One right of
// centre facing 0 still enters at +288, while at the centre facing 1 gives +288 and facing 0 gives
// -288.
TEST_F(BallTest, EntersBesideTheCameraOnTheOwnersSideAndFliesToItsHands) {
    const struct {
        s16 owner_x;
        s8 rl;
        s16 entry_x;
    } cases[] = {{kCentre + 1, 0, kCentre + 288}, {kCentre, 1, kCentre + 288}, {kCentre, 0, kCentre - 288},
                 {kCentre - 1, 1, kCentre - 288}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.owner_x << " facing " << int{c.rl});
        // The position routine is first called on two zeroed works, which gives the exact entry
        // point before any aiming or movement.
        WORK b{}, o0{};
        o0.position_x = c.owner_x;
        o0.rl_flag = c.rl;
        ball_init_position_effD7(&b, &o0);
        EXPECT_EQ(X(&b), c.entry_x);
        EXPECT_EQ(Y(&b), 128);
        // Spawned, the aim adds the remainders of its divisions.
        effect_work_init();
        WORK& o = plw[0].wu;
        o.rl_flag = c.rl;
        o.position_x = c.owner_x;
        xy_set_pos(o.xyz[0], c.owner_x);
        xy_set_pos(o.xyz[1], 20);
        // The ball copies this count into shell_ix[0] at its spawn. The catch later compares the
        // two, so 5 must be set before ball() runs.
        plw[0].tk_success = 5;
        WORK* wk = ball();
        ASSERT_NE(wk, nullptr);
        EXPECT_NEAR(X(wk), c.entry_x, 1);
        EXPECT_NEAR(Y(wk), 128, 1);
        EXPECT_EQ(wk->char_index, kBallFlyIn);
        EXPECT_EQ(wk->my_col_code, o.my_col_code);
        EXPECT_EQ(wk->position_z, 28);
        EXPECT_EQ(wk->shell_ix[0], 5);
        EXPECT_EQ(wk->kage_flag, 1);
        // Set 11's boxes and attack: the ball meets fighters, balls and
        // projectiles.
        EXPECT_NE(wk->cg_hit_ix, 0);
        EXPECT_NE(wk->h_att, nullptr);
        EXPECT_EQ(wk->vs_id, 7);
        // With the frame run inside ball() this makes 21. The ball is then right at the owner's x
        // and 157 above its feet, at 177 for an owner standing at 20.
        frame(20);
        EXPECT_EQ(X(wk), c.owner_x);
        EXPECT_EQ(Y(wk), 20 + 157);
        EXPECT_EQ(wk->type, 1);
    }
}

TEST_F(BallTest, OneBallPerSideAndNoneFromAFullPool) {
    ASSERT_NE(ball(0), nullptr);
    // The refusal must leave the list as it was, so the size is checked as well as the return
    // value.
    EXPECT_EQ(effect_D7_init(&plw[0].wu), -1);
    EXPECT_EQ(listed(kBallEffect).size(), 1u);
    ASSERT_NE(ball(1), nullptr);
    effect_work_kill(3, kBallEffect);
    // Killed works leave the list only as frames run, and the emptiness check needs them gone.
    frame(3);
    EXPECT_TRUE(listed(kBallEffect).empty());
    // Drains the pool until a pull fails. Side 0 has no ball by now, so the refusal that follows
    // can come only from the lack of a free work.
    while (pull_effect_work(4) >= 0) {
    }
    EXPECT_EQ(effect_D7_init(&plw[0].wu), -1);
}

// Each case starts from a ball that would be caught and spoils one condition, so a failure points
// at that condition alone.
TEST_F(BallTest, TheOwnersHandsCatchOnlyAnUnbouncedBallOfTheSameAction) {
    const struct {
        const char* name;
        void (*change)(WORK* ball);
        bool caught;
    } cases[] = {
        {"caught", [](WORK*) {}, true},
        {"bounced: no shadow", [](WORK* b) { b->kage_flag = 0; }, false},
        {"a newer personal action", [](WORK*) { ++plw[0].tk_success; }, false},
        {"not the catching frame", [](WORK*) { plw[0].wu.cg_type = 20; }, false},
        {"another attack state", [](WORK*) { plw[0].wu.routine_no[2] = 31; }, false},
        {"out of reach", [](WORK* b) { xy_set_pos(b->xyz[0], static_cast<s16>(X(b) + 16)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the effect lists, since a ball left from the previous case would make this spawn
        // be refused.
        effect_work_init();
        plw[0].wu.cmwk[7] = 0;
        plw[0].tk_success = 1;
        WORK* wk = ball();
        catching();
        atHands(wk);
        // The change comes after the ball is placed, because atHands() would undo the 16 pixel
        // shift of the last case.
        c.change(wk);
        frame();
        // The catch is recorded on both sides: cmwk[7] tells the owner, and routine_no[2] moves
        // the ball from flying to held.
        EXPECT_EQ(plw[0].wu.cmwk[7], c.caught ? 1 : 0);
        EXPECT_EQ(wk->routine_no[2], c.caught ? 1 : 0);
        // Held, it is hidden and out of the judgement.
        frame();
        EXPECT_EQ(wk->disp_flag, c.caught ? 0 : 1);
        // hpq_in counts the works queued for the hit judgement. The free ball is the only entry,
        // so a held one leaves the queue empty.
        EXPECT_EQ(hpq_in, c.caught ? 0 : 1);
    }
}

TEST_F(BallTest, ABallThatBouncedIsNotCaughtBack) {
    WORK* wk = ball();
    // From 9 at a speed of -2.0 the ball crosses the floor within one frame. shell_ix[1] marks the
    // bounce at once, and the shadow flag falls a frame later.
    xy_set_pos(wk->xyz[1], 9);
    wk->mvxy = WORK_MVXY{};
    wk->mvxy.a[1].sp = fx(-2.0);
    frame();
    ASSERT_EQ(wk->shell_ix[1], 1);
    frame();
    EXPECT_EQ(wk->kage_flag, 0);
    // Everything else now allows a catch: the same action, the catching frame and the ball at the
    // hands. Only the cleared shadow flag refuses it.
    catching();
    atHands(wk);
    frame();
    EXPECT_EQ(plw[0].wu.cmwk[7], 0);
    EXPECT_EQ(wk->routine_no[2], 0);
}

// The goal is the opponent's x only within a limit that depends on facing. Facing 1, an opponent
// at 400 is aimed at exactly but one at 150 gives 182; facing 0, 400 gives 368 and 100 stays 100.
TEST_F(BallTest, TheThrowOnTheScriptsSignalAimsAtTheOpponent) {
    const struct {
        s8 rl;
        s16 opponent_x, goal_x;
    } cases[] = {{1, 400, 400}, {1, 150, 182}, {0, 400, 368}, {0, 100, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << int{c.rl} << " at " << c.opponent_x);
        effect_work_init();
        plw[0].wu.rl_flag = c.rl;
        // The signal must be down before the catch, or the ball would leave the hands on the next
        // frame and the hold could not be checked.
        plw[0].wu.cmwk[6] = 0;
        plw[1].wu.position_x = c.opponent_x;
        WORK* wk = caught();
        ASSERT_EQ(wk->routine_no[2], 1);
        frame(3);
        EXPECT_EQ(wk->routine_no[2], 1) << "held until the signal";
        plw[0].wu.cmwk[6] = 1;
        // Taken before the throwing frame to show that the ball already moves within it. That step
        // and the 39 frames below make a flight of 40 frames.
        const s32 sx = wk->xyz[0].cal;
        frame();
        EXPECT_EQ(wk->routine_no[2], 0);
        EXPECT_EQ(wk->char_index, kBallThrown);
        EXPECT_EQ(wk->disp_flag, 1);
        EXPECT_EQ(wk->type, 1);
        EXPECT_NE(wk->xyz[0].cal, sx);
        // Thrown from the hands, moved once, then 39 frames to the goal.
        frame(39);
        EXPECT_EQ(X(wk), c.goal_x);
        EXPECT_EQ(Y(wk), 48);
    }
}

// When the owner's routine_no[1] leaves the attack, the ball is let go without a signal. It starts
// 136 above the owner with a small upward hop and falls under its own acceleration, not along an
// aimed path.
TEST_F(BallTest, LeavingTheAttackDropsTheHeldBall) {
    WORK* wk = caught();
    plw[0].wu.routine_no[1] = 0;
    frame();
    EXPECT_EQ(wk->routine_no[2], 0);
    EXPECT_EQ(X(wk), X(&plw[0].wu));
    EXPECT_EQ(Y(wk), Y(&plw[0].wu) + 136);
    EXPECT_EQ(wk->mvxy.a[0].sp, fx(1.5));
    EXPECT_EQ(wk->mvxy.d[0].sp, 0);
    EXPECT_EQ(wk->mvxy.a[1].sp, fx(2.0));
    EXPECT_EQ(wk->mvxy.d[1].sp, fx(-0.40625));
    EXPECT_EQ(wk->disp_flag, 1);
    EXPECT_EQ(wk->type, 1);
}

TEST_F(BallTest, TheFloorSinksAtEachBounceUntilTheBallDropsOut) {
    WORK* wk = ball();
    xy_set_pos(wk->xyz[0], kCentre);
    xy_set_pos(wk->xyz[1], 60);
    wk->mvxy = WORK_MVXY{};
    wk->mvxy.a[0].sp = fx(0.5);
    wk->mvxy.d[1].sp = fx(-0.40625);
    s16 floor = wk->shell_ix[2];
    s32 bounces = 0, frames = 0;
    s16 last_y = 0;
    // The limit of 400 frames ends the loop if the ball never drops out; the check on freed()
    // below then fails.
    while (!freed(wk) && ++frames < 400) {
        // The next floor uses a random number, so it is drawn here first and the index put back,
        // which lets the ball draw the same one. A floor at 8 sinks by 16 to 19, to between -8 and
        // -11.
        const s16 ix = Random_ix16;
        const s16 expected = static_cast<s16>(floor - 16 - (random_16() & 3));
        Random_ix16 = ix;
        const s32 sy = wk->mvxy.a[1].sp, sx = wk->mvxy.a[0].sp;
        sound_request_calls = {};
        frame();
        // A freed work no longer describes a ball, so its fields are not compared.
        if (freed(wk)) break;
        // The floor height changes only at a bounce, so an unchanged one means an ordinary frame
        // of flight.
        if (wk->shell_ix[2] == floor) continue;
        SCOPED_TRACE(testing::Message() << "bounce " << bounces);
        ++bounces;
        EXPECT_EQ(Y(wk), floor);
        EXPECT_EQ(wk->shell_ix[2], expected);
        EXPECT_EQ(wk->char_index, kBallBounce);
        EXPECT_EQ(sound_request_calls.number, 343);
        // Each bounce keeps 80 percent of the x speed: 0.5 becomes about 0.4, then 0.32. The
        // product is widened to 64 bits before the division, and the remainder is dropped.
        EXPECT_EQ(wk->mvxy.a[0].sp, static_cast<s32>(static_cast<s64>(sx) * 80 / 100));
        // The frame's acceleration is added before the speed is halved and turned round. Falling
        // at -4.0 with -0.40625 gives 2.203125 upwards.
        EXPECT_EQ(wk->mvxy.a[1].sp, -((sy + wk->mvxy.d[1].sp) / 2));
        EXPECT_EQ(wk->hit_stop, 1);
        last_y = Y(wk);
        floor = wk->shell_ix[2];
    }
    EXPECT_TRUE(freed(wk));
    EXPECT_GE(bounces, 3);
    EXPECT_LT(last_y, -40);
}

TEST_F(BallTest, ABounceSplashesOnStage10AndOnTheBallGamesWater) {
    const struct {
        const char* name;
        s8 stage;
        s16 bonus, x, floor;
        s16 splash;  // 0: the bounce sound
    } cases[] = {
        {"stage 10", 10, 0, kCentre, 8, 133},
        {"ball game, water", 0, 21, 544, -3, 132},
        {"ball game, dry floor", 0, 21, 420, -3, 0},
        {"another stage", 3, 0, kCentre, -10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        bg_w.stage = c.stage;
        Bonus_Game_Flag = c.bonus;
        WORK* wk = ball();
        xy_set_pos(wk->xyz[0], c.x);
        // One pixel above the floor at a speed of -2.0 makes the bounce fall in the very next
        // frame, at the x the case asks for.
        xy_set_pos(wk->xyz[1], static_cast<s16>(c.floor + 1));
        wk->shell_ix[2] = c.floor;
        wk->mvxy = WORK_MVXY{};
        wk->mvxy.a[1].sp = fx(-2.0);
        sound_request_calls = {};
        frame();
        ASSERT_EQ(wk->shell_ix[1], 1);
        EXPECT_EQ(splashes(133), c.splash == 133 ? 1 : 0);
        EXPECT_EQ(splashes(132), c.splash == 132 ? 1 : 0);
        // The splash takes the place of the bounce sound, so the sound is requested only where no
        // water is struck.
        EXPECT_EQ(sound_request_calls.count, c.splash ? 0u : 1u);
        // The splash plays on after the bounce.
        frame(3);
        EXPECT_EQ(listed(3).size(), c.splash ? 1u : 0u);
    }
}

// Stage 10 answers 2 at any place, even with the ball game's flag set. Elsewhere the answer is 0
// without flag 21, and with it the place decides: at x 544, y -3 is water and y -2 is not; at y
// -17, x 687 is water and 688 is not.
TEST_F(BallTest, TheWaterMaskOfTheBallGamesFloor) {
    const struct {
        s8 stage;
        s16 bonus, x, y, result;
    } cases[] = {
        {10, 0, 0, 500, 2},   {10, 21, 544, -3, 2},  {0, 0, 544, -3, 0},   {0, 21, 544, -3, 1},
        {0, 21, 544, -2, 0},  {0, 21, 420, -3, 0},   {0, 21, 408, -18, 1}, {0, 21, 400, -18, 0},
        {0, 21, 399, -17, 0}, {0, 21, 408, -19, 0},  {0, 21, 687, -17, 1}, {0, 21, 688, -17, 0},
    };
    for (const auto& c : cases) {
        bg_w.stage = c.stage;
        Bonus_Game_Flag = c.bonus;
        EXPECT_EQ(check_ball_mizushtavel(c.x, c.y), c.result)
            << "stage " << int{c.stage} << " game " << c.bonus << " at " << c.x << ", " << c.y;
    }
}

// A hit halves the x speed and flips the facing; a guard keeps the facing and sends the ball back
// with a negative third of its speed. A parry sets fixed speeds, and another ball takes a quarter
// off. A projectile or a fighter's blow breaks the ball and leaves its speeds alone.
TEST_F(BallTest, ContactsTurnSlowOrBreakTheBall) {
    struct Contact {
        const char* name;
        u8 player, effect;
        s16 met;          // the effect number of the work met, -1 none
        u8 struck_by;     // dmg_work_id
        s16 state;        // after
        s8 rl;            // facing after (from 1)
        s32 sx, sy, ay;   // speeds after (from x 2.0, y 1.5, y acceleration -0.25)
        s16 hit_stop;
        s16 sound;        // 0 none
    };
    const Contact cases[] = {
        {"hit on the ground", 0x01, 0, -1, 0, kBallFlight, 0, fx(1.0), 0, fx(-0.375), 0, 0},
        {"hit in the air", 0x02, 0, -1, 0, kBallFlight, 0, fx(1.0), 0, fx(-0.375), 0, 0},
        {"guarded", 0x10, 0, -1, 0, kBallFlight, 1, -fx(2.0) / 3, fx(1.0), fx(-0.375), 0, 0},
        {"guarded in the air", 0x20, 0, -1, 0, kBallFlight, 1, -fx(2.0) / 3, fx(1.0), fx(-0.375), 0, 0},
        {"parried", 0x40, 0, -1, 0, kBallFlight, 0, fx(3.0), fx(4.25), fx(-0.3125), 4, 0},
        {"parried in the air", 0x80, 0, -1, 0, kBallFlight, 0, fx(3.0), fx(4.25), fx(-0.3125), 4, 0},
        {"another ball", 0, 1, kBallEffect, 4, kBallFlight, 0, fx(1.5), fx(1.5), fx(-0.25), 2, 343},
        {"a projectile", 0, 1, 13, 4, kBallDestroyed, 0, fx(2.0), fx(1.5), fx(-0.25), 2, 267},
        {"a fighter's attack", 0, 0, -1, 1, kBallDestroyed, 0, fx(2.0), fx(1.5), fx(-0.25), 2, 0},
    };
    for (const Contact& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        WORK* wk = ball();
        // The other ball flies too; the projectile stands in a list that
        // never runs.
        WORK* other = c.met == kBallEffect ? ball(1) : c.met >= 0 ? effect_work(pull_effect_scratch(c.met)) : nullptr;
        xy_set_pos(wk->xyz[1], 60);
        wk->rl_flag = 1;
        wk->mvxy = WORK_MVXY{};
        wk->mvxy.a[0].sp = fx(2.0);
        wk->mvxy.a[1].sp = fx(1.5);
        wk->mvxy.d[1].sp = fx(-0.25);
        // The contact is written by hand as the judgement would leave it. The ball and projectile
        // cases share the same flags and differ only in the work that hit_adrs points to.
        wk->hf.b.player = c.player;
        wk->hf.b.effect = c.effect;
        wk->hit_adrs = other;
        wk->dmg_work_id = c.struck_by;
        // Starts non-zero so that the clearing checked below can be seen.
        wk->hit_work_id = 1;
        // A fighter's blow writes no result into the ball; it sets the state.
        if (c.struck_by == 1) wk->routine_no[1] = kBallContact;
        sound_request_calls = {};
        frame();
        EXPECT_EQ(wk->routine_no[1], c.state);
        EXPECT_EQ(wk->rl_flag, c.rl);
        EXPECT_EQ(wk->mvxy.a[0].sp, c.sx);
        EXPECT_EQ(wk->mvxy.a[1].sp, c.sy);
        EXPECT_EQ(wk->mvxy.d[1].sp, c.ay);
        EXPECT_EQ(wk->hit_stop, c.hit_stop);
        EXPECT_EQ(sound_request_calls.count, c.sound ? 1u : 0u);
        if (c.sound) {
            EXPECT_EQ(sound_request_calls.number, c.sound);
        }
        // The contact must be used up in the frame that handles it, or the next frame would answer
        // it again.
        EXPECT_EQ(wk->hf.hit_flag, 0);
        EXPECT_EQ(wk->hit_work_id, 0);
        EXPECT_EQ(eff(wk).refrected, 1);
        if (c.state != kBallDestroyed) continue;
        // Broken: eight frames of blinking, out of the judgement, then gone.
        EXPECT_EQ(wk->disp_flag, 2);
        EXPECT_EQ(wk->kage_flag, 0);
        EXPECT_EQ(hpq_in, 0);
        // The contact frame and these seven make the eight blinking frames. The ball is hidden on
        // the ninth and its work is freed within two more.
        frame(7);
        EXPECT_EQ(wk->disp_flag, 2);
        frame();
        EXPECT_EQ(wk->disp_flag, 0);
        frame(2);
        EXPECT_TRUE(freed(wk));
    }
}

// --- Through the hit judgement ---

using BallHits = WithStruckOpponent<BallTest>;

// Here the real judgement writes the contact. Both rule values hold 0x80, so no parry can
// interfere, and the added 0x10 in 0x90 turns the guard into a hit.
TEST_F(BallHits, AThrownBallStrikesTheOpponentAndRebounds) {
    const struct {
        const char* name;
        u32 rules;  // the opponent's move rules: 0x80 taps for parries, 0x10 no guard
        u8 result;
        s8 rl;  // the facing it rebounds with
    } cases[] = {{"hit", 0x90, 0x01, 0}, {"guarded", 0x80, 0x10, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        plw[1].spmv_ng_flag = c.rules;
        plw[1].wu.routine_no[1] = plw[1].wu.routine_no[2] = 0;
        // The signal may be up this early because the catch takes a frame of its own; the throw
        // follows in the next one.
        plw[0].wu.cmwk[6] = 1;
        WORK* wk = caught();
        ASSERT_EQ(wk->routine_no[2], 1);
        frame();
        s32 frames = 0;
        while (wk->hf.hit_flag == 0 && ++frames < 60) step();
        ASSERT_EQ(wk->hf.b.player, c.result);
        // Checked before the next frame, in which the ball answers the contact and clears its
        // result.
        EXPECT_EQ(plw[1].wu.dmg_adrs, wk);
        frame();
        EXPECT_EQ(wk->routine_no[1], kBallFlight);
        EXPECT_EQ(wk->rl_flag, c.rl);
        EXPECT_EQ(wk->mvxy.d[1].sp, fx(-0.375));
        EXPECT_EQ(eff(wk).refrected, 1);
    }
}

// The balls start at one point facing opposite ways, so after one frame they are still close
// enough to touch. Each answers for itself: 2.0 becomes 1.5, and both facings flip.
TEST_F(BallHits, TwoBallsMeetAndReboundAtThreeQuartersOfTheirSpeed) {
    WORK* a = ball(0);
    WORK* b = ball(1);
    for (WORK* w : {a, b}) {
        xy_set_pos(w->xyz[0], kCentre);
        xy_set_pos(w->xyz[1], 60);
        w->mvxy = WORK_MVXY{};
        w->mvxy.a[0].sp = fx(2.0);
    }
    a->rl_flag = 1;
    b->rl_flag = 0;
    // Running a frame queues both balls for the judgement, which is then called by hand so that
    // its results can be read before the balls act on them.
    frame();
    hit_check_main_process();
    ASSERT_NE(a->hf.b.effect, 0);
    ASSERT_NE(b->hf.b.effect, 0);
    EXPECT_EQ(a->hit_adrs, b);
    sound_request_calls = {};
    frame();
    // Two requests, since each ball sounds its own contact.
    EXPECT_EQ(sound_request_calls.count, 2u);
    EXPECT_EQ(sound_request_calls.number, 343);
    for (WORK* w : {a, b}) {
        EXPECT_EQ(w->routine_no[1], kBallFlight);
        EXPECT_EQ(w->mvxy.a[0].sp, fx(1.5));
        EXPECT_EQ(w->hit_stop, 2);
        EXPECT_EQ(w->disp_flag, 1);
    }
    EXPECT_EQ(a->rl_flag, 0);
    EXPECT_EQ(b->rl_flag, 1);
}

}  // namespace
