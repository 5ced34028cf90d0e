// The projectile kinds with behaviour of their own: the summoned rocks, the
// homing shot, the re-aiming shot, the falling object, the object at the
// opponent, the part and the placed or carried object.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "Source/Game/anim/cal_math.h"
#include "Source/Game/fighters/sp_gauge_moves.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/rules/plw_combo.h"
#include "hit_boxes.h"
#include "projectile_fixture.h"
#include "records_fixture.h"

namespace {

// The rock's sub-steps.
enum : s16 { kFlyIn, kToPoint, kHover, kAttack, kReturn, kRecoil };

class SpecialKinds : public ProjectileTest {
protected:
    void TearDown() override {
        std::memset(vib_req, 0, sizeof vib_req);
        std::memset(vib_sel, 0, sizeof vib_sel);
        ProjectileTest::TearDown();
    }
    static PLW_SUPER_ARTS& art() { return super_arts[0]; }
    // Side 0's super art runs (serial 4) and it summons its rocks; their
    // set-up has run. In the owner's list order, newest first, which is the
    // order of their placements.
    static std::vector<WORK*> summon(s16 data = 0) {
        plw[0].sa = &art();
        art().ok = -1;
        art().id_arts = 4;
        set_kolmerast(&plw[0].wu, data);
        frame();
        std::vector<WORK*> rocks;
        for (s16 s : plw[0].wu.shell_ix)
            if (s >= 0) rocks.push_back(effect_work(s));
        return rocks;
    }
    // Frames until the rock is at sub-step `step` of its flight phase (at
    // most `limit`): the frames it took, -1 when it never got there.
    static s32 until(WORK* rock, s16 step, s32 limit = 60) {
        for (s32 n = 1; n <= limit; ++n) {
            frame();
            if (phase(rock) == kTamaFlight && mode(rock) == step) return n;
        }
        return -1;
    }
    static bool queued(const WORK* wk) {
        for (s32 i = 0; i < hpq_in; ++i)
            if (q_hit_push[i] == wk) return true;
        return false;
    }
    // Flown in and settled at its hover point (its arrival overshoots it).
    static void settle(WORK* rock) {
        ASSERT_GT(until(rock, kHover), 0);
        frame();
        ASSERT_GT(until(rock, kHover), 0);
    }
    static void moveOwner(s16 dx) { xy_set_pos(plw[0].wu.xyz[0], static_cast<s16>(X(&plw[0].wu) + dx)); }
};

// --- Kind 2, the summoned rocks ---

TEST_F(SpecialKinds, RocksFlyInHoverByTheirOwnerFollowingItAndLeaveWhenTheSuperArtEnds) {
    const struct {
        const char* name;
        std::function<void()> end;
    } endings[] = {{"the art is over", [] { art().ok = 0; }}, {"another art is ready", [] { ++art().id_arts; }}};
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        xy_set_pos(plw[0].wu.xyz[0], 200);
        plw[0].wu.position_z = 40;
        const std::vector<WORK*> rocks = summon();
        ASSERT_EQ(rocks.size(), 3u);
        for (u32 i = 0; i < 3; ++i) {
            WORK* r = rocks[i];
            // Hidden at its start behind the owner, at its own height.
            EXPECT_EQ(r->disp_flag, 0);
            EXPECT_EQ(X(r), kCentre - 320);
            EXPECT_EQ(Y(r), kolmerast_pos_hosei[i][5]);
            EXPECT_EQ(r->dir_old, 4);
            EXPECT_GE(r->type, 24);
            EXPECT_LE(r->type, 30);
        }
        WORK* rock = rocks[0];
        const TAMA_DATA& row = tama_data[rock->type];
        frame();
        EXPECT_EQ(mode(rock), kToPoint);
        EXPECT_EQ(rock->disp_flag, 1);
        // It arrives in data00 frames and hovers from the frame after, one
        // step past its point: 9 or more away, it goes back in 8 frames.
        EXPECT_EQ(until(rock, kHover), row.data00 + 1);
        frame();
        EXPECT_EQ(rock->position_z, 40 + kolmerast_pos_hosei[0][2]);
        EXPECT_EQ(mode(rock), kToPoint);
        EXPECT_EQ(rock->dir_timer, 8);
        EXPECT_EQ(until(rock, kHover), 9);
        EXPECT_EQ(X(rock), 200 + kolmerast_pos_hosei[0][0]);
        EXPECT_EQ(Y(rock), kolmerast_pos_hosei[0][1]);
        frame();
        EXPECT_EQ(mode(rock), kHover);
        // The owner walks off: the rock follows it to its hover point.
        moveOwner(60);
        frame();
        EXPECT_EQ(mode(rock), kToPoint);
        EXPECT_EQ(rock->dir_timer, 8);
        EXPECT_EQ(until(rock, kHover), 9);
        EXPECT_EQ(X(rock), 260 + kolmerast_pos_hosei[0][0]);
        EXPECT_EQ(Y(rock), kolmerast_pos_hosei[0][1]);
        // 8 away it stays; 9 away it goes back (a level gap of 9 pixels
        // measures 8 along its direction, one of 10 measures 9).
        moveOwner(9);
        frame();
        EXPECT_EQ(rock->dir_step, 8);
        EXPECT_EQ(mode(rock), kHover);
        moveOwner(1);
        frame();
        EXPECT_EQ(mode(rock), kToPoint);
        // Crouching, it takes the low offset.
        plw[0].wu.pat_status = 32;
        EXPECT_EQ(until(rock, kHover), 9);
        frame();
        EXPECT_EQ(mode(rock), kToPoint);
        until(rock, kHover);
        EXPECT_EQ(X(rock), 270 + kolmerast_pos_hosei[0][3]);
        EXPECT_EQ(Y(rock), kolmerast_pos_hosei[0][4]);
        plw[0].wu.pat_status = 0;
        // The super art ends: it flies off behind the owner and goes.
        e.end();
        frame();
        EXPECT_EQ(phase(rock), kTamaVanishing);
        EXPECT_EQ(rock->cg_hit_ix, 0);
        EXPECT_EQ(rock->dir_timer, row.data01);
        frame(row.data01);
        EXPECT_EQ(rock->routine_no[0], 1);
        EXPECT_EQ(X(rock), kCentre - 320);
        frame();
        EXPECT_EQ(rock->routine_no[0], 2);
        EXPECT_EQ(rock->disp_flag, 0);
        frame(2);
        EXPECT_TRUE(listed(13).empty());
        art() = PLW_SUPER_ARTS{};
    }
}

