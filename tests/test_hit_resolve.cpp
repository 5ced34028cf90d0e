// Settling the judgement's records: trades, an object hit back, the throw
// clash and the freeze of a trade, on records set by hand.
#include <gtest/gtest.h>

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/defense.h"
#include "Source/Game/rules/hit_resolve.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/flow/game_globals.h"
#include "records_fixture.h"

// Feeds hand-set hit records to the judgement's settling step and checks what it writes into the
// works on both sides; no collision test runs first. mutual() fills entries 0 and 1 so that they
// point at each other, and oneHit() narrows that to a single hit by side 0 with a known attack. A
// test then adjusts the records, may put an object's work into q_hit_push in a fighter's place,
// and calls set_judge_result() or a narrower function. Both helpers overwrite the flags and the
// queue, so a test's own changes to these must come after them.
class HitResolve : public RecordsTest {
protected:
    // The fighters as entries 0 and 1, each having hit (or thrown) the other.
    static void mutual(u16 struck, u16 struck_someone) {
        // Static because ah and dh keep a pointer to it, so it has to outlive this call.
        static const s16 box[4] = {0, 10, 0, 10};
        linkFighters();
        for (s16 i = 0; i < 2; ++i) {
            hs[i].ah = hs[i].dh = box;
            q_hit_push[i] = &plw[i].wu;
            hs[i].flag = static_cast<u16>(struck | struck_someone);
            // Entry 0 gets 1 and entry 1 gets 0: each names the other both as its striker and as
            // what it hit.
            hs[i].dm_me = hs[i].my_hit = static_cast<u16>(1 - i);
            // A fighter settled as struck ends with this 2 in dm_point; a thrown one gets 1
            // instead.
            hs[i].dm_body = 2;
        }
        hpq_in = 2;
    }
    // Entry 0 (side 0, attacking) struck entry 1 (side 1).
    static WORK& oneHit() {
        // Called for the links, boxes and queue; its zero flags are replaced by a one-way hit
        // next.
        mutual(0, 0);
        hs[0].flag = 0x0010;
        hs[1].flag = 0x0001;
        Round_Level = 3;
        WORK& a = plw[0].wu;
        a.routine_no[1] = 4;
        a.att.reaction = 33;
        // The two freezes differ in size and sign, so a test can tell which one reached which
        // work.
        a.att.hs_me = 9;
        a.att.hs_you = -11;
        a.att.pow = 20;  // 100
        a.att.guard = 1;
        plw[1].spmv_ng_flag = 0xC0;  // a parry needs the tap, a guard the stick
        return a;
    }
    static void setHeight(WORK& wk, s16 y) { xy_set_pos(wk.xyz[1], y); }
    static s16 height(const WORK& wk) { return xy_pos(wk.xyz[1]); }
};

