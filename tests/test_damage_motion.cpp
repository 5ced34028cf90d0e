// The damage states' shared motion: push-back rows and slide smoke, the
// juggle timer, the air guard's path, the landing's quick stand and the
// collapse.
#include <vector>

#include "damage_fixture.h"

namespace {

// Pushes of side 1 from its current row, in pixels, `n` of them.
std::vector<s16> pushes(int n) {
    std::vector<s16> seen;
    for (int i = 0; i < n; ++i) {
        const s16 x = xy_pos(plw[1].wu.xyz[0]);
        add_dm_step_tbl(&plw[1].wu, 1);
        seen.push_back(static_cast<s16>(xy_pos(plw[1].wu.xyz[0]) - x));
    }
    return seen;
}

TEST_F(DamageStates, APushBackRowPushesFrameByFrameAndItsSumMakesTheSmoke) {
    WORK& d = w(1);
    d.dm_weight = 1;
    d.weight_level = 1;
    // A guard of impact 13: row 36, 34 pixels, smoke kind 0.
    d.dm_impact = 13;
    select_dm_step_tbl(&d, true);
    setup_smoke_type(&d);
    EXPECT_EQ(effects("G6", 0), 1u);
    EXPECT_EQ(pushes(8), (std::vector<s16>{9, 7, 6, 5, 4, 2, 1, 0}));

    // A hit of impact 31: row 37 pulls 56 pixels toward the attacker, kind 1.
    d.dm_impact = 31;
    select_dm_step_tbl(&d, false);
    setup_smoke_type(&d);
    EXPECT_EQ(effects("G6", 1), 1u);
    EXPECT_EQ(pushes(3), (std::vector<s16>{-26, -18, -12}));

    // Moving 0 only advances; a row below 32 pixels makes no smoke.
    d.dm_impact = 0;  // row 1, 32 pixels
    select_dm_step_tbl(&d, false);
    add_dm_step_tbl(&d, 0);
    const u32 before = fighter_effect_calls.count;
    setup_smoke_type(&d);
    EXPECT_EQ(fighter_effect_calls.count, before);
    EXPECT_EQ(pushes(1), std::vector<s16>{5});

    // Row 7 (hit impact 30) is followed by row 8: the 33rd push is 0, not
    // row 8's first entry, and the sum past the end counts nothing.
    d.dm_impact = 30;
    select_dm_step_tbl(&d, false);
    pushes(32);
    const u32 after = fighter_effect_calls.count;
    setup_smoke_type(&d);
    EXPECT_EQ(fighter_effect_calls.count, after);
    EXPECT_EQ(pushes(1), std::vector<s16>{0});

    // A weight point past the columns pushes nothing.
    d.dm_impact = 13;
    d.dm_weight = 9;
    select_dm_step_tbl(&d, true);
    EXPECT_EQ(pushes(1), std::vector<s16>{0});
}

TEST_F(DamageStates, AGroundRecoilMakesOnePushMoreThanItsPause) {
    // A guard of impact 13 at level 0: pause 8, so 9 pushes of row 36.
    struck(5, 0);
    w(1).dm_impact = 13;
    w(1).dm_weight = w(1).weight_level = 1;
    const s16 x0 = X1();
    for (int f = 0; f < 12 && substep(1) < 3; ++f) step(1);
    EXPECT_EQ(substep(1), 3);
    EXPECT_EQ(X1() - x0, 34);
    EXPECT_EQ(plw[1].guard_chuu, 2);
}

TEST_F(DamageStates, AirHitsShortenTheJuggleTimerUntilClassSevenResetsIt) {
    WORK& d = w(1);
    struct Hit {
        u16 zuru;
        s16 row;  // the opponent side's option
        s16 timer;
        u16 counter;
    };
    const Hit hits[] = {{0, 0, 161, 1}, {0, 0, 121, 2}, {3, 0, 11, 7}, {7, 0, 0, 0}, {6, 0, 1, 15}, {5, 0, 1, 15},
                        {7, 2, 0, 0},   {2, 2, 241, 3}, {2, 3, 0, 6}, {9, 1, 1, 15}};
    for (const Hit& h : hits) {
        SCOPED_TRACE(testing::Message() << "class " << h.zuru << " row " << h.row);
        d.dm_zuru = h.zuru;
        omop_otedama_ix[0] = h.row;
        get_sky_dm_timer(&d);
        EXPECT_EQ(plw[1].zuru_timer, h.timer);
        EXPECT_EQ(plw[1].zuru_ix_counter, h.counter);
    }
}

TEST_F(DamageStates, AnAirGuardBecomesAGroundGuardOnlyWhenItIsLowAndFalling) {
    struct Case {
        s16 y;
        s32 vy;
        s32 result;
    };
    // Level 0: 60 % of a falling speed, no acceleration; forecast 3 frames.
    const Case cases[] = {{5, -kPx, 1},      {5, kPx, 0},        {10, -6 * kPx, 1},
                          {10, -5 * kPx, 0}, {20, -20 * kPx, 0}, {12, -10 * kPx, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " vy " << c.vy);
        w(1).dm_attlv = 0;
        w(1).mvxy = WORK_MVXY{};
        height(c.y, c.vy);
        EXPECT_EQ(remake_initial_speeds(&w(1)), c.result);
    }
}

TEST_F(DamageStates, ALandingFrameOfTypeFiveStandsQuicklyWhenAllowed) {
    struct Case {
        const char* what;
        s8 rl_flag, rl_waza;
        u32 ng2;
        s8 dead;
        s8 stunned;
        s16 vital;
        u8 settled;
        s16 code;  // 0: no quick stand
    };
    const Case cases[] = {
        {"facing away", 0, 1, 0, 0, 0, 100, 0, 12},
        {"facing it", 1, 1, 0, 0, 0, 100, 0, 13},
        {"rules", 1, 1, 0x200, 0, 0, 100, 0, 0},
        {"knocked out", 1, 1, 0, 1, 0, 100, 0, 0},
        {"stunned", 1, 1, 0, 0, 1, 100, 0, 0},
        {"no vitality", 1, 1, 0, 0, 0, 0, 0, 0},
        {"round settled", 1, 1, 0, 0, 0, 100, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struck(16);
        WORK& d = w(1);
        d.routine_no[3] = 3;
        d.cg_type = 5;
        d.rl_flag = c.rl_flag;
        d.rl_waza = c.rl_waza;
        d.vital_new = c.vital;
        plw[1].ukemi_success = 1;
        plw[1].spmv_ng_flag2 = c.ng2;
        plw[1].dead_flag = c.dead;
        piyori_type[1].flag = c.stunned;
        pcon_dp_flag = c.settled;
        d.mvxy = WORK_MVXY{};
        d.mvxy.a[0].sp = -kPx;
        const s32 x = d.xyz[0].cal;
        EXPECT_EQ(buttobi_chakuchi_cg_type_check(&d), c.code ? 1 : 0);
        EXPECT_EQ(state(1), c.code ? c.code : 16);
        EXPECT_EQ(substep(1), c.code ? 0 : 3);
        // A quarter pixel the way the speed goes, along the facing.
        EXPECT_EQ(d.xyz[0].cal - x, c.rl_flag ? -64 * 256 : 64 * 256);
    }
    // Type 2 steps half a pixel and never stands up.
    WORK& d = w(1);
    pcon_dp_flag = 0;
    plw[1].dead_flag = 0;
    piyori_type[1].flag = 0;
    d.vital_new = 100;
    d.cg_type = 2;
    d.rl_flag = 1;
    const s32 x = d.xyz[0].cal;
    EXPECT_EQ(buttobi_chakuchi_cg_type_check(&d), 0);
    EXPECT_EQ(d.xyz[0].cal - x, -128 * 256);
}

TEST_F(DamageStates, AKnockedDownFighterLandsAndStandsQuicklyFromTheLandingPart) {
    // Code 89: launched (state 16); the landing opens the window, a tap
    // inside it stands the fighter up at the frame of type 5.
    struck(89, 0);
    plw[1].wu.dm_koa = 0;
    step(1);
    ASSERT_EQ(state(1), 16);
    EXPECT_EQ(plw[1].ukemi_ok_timer, 6);
    for (int f = 0; f < 80 && substep(1) < 3; ++f) step(1);
    ASSERT_EQ(substep(1), 3);
    EXPECT_EQ(Y1(), 0);
    EXPECT_EQ(plw[1].uot_cd_ok_flag, 1);
    EXPECT_EQ(effects("A7"), 1u);  // the landing mark
    plw[1].ukemi_success = 1;
    for (int f = 0; f < 6 && state(1) == 16; ++f) step(1);
    // Both facings alike: code 13, which the next frame turns into state 3.
    EXPECT_EQ(family(1), 1);
    EXPECT_EQ(state(1), 13);
    EXPECT_EQ(substep(1), 0);
    step(1);
    EXPECT_EQ(state(1), 3);
    EXPECT_EQ(w(1).now_koc, 1);
    EXPECT_EQ(w(1).char_index, 72);
}

TEST_F(DamageStates, AFighterWithoutVitalityCollapsesUnlessItWonASettledRound) {
    struct Case {
        const char* what;
        s16 vital;
        u8 settled;
        s8 conclusion, winner;
        s32 collapses;
    };
    const Case cases[] = {
        {"vitality left", 0, 0, 0, 0, 0},          {"none left", -1, 0, 0, 0, 1},
        {"settled, winner", -1, 1, 0, 1, 0},       {"settled, loser", -1, 1, 0, 0, 1},
        {"double knockout winner", -1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struck(32);
        WORK& d = w(1);
        d.routine_no[3] = 2;
        d.vital_new = c.vital;
        d.hit_stop = d.dm_stop = 5;
        pcon_dp_flag = c.settled;
        Conclusion_Type = c.conclusion;
        Winner_id = c.winner;
        EXPECT_EQ(setup_kuzureochi(&d), c.collapses);
        if (c.collapses) {
            EXPECT_EQ(state(1), 0);
            EXPECT_EQ(substep(1), 1);
            EXPECT_EQ(d.now_koc, 1);
            EXPECT_EQ(d.char_index, 73);
            EXPECT_EQ(d.hit_stop, 0);
        } else {
            EXPECT_EQ(state(1), 32);
            EXPECT_EQ(d.vital_new, 0);
        }
    }
}

}  // namespace
