// Settling the judgement's records: trades, an object hit back, the throw
// clash and the freeze of a trade, on records set by hand.
#include <gtest/gtest.h>

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/hit_resolve.h"
#include "records_fixture.h"

class HitResolve : public RecordsTest {
protected:
    // The fighters as entries 0 and 1, each having hit (or thrown) the other.
    static void mutual(u16 struck, u16 struck_someone) {
        for (s16 i = 0; i < 2; ++i) {
            plw[i].wu.work_id = 1;
            plw[i].wu.id = i;
            q_hit_push[i] = &plw[i].wu;
            hs[i].flag = static_cast<u16>(struck | struck_someone);
            hs[i].dm_me = hs[i].my_hit = static_cast<u16>(1 - i);
            hs[i].dm_body = 2;
        }
        hpq_in = 2;
    }
};

TEST_F(HitResolve, TheStrongerAttackWinsATradeAndEqualOnesBothHit) {
    const struct {
        u8 dipsw0, kind0, dipsw1, kind1;
        u16 flag0, flag1;
    } cases[] = {
        {0, 0, 0, 0, 0x0011, 0x0011},        // light against light
        {0, 0x02, 0, 0, 0x0010, 0x0001},     // medium beats light
        {0, 0, 0, 0x02, 0x0001, 0x0010},
        {0x20, 0, 0, 0x04, 0x0011, 0x0011},  // special against heavy
        {0x40, 0, 0x20, 0, 0x0010, 0x0001},
    };
    for (const auto& c : cases) {
        mutual(0x0001, 0x0010);
        plw[0].wu.att.dipsw = c.dipsw0;
        plw[0].wu.kind_of_waza = c.kind0;
        plw[1].wu.att.dipsw = c.dipsw1;
        plw[1].wu.kind_of_waza = c.kind1;
        set_judge_result();
        EXPECT_EQ(hs[0].flag, c.flag0) << int(c.dipsw0) << " " << int(c.kind0);
        EXPECT_EQ(hs[1].flag, c.flag1) << int(c.dipsw0) << " " << int(c.kind0);
        EXPECT_EQ(plw[0].wu.dmg_adrs, &plw[1].wu);
    }
}

TEST_F(HitResolve, AnObjectHitByTheFighterItHitsKeepsItsAttack) {
    mutual(0x0001, 0x0010);
    EFF_WORK e{};
    e.wu.work_id = 4;
    e.wu.att_hit_ok = 0;
    q_hit_push[0] = &e.wu;
    set_struck_status(1);  // the object struck the fighter
    EXPECT_EQ(e.wu.att_hit_ok, 1);
    EXPECT_EQ(plw[1].dm_point, 0);
    hs[1].my_hit = 5;  // the fighter hit something else
    set_struck_status(1);
    EXPECT_EQ(plw[1].dm_point, 2);
}

TEST_F(HitResolve, TheThrowClash) {
    // Entry 0 is resolved first: fighter 1 is its thrower T, fighter 0 the
    // victim V. A cancelled clash leaves V's throw of T to T's entry.
    const struct {
        u8 t_dipsw, v_dipsw;
        s16 t_parry, v_parry;
        u16 timer;
        bool t_wins;
        s8 t_hazusenai, v_hazusenai, reserve;
    } cases[] = {
        {0x40, 0x40, 0, 0, 1, true, 0, 0, 0},  {0x40, 0x40, 0, 0, 2, false, 0, 0, 0},
        {0x40, 0, 0, 0, 2, true, 0, 0, 0},     {0x20, 0x40, 0, 0, 1, false, 0, 0, 0},
        {0x20, 0x20, 0, 0, 1, true, 0, 0, 0},  {0x20, 0x20, 0, 0, 2, false, 0, 0, 0},
        {0x20, 0, 0, 0, 2, true, 0, 0, 0},     {0, 0x20, 0, 0, 1, false, 0, 0, 0},
        {0, 0, 1, 1, 1, true, 1, 1, 0},        {0, 0, 1, 0, 1, false, 1, 0, 0},
        {0, 0, 0, 1, 2, true, 0, 1, 0},        {0, 0, 0, 0, 1, true, 0, 0, 1},
        {0, 0, 0, 0, 2, false, 0, 0, 1},
    };
    for (const auto& c : cases) {
        reset();
        mutual(0x0100, 0x1000);
        Game_timer = c.timer;
        plw[1].wu.att.dipsw = c.t_dipsw;
        plw[0].wu.att.dipsw = c.v_dipsw;
        wcp[1].waza_flag[3] = c.t_parry;
        wcp[0].waza_flag[4] = c.v_parry;
        set_judge_result();
        const auto at = [&] {
            return ::testing::Message() << int(c.t_dipsw) << " " << int(c.v_dipsw) << " " << c.t_parry << c.v_parry
                                        << " timer " << c.timer;
        };
        EXPECT_EQ(hs[0].flag, c.t_wins ? 0x0100 : 0x1000) << at();
        EXPECT_EQ(hs[1].flag, c.t_wins ? 0x1000 : 0x0100) << at();
        EXPECT_EQ(plw[1].hazusenai_flag, c.t_hazusenai) << at();
        EXPECT_EQ(plw[0].hazusenai_flag, c.v_hazusenai) << at();
        EXPECT_EQ(plw[0].cat_break_reserve, c.reserve) << at();
        EXPECT_EQ(plw[1].cat_break_reserve, c.reserve) << at();
        EXPECT_EQ(plw[c.t_wins ? 0 : 1].dm_point, 1) << at();
    }
}

TEST_F(HitResolve, ATradeFreezesBothForTheLongerStop) {
    mutual(0x0001, 0x0010);
    set_judge_result();
    for (s32 i = 0; i < 2; ++i) {
        plw[i].wu.routine_no[1] = 1;
        plw[i].wu.hit_stop = 3;
    }
    plw[0].wu.dm_stop = -14;
    plw[1].wu.dm_stop = 9;
    plw[0].wu.dm_quake = 2;
    plw[1].wu.dm_quake = 5;
    check_result_extra();
    EXPECT_EQ(aiuchi_flag, 1);
    for (s32 i = 0; i < 2; ++i) {
        EXPECT_EQ(plw[i].wu.hit_stop, 14);
        EXPECT_EQ(plw[i].wu.hit_quake, 5);
        EXPECT_EQ(plw[i].wu.dm_stop | plw[i].wu.dm_quake, 0);
    }
    // No stop to share leaves the hit stops; a fighter out of damage, no trade.
    aiuchi_flag = 0;
    check_result_extra();
    EXPECT_EQ(plw[0].wu.hit_stop, 14);
    plw[1].wu.routine_no[3] = 1;
    aiuchi_flag = 0;
    check_result_extra();
    EXPECT_EQ(aiuchi_flag, 0);
}