// An owner with no super art to read (an effect, or a fighter without its
// record) keeps no rock: each leaves once it hovers.
TEST_F(SpecialKinds, RocksOfAnOwnerWithoutASuperArtLeaveOnceTheyHover) {
    for (int effectOwner = 0; effectOwner < 2; ++effectOwner) {
        SCOPED_TRACE(effectOwner ? "an effect" : "a fighter without its record");
        effect_work_init();
        WORK* o = &plw[0].wu;
        if (effectOwner) {
            o = effect_work(pull_effect_work(3));
            // Whatever lies past its WORK is not a super-art record.
            std::memset(reinterpret_cast<u8*>(o) + sizeof(WORK), 0xFF, kEffectWorkBytes - sizeof(WORK));
            o->be_flag = 1;
            o->id = 88;  // a number that does nothing
            o->work_id = 16;
            o->rl_flag = 1;
            xy_set_pos(o->xyz[0], 200);
        }
        clear_my_shell_ix(o);
        set_kolmerast(o, 0);
        frame();
        std::vector<WORK*> rocks = listed(13);
        ASSERT_EQ(rocks.size(), 3u);
        WORK* rock = rocks[0];
        EXPECT_EQ(until(rock, kHover), tama_data[rock->type].data00 + 2);
        frame();
        EXPECT_EQ(phase(rock), kTamaVanishing);
    }
}

