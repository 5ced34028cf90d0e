// The damage family: the translation of a reaction code at step 0, the
// counter stance, projectile counting, the air guard's endings, the stun,
// state 17's recovery and the flights of states 26, 28 and 31.
#include <cstdlib>
#include <tuple>
#include <vector>

#include "damage_fixture.h"

namespace {

TEST_F(DamageStates, TheReactionCodeBecomesAStateAndAKnockedOutFighterTakesTheConvertedOne) {
    struct Case {
        s16 code, level;
        bool dead, stunned, em_may_fly;
        s16 state, anim;
    };
    const Case cases[] = {
        {34, 0, true, false, false, 24, 68},   // a light hit pushes the fallen back
        {34, 2, true, false, false, 19, 5},    // 94: launched
        {36, 1, true, false, false, 18, 8},    // 36, then by the knock-back: 91
        {20, 0, true, false, false, 0, 0},     // a stun code of the fallen reads 0
        {34, 2, false, false, false, 12, 16},  // alive: the ground recoil
        {88, 0, false, false, false, 18, 8},   // the opponent's rules do not allow 88: 91
        {88, 0, false, false, true, 17, 0},
        {88, 0, false, true, true, 18, 8},  // stunned: 91
        {19, 0, false, false, false, 25, 70},
        {115, 0, false, false, false, 0, 0},  // past the table: the empty row
        {-3, 0, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " level " << c.level << " dead " << c.dead);
        struck(c.code, c.level);
        plw[1].dead_flag = c.dead;
        piyori_type[1].flag = c.stunned;
        plw[0].spmv_ng_flag = c.em_may_fly ? 0x02000000 : 0;
        w(1).mvxy = WORK_MVXY{};
        get_damage_reaction_data(&w(1));
        EXPECT_EQ(state(1), c.state);
        ASSERT_NE(plw[1].as, nullptr);
        EXPECT_EQ(plw[1].as->char_ix, c.anim);
    }
}

TEST_F(DamageStates, TheTranslationTakesTheDamageOverAndMovesThePendingStopOneTowardZero) {
    for (auto [before, after] : {std::pair<s16, s16>{5, 4}, {-3, -2}, {0, 0}}) {
        struck(32);
        w(1).dm_vital = 30;
        w(1).dm_stop = before;
        get_damage_reaction_data(&w(1));
        EXPECT_EQ(w(1).dm_stop, after);
        EXPECT_EQ(w(1).dm_vital, 0);
    }
    EXPECT_EQ(w(1).vital_new, 160 - 90);
}

TEST_F(DamageStates, ACounterStanceTakesNoDamageStartsItsCounterAndFreezesTheAttacker) {
    struct Case {
        u8 atemi;
        bool stunned, counters;
    };
    for (const Case& c : {Case{2, false, true}, Case{2, true, true}, Case{1, false, true}, Case{1, true, false}}) {
        SCOPED_TRACE(testing::Message() << "atemi " << int(c.atemi) << " stunned " << c.stunned);
        struck(32);
        WORK& d = w(1);
        d.vital_new = 160;
        d.dm_vital = 30;
        d.hit_stop = d.dm_stop = 7;
        plw[1].atemi_flag = c.atemi;
        piyori_type[1].flag = c.stunned;
        d.cmmd = CHCMD{0, 4, 3, 1};
        d.cmms = CHCMD{0, 1, 5, 1};
        d.att.hs_you = 12;
        w(0).hit_stop = 0;
        Player_damage(&d);
        if (c.counters) {
            EXPECT_EQ(d.routine_no[1], 4);
            EXPECT_EQ(d.routine_no[2], 3);
            EXPECT_EQ(d.routine_no[3], 1);
            EXPECT_EQ(d.char_index, 5);  // the counter move plays at once
            EXPECT_EQ(plw[1].atemi_flag, 0);
            EXPECT_EQ(d.hit_stop, 0);
            EXPECT_EQ(w(0).hit_stop, 12);
            EXPECT_EQ(w(0).hit_quake, 6);
        } else {
            EXPECT_EQ(d.routine_no[1], 1);
            EXPECT_EQ(state(1), 12);
            EXPECT_EQ(plw[1].atemi_flag, 0);
        }
        // Only the stance that was not a counter of 1 takes no damage.
        EXPECT_EQ(d.vital_new, c.atemi == 2 ? 160 : 130);
    }
}

TEST_F(DamageStates, AProjectilesHitCountsByItsKind) {
    struct Case {
        u8 kind;
        s16 count, timer;
    };
    const Case cases[] = {{5, 1, 800}, {36, 3, 800}, {39, 3, 800}, {159, 3, 800}, {239, 1, 800}, {240, 0, 0},
                          {242, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        WORK* shot = object();
        shot->id = 13;
        shot->type = c.kind;
        w(1).dmg_adrs = shot;
        plw[1].bullet_hcnt = plw[1].bhcnt_timer = 0;
        check_bullet_damage(&w(1));
        EXPECT_EQ(plw[1].bullet_hcnt, c.count);
        EXPECT_EQ(plw[1].bhcnt_timer, c.timer);
    }
    // A fighter's hit does not count.
    w(1).dmg_adrs = &w(0);
    w(0).id = 0;
    plw[1].bullet_hcnt = 0;
    check_bullet_damage(&w(1));
    EXPECT_EQ(plw[1].bullet_hcnt, 0);
}

TEST(DamageTables, TheGeneratedConversionAndStunTablesFollowTheirRules) {
    const struct {
        s16 code, level, to;
    } dd[] = {{16, 2, 16}, {19, 3, 91}, {20, 0, 0},   {32, 0, 17},  {41, 3, 91},  {34, 1, 100}, {35, 3, 95},
              {38, 2, 96}, {44, 0, 105}, {67, 2, 103}, {64, 0, 18}, {64, 1, 91},  {66, 2, 66},  {88, 1, 91},
              {89, 0, 101}, {90, 3, 102}, {91, 2, 91}, {114, 0, 114}, {50, 1, 0}, {115, 0, 0}};
    for (const auto& c : dd) EXPECT_EQ(dd_convert_code(c.code, c.level), c.to) << c.code << " " << c.level;

    const s16 weak[16] = {150, 150, 130, 130, 130, 110, 110, 110, 110, 110, 90, 90, 90, 90, 90, 90};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(kizetsu_timer_table[0][0][i], weak[i]) << i;
    EXPECT_EQ(kizetsu_timer_table[5][1][3], 270);
    EXPECT_EQ(kizetsu_timer_table[5][1][4], 230);
    EXPECT_EQ(kizetsu_timer_table[7][3][5], 270);
    EXPECT_EQ(kizetsu_timer_table[7][3][6], 230);
    EXPECT_EQ(kizetsu_timer_table[7][3][15], 150);
    // A timed art's kinds (group 9 and up) read group 8.
    EXPECT_EQ(kizetsu_time(12 * 8 + 2, 0), kizetsu_timer_table[8][1][0]);
    EXPECT_EQ(kizetsu_time(1 * 8 + 4, 15), 150);
}

TEST_F(DamageStates, AnAirGuardStandsLandsOrReturnsToTheAir) {
    // Low and falling: a standing guard in the same frame.
    struck(7, 0);
    height(5, -kPx);
    step(1);
    EXPECT_EQ(state(1), 5);
    EXPECT_EQ(substep(1), 1);
    EXPECT_EQ(Y1(), 0);
    EXPECT_EQ(plw[1].as, &dm_reaction_table[5]);
    EXPECT_EQ(plw[1].guard_chuu, 2);

    // High: the pause (12 at level 0) runs out in the air.
    struck(7, 0);
    height(150, 0);
    int frames = 0;
    while (family(1) == 1 && frames < 30) {
        step(1);
        ++frames;
    }
    EXPECT_EQ(family(1), 0);
    EXPECT_EQ(state(1), 38);
    EXPECT_EQ(substep(1), 1);
    EXPECT_EQ(frames, 13);  // the start, then the pause of 12 from its first frame
    EXPECT_GT(Y1(), 0);

    // Landing first: the standing guard's recoil with the pause left.
    struck(7, 3);
    height(20, 0);
    step(1);
    ASSERT_EQ(state(1), 7);
    w(1).mvxy = WORK_MVXY{};
    w(1).mvxy.a[1].sp = -12 * kPx;
    step(1);
    EXPECT_EQ(state(1), 7);
    step(1);
    EXPECT_EQ(family(1), 1);
    EXPECT_EQ(state(1), 5);
    EXPECT_EQ(substep(1), 2);
    EXPECT_EQ(w(1).cmwk[14], 18);  // 20, less the two frames flown
}

TEST_F(DamageStates, AStunnedFighterMashingAt20AdvancesFiveFramesAndLosesTen) {
    struck(19);
    plw[1].kizetsu_kow = 0;
    Player_damage(&w(1));
    ASSERT_EQ(state(1), 25);
    const s16 time = piyori_type[1].time;
    EXPECT_GE(time, 90);
    EXPECT_LE(time, 150);
    EXPECT_EQ(AnimTest::step(&w(1)), 1);
    EXPECT_EQ(w(1).cg_se, 0);  // the sound frame shook the pad instead
    wcp[1].lgp = 20;
    Player_damage(&w(1));
    EXPECT_EQ(AnimTest::step(&w(1)), 6);
    EXPECT_EQ(piyori_type[1].time, time - 10);
    // Mashing 4 advances hok_table[2] = 3 frames and takes 2.
    wcp[1].lgp = 4;
    Player_damage(&w(1));
    EXPECT_EQ(AnimTest::step(&w(1)), 9);
    EXPECT_EQ(piyori_type[1].time, time - 12);
    // A settled round cuts the stun to 48.
    pcon_dp_flag = 1;
    wcp[1].lgp = 0;
    Player_damage(&w(1));
    EXPECT_EQ(piyori_type[1].time, 48);
}

TEST_F(DamageStates, AnAirHitRecoversIntoTheFallUnlessTheRulesForbidIt) {
    for (bool forbidden : {false, true}) {
        SCOPED_TRACE(forbidden);
        struck(88);
        plw[0].spmv_ng_flag = 0x02000000;
        plw[1].spmv_ng_flag = 0x01000000 | (forbidden ? 0x00200000u : 0u);
        height(60, 0);
        step(1);
        ASSERT_EQ(state(1), 17);
        w(1).mvxy = WORK_MVXY{};
        step(1);  // hovering: no recovery yet
        ASSERT_EQ(family(1), 1);
        w(1).mvxy.a[1].sp = -3 * kPx;
        const u8 ctr = w(1).cg_ctr;
        step(1);
        if (forbidden) {
            EXPECT_EQ(family(1), 1);
            continue;
        }
        EXPECT_EQ(family(1), 0);
        EXPECT_EQ(state(1), 23);
        EXPECT_EQ(substep(1), 1);
        EXPECT_EQ(w(1).now_koc, 6);
        EXPECT_EQ(w(1).char_index, dm17_to_nm23_change[0]);
        EXPECT_EQ(w(1).cg_ctr, ctr - 1);  // the frame counter ran on
        EXPECT_EQ(plw[1].tsukamarenai_flag, 6);  // 7, counted down in the frame
    }
}

TEST_F(DamageStates, AHeldPoseStandsInFrontOfTheAttackerUnlessTheHitWasLow) {
    for (u8 ix : {u8{0}, u8{1}, u8{5}}) {  // a row past the two reads row 0
        SCOPED_TRACE(int(ix));
        struck(109);
        w(1).dm_exdm_ix = ix;
        plw[1].dm_point = 0;
        Player_damage(&w(1));
        EXPECT_EQ(state(1), 29);
        EXPECT_EQ(substep(1), 1);
        EXPECT_EQ(X1(), 150 + 40);  // the attacker at 150 faces +x
        EXPECT_EQ(w(1).rl_flag, 0);
        EXPECT_EQ(w(1).cg_ctr, 250);
        // The row's pattern (character 0's on the demo disc, whose sprites
        // count from 1), not the set's.
        EXPECT_EQ(w(1).cg_number, 41);
        // Then the launch its row names, from table 6.
        Player_damage(&w(1));
        EXPECT_EQ(state(1), 18);
        EXPECT_EQ(w(1).now_koc, 6);
        EXPECT_EQ(w(1).char_index, 8);
    }
    // On a low hurt box the launch starts at once.
    struck(110);
    plw[1].dm_point = 3;
    Player_damage(&w(1));
    EXPECT_EQ(state(1), 20);
    EXPECT_EQ(substep(1), 1);
    EXPECT_EQ(w(1).char_index, 9);
}

TEST_F(DamageStates, AFighterFlungAgainstTheFieldsEdgeBouncesBackIntoTheAir) {
    struck(111, 1);
    height(40, 0);
    step(1);
    ASSERT_EQ(state(1), 30);
    step(1);
    plw[1].hos_fi_flag = 1;
    fighter_effect_calls = {};
    Player_damage(&w(1));
    EXPECT_EQ(state(1), 18);
    EXPECT_EQ(substep(1), 1);
    EXPECT_EQ(w(1).char_index, 32);
    EXPECT_EQ(w(1).dm_butt_type, 1);
    EXPECT_EQ(w(1).hit_stop, 3);
    EXPECT_EQ(bg_w.quake_x_index, 6);
    EXPECT_EQ(effects("I3", 1), 1u);
}

TEST_F(DamageStates, AFighterRunningIntoTheHitFliesBackAtThreeQuartersOfItsSpeed) {
    // Whole pixels of move power, x 3/4 in 16.16; only the integer part
    // is held to 1..4.
    struct Case {
        s16 move_power;
        s32 speed;
    };
    const Case cases[] = {
        {0, 0x10000}, {1, 0x1C000}, {2, 0x18000}, {3, 0x24000}, {5, 0x3C000}, {6, 0x48000}, {7, 0x44000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move_power);
        struck(99, 1);
        plw[1].move_power = c.move_power;
        height(0);
        w(1).mvxy = WORK_MVXY{};
        step(1);
        ASSERT_EQ(state(1), 26);
        EXPECT_EQ(substep(1), 1);
        EXPECT_EQ(w(1).now_koc, 6);
        EXPECT_EQ(w(1).char_index, 11);
        EXPECT_EQ(w(1).mvxy.a[0].sp, c.speed);
        EXPECT_EQ(w(1).mvxy.d[0].sp, 0);
        const s32 x = X16(1);
        step(1);
        EXPECT_EQ(std::abs(X16(1) - x), c.speed);
    }
    // Character 8 turns round as it lands; the others keep their facing.
    for (s16 ch : {s16{8}, s16{0}}) {
        SCOPED_TRACE(ch);
        struck(99, 1);
        plw[1].player_number = ch;
        height(0);
        step(1);
        const s8 rl = w(1).rl_flag;
        for (int f = 0; f < 120 && substep(1) < 3; ++f) step(1);
        ASSERT_EQ(substep(1), 3);
        EXPECT_EQ(Y1(), 0);
        EXPECT_EQ(w(1).rl_flag, ch == 8 ? !rl : rl);
    }
}

TEST_F(DamageStates, AnAirReactionKeepsItsFacingAndLandsIntoItsLandingPart) {
    // State 28 keeps the facing that state 18 turns towards the attacker.
    for (auto [code, state_no, rl] : {std::tuple<s16, s16, s8>{108, 28, 1}, {90, 18, 0}}) {
        SCOPED_TRACE(code);
        struck(code, 0);
        height(40);
        w(1).rl_flag = 1;
        w(1).mvxy = WORK_MVXY{};
        step(1);
        ASSERT_EQ(state(1), state_no);
        EXPECT_EQ(w(1).rl_flag, rl);
    }
    struck(108, 0);
    height(40);
    w(1).rl_flag = 1;
    step(1);
    EXPECT_EQ(substep(1), 1);
    EXPECT_EQ(w(1).now_koc, 6);
    EXPECT_EQ(w(1).char_index, 18);
    EXPECT_GT(w(1).mvxy.a[1].sp, 0);  // up first: the flight time runs to this height
    for (int f = 0; f < 120 && substep(1) == 1; ++f) step(1);
    ASSERT_EQ(substep(1), 2);
    EXPECT_EQ(state(1), 28);
    EXPECT_EQ(Y1(), 0);
    EXPECT_EQ(w(1).rl_flag, 1);
    // Step 2 takes the landing checks: its type-5 frame stands quickly (code
    // 13, the facings alike).
    w(1).rl_waza = w(1).rl_flag;
    plw[1].ukemi_success = 1;
    for (int f = 0; f < 8 && state(1) == 28; ++f) step(1);
    EXPECT_EQ(family(1), 1);
    EXPECT_EQ(state(1), 13);
}

TEST_F(DamageStates, AFloorBounceRisesFromTheFloorLiesAtHalfSpeedThenFliesAgain) {
    struck(114, 0);
    height(0);
    w(0).rl_flag = 0;
    step(1);
    ASSERT_EQ(state(1), 31);
    EXPECT_EQ(substep(1), 1);
    EXPECT_EQ(Y1(), 1);  // lifted off the floor
    EXPECT_EQ(w(1).dm_rl, 0);  // the attacker's facing
    EXPECT_EQ(w(1).rl_flag, 1);  // facing the attacker
    EXPECT_EQ(w(1).now_koc, 6);
    EXPECT_EQ(w(1).char_index, 10);  // its own animation, not the row's
    for (int f = 0; f < 120 && substep(1) < 3; ++f) step(1);
    ASSERT_EQ(substep(1), 3);
    EXPECT_EQ(Y1(), 0);
    EXPECT_EQ(w(1).dir_timer, 10);
    EXPECT_EQ(w(1).cg_hit_ix, 1);
    // Down for 11 frames, the counts 10 to 0: the animation moves on the odd
    // ones only (its frame held long enough to show it).
    w(1).cg_ctr = 40;
    std::vector<u8> ctr;
    for (int f = 0; f < 10; ++f) {
        step(1);
        ASSERT_EQ(state(1), 31) << f;
        ctr.push_back(w(1).cg_ctr);
    }
    EXPECT_EQ(ctr, (std::vector<u8>{40, 39, 39, 38, 38, 37, 37, 36, 36, 35}));
    EXPECT_EQ(w(1).cg_hit_ix, 1);
    step(1);
    EXPECT_EQ(state(1), 18);
    EXPECT_EQ(substep(1), 2);
    EXPECT_EQ(w(1).now_koc, 6);
    EXPECT_EQ(w(1).char_index, 17);
    EXPECT_GT(w(1).mvxy.a[1].sp, 0);
}

}  // namespace
