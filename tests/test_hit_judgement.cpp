// The hit queue and the judgement's passes on works with boxes, facings and
// attack data set by hand.
#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/hit_overlap.h"
#include "anim_fixture.h"
#include "hit_boxes.h"

// Sets up fighters and objects by hand, queues them and checks which hits and throws the judgement
// records. Results land in hs, indexed by queue place, so the order in which works are pushed
// decides both where a result is found and who wins a tie. In the flags checked here 0x0001 marks
// a work that was struck, 0x0010 one that struck, 0x0100 one that was thrown and 0x1000 its
// thrower. A blow or throw that lands also clears the attacker's att_hit_ok, so tests that judge
// the same work again set it anew.
class HitJudgement : public AnimTest {
protected:
    PLW f_[4]{};
    EFF_WORK e_[2]{};
    // Rows 0-3 go to the fighters and rows 4-5 to the objects, so no two works share boxes.
    HitBoxes b_[6]{};

    // Fighter i at x facing left (rl 0) or right, with a 40 x 80 trunk.
    WORK& fighter(s32 i, s16 x, s8 rl = 0) {
        WORK& w = f_[i].wu;
        w.work_id = 1;
        // Even fighters are side 0 and odd ones side 1, so fighters 1 and 3 can both attack or be
        // thrown by fighter 0.
        w.id = static_cast<s16>(i & 1);
        return place(w, b_[i], x, rl);
    }
    // Object i of side `owner`, a 20 x 20 body at height 30.
    WORK& object(s32 i, s16 owner, s16 x, s8 rl = 0) {
        WORK& w = e_[i].wu;
        w.work_id = 4;
        w.id = 13;
        e_[i].master_id = owner;
        WORK& p = place(w, b_[4 + i], x, rl);
        setBox(b_[4 + i].bod[0], -10, 20, 30, 20);
        return p;
    }
    WORK& place(WORK& w, HitBoxes& b, s16 x, s8 rl) {
        attachBoxes(w, b, x, rl);
        // A box is x offset, width, bottom, height. Facing left it starts at x plus offset; facing
        // right it is mirrored, so negative offsets lie in front either way. At x 60 facing right,
        // {-65, 10} covers 115-125.
        setBox(b.bod[2], -20, 40, 0, 80);
        return w;
    }
    // Gives the work attack box k and an attack that may hit fighters.
    static void attack(WORK& w, s32 k, s16 x, s16 wd, s16 vs = 1) {
        // The default vs_id 1 equals the fighters' work_id, as 4 equals the objects'; a work is
        // judged against the kind its vs_id names.
        w.cg_ja.atix = 1;
        w.att_hit_ok = 1;
        w.vs_id = vs;
        setBox((*w.h_att)[k], x, wd, 30, 20);
    }
    // The nth work in the list gets hs[n], whatever its fighter number.
    static void judge(std::initializer_list<WORK*> works) {
        for (WORK* w : works) hit_push_request(w);
        attack_hit_check();
    }
};

TEST_F(HitJudgement, TheHorizontalTestCountsTouchingBoxes) {
    WORK w1{};
    WORK w2{};
    xy_set_pos(w1.xyz[0], 100);
    xy_set_pos(w2.xyz[0], 60);
    const s16 b1[4] = {0, 40, 0, 30};
    const s16 b2[4] = {0, 40, 100, 30};
    // Box 2 ends where box 1 starts: dx 0.
    EXPECT_TRUE(hit_check_x_only(&w1, &w2, b1, b2));
    // The full test also compares heights, and 0-30 does not meet 100-130.
    EXPECT_EQ(hit_check_subroutine(&w1, &w2, b1, b2), 0);
    xy_set_pos(w2.xyz[0], 59);
    EXPECT_FALSE(hit_check_x_only(&w1, &w2, b1, b2));
    // Box 1 covers 100-140 and box 2 now starts at 140. This contact does not count, so touching
    // is accepted at box 1's start and refused at its end.
    xy_set_pos(w2.xyz[0], 140);
    EXPECT_FALSE(hit_check_x_only(&w1, &w2, b1, b2));
}