TEST_F(SpecialKinds, ARockFliesAtItsOwnersAttackOnlyWhileTheOwnersFrameHasAnAttackBox) {
    WORK* rock = summon()[0];
    const TAMA_DATA& row = tama_data[rock->type];
    settle(rock);
    // Hovering through its animation's loops it stays unarmed.
    for (int n = 0; n < 40; ++n) {
        frame();
        ASSERT_EQ(rock->att_hit_ok, 0) << n;
        ASSERT_EQ(mode(rock), kHover) << n;
    }
    // The owner, turned left, throws a blow whose box centre is 40 in front
    // of it and 60 up.
    HitBoxes b;
    WORK& o = plw[0].wu;
    attachBoxes(o, b, 200, 0);
    o.cg_ja.atix = 1;
    setBox(b.att[0], -60, 40, 50, 20);
    const u32 attacks = grade_add_att_renew_calls.count;
    frame();
    EXPECT_EQ(mode(rock), kAttack);
    EXPECT_EQ(rock->att_hit_ok, 1);
    EXPECT_EQ(rock->rl_flag, 0);
    EXPECT_EQ(rock->dir_timer, row.life_time);
    // Each of the three counts an attack for the owner's grade.
    EXPECT_EQ(grade_add_att_renew_calls.count, attacks + 3);
    o.cg_ja.atix = 0;
    frame(row.life_time);
    EXPECT_EQ(X(rock), 160);
    EXPECT_EQ(Y(rock), 60);
    // Its flight over, it goes home unarmed and without boxes.
    frame();
    EXPECT_EQ(mode(rock), kReturn);
    EXPECT_EQ(rock->att_hit_ok, 0);
    EXPECT_EQ(rock->dir_timer, row.hos_x);
    frame();
    EXPECT_EQ(rock->cg_hit_ix, 0);
    EXPECT_FALSE(queued(rock));
    EXPECT_EQ(until(rock, kHover), row.hos_x);
    EXPECT_EQ(X(rock), 200 + kolmerast_pos_hosei[0][0]);
}

// Hit or struck, a rock does not break: it takes the pending stop and shake,
// recoils toward its home unarmed, returns and hovers again.
TEST_F(SpecialKinds, AHitRockRecoilsHomeAndHoversAgainUnbroken) {
    for (int struck = 0; struck < 2; ++struck) {
        SCOPED_TRACE(struck ? "struck in the middle of an attack" : "its attack hit");
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        WORK* rock = summon()[0];
        const TAMA_DATA& row = tama_data[rock->type];
        settle(rock);
        for (int hit = 0; hit < 3; ++hit) {
            if (struck) {
                rock->routine_no[1] = kTamaHit;
                rock->att_hit_ok = 1;
            } else {
                rock->hf.b.player = 1;
            }
            rock->dm_vital = 256;
            rock->dm_stop = 4;
            rock->dm_quake = 3;
            frame();
            EXPECT_EQ(phase(rock), kTamaFlight);
            EXPECT_EQ(mode(rock), kRecoil);
            EXPECT_EQ(rock->hf.hit_flag, 0);
            EXPECT_EQ(rock->cg_hit_ix, 0);
            EXPECT_EQ(rock->hit_stop, 4);
            EXPECT_EQ(rock->dm_stop, 0);
            const s16 x = X(rock);
            frame(4);  // the stop
            EXPECT_EQ(X(rock), x);
            frame();
            EXPECT_EQ(mode(rock), kReturn);
            EXPECT_EQ(rock->att_hit_ok, 0);
            EXPECT_EQ(rock->dir_timer, row.hos_y);
            EXPECT_EQ(rock->mvxy.d[1].sp, -0x4000);
            EXPECT_EQ(until(rock, kHover), row.hos_y + 1);
        }
        EXPECT_EQ(rock->routine_no[0], 1);
        EXPECT_EQ(rock->vital_new, row.def_power);
    }
}

