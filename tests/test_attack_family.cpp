// The attack family on built sets: the states' hand-overs on frame types,
// the jump attack's start from the floor and its return to the normal
// jump, the rows of state 8, the leap's contact, throw attempts, the
// cancel timer, the per-frame resets and the special-move dispatcher.
#include <string>
#include <utility>
#include <vector>

#include "attack_fixture.h"

namespace {

class AttackFamily : public AttackTest {
protected:
    void SetUp() override {
        AttackTest::SetUp();
        again(0);
    }
    // Side 0 hovers at `y`: no speed, no acceleration.
    static void hover(s16 y) {
        lift(y);
        w().mvxy = WORK_MVXY{};
    }
};

TEST_F(AttackFamily, StateZeroHandsOverToFourAndFourToOneOnTypeTwenty) {
    const PLW_ATTACK_SELECT row{0, 0, 2};
    attack(0, &row);
    w().vital_new = 160;  // a fighter without vitality would collapse when free
    std::vector<std::pair<s16, s8>> seen;  // state, scr_pos_set_flag
    for (int f = 0; f < 20 && family() == 4; ++f) {
        step();
        if (family() == 4 && (seen.empty() || seen.back().first != state()))
            seen.push_back({state(), plw[0].scr_pos_set_flag});
    }
    EXPECT_EQ(seen, (std::vector<std::pair<s16, s8>>{{0, 0}, {4, 1}, {1, 0}}));
    // The recovery frame frees the fighter.
    EXPECT_EQ(family(), 0);
}

TEST_F(AttackFamily, TheCancelTimerIsZeroAfterAChainElseTwo) {
    const PLW_ATTACK_SELECT row{0, 0, 0};
    for (u8 chained : {0, 1}) {
        SCOPED_TRACE(int(chained));
        again(0);
        attack(0, &row);
        plw[0].tc_1st_flag = chained;
        step();
        EXPECT_EQ(plw[0].cancel_timer, chained ? 0 : 2);
        EXPECT_EQ(plw[0].tc_1st_flag, 0);  // the animation's start clears it
    }
}

TEST_F(AttackFamily, AJumpAttackFromTheFloorJumpsAndMovesOnlyBelowSixteen) {
    // Posture 22 jumps straight: motion row 10, 10.25 up slowing by 0.5.
    w().pat_status = 22;
    const PLW_ATTACK_SELECT row{3, 2, 0};
    attack(3, &row);
    step();
    EXPECT_EQ(w().now_koc, 4);
    EXPECT_EQ(w().char_index, 2);
    EXPECT_EQ(Y(), 10);
    step();  // below 16 and rising: the motion alone
    EXPECT_EQ(Y(), 20);
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(substep(), 1);
    step();  // on in the air, the animation with it
    EXPECT_EQ(substep(), 2);
    EXPECT_EQ(Y(), 30);
}

TEST_F(AttackFamily, ReturnDelaysByTheOpponentsPostureAndResult) {
    struct Case {
        s16 ch;
        u8 kind, result, live;
        u8 delay;
    };
    const Case cases[] = {
        {0, 0, 0x40, 0, 16}, {0, 0, 0x80, 0, 7},  {0, 2, 0x40, 0, 18}, {0, 0, 0x40, 1, 255},
        {0, 0, 0x01, 0, 255}, {0, 0, 0x10, 0, 255}, {0, 0, 0, 0, 255},  {5, 0, 0x40, 0, 18},
        {1, 6, 0x80, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.ch << " kind " << int(c.kind) << " result "
                                        << int(c.result));
        plw[0].player_number = c.ch;
        w().kind_of_waza = c.kind;
        w().hf.b.player = c.result;
        w().att_hit_ok = c.live;
        EXPECT_EQ(get_cjdR(&w()), c.delay);
    }
}

TEST_F(AttackFamily, AParriedJumpAttackReturnsToTheJumpAfterItsDelay) {
    // Frames until the return by the opponent's posture; with bit
    // 0x00100000 it plays to the landing.
    s32 frames[2] = {};
    for (int airborne = 0; airborne < 3; ++airborne) {
        SCOPED_TRACE(airborne);
        again(0);
        hover(60);
        plw[0].spmv_ng_flag = airborne == 2 ? 0x00100000 : 0;
        const PLW_ATTACK_SELECT row{3, 2, 0};
        attack(3, &row);
        step();
        // Parried: the attack is spent.
        w().hf.b.player = airborne == 1 ? 0x80 : 0x40;
        w().att_hit_ok = 0;
        s32 f = 1;
        while (family() == 4 && f < 40) {
            step();
            ++f;
        }
        if (airborne == 2) {
            EXPECT_EQ(family(), 4);
            EXPECT_EQ(state(), 3);
            continue;
        }
        frames[airborne] = f;
        EXPECT_EQ(family(), 0);
        EXPECT_EQ(state(), 22);  // the straight jump of posture 22
        EXPECT_EQ(substep(), 1);
        EXPECT_EQ(Y(), 60);
    }
    EXPECT_EQ(frames[0] - frames[1], 16 - 7);
}

TEST_F(AttackFamily, StateEightTakesTheJumpRowsOfItsPosture) {
    struct Case {
        u8 posture;
        s32 x_speed;  // motion row 9, 10 or 11
    };
    for (const Case c : {Case{20, 896 << 8}, Case{22, 0}, Case{24, -896 << 8}, Case{26, 0}}) {
        SCOPED_TRACE(int(c.posture));
        again(0);
        w().pat_status = c.posture;
        const PLW_ATTACK_SELECT row{8, 0, 5};
        attack(8, &row);
        step();
        EXPECT_EQ(w().mvxy.a[0].sp, c.x_speed);
        EXPECT_EQ(w().mvxy.a[1].sp, 2624 << 8);
        EXPECT_EQ(w().mvxy.index, 5);  // the move's own rows follow from 5
    }
}

TEST_F(AttackFamily, TheLeapAfterAHitAGuardAndAParry) {
    struct Case {
        const char* name;
        u8 result;
        s32 x_speed;
        s32 hang;  // frames without movement
    };
    // Motion row 12: 5 pixels forward, 12 up.
    for (const Case c : {Case{"hit", 0x01, 0x14000, 0}, Case{"guarded", 0x10, 0x14000, 2},
                         Case{"parried", 0x40, -0x28000, 0}}) {
        SCOPED_TRACE(c.name);
        again(0);
        const PLW_ATTACK_SELECT row{0, 0, 12};
        attack(10, &row);
        step();
        EXPECT_EQ(grade_add_leap_attack_calls.count, 1u);
        step();  // type 20: airborne at once
        EXPECT_EQ(substep(), 2);
        EXPECT_GT(Y(), 0);
        w().hf.b.player = c.result;
        step();
        EXPECT_EQ(w().mvxy.a[0].sp, c.x_speed);
        EXPECT_EQ(substep(), c.hang ? 3 : 4);
        const s32 x = X16(), y = w().xyz[1].cal;
        for (s32 f = 0; f < c.hang; ++f) {
            step();
            EXPECT_EQ(X16(), x);
            EXPECT_EQ(w().xyz[1].cal, y);
        }
        step();
        EXPECT_NE(X16(), x);
        EXPECT_EQ(substep(), 4);
    }
}

TEST_F(AttackFamily, ThrowAttemptsMayBeEscapedForSixFrames) {
    for (s16 state : {14, 15}) {
        SCOPED_TRACE(state);
        again(0);
        const PLW_ATTACK_SELECT row{state, 3, 0};
        attack(state, &row);
        s32 reserved = 0;
        for (int f = 0; f < 12; ++f) {
            step();
            reserved += plw[0].cat_break_reserve;
        }
        EXPECT_EQ(reserved, 6);
        EXPECT_EQ(w().char_index, 3);
    }
}

TEST_F(AttackFamily, TheFramesResetsAndTheSignsFlagsOfTheSharedStates) {
    const PLW_ATTACK_SELECT row{0, 1, 0};
    for (s16 state : {0, 30}) {
        SCOPED_TRACE(state);
        again(11);
        attack(state, &row);
        plw[0].guard_flag = 0;
        piyori_type[0].flag = 1;
        plw[0].sa_stop_flag = 2;
        sa().saeff_ok = sa().saeff_mp = 1;
        Player_attack(&w());
        EXPECT_EQ(plw[0].guard_flag, 3);
        EXPECT_EQ(piyori_type[0].flag, 0);
        EXPECT_EQ(plw[0].sa_stop_flag, 0);
        EXPECT_EQ(sa().saeff_ok, state < 16 ? 0 : 1);
        EXPECT_EQ(sa().saeff_mp, state < 16 ? 0 : 1);
    }
    // A special-move state plays its row's animation of table 5.
    EXPECT_EQ(w().now_koc, 5);
    EXPECT_EQ(w().char_index, 1);
}

TEST_F(AttackFamily, AStateOutsideTheSpecialSlotsLogsOnceAndStands) {
    const PLW_ATTACK_SELECT row{34, 1, 0};
    for (int i = 0; i < 2; ++i) {
        attack(34, &row);
        Player_attack(&w());
        EXPECT_EQ(family(), 0);
        EXPECT_EQ(state(), 1);
        EXPECT_EQ(substep(), 0);
    }
    EXPECT_EQ(logged("attack state 34 is no special move"), 1u);
}

TEST_F(AttackFamily, AForcedLandingInTheCarGamePutsTheFighterOnTheCar) {
    lift(50);
    hoken_muriyari_chakuchi(&w());
    EXPECT_EQ(w().xyz[1].cal, 0);
    Bonus_Game_Flag = kCarGame;
    bs2_floor[2] = 40;
    plw[0].bs2_on_car = 1;
    lift(50);
    hoken_muriyari_chakuchi(&w());
    EXPECT_EQ(Y(), 40);
}

}  // namespace