TEST_F(HitJudgement, TheAttackHeadIsTheNearerOfPositionAndBox) {
    WORK& w = fighter(0, 100, 0);
    EXPECT_EQ(get_att_head_position(&w), 100);  // no attack boxes
    attack(w, 0, -40, 10);
    // The box covers 60-70, and its front edge is further forward than the position at 100.
    EXPECT_EQ(get_att_head_position(&w), 60);
    setBox((*w.h_att)[0], 40, 10, 0, 10);
    // The box now lies behind at 140-150, so the position itself is the head.
    EXPECT_EQ(get_att_head_position(&w), 100);
    w.rl_flag = 1;
    EXPECT_EQ(get_att_head_position(&w), 100);
    setBox((*w.h_att)[0], -40, 10, 0, 10);
    // Mirrored, the box covers 130-140, and the front edge is its right end.
    EXPECT_EQ(get_att_head_position(&w), 140);
}

TEST_F(HitJudgement, TheQueueTakesThirtyOneWorksAndLogsTheDropOnce) {
    WORK& w = fighter(0, 100);
    WORK none = w;
    // A work whose cg_hit_ix is 0 is not queued at all.
    none.cg_hit_ix = 0;
    hit_push_request(&none);
    EXPECT_EQ(hpq_in, 0);
    // The last two pushes are both dropped, yet the log gets one line.
    for (s32 i = 0; i < 33; ++i) hit_push_request(&w);
    EXPECT_EQ(hpq_in, 31);
    EXPECT_EQ(q_hit_push[31], nullptr);
    const std::string l = log();
    const size_t at = l.find("hit queue full");
    ASSERT_NE(at, std::string::npos) << l;
    EXPECT_EQ(l.find("hit queue full", at + 1), std::string::npos) << l;
    clear_hit_queue();
    EXPECT_EQ(hpq_in, 0);
}

TEST_F(HitJudgement, ALoneWorkJudgesNothingAndIsCleared) {
    WORK& a = fighter(0, 100);
    attack(a, 0, -60, 40);
    hit_push_request(&a);
    hit_check_main_process();
    EXPECT_EQ(hpq_in, 0);
    EXPECT_EQ(a.att_hit_ok, 1);
    EXPECT_EQ(hs[0].flag, 0);
}

TEST_F(HitJudgement, AThrowTakesTheEarlierVictim) {
    WORK& t = fighter(0, 100);
    fighter(1, 60);
    fighter(3, 70);
    t.att_hit_ok = 1;
    // The catch box covers 60-100 and meets both victims' boxes, 50-70 and 60-80, so only queue
    // order can decide.
    setBox(b_[0].cat, -40, 40, 0, 40);
    setBox(b_[1].cau, -10, 20, 0, 40);
    setBox(b_[3].cau, -10, 20, 0, 40);
    for (WORK* w : {&f_[1].wu, &f_[3].wu, &t}) hit_push_request(w);
    catch_hit_check();
    EXPECT_EQ(hs[2].flag, 0x1000);
    EXPECT_EQ(hs[2].my_hit, 0);
    EXPECT_EQ(hs[0].flag, 0x0100);
    EXPECT_EQ(hs[0].dm_me, 2);
    EXPECT_EQ(hs[1].flag, 0);
    EXPECT_EQ(t.att_hit_ok, 0);
}

