// The super-art gauge: the adder's scale, bar and stock, the gains of a
// hit with the combo reduction, the automatic fill and its pause, and the
// upkeep that spends what the attack checks claimed.
#include "attack_fixture.h"

namespace {

class SaGauge : public AttackTest {
protected:
    void SetUp() override {
        AttackTest::SetUp();
        again();
    }
    // Side 0 (character 11) against side 1 (character 2).
    void again() {
        AttackTest::again(11, 234, 2);
        // A bar of 128 units, two stocks, gains at full scale.
        for (PLW_SUPER_ARTS& s : super_arts) {
            s.gauge_len = 128;
            s.store_max = 2;
        }
        omop_sa_gauge_ix[0] = omop_sa_gauge_ix[1] = 2;
    }
    static s16 h(s16 side = 0) { return gauge_h(super_arts[side].gauge); }
    static void add(s16 amount) { add_super_arts_gauge(&sa(), 0, amount, 0); }
};

TEST_F(SaGauge, TheAddersScaleBarAndStock) {
    // 1 unit at scale 24: 1 x 120 / 100 x 24 / 32 is 0, raised to 1.
    omop_sa_gauge_ix[0] = 1;
    add(1);
    EXPECT_EQ(h(), 1);
    EXPECT_EQ(gauge_l(sa().gauge), 0xFFFF);
    // A one-round match gains half again: 10 x 1.2 x 1.5 at full scale.
    omop_sa_gauge_ix[0] = 2;
    save_w[Present_Mode].Battle_Number[Play_Type] = 0;
    add(10);
    EXPECT_EQ(h(), 1 + 18);
    save_w[Present_Mode].Battle_Number[Play_Type] = 1;
    // 128 of 128 is no stock yet; the next unit is.
    gauge_set_h(sa().gauge, 127);
    add(1);
    EXPECT_EQ(h(), 128);
    EXPECT_EQ(sa().store, 0);
    add(1);
    EXPECT_EQ(sa().store, 1);
    EXPECT_EQ(h(), 1);
    EXPECT_EQ(sa_gauge_flash[0], 1);
    // The last stock empties the bar; a full stock gains nothing.
    gauge_set_h(sa().gauge, 127);
    add(10);
    EXPECT_EQ(sa().store, 2);
    EXPECT_EQ(h(), 0);
    add(10);
    EXPECT_EQ(h(), 0);
}

TEST_F(SaGauge, NothingIsGainedWhileAClaimOrTheRulesStopIt) {
    struct Case {
        const char* name;
        void (*set)();
    };
    const Case cases[] = {
        {"a claimed art", [] { sa().ok = -1; }},
        {"a claimed special", [] { sa().ex = -1; }},
        {"the round decided", [] { pcon_dp_flag = 1; }},
        {"a bonus game", [] { Bonus_Game_Flag = 21; }},
        {"gains switched off", [] { omop_sa_gauge_ix[0] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        c.set();
        add(10);
        EXPECT_EQ(h(), 0);
        pcon_dp_flag = 0;
    }
    add_super_arts_gauge(&sa(), 0, 10, 1);  // transformed
    EXPECT_EQ(h(), 0);
}

TEST_F(SaGauge, AHitGivesTheHitFighterAThirdFirstAndTheAttackerTheReducedRest) {
    // Side 1 (character 2) hit side 0 with gain kind 7: {3, 6, 14, 4}.
    struct Case {
        s16 hits;
        u8 attacker_op;
        s16 attacker;  // units after x 120 / 100
    };
    // The hit fighter gets 14 / 3 before anything else; the computer's
    // offset (difficulty 7: +4) comes before the combo reduction: the 4th
    // hit takes 26/32, the 17th at least 1 unit.
    for (const Case c : {Case{0, 1, 16}, Case{1, 1, 16}, Case{4, 1, 13}, Case{4, 0, 16}, Case{17, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.hits << " hits, operator " << int(c.attacker_op));
        again();
        save_w[Present_Mode].Difficulty = 7;
        PLW_COMBO combo{};
        combo.total = c.hits;
        plw[0].cb = &combo;
        w(1).operator_ = c.attacker_op;
        w().dm_arts_point = 7;
        add_sp_arts_gauge_hit_dm(&w());
        EXPECT_EQ(h(0), 4);
        EXPECT_EQ(h(1), c.attacker);
        EXPECT_EQ(w().dm_arts_point, 0);
        plw[0].cb = nullptr;
    }
}

TEST_F(SaGauge, TheAutomaticFillByItsRulesAndItsPauseAfterAUse) {
    struct Case {
        const char* name;
        u32 rule2;
        s16 store, h;  // after six frames
    };
    // 128 units (153 scaled) every three frames, a unit a frame, nothing.
    for (const Case c : {Case{"unlimited", 0x10000, 2, 50}, Case{"slow", 0x80000, 0, 6}, Case{"none", 0x90000, 0, 0}}) {
        SCOPED_TRACE(c.name);
        again();
        pcon_rno[0] = 1;
        sa().store_max = 9;
        plw[0].spmv_ng_flag2 = c.rule2;
        for (int f = 0; f < 6; ++f) add_sp_arts_gauge_maxbit(&w());
        EXPECT_EQ(sa().store, c.store);
        EXPECT_EQ(h(), c.h);
        Clear_Pcon();
    }
    // After a gauge special the slow fill waits 20 frames.
    again();
    pcon_rno[0] = 1;
    plw[0].spmv_ng_flag2 = 0x80000;
    omop_use_ex_gauge_ix[0] = 1;
    gauge_set_h(sa().gauge, 50);
    eag_union(&w());
    sa().ex = -1;
    eag_union(&w());
    eag_union(&w());
    EXPECT_EQ(h(), 30);
    for (int f = 0; f < 20; ++f) add_sp_arts_gauge_maxbit(&w());
    EXPECT_EQ(h(), 30);
    add_sp_arts_gauge_maxbit(&w());
    EXPECT_EQ(h(), 31);
    Clear_Pcon();
}

TEST_F(SaGauge, AGaugeSpecialBreaksAStockWhenTheBarIsShort) {
    // 40 units with 30 in the bar and a stock.
    omop_use_ex_gauge_ix[0] = 2;
    sa().store = 1;
    gauge_set_h(sa().gauge, 30);
    eag_union(&w());
    EXPECT_EQ(sa().ex, 1);
    sa().ex = -1;
    eag_union(&w());
    EXPECT_EQ(sa_gauge_flash[0], 2);
    eag_union(&w());
    EXPECT_EQ(sa().store, 0);
    EXPECT_EQ(h(), 30 + 128 - 40);
    EXPECT_EQ(sa().ex, 0);
    EXPECT_EQ(sag_inc_timer[0], 20);
    // Characters 0 and 14 pay from stocks only.
    again();
    plw[0].player_number = 14;
    gauge_set_h(sa().gauge, 100);
    eag_union(&w());
    EXPECT_EQ(sa().ex, 0);
}

TEST_F(SaGauge, EachArtTypeSpendsOnTheSignalAndReleasesWithout) {
    struct Case {
        const char* name;
        s8 type;
        s8 signal;
        s16 store;  // stocks after
        s8 ok;      // ok after
    };
    const Case cases[] = {
        {"stock, signal", 0, -1, 1, 0},   {"stock, none", 0, 0, 2, 0},  {"timed, signal", 1, -1, 1, -1},
        {"timed, none", 1, 0, 2, 0},      {"revival, signal", 3, -1, 1, -1}, {"revival, none", 3, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        sa().store = 2;
        sa().gt2 = c.type;
        gauge_set_h(sa().gauge, 40);
        sag_union(&w());
        ASSERT_EQ(sa().ok, 1);
        sa().ok = -1;  // the attack check claims the art
        sag_union(&w());
        ASSERT_EQ(sa().saeff_ok, 1);
        // Waits while the move plays, then the sign's signal.
        w().routine_no[1] = 4;
        sag_union(&w());
        EXPECT_EQ(sa().store, 2);
        sa().saeff_ok = c.signal;
        sag_union(&w());
        EXPECT_EQ(sa().store, c.store);
        EXPECT_EQ(sa().ok, c.ok);
        if (c.type == 1 && c.signal == -1) {
            // The bar shows the art's time and drains from the frame after.
            EXPECT_EQ(h(), 128);
            EXPECT_EQ(sa().bacckup_g_h, 40);
        }
    }
}

TEST_F(SaGauge, ATimedArtDrainsOutsideTheFreezeAndGivesThePartStockBack) {
    sa().store = 1;
    sa().gt2 = 1;
    sa().dtm = 0x400000;  // 64 units a frame
    sa().dtm_mul = 1;
    gauge_set_h(sa().gauge, 40);
    sag_union(&w());
    sa().ok = -1;
    sag_union(&w());
    sa().saeff_ok = -1;
    sag_union(&w());
    ASSERT_EQ(h(), 128);
    sag_union(&w());  // out of the freeze: it runs
    EXPECT_EQ(h(), 128 - 64);
    plw[1].sa_stop_flag = 1;
    sag_union(&w());
    EXPECT_EQ(h(), 128 - 64);
    plw[1].sa_stop_flag = 0;
    sag_union(&w());
    // Used up: the 40 units held back return.
    EXPECT_EQ(h(), 40);
    EXPECT_EQ(sa().ok, 0);
    EXPECT_EQ(sag_inc_timer[0], 20);
}

TEST_F(SaGauge, TheFullGaugeMoveSpendsEveryStock) {
    sa().store = 2;
    mpg_union(&w());
    EXPECT_EQ(sa().mp, 1);
    sa().mp = -1;
    mpg_union(&w());
    EXPECT_EQ(sa().saeff_mp, 1);
    sa().saeff_mp = -1;
    mpg_union(&w());
    EXPECT_EQ(sa().store, 0);
    EXPECT_EQ(sa().mp, 0);
    u8 kow = 0x10;
    u16 koa = 0;
    addSAAttribute(&kow, &koa);
    EXPECT_EQ(kow, 0x28);
    EXPECT_EQ(koa, 256);
}

}  // namespace