// Through the hit judgement: the rock armed by its owner's blow hits the
// opponent standing at that blow and recoils from it.
TEST_F(SpecialKinds, ARockArmedByItsOwnersBlowHitsTheOpponentThroughTheJudgement) {
    linkFightRecords();
    HitBoxes opp;
    attachBoxes(plw[1].wu, opp, 240, 0);
    setBox(opp.bod[0], -20, 40, 0, 120);
    setBox(opp.hos, -12, 24, 0, 100);
    plw[1].spmv_ng_flag = 0x90;  // no guard
    WORK* rock = summon()[0];
    settle(rock);
    HitBoxes own;
    attachBoxes(plw[0].wu, own, 200, 1);
    plw[0].wu.cg_ja.atix = 1;
    setBox(own.att[0], -60, 40, 50, 20);  // centre 40 ahead, 60 up: on the opponent
    s32 frames = 0;
    while (rock->hf.hit_flag == 0 && ++frames < 20) {
        frame();
        plw[0].wu.cg_ja.atix = 0;  // one blow
        hit_push_request(&plw[1].wu);
        hit_check_main_process();
    }
    EXPECT_EQ(rock->hf.b.player, 0x01);
    EXPECT_EQ(plw[1].wu.dmg_adrs, rock);
    frame();
    EXPECT_EQ(mode(rock), kRecoil);
    EXPECT_EQ(rock->routine_no[0], 1);
    EXPECT_EQ(rock->att_hit_ok, 0);
    std::memset(static_cast<void*>(combo_type), 0, sizeof combo_type);
    std::memset(static_cast<void*>(remake_power), 0, sizeof remake_power);
}

// --- Kind 6, the homing shot ---