TEST_F(HitJudgement, WhoMayBeThrown) {
    // As the rows have it, tsukamarenai stops a throw unless guard has 0x08 or 0x10. In family 1
    // past step 0, state 16 stops it unless dipsw has 0x20; with 0x40, state 17 stops it unless
    // cg_type is 10 or guard is 0x18.
    const struct {
        s8 tsukamarenai;
        u8 guard, dipsw;
        s16 family, state, step;
        u8 cg_type;
        bool thrown;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, true},
        {1, 0, 0, 0, 0, 0, 0, false},
        {1, 0x08, 0, 0, 0, 0, 0, true},
        {1, 0x10, 0, 0, 0, 0, 0, true},
        // In the damage family past its first step.
        {0, 0, 0, 1, 25, 1, 0, true},
        {0, 0, 0, 1, 16, 1, 0, false},
        {0, 0, 0, 1, 16, 0, 0, true},
        {0, 0, 0x20, 1, 16, 1, 0, true},
        {0, 0, 0x40, 1, 17, 1, 0, false},
        {0, 0, 0x40, 1, 17, 1, 10, true},
        {0, 0, 0x40, 1, 31, 1, 0, true},
        {0, 0x18, 0x40, 1, 17, 1, 0, true},
    };
    for (const auto& c : cases) {
        clear_hit_queue();
        WORK& t = fighter(0, 100);
        WORK& v = fighter(1, 60);
        // Set again for each case, since a throw that lands clears it.
        t.att_hit_ok = 1;
        t.att.guard = c.guard;
        t.att.dipsw = c.dipsw;
        f_[1].tsukamarenai_flag = c.tsukamarenai;
        v.routine_no[1] = c.family;
        v.routine_no[2] = c.state;
        v.routine_no[3] = c.step;
        v.cg_type = c.cg_type;
        setBox(b_[0].cat, -40, 40, 0, 40);
        setBox(b_[1].cau, -10, 20, 0, 40);
        hit_push_request(&t);
        hit_push_request(&v);
        catch_hit_check();
        EXPECT_EQ(hs[1].flag == 0x0100, c.thrown) << "state " << c.state << " dipsw " << int(c.dipsw);
    }
}

TEST_F(HitJudgement, TheFirstAttackerToScoreDecides) {
    // Both reach the trunk: the earlier by 5, the later by 9.
    WORK& d = fighter(0, 100);
    WORK& a1 = fighter(1, 60, 1);
    WORK& a2 = fighter(3, 60, 1);
    attack(a1, 0, -65, 10);
    attack(a2, 0, -61, 10);
    judge({&d, &a1, &a2});
    EXPECT_EQ(hs[0].flag, 0x0001);
    EXPECT_EQ(hs[0].dm_me, 1);
    EXPECT_EQ(hs[0].dm_body, 2);
    // The trunk covers 80-120 and the first attack 115-125, so they share 5. The second, at
    // 111-121, would share 9 but is not preferred for it.
    EXPECT_EQ(mkm_wk[0], 5);
    EXPECT_EQ(hs[1].flag, 0x0010);
    EXPECT_EQ(hs[hs[0].dm_me].my_hit, 0);
    EXPECT_EQ(hs[2].flag, 0);
    EXPECT_EQ(a2.att_hit_ok, 1);
}

TEST_F(HitJudgement, APushBoxRecordGivesWayToALaterBodyHit) {
    WORK& d = fighter(0, 100);
    setBox(b_[0].hos, -30, 60, 0, 80);
    WORK& a1 = fighter(1, 40, 1);
    WORK& a2 = fighter(3, 60, 1);
    // The attack covers 63-73 against a push box from 70 and a trunk from 80.
    attack(a1, 0, -33, 10);  // 3 into the push box, short of the trunk
    a1.att.dipsw = 0x40;
    // This one covers 74-84 and reaches 4 into the trunk.
    attack(a2, 0, -24, 10);
    judge({&d, &a1, &a2});
    EXPECT_EQ(hs[0].dm_me, 2);
    EXPECT_EQ(hs[0].dm_body, 2);
    EXPECT_EQ(hs[1].flag, 0x0010);  // kept, with its attack spent
    EXPECT_EQ(a1.att_hit_ok, 0);
    EXPECT_EQ(hs[2].flag, 0x0010);
}

TEST_F(HitJudgement, HandsBehindAnAttackerFacingTheSameWayAreIgnored) {
    const struct {
        s8 drl;
        s16 dx;
        bool hit;
    } cases[] = {{1, 50, false}, {0, 50, true}, {1, 70, true}};
    for (const auto& c : cases) {
        clear_hit_queue();
        WORK& d = fighter(0, c.dx, c.drl);
        setBox(b_[0].bod[2], 0, 0, 0, 0);  // hands only
        d.cg_ja.bhix = 1;
        // The hands reach 100 to both sides, so turning the defender does not move them; only its
        // facing and its place before or behind the attacker at 60 vary.
        setBox(b_[0].han[0], -100, 200, 0, 80);
        WORK& a = fighter(1, 60, 1);
        attack(a, 0, -30, 20);
        judge({&d, &a});
        EXPECT_EQ(hs[0].flag == 0x0001, c.hit) << "rl " << int(c.drl) << " x " << c.dx;
        if (c.hit) {
            // Hands are reported as part 4, the trunk as 2.
            EXPECT_EQ(hs[0].dm_body, 4);
        }
    }
}