TEST_F(HitResolve, TheStrongerAttackWinsATradeAndEqualOnesBothHit) {
    const struct {
        // The stronger side keeps 0x0010 and the weaker 0x0001, while equal ranks leave 0x0011 in
        // both. A special (0x20) is no stronger than a heavy (0x04), but 0x40 beats 0x20.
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
        // Puts 0x0011 back in both entries, since a case with a winner strips a bit from each.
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
    // mutual() set hs[1].my_hit to 0, the same entry as its dm_me, so the fighter's own target is
    // the object that struck it. Once my_hit is 5 the two no longer match, and the fighter is
    // marked as struck.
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
        // 0x40 outranks 0x20, which outranks 0. Between equals with no one-sided parry, timer 1
        // favours T and timer 2 favours V. The unequal rows use the timer that would favour the
        // loser, so {0x40, 0} at timer 2 shows T winning by rank.
        u8 t_dipsw, v_dipsw;
        // With both dipsw 0, a parry held by one side alone loses it the clash against the timer:
        // T's loses at timer 1, V's at timer 2. With no parry on either side, both fighters get
        // the reserve.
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
        // The row after {0, 0, 1, 1} expects V's hazusenai_flag to be 0 again, so no state may
        // carry over.
        reset();
        mutual(0x0100, 0x1000);
        Game_timer = c.timer;
        plw[1].wu.att.dipsw = c.t_dipsw;
        plw[0].wu.att.dipsw = c.v_dipsw;
        // T's parry goes in slot 3 and V's in slot 4; either slot sets its holder's
        // hazusenai_flag.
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
    // These values replace what set_judge_result() has just written, so the results below follow
    // from known numbers.
    for (s32 i = 0; i < 2; ++i) {
        plw[i].wu.routine_no[1] = 1;
        plw[i].wu.hit_stop = 3;
    }
    // The stops are compared by size without their sign: 14 from -14 beats 9, so both hit_stop
    // fields go from 3 to 14. The larger quake, 5, likewise goes to both.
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
    // dm_stop is now 0 on both sides, and the second pass must not copy that 0 over the 14.
    check_result_extra();
    EXPECT_EQ(plw[0].wu.hit_stop, 14);
    // The test leaves routine_no[1] alone: a nonzero routine_no[3] on one side is enough to rule
    // out a trade.
    plw[1].wu.routine_no[3] = 1;
    aiuchi_flag = 0;
    check_result_extra();
    EXPECT_EQ(aiuchi_flag, 0);
}

TEST_F(HitResolve, AStruckFighterTakesTheReactionOnTheGroundOrInTheAir) {
    const struct {
        // At height 5, with pat 10 or 12, the fighter is set down to 0 and hit as standing (0x01);
        // at 6 he stays up and is hit in the air (0x02).
        s16 y;
        u8 pat, guard_flag;
        s16 family;
        u8 hit_byte;
        s16 y_after;
    } cases[] = {
        {0, 0, 0, 0, 0x01, 0},   {40, 0, 0, 0, 0x02, 40},  // standing, jumping
        {0, 20, 0, 0, 0x02, 0},                           // an airborne posture on the floor
        {5, 10, 3, 0, 0x01, 0},  {5, 12, 3, 0, 0x01, 0},  // put on the floor
        {6, 12, 3, 0, 0x02, 6},  {0, 20, 3, 1, 0x02, 0},   // already taking damage
        {0, 0, 3, 1, 0x01, 0},
    };
    for (const auto& c : cases) {
        reset();
        WORK& a = oneHit();
        WORK& d = plw[1].wu;
        setHeight(d, c.y);
        d.pat_status = c.pat;
        plw[1].guard_flag = c.guard_flag;
        d.routine_no[1] = c.family;
        set_judge_result();
        const auto at = [&] { return ::testing::Message() << "y " << c.y << " pat " << int(c.pat); };
        EXPECT_EQ(a.hf.b.player, c.hit_byte) << at();
        EXPECT_EQ(height(d), c.y_after) << at();
        EXPECT_EQ(d.routine_no[1], 1) << at();
        // 33 on the body turns by the attack's direction, in the air into
        // a normal attack's air reaction.
        EXPECT_EQ(d.routine_no[2], c.hit_byte == 0x01 ? 38 : 88) << at();
        EXPECT_EQ(d.routine_no[3], 0) << at();
        // The attack's hs_you goes to the victim and its hs_me to the attacker, signs intact.
        EXPECT_EQ(d.dm_stop, -11) << at();
        EXPECT_EQ(a.hit_stop, 9) << at();
        EXPECT_EQ(a.meoshi_hit_flag, 1) << at();
        EXPECT_EQ(d.dm_guard_success, -1) << at();
        EXPECT_EQ(plw[1].dm_point, 2) << at();
        // The damage waits for the damage state; the hit is counted.
        EXPECT_GT(d.dm_vital, 0) << at();
        EXPECT_EQ(d.vital_new, 160) << at();
        EXPECT_EQ(combo_type[1].total, 1) << at();
    }
}

TEST_F(HitResolve, OnlyAFighterThatCanDefendIsAskedWhileTakingDamage) {
    // The defender taps down and in the air and guards without the stick,
    // crouching: asked, it parries or guards; not asked, it is hit.
    const struct {
        u8 guard_flag, stunned, guard;
        s16 y;
        s16 family, state;
        u8 hit_byte;
    } cases[] = {
        {0, 0, 0x01, 0, 0, 33, 0x40},  {0, 0, 0x04, 30, 0, 34, 0x80},  // parries
        {2, 0, 0x19, 0, 1, 6, 0x10},                                // cannot parry: guards
        {3, 0, 0x19, 0, 1, -1, 0x01},                               // cannot defend at all
        {0, 1, 0x19, 0, 1, -1, 0x01},                               // stunned: would guard
        {0, 0, 0, 30, 1, -1, 0x02},                                 // an attack that cannot be defended
    };
    for (const auto& c : cases) {
        reset();
        WORK& a = oneHit();
        WORK& d = plw[1].wu;
        // Damage is family 1. A parry moves the fighter to 0, but a guard and a hit both end in 1,
        // so state 6 and hit byte 0x10 tell the guard apart.
        d.routine_no[1] = 1;
        setHeight(d, c.y);
        // Dropping 0x40 from oneHit()'s 0xC0 frees the guard from the stick; 0x80 stays, so a
        // parry still needs the taps set next.
        plw[1].spmv_ng_flag = 0x80;
        wcp[1].waza_flag[4] = wcp[1].waza_flag[5] = 5;
        wcp[1].sw_lvbt = 0x2;
        plw[1].guard_flag = c.guard_flag;
        piyori_type[1].flag = c.stunned;
        a.att.guard = c.guard;
        set_judge_result();
        const auto at = [&] { return ::testing::Message() << int(c.guard_flag) << int(c.stunned) << int(c.guard); };
        EXPECT_EQ(d.routine_no[1], c.family) << at();
        if (c.state >= 0) {
            EXPECT_EQ(d.routine_no[2], c.state) << at();  // a hit's reaction is the hit's own
        }
        EXPECT_EQ(a.hf.b.player, c.hit_byte) << at();
    }
}

TEST_F(HitResolve, AnObjectsHitOnAFighterDealsTheObjectsDamage) {
    WORK& owner = oneHit();
    EFF_WORK e{};
    e.wu.work_id = 4;
    e.wu.id = 13;
    // Copied after oneHit() has filled the owner's attack, so reaction 33 gives state 38 as in a
    // fighter's own ground hit.
    e.wu.att = owner.att;
    e.my_master = &owner;
    e.master_player = 7;
    // Swapping the work behind entry 0 leaves hs[0] as it was, so the same hit now comes from the
    // object.
    q_hit_push[0] = &e.wu;
    plw[1].atemi_flag = 1;
    set_judge_result();
    EXPECT_EQ(e.wu.dm_vital, 256);
    EXPECT_EQ(plw[1].atemi_flag, 0);
    EXPECT_EQ(plw[1].wu.dmg_adrs, &e.wu);
    EXPECT_EQ(plw[1].wu.routine_no[2], 38);
    EXPECT_EQ(e.wu.hf.b.player, 0x01);
    EXPECT_GT(plw[1].wu.dm_vital, 0);
}

TEST_F(HitResolve, AFighterHittingAnObject) {
    const struct {
        s16 work_id, id, y;
        // An object at height 10 gives 0x10 or 1, one at height 0 gives 0x20 or 2.
        u8 hit_byte;
        s16 dm_vital;
        u8 live;
        // Halving drops the fraction toward zero: 9 becomes 4 and -11 becomes -5, where an
        // arithmetic shift would give -6.
        s16 hit_stop, dm_stop;
    } cases[] = {
        {2, 50, 10, 0x10, 256, 1, 4, -5},  // a prop: the attack goes on at half the freeze
        {2, 50, 0, 0x20, 256, 1, 4, -5},
        {2, 122, 10, 1, 100, 0, 9, -11},  // the bonus objects take the attack's damage
        {2, 123, 0, 2, 100, 0, 9, -11},
        {4, 13, 10, 0x10, 256, 0, 9, -11},
    };
    for (const auto& c : cases) {
        reset();
        WORK& a = oneHit();
        EFF_WORK e{};
        e.wu.work_id = c.work_id;
        e.wu.id = c.id;
        setHeight(e.wu, c.y);
        q_hit_push[1] = &e.wu;
        // Set to 1 because the zeroed object already holds 0 in dm_rl, which would hide a missing
        // copy.
        a.rl_flag = 1;
        set_judge_result();
        const auto at = [&] { return ::testing::Message() << "object " << c.id << " y " << c.y; };
        EXPECT_EQ(a.hf.b.player, c.hit_byte) << at();
        EXPECT_EQ(e.wu.dm_vital, c.dm_vital) << at();
        EXPECT_EQ(a.att_hit_ok, c.live) << at();
        EXPECT_EQ(a.hit_stop, c.hit_stop) << at();
        EXPECT_EQ(e.wu.dm_stop, c.dm_stop) << at();
        EXPECT_EQ(e.wu.dm_rl, 1) << at();
        EXPECT_EQ(e.wu.routine_no[1], 1) << at();
        EXPECT_EQ(e.wu.routine_no[2], 0) << at();
    }
}

TEST_F(HitResolve, ObjectsHittingEachOther) {
    const struct {
        // Bit 0x02 makes the defender a reflector. It does not turn an attacker that has
        // shell_vs_refrect set or carries the same bit, yet both sides still take 128.
        u8 d_dipsw, a_dipsw;
        s8 a_no_turn;
        // With vitals 3 and 5 each side takes 3, the smaller. The same vitals cost neither
        // anything when the attacker's work_id is 2.
        s16 d_id, a_work_id, a_vital, d_vital, y;
        s16 a_dm, d_dm;
        // turned is also the expected att_hit_ok: an object sent back keeps its attack live, the
        // others lose it.
        u8 turned, effect_byte;
    } cases[] = {
        {0x02, 0, 0, 13, 4, 0, 0, 0, 128, 128, 1, 1},  // a reflector turns the other back
        {0x02, 0, 1, 13, 4, 0, 0, 0, 128, 128, 0, 1},
        {0x02, 0x02, 0, 13, 4, 0, 0, 8, 128, 128, 0, 2},
        {0, 0, 0, 13, 4, 3, 5, 0, 3, 3, 0, 1},  // two projectiles wear each other down
        {0, 0, 0, 13, 2, 3, 5, 0, 0, 0, 0, 1},
        {0, 0, 0, 50, 4, 0, 0, 0, 0, 256, 0, 1},
        {0, 0, 0, 122, 4, 0, 0, 0, 256, 100, 0, 1},
    };
    for (const auto& c : cases) {
        reset();
        WORK& owner = oneHit();
        EFF_WORK a{}, d{};
        a.wu.work_id = c.a_work_id;
        a.wu.id = 13;
        a.wu.att = owner.att;
        a.wu.att.dipsw = c.a_dipsw;
        a.wu.shell_vs_refrect = c.a_no_turn;
        a.wu.vital_new = c.a_vital;
        // Direction, kind and facing are given to the attacker alone, so the defender's dm_ fields
        // must get them from it.
        a.wu.dir_atthit = 6;
        a.wu.kind_of_waza = 20;
        a.wu.rl_flag = 1;
        a.my_master = &owner;
        d.wu.work_id = 4;
        d.wu.id = c.d_id;
        d.wu.att.dipsw = c.d_dipsw;
        d.wu.vital_new = c.d_vital;
        setHeight(d.wu, c.y);
        q_hit_push[0] = &a.wu;
        q_hit_push[1] = &d.wu;
        set_judge_result();
        const auto at = [&] { return ::testing::Message() << "defender " << c.d_id << " dipsw " << int(c.d_dipsw); };
        EXPECT_EQ(a.wu.dm_vital, c.a_dm) << at();
        EXPECT_EQ(d.wu.dm_vital, c.d_dm) << at();
        EXPECT_EQ(a.dm_refrect, c.turned) << at();
        EXPECT_EQ(a.refrected, c.turned) << at();
        EXPECT_EQ(a.wu.att_hit_ok, c.turned) << at();
        EXPECT_EQ(a.wu.hf.b.effect, c.effect_byte) << at();
        // Both objects freeze for 6, not for the 9 and -11 of the copied attack.
        EXPECT_EQ(a.wu.hit_stop, 6) << at();
        EXPECT_EQ(d.wu.hit_stop, 6) << at();
        EXPECT_EQ(d.wu.dm_dir, 6) << at();
        EXPECT_EQ(d.wu.dm_kind_of_waza, 20) << at();
        EXPECT_EQ(d.wu.dm_rl, 1) << at();
        EXPECT_EQ(d.wu.routine_no[1], 1) << at();
    }
}

TEST_F(HitResolve, AThrowTakesTheVictimFromTheFrontOrFromBehind) {
    const struct {
        // Equal facings mean a throw from behind, unequal ones a throw from the front. Frame type
        // 10 in the damage family swaps this, so {1, 1} is taken from the front; type 9 swaps
        // nothing.
        s8 t_rl, v_rl;
        s16 v_family;
        u8 v_frame_type;
        bool behind;
    } cases[] = {
        {0, 1, 0, 0, false}, {1, 1, 0, 0, true},
        {1, 1, 1, 10, false},  // a type-10 damage frame has the victim turned round
        {0, 1, 1, 10, true},   {1, 1, 1, 9, true},
    };
    for (const auto& c : cases) {
        reset();
        WORK& t = oneHit();
        WORK& v = plw[1].wu;
        // Turns oneHit()'s strike into a throw by entry 0 while keeping its attack values, so the
        // zero freezes below are not due to a zero hs_me or hs_you.
        hs[0].flag = 0x1000;
        hs[1].flag = 0x0100;
        t.att.guard = 0;
        t.att.ng_type = 5;
        // The last three numbers arrive in routine_no[1], routine_no[2] and char_index: 2, 7, 40
        // from the front and 2, 8, 41 from behind.
        t.cmcf = {0, 2, 7, 40};
        t.cmcr = {0, 2, 8, 41};
        t.rl_flag = c.t_rl;
        v.rl_flag = c.v_rl;
        v.routine_no[1] = c.v_family;
        v.cg_type = c.v_frame_type;
        plw[1].player_number = 6;
        // These start at 3 so that the zeros checked below must come from the throw.
        paring_ctr_vs[0][1] = paring_counter[1] = paring_bonus_r[1] = 3;
        set_judge_result();
        const auto at = [&] { return ::testing::Message() << int(c.t_rl) << int(c.v_rl) << " family " << c.v_family; };
        EXPECT_EQ(t.routine_no[1], 2) << at();
        EXPECT_EQ(t.routine_no[2], c.behind ? 8 : 7) << at();
        EXPECT_EQ(t.char_index, c.behind ? 41 : 40) << at();
        EXPECT_EQ(t.routine_no[3], 0) << at();
        EXPECT_EQ(v.routine_no[1], 3) << at();
        EXPECT_EQ(v.routine_no[2], 5) << at();
        EXPECT_EQ(v.routine_no[3], 0) << at();
        EXPECT_EQ(plw[0].tsukami_f, 1) << at();
        EXPECT_EQ(plw[0].tsukami_num, 6) << at();
        EXPECT_EQ(plw[1].tsukamare_f, 1) << at();
        EXPECT_EQ(plw[1].dm_point, 1) << at();
        // The throw's damage comes with its damage frames.
        EXPECT_EQ(v.dm_vital, 0) << at();
        EXPECT_EQ(v.dm_stop, 0) << at();
        EXPECT_EQ(t.hit_stop, 0) << at();
        EXPECT_EQ(t.cmwk[8], 1) << at();
        EXPECT_EQ(t.cmwk[15], 1) << at();
        EXPECT_EQ(v.dm_count_up, 1) << at();
        EXPECT_EQ(paring_ctr_vs[0][1] | paring_counter[1] | paring_bonus_r[1], 0) << at();
    }
    // A damage frame of the throw deals its damage, with no freeze.
    WORK& t = plw[0].wu;
    WORK& v = plw[1].wu;
    t.att.hs_me = 9;
    setup_catch_atthit(&t, &v);
    EXPECT_GT(v.dm_vital, 0);
    EXPECT_EQ(v.dm_stop, 0);
    EXPECT_EQ(t.hit_stop, 0);
}

TEST_F(HitResolve, AThrowCannotBeEscapedByAFighterThatCannotDefendOrHoldsAParry) {
    const struct {
        u8 guard_flag;
        s16 parry;
        s8 hazusenai;
    } cases[] = {{0, 0, 0}, {3, 0, 1}, {0, 1, 1}};
    for (const auto& c : cases) {
        reset();
        WORK& t = oneHit();
        hs[0].flag = 0x1000;
        hs[1].flag = 0x0100;
        t.att.ng_type = 2;  // the victim is held at the thrower's height
        // Just the thrower is given a height, so the victim's 30 below must come from him.
        setHeight(t, 30);
        plw[1].guard_flag = c.guard_flag;
        wcp[1].waza_flag[3] = c.parry;
        set_judge_result();
        EXPECT_EQ(plw[1].hazusenai_flag, c.hazusenai) << int(c.guard_flag) << " " << c.parry;
        EXPECT_EQ(height(plw[1].wu), 30);
    }
}