TEST_F(SpecialKinds, TheHomingShotWaitsThenTurnsFourStepsAFrameTowardAPointAboveTheOpponent) {
    const struct {
        const char* name;
        s8 thrownRl;    // the thrower's facing, and so the shot's
        s16 opponentX;
        s16 x, y;       // the shot's place when steering starts
        s8 ownerRl;     // the owner's facing then
        s16 direction;  // after the first steering frame
        s16 targetX;
    } cases[] = {
        // 100 pixels level with the target it is exactly aligned (64).
        {"aligned: still -4", 1, 400, 298, 66, 1, 60, 398},
        {"target above", 1, 400, 298, 20, 1, 60, 398},
        {"target below", 1, 400, 298, 120, 1, 68, 398},
        {"owner turned round", 1, 400, 302, 66, 0, 60, 402},
        {"thrown facing left, aligned", 0, 20, 122, 66, 0, 188, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        plw[0].wu.rl_flag = c.thrownRl;
        xy_set_pos(plw[1].wu.xyz[0], c.opponentX);
        WORK* wk = ready(15);
        ASSERT_NE(wk, nullptr);
        frame();
        EXPECT_EQ(wk->routine_no[3], 1);
        EXPECT_EQ(wk->direction, c.thrownRl ? 64 : 192);
        EXPECT_EQ(listed(189).size(), 1u);  // its trail
        frame(6);
        EXPECT_EQ(wk->routine_no[3], 1);
        EXPECT_EQ(wk->kezurare_flag, 0);
        const s32 vx = wk->mvxy.a[0].sp;
        EXPECT_EQ(vx, 1728 << 8);
        xy_set_pos(wk->xyz[0], c.x);
        xy_set_pos(wk->xyz[1], c.y);
        plw[0].wu.rl_flag = c.ownerRl;
        frame();
        EXPECT_EQ(wk->routine_no[3], 2);
        EXPECT_EQ(wk->kezurare_flag, 0x70 - 1);
        EXPECT_EQ(wk->E3_work_index, c.targetX);
        EXPECT_EQ(wk->E4_work_index, 66);
        EXPECT_EQ(wk->direction, c.direction);
        // Along its facing: positive for both facings.
        EXPECT_EQ(wk->mvxy.a[0].sp, rate_256_table[c.direction][0] * 480 / 256 * (c.thrownRl ? 1 : -1));
        EXPECT_GT(wk->mvxy.a[0].sp, 0);
        EXPECT_EQ(wk->mvxy.a[1].sp, rate_256_table[c.direction][1] * 2);
    }
}

TEST_F(SpecialKinds, AHomingShotThatWouldTurnBackStopsSteeringAndFliesStraightOn) {
    WORK* wk = ready(15);
    // Behind it and above.
    xy_set_pos(plw[1].wu.xyz[0], 100);
    xy_set_pos(plw[1].wu.xyz[1], 150);
    frame(8);
    ASSERT_EQ(wk->routine_no[3], 2);
    // Up through direction 0 and past it, where it would fly backward.
    s32 frames = 1;
    while (wk->routine_no[3] == 2 && frames < 40) {
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 17);
    EXPECT_EQ(wk->routine_no[3], 3);
    EXPECT_EQ(wk->direction, 252);
    EXPECT_LT(wk->mvxy.a[0].sp, 0);
    const s32 vx = wk->mvxy.a[0].sp, vy = wk->mvxy.a[1].sp;
    const s32 x = wk->xyz[0].cal;
    frame(3);
    EXPECT_EQ(wk->direction, 252);
    EXPECT_EQ(wk->mvxy.a[0].sp, vx);
    EXPECT_EQ(wk->mvxy.a[1].sp, vy);
    EXPECT_EQ(wk->xyz[0].cal, x + 3 * vx);
}

TEST_F(SpecialKinds, AHomingShotSteersFor113Frames) {
    WORK* wk = ready(15);
    frame(8);
    ASSERT_EQ(wk->routine_no[3], 2);
    s32 frames = 1;
    for (; wk->routine_no[3] == 2 && frames < 200; ++frames) {
        // The opponent keeps ahead of it, level with it.
        xy_set_pos(plw[1].wu.xyz[0], static_cast<s16>(X(wk) + 100));
        xy_set_pos(plw[1].wu.xyz[1], static_cast<s16>(Y(wk) - 66));
        frame();
    }
    EXPECT_EQ(frames, 113);
    EXPECT_EQ(phase(wk), kTamaFlight);
}

// --- Kind 7, the re-aiming shot ---

TEST_F(SpecialKinds, TheReaimingShotTakesItsNextMotionRowAtEachMarkTurnedTowardTheOpponent) {
    const struct {
        const char* name;
        s8 rl;
        s16 opponentX;
        s32 sign;
    } cases[] = {
        {"facing the opponent", 1, 400, 1},
        {"facing away from it", 0, 400, -1},
        {"opponent behind, facing right", 1, 20, -1},
        {"opponent behind, facing left", 0, 20, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        plw[0].wu.rl_flag = c.rl;
        xy_set_pos(plw[1].wu.xyz[0], c.opponentX);
        WORK* wk = ready(123);
        const u8 first = tama_data[123].data00;
        ASSERT_EQ(wk->mvxy.index, first);
        ASSERT_EQ(wk->cg_type, 20);
        frame();
        EXPECT_EQ(wk->cg_type, 0);
        EXPECT_EQ(wk->mvxy.index, first + 1);
        EXPECT_EQ(wk->mvxy.a[0].sp, c.sign * (1024 << 8));
        // The next mark, a round of the loop (16 frames) after its start,
        // takes the next row.
        s32 frames = 0;
        while (wk->mvxy.index == first + 1 && frames < 40) {
            frame();
            ++frames;
        }
        EXPECT_EQ(frames, 15);
        EXPECT_EQ(wk->mvxy.index, first + 2);
        EXPECT_EQ(wk->mvxy.a[1].sp, 256 << 8);
        EXPECT_EQ(wk->mvxy.a[0].sp, c.sign * (1024 << 8));
    }
}

TEST_F(SpecialKinds, TheReaimingShotEndsWithItsLifeAndHitsTheCarOnTheFirstBonusStage) {
    for (const s8 stage : {2, 20}) {
        SCOPED_TRACE(static_cast<int>(stage));
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        bg_w.stage = stage;
        WORK* wk = ready(123);
        // Every frame, its hit stop too, where its attack's own value stays.
        wk->vs_id = 1;
        wk->hit_stop = 2;
        frame();
        EXPECT_EQ(wk->vs_id, stage == 20 ? 7 : 1);
        xy_set_pos(wk->xyz[0], kCentre + 400);  // far out of range: no range test
        xy_set_pos(wk->xyz[1], -40);            // nor a ground test
        frame(2);
        EXPECT_EQ(phase(wk), kTamaFlight);
        wk->dir_timer = 0;
        frame();
        EXPECT_EQ(phase(wk), kTamaVanishing);
        EXPECT_EQ(mode(wk), kTamaMoving);
        EXPECT_EQ(wk->char_index, tama_data[123].ernm);
    }
}

TEST_F(SpecialKinds, TheReaimingShotsDamageIsChosenByWhatStruckIt) {
    const struct {
        const char* name;
        bool byEffect;
        u8 kind;  // dm_kind_of_waza
        u16 hf;
        s16 damage;
    } cases[] = {
        {"a light blow", false, 0, 0, 96},       {"a medium blow", false, 2, 0, 240},
        {"a heavy blow", false, 4, 0, 384},      {"the fourth entry", false, 6, 0, 384},
        {"a special's blow", false, 8, 0, 384},  {"an effect", true, 0, 0, 384},
        {"its own hit keeps the rules' damage", false, 0, 1, 256},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        WORK* wk = ready(123);
        WORK* by = &plw[1].wu;
        if (c.byEffect) {
            by = effect_work(pull_effect_work(4));
            by->work_id = 4;
        }
        wk->dmg_adrs = by;
        wk->dm_kind_of_waza = c.kind;
        wk->hf.hit_flag = c.hf;
        wk->dm_vital = 256;
        wk->routine_no[1] = kTamaHit;
        eff(wk).dm_refrect = 1;
        frame();
        EXPECT_EQ(wk->vital_new, 640 - c.damage);
        // It survives, leaves a spark and is turned back.
        EXPECT_EQ(phase(wk), kTamaFlight);
        EXPECT_EQ(listed(96).size(), 1u);
        EXPECT_EQ(eff(wk).master_id, 1);
    }
}

// --- Kind 11, the falling object ---

TEST_F(SpecialKinds, TheFallingObjectCannotBeBrokenFreezesWithItsOwnerAndLandsMovingOn) {
    WORK* wk = ready(159);
    xy_set_pos(wk->xyz[1], 100);
    const s16 z = wk->position_z;
    frame();
    EXPECT_NE(wk->position_z, z);  // it changes priority every frame
    frame();
    EXPECT_EQ(wk->position_z, z);
    // Struck, then hitting a fighter: nothing changes.
    for (u16 hf : {0x0000, 0x0001}) {
        wk->hf.hit_flag = hf;
        if (!hf) wk->routine_no[1] = kTamaHit;
        wk->dm_vital = 256;
        const s16 y = Y(wk);
        frame();
        EXPECT_EQ(wk->vital_new, 28784);
        EXPECT_LT(Y(wk), y);
        EXPECT_NE(phase(wk), kTamaVanishing);
    }
    // The owner's super-art freeze holds it still, its animation too.
    plw[0].sa_stop_flag = 1;
    const s32 x = wk->xyz[0].cal, y = wk->xyz[1].cal;
    const s16 cg = wk->cg_ix;
    const s16 zz = wk->position_z;
    frame(20);
    EXPECT_EQ(wk->xyz[0].cal, x);
    EXPECT_EQ(wk->xyz[1].cal, y);
    EXPECT_EQ(wk->cg_ix, cg);
    EXPECT_EQ(wk->position_z, zz);  // twenty changes
    plw[0].sa_stop_flag = 2;  // the freeze still to come: it falls
    frame();
    EXPECT_LT(wk->xyz[1].cal, y);
    plw[0].sa_stop_flag = 0;
    // It lands and plays its clash animation while it slides on.
    s32 frames = 0;
    while (phase(wk) != kTamaVanishing && ++frames < 100) frame();
    EXPECT_EQ(wk->xyz[1].cal, 0);
    EXPECT_EQ(wk->char_index, tama_data[159].erex);
    EXPECT_EQ(wk->mvxy.a[1].sp, 0);
    EXPECT_EQ(wk->mvxy.d[1].sp, 0);
    EXPECT_EQ(wk->mvxy.kop[1], 0);
    const s32 landed = wk->xyz[0].cal;
    frame();
    EXPECT_NE(wk->xyz[0].cal, landed);
    frames = 0;
    while (wk->routine_no[0] == 1 && ++frames < 100) frame();
    EXPECT_EQ(wk->disp_flag, 0);
}

// An effect's record past its WORK is not read as a fighter's freeze flag.
TEST_F(SpecialKinds, TheFallingObjectOfAnEffectOwnerDoesNotReadAFreezeFlag) {
    WORK* owner = effect_work(pull_effect_work(3));
    std::memset(reinterpret_cast<u8*>(owner) + sizeof(WORK), 1, kEffectWorkBytes - sizeof(WORK));
    owner->be_flag = 1;
    owner->id = 88;
    owner->work_id = 16;
    clear_my_shell_ix(owner);
    xy_set_pos(owner->xyz[1], 100);
    WORK* wk = shootFrom(owner, 159);
    frame();
    const s32 y = wk->xyz[1].cal;
    frame();
    EXPECT_LT(wk->xyz[1].cal, y);
}

// --- Kind 13, the object at the opponent ---

TEST_F(SpecialKinds, TheObjectAtTheOpponentStandsBeforeItAndVanishesWhenItsOwnerStopsAttacking) {
    const struct {
        const char* name;
        s16 row;
        s8 opponentRl;
        s16 x;
    } places[] = {{"in front of an opponent facing left", 212, 0, 368},
                  {"in front of an opponent facing right", 212, 1, 432},
                  {"at its owner (data00 0)", 224, 0, 200}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        plw[0].wu.routine_no[1] = 4;
        plw[1].wu.rl_flag = p.opponentRl;
        WORK* wk = ready(p.row);
        frame();
        EXPECT_EQ(X(wk), p.x);
        EXPECT_EQ(wk->xyz[1].cal, 0);
        EXPECT_EQ(wk->routine_no[3], 1);
    }
    // Whatever it plays, it goes in the frame the owner's attack ends.
    for (int vanishing = 0; vanishing < 2; ++vanishing) {
        SCOPED_TRACE(vanishing ? "in its vanishing" : "in flight");
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        plw[0].wu.routine_no[1] = 4;
        WORK* wk = ready(212);
        frame(2);
        if (vanishing) tama_start(wk, tama_data[212].ernm, kTamaVanishing, kTamaMoving);
        plw[0].wu.routine_no[1] = 0;
        frame();
        EXPECT_EQ(wk->routine_no[0], 2);
        EXPECT_EQ(wk->disp_flag, 0);
    }
}

TEST_F(SpecialKinds, TheObjectAtTheOpponentBreaksInPlaceOrPlaysToItsEnd) {
    plw[0].wu.routine_no[1] = 4;
    WORK* wk = ready(212);
    frame();
    wk->hf.b.player = 1;
    wk->dm_vital = 100;
    frame();
    EXPECT_EQ(phase(wk), kTamaFlight);
    EXPECT_EQ(wk->vital_new, 284);
    EXPECT_EQ(wk->hf.hit_flag, 0);
    wk->hf.b.player = 1;
    wk->dm_vital = 256;
    wk->att_hit_ok = 1;
    wk->hit_stop = 3;
    const s16 anim = wk->char_index;
    frame();
    EXPECT_EQ(phase(wk), kTamaVanishing);
    EXPECT_EQ(mode(wk), kTamaInPlace);
    EXPECT_EQ(wk->char_index, anim);  // its animation goes on, harmless
    EXPECT_EQ(wk->att_hit_ok, 0);
    EXPECT_EQ(wk->hit_stop, 0);
    EXPECT_EQ(wk->kage_flag, 0);
    s32 frames = 0;
    while (wk->routine_no[0] == 1 && ++frames < 60) frame();
    EXPECT_EQ(wk->disp_flag, 0);
    // Unhit, its animation's end starts its vanishing.
    effect_work_init();
    clear_my_shell_ix(&plw[0].wu);
    wk = ready(212);
    frames = 0;
    while (phase(wk) == kTamaFlight && ++frames < 60) frame();
    EXPECT_EQ(wk->char_index, tama_data[212].ernm);
    EXPECT_EQ(wk->routine_no[0], 1);
}

// --- Kind 14, the part ---

TEST_F(SpecialKinds, APartHandsItsHitsToTheProjectileThatSpawnedIt) {
    const struct {
        const char* name;
        int master;  // 0 a live projectile, 1 a projectile gone (its slot taken), 2 a fighter
        bool handed;
    } cases[] = {{"a live projectile", 0, true}, {"its slot taken by another", 1, false}, {"a fighter", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        WORK* master = c.master == 2 ? &plw[0].wu : ready(3);
        if (c.master != 2) clear_my_shell_ix(master);
        WORK* part = shootFrom(master, 213);
        frame();
        ASSERT_EQ(part->routine_no[0], 1);
        if (c.master == 1) {
            const s16 slot = master->myself;
            push_effect_work(master);
            ASSERT_EQ(pull_effect_work(4), slot);
            master->id = 88;
        }
        master->hf.hit_flag = 0;
        part->hf.hit_flag = 0x0102;
        frame();
        EXPECT_EQ(part->hf.hit_flag, 0);
        EXPECT_EQ(master->hf.hit_flag, c.handed ? 0x0102 : 0);
    }
    // It ends with its animation.
    s32 frames = 0;
    WORK* part = listed(13).back();
    while (part->routine_no[0] == 1 && ++frames < 60) frame();
    EXPECT_EQ(part->disp_flag, 0);
    EXPECT_LT(frames, 60);
}

// --- Kind 15, the placed or carried object ---

TEST_F(SpecialKinds, ThePlacedObjectStandsByTheOpponentFacingIt) {
    for (s16 side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        effect_work_init();
        clear_my_shell_ix(&plw[side].wu);
        WORK* wk = shoot(227, side);
        frame();
        const WORK& opp = plw[1 - side].wu;
        EXPECT_EQ(X(wk), X(&opp) - 40);
        EXPECT_EQ(Y(wk), 40 - 16);
        EXPECT_EQ(wk->rl_flag, 1);
        EXPECT_EQ(wk->char_index, tama_data[227].chix);
        EXPECT_EQ(wk->mvxy.index, tama_data[227].data00);
    }
}

TEST_F(SpecialKinds, TheCarriedObjectTakesItsOwnersMotion) {
    for (s32 rising = 0; rising < 2; ++rising) {
        SCOPED_TRACE(rising ? "rising owner" : "owner without a y speed");
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        WORK_MVXY& om = plw[0].wu.mvxy;
        om.a[0].sp = 0x30000;
        om.d[0].sp = -0x100;
        om.a[1].sp = rising ? 0x20000 : 0;
        om.d[1].sp = -0x8000;
        om.kop[1] = 1;
        WORK* wk = ready(228);
        EXPECT_EQ(X(wk), 200);
        EXPECT_EQ(wk->mvxy.a[0].sp, 0x30000);
        EXPECT_EQ(wk->mvxy.d[0].sp, -0x100);
        EXPECT_EQ(wk->mvxy.a[1].sp, rising ? 0x20000 : -0x80000);
        EXPECT_EQ(wk->mvxy.d[1].sp, -0x8000);
        EXPECT_EQ(wk->mvxy.kop[1], 0);
    }
}

TEST_F(SpecialKinds, ThePlacedObjectEndsStillAndShakesItsThrowersPadAtEachHit) {
    vib_sel[0] = 1;
    WORK* wk = ready(227);
    wk->hf.b.player = 1;
    wk->dm_vital = 256;
    frame();
    EXPECT_EQ(phase(wk), kTamaFlight);
    EXPECT_EQ(wk->vital_new, 384);
    EXPECT_TRUE(vib_req[0][0] != 0 || vib_req[0][1] != 0);
    std::memset(vib_req, 0, sizeof vib_req);
    wk->hf.b.effect = 1;
    wk->dm_vital = 256;
    frame();
    EXPECT_EQ(phase(wk), kTamaVanishing);
    EXPECT_EQ(wk->char_index, tama_data[227].ernm);
    EXPECT_TRUE(vib_req[0][0] != 0 || vib_req[0][1] != 0);
    // Its life over, it stops where it is.
    effect_work_init();
    clear_my_shell_ix(&plw[0].wu);
    wk = ready(227);
    wk->dir_timer = 0;
    frame();
    EXPECT_EQ(phase(wk), kTamaVanishing);
    EXPECT_EQ(mode(wk), kTamaMoving);
    EXPECT_EQ(wk->mvxy.a[0].sp, 0);
    EXPECT_EQ(wk->mvxy.d[1].sp, 0);
    const s32 x = wk->xyz[0].cal;
    frame();
    EXPECT_EQ(wk->xyz[0].cal, x);
}

}  // namespace