TEST_F(HitJudgement, KindAndSideFilters) {
    // An object of side 0 against fighter side 1, and a fighter side 0 against
    // its own and the other side's objects.
    WORK& own = object(0, 0, 80);
    WORK& d = fighter(1, 100);
    attack(own, 0, -30, 40, 0);
    judge({&own, &d});
    EXPECT_EQ(hs[1].flag, 0) << "vs_id 0 misses";
    clear_hit_queue();
    attack(own, 0, -30, 40, 1);
    judge({&own, &d});
    EXPECT_EQ(hs[1].flag, 0x0001);
    clear_hit_queue();
    // The hit just judged spent the attack; without this the next miss would prove nothing about
    // ownership.
    own.att_hit_ok = 1;
    d.id = 0;  // the owner itself
    judge({&own, &d});
    EXPECT_EQ(hs[1].flag, 0);
    clear_hit_queue();
    WORK& a = fighter(0, 100);
    attack(a, 0, -40, 40, 4);
    WORK& mine = object(1, 0, 80);
    judge({&a, &mine});
    EXPECT_EQ(hs[1].flag, 0) << "an own object";
    clear_hit_queue();
    e_[1].refrected = 1;
    judge({&a, &mine});
    EXPECT_EQ(hs[1].flag, 0x0001) << "an own object reflected";
    clear_hit_queue();
    a.att_hit_ok = 1;
    // The object now belongs to the other side, so the misses and hits below no longer turn on
    // ownership.
    e_[1].master_id = 1;
    e_[1].refrected = 0;
    a.vs_id = 1;
    a.att.dipsw = 0x02;  // a reflector meets any reflected object
    judge({&a, &mine});
    EXPECT_EQ(hs[1].flag, 0) << "unreflected, vs_id 1";
    clear_hit_queue();
    e_[1].refrected = 1;
    judge({&a, &mine});
    // Hit although vs_id is still 1, which does not name objects.
    EXPECT_EQ(hs[1].flag, 0x0001);
}

TEST_F(HitJudgement, AnEntryMayHitAndBeHit) {
    WORK& a = fighter(0, 100);
    WORK& b = fighter(1, 60, 1);
    attack(a, 0, -50, 20);
    attack(b, 0, -60, 20);
    judge({&a, &b});
    // 0x0010 for striking and 0x0001 for being struck are combined in one entry.
    EXPECT_EQ(hs[0].flag, 0x0011);
    EXPECT_EQ(hs[1].flag, 0x0011);
    // dm_me names the attacker's entry, and that entry's my_hit must point back.
    for (s32 i = 0; i < 2; ++i) EXPECT_EQ(hs[hs[i].dm_me].my_hit, i);
}

TEST_F(HitJudgement, TheSparkIsInTheOverlapOrAtTheRowsSpot) {
    WORK& d = fighter(0, 100);
    WORK& a = fighter(1, 60, 1);
    attack(a, 0, -65, 10);  // 115-125 over the trunk's 80-120, height 30-50
    a.position_z = 20;
    judge({&d, &a});
    ASSERT_EQ(hs[0].flag, 0x0001);
    cal_hit_mark_pos(&a, &d, 1, 0);
    // The middle of the overlap 115-120, rounded down; the height is the middle of 30-50.
    EXPECT_EQ(a.hit_mark_x, 117);
    EXPECT_EQ(a.hit_mark_y, 40);
    EXPECT_EQ(a.hit_mark_z, 12);
    a.att.mkh_ix = 1;  // {-16, 84} toward the back
    cal_hit_mark_pos(&a, &d, 1, 0);
    // Facing right, the row's -16 is mirrored: 60 + 16.
    EXPECT_EQ(a.hit_mark_x, 76);
    EXPECT_EQ(a.hit_mark_y, 84);
    a.rl_flag = 0;
    set_catch_hit_mark_pos(&a, &d);
    // Facing left it is added as it stands: 60 - 16.
    EXPECT_EQ(a.hit_mark_x, 44);
}
