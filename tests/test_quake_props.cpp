// The quake-reacting props: what the spawners place, the shake each kind
// reacts from, the wobbles, the creeper's fall off the edge, the drop from
// above with its thrown-out props, the landing walk of the demo data that
// takes every drop out of the range, and background 16's falling objects
// with their chance tables, waits and return out of sight.
#include <vector>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/quake_props.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "stage_camera.h"
#include "stage_prop_fixture.h"

namespace {

// The background each type's stage spawns it on.
constexpr s16 kTypeBackground[kEff94Types] = {15, 15, 16, 7, 7};

// One move; whether it was drawn (near-camera props one pixel right, as
// the move leaves its drawing word).
bool moveProp(WORK* wk) {
    constexpr s16 kUnset = -4321;
    wk->position_x = kUnset;
    effmovejptbl[wk->id](wk);
    if (wk->position_x == kUnset || !wk->be_flag) return false;
    EXPECT_EQ(wk->position_x, xy_pos(wk->xyz[0]) + (wk->id == 94 && wk->old_rno[1] == 0 ? 0 : 1));
    return true;
}

// Moves at this shake until the sub-state changes; the moves taken.
int untilSubChanges(WORK* wk, s16 shake, int limit = 400) {
    const s16 sub = wk->id == 19 ? wk->routine_no[1] : wk->routine_no[2];
    for (int n = 1; n <= limit; ++n) {
        bg_w.quake_y_index = shake;
        moveProp(wk);
        if ((wk->id == 19 ? wk->routine_no[1] : wk->routine_no[2]) != sub) return n;
    }
    ADD_FAILURE() << "stuck in sub-state " << sub;
    return -1;
}

bool alive(const WORK* wk) {
    for (WORK* p : props())
        if (p == wk) return true;
    return false;
}

}  // namespace

class QuakeProps : public StagePropTest {
protected:
    void SetUp() override {
        StagePropTest::SetUp();
        useBackground(7);
    }
    // The background's base-layer limits, the camera on x 512.
    static void useBackground(s16 bg) {
        bg_w.bg_index = bg;
        bg_w.bgw[1].l_limit2 = limit_tbl3[bg][1][0];
        bg_w.bgw[1].r_limit2 = limit_tbl3[bg][1][1];
        camera_at(512);
    }
    // A fresh prop of the type through its first move, the camera on it.
    static WORK* prop94(u8 type) {
        effect_work_init();
        useBackground(kTypeBackground[type]);
        EXPECT_EQ(effect_94_init(type), 0);
        WORK* wk = props().back();
        camera_at(xy_pos(wk->xyz[0]));
        EXPECT_FALSE(moveProp(wk));
        return wk;
    }
    // Object i of a fresh set through its first move.
    static WORK* object19(s16 i) {
        effect_work_init();
        useBackground(16);
        EXPECT_EQ(effect_19_init(), 0);
        WORK* wk = props()[i];
        camera_at(xy_pos(wk->xyz[0]));
        for (WORK* p : props()) EXPECT_FALSE(moveProp(p));
        return wk;
    }
};

TEST_F(QuakeProps, SpawnersPlaceTheirRecords) {
    for (u8 type = 0; type < kEff94Types; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << int(type));
        effect_work_init();
        useBackground(kTypeBackground[type]);
        ASSERT_EQ(effect_94_init(type), 0);
        ASSERT_EQ(props().size(), 1u);
        const WORK* wk = props()[0];
        const s16* r = eff94_data_tbl[type];
        EXPECT_EQ(wk->id, 94);
        EXPECT_EQ(wk->type, type);
        EXPECT_EQ(wk->rl_flag, 0);
        expectPlacedProp(wk, 2, 8492, r[2], r[3], r[4], r[5]);
        EXPECT_EQ(wk->position_x, r[2]);
        EXPECT_EQ(wk->position_y, r[3]);
        EXPECT_EQ(wk->old_rno[0], r[5]);
        EXPECT_EQ(wk->old_rno[2], r[6]);
        EXPECT_EQ(wk->routine_no[1], r[8]);
        EXPECT_EQ(wk->old_rno[1], r[9]);
        EXPECT_EQ(wk->char_table[0], *char_add[kTypeBackground[type]]);
    }
    // Types and kinds differ: 2 wobbles while shaken, 3 drops, 4 is thrown.
    EXPECT_EQ(eff94_data_tbl[2][8], 4);
    EXPECT_EQ(eff94_data_tbl[3][8], 2);
    EXPECT_EQ(eff94_data_tbl[4][8], 3);
    // Only five records: another type takes no work.
    for (int type : {5, 9, 255}) {
        effect_work_init();
        EXPECT_EQ(effect_94_init(static_cast<u8>(type)), -1) << type;
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks)) << type;
    }
    // The seven objects play background 16's set on any background; a
    // full pool keeps those spawned before it.
    effect_work_init();
    useBackground(7);
    ASSERT_EQ(effect_19_init(), 0);
    const std::vector<WORK*> got = props();
    ASSERT_EQ(got.size(), 7u);
    for (s16 i = 0; i < 7; ++i) {
        EXPECT_EQ(got[i]->id, 19);
        EXPECT_EQ(got[i]->type, i);
        expectPlacedProp(got[i], 2, 8492, eff19_data_tbl[i][0], eff19_data_tbl[i][1], 80, 6);
        EXPECT_EQ(got[i]->char_table[0], *char_add[16]);
    }
    effect_work_init();
    for (u32 i = 3; i < kEffectWorks; ++i) ASSERT_GE(pull_effect_work(0), 0);
    EXPECT_EQ(effect_19_init(), -1);
    EXPECT_EQ(props().size(), 3u);
}

// Kinds 0, 1, 2 and 4 start from a shake of 4; 3 leaves them all still.
TEST_F(QuakeProps, AShakeOfFourStartsEachKind) {
    for (u8 type : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "type " << int(type));
        WORK* wk = prop94(type);
        const s32 x = wk->xyz[0].cal, y = wk->xyz[1].cal;
        const s16 ix = Random_ix16;
        for (int i = 0; i < 30; ++i) {
            bg_w.quake_y_index = 3;
            moveProp(wk);
        }
        EXPECT_EQ(wk->routine_no[2], 0);
        EXPECT_EQ(wk->xyz[0].cal, x);
        EXPECT_EQ(wk->xyz[1].cal, y);
        EXPECT_EQ(Random_ix16, ix);
        bg_w.quake_y_index = 4;
        moveProp(wk);
        EXPECT_EQ(wk->routine_no[2], 1);
    }
}

TEST_F(QuakeProps, KindZeroWobblesOnceAndRestsAtItsEndFrame) {
    WORK* wk = prop94(0);
    bg_w.quake_y_index = 4;
    EXPECT_TRUE(moveProp(wk));
    bg_w.quake_y_index = 0;
    EXPECT_TRUE(moveProp(wk));
    EXPECT_EQ(wk->char_index, 52);
    EXPECT_EQ(wk->routine_no[2], 2);
    const int n = untilSubChanges(wk, 0);
    EXPECT_GT(n, 1);
    EXPECT_EQ(wk->routine_no[2], 0);
    EXPECT_EQ(wk->char_index, 22);
    EXPECT_EQ(wk->xyz[0].cal, whole(392));
    // At rest it does not advance.
    const s16 ix = wk->cg_ix;
    for (int i = 0; i < 40; ++i) moveProp(wk);
    EXPECT_EQ(wk->cg_ix, ix);
}

// The reaction's step moves creep it towards +x; the integer x at its end
// frame decides: from 452 it falls off, frees itself and stays gone.
TEST_F(QuakeProps, KindOneCreepsAndFallsOffFrom452) {
    WORK* wk = prop94(1);
    bg_w.quake_y_index = 4;
    moveProp(wk);
    untilSubChanges(wk, 0);
    const s16 creep = static_cast<s16>(xy_pos(wk->xyz[0]) - 408);
    ASSERT_GT(creep, 0);
    EXPECT_EQ(wk->routine_no[2], 0);
    for (s16 end : {451, 452}) {
        SCOPED_TRACE(testing::Message() << "ends at " << end);
        wk = prop94(1);
        xy_set_pos(wk->xyz[0], static_cast<s16>(end - creep));
        bg_w.quake_y_index = 4;
        moveProp(wk);
        untilSubChanges(wk, 0);
        EXPECT_EQ(xy_pos(wk->xyz[0]), end);
        if (end == 451) {
            EXPECT_EQ(wk->routine_no[2], 0);
            EXPECT_EQ(wk->char_index, 23);
            continue;
        }
        EXPECT_EQ(wk->routine_no[2], 2);
        EXPECT_EQ(wk->char_index, 47);
        EXPECT_EQ(wk->mvxy.a[0].sp, 0x8000);
        EXPECT_EQ(wk->mvxy.d[1].sp, -0x6000);
        const s32 x0 = wk->xyz[0].cal;
        const int fall = untilSubChanges(wk, 0);
        EXPECT_LT(xy_pos(wk->xyz[1]), 11);
        EXPECT_EQ(wk->xyz[0].cal, x0 + fall * 0x8000 + whole(2));
        EXPECT_EQ(wk->char_index, 48);
        // Drawn from now on wherever the camera is.
        EXPECT_EQ(wk->old_rno[1], 0);
        camera_at(100);
        EXPECT_TRUE(moveProp(wk));
        untilSubChanges(wk, 4);
        EXPECT_EQ(wk->disp_flag, 0);
        EXPECT_TRUE(alive(wk));
        moveProp(wk);
        EXPECT_FALSE(alive(wk));
    }
}

// r = 7 in a shake of 24: the drop at 304 and three thrown-out props, each
// on a place of its own draw; 23 throws none.
TEST_F(QuakeProps, KindTwoDropsAndThrowsThreeOnAStrongSeven) {
    for (s16 shake : {23, 24}) {
        SCOPED_TRACE(testing::Message() << "shake " << shake);
        WORK* wk = prop94(3);
        bg_w.quake_y_index = shake;
        moveProp(wk);
        EXPECT_EQ(wk->old_rno[3], shake >= 24 ? 1 : 0);
        nextRandom(15, 7);
        bg_w.quake_y_index = 0;
        EXPECT_TRUE(moveProp(wk));
        EXPECT_EQ(wk->xyz[0].cal, whole(304));
        EXPECT_EQ(wk->xyz[1].cal, whole(272));
        EXPECT_EQ(wk->mvxy.a[1].sp, -0x68000);
        std::vector<WORK*> thrown;
        for (WORK* p : props())
            if (p != wk) thrown.push_back(p);
        ASSERT_EQ(thrown.size(), shake >= 24 ? 3u : 0u);
        for (s16 bits : {0, 1, 2}) {
            if (thrown.empty()) break;
            WORK* t = thrown[bits];
            EXPECT_EQ(t->type, 4);
            EXPECT_FALSE(moveProp(t));
            nextRandom(3, bits);
            EXPECT_TRUE(moveProp(t));
            EXPECT_EQ(t->xyz[0].cal, whole(eff94_3000_tbl[bits][0]));
            EXPECT_EQ(t->xyz[1].cal, whole(eff94_3000_tbl[bits][1]));
            EXPECT_EQ(t->rl_flag, eff94_3000_tbl[bits][2]);
        }
        // The fall lands it on 16 and starts the landing walk.
        untilSubChanges(wk, 0);
        EXPECT_EQ(wk->routine_no[2], 3);
        EXPECT_EQ(xy_pos(wk->xyz[1]), 16);
        EXPECT_EQ(wk->char_index, 3);
        untilSubChanges(wk, 0, 1000);
        EXPECT_FALSE(eff94_in_range(wk));
        EXPECT_EQ(wk->disp_flag, 0);
        EXPECT_EQ(wk->dir_timer, 4);
        EXPECT_EQ(untilSubChanges(wk, 0), 4);
        EXPECT_EQ(wk->routine_no[2], 0);
    }
}

TEST_F(QuakeProps, KindTwoSkipsOnTheTablesEntries) {
    for (s16 r = 0; r < 16; ++r) {
        SCOPED_TRACE(testing::Message() << "r " << r);
        WORK* wk = prop94(3);
        bg_w.quake_y_index = 30;
        moveProp(wk);
        nextRandom(15, r);
        moveProp(wk);
        if (!eff94_2000_1_tbl[r]) {
            EXPECT_EQ(wk->routine_no[2], 2);
            EXPECT_EQ(wk->xyz[0].cal, whole(eff94_2000_tbl[r & 7]));
            continue;
        }
        EXPECT_EQ(wk->routine_no[2], 4);
        EXPECT_EQ(props().size(), 1u);
        EXPECT_EQ(wk->xyz[0].cal, whole(352));
        EXPECT_EQ(untilSubChanges(wk, 0), 8);
    }
}

// Each landing of the demo data walks the prop out of the range, whatever
// the drop place and facing, so no drop stays landed for good.
TEST_F(QuakeProps, EveryLandingWalksOutOfTheRange) {
    struct Drop {
        s16 x;
        s8 rl;
    };
    std::vector<Drop> drops;
    for (s16 x : eff94_2000_tbl) drops.push_back({x, 0});
    for (const auto& p : eff94_3000_tbl) drops.push_back({p[0], static_cast<s8>(p[2])});
    for (u8 type : {3, 4})
        for (const Drop& d : drops) {
            SCOPED_TRACE(testing::Message() << "type " << int(type) << " x " << d.x << " rl " << int(d.rl));
            WORK* wk = prop94(type);
            const s16 walking = type == 3 ? 3 : 2;
            wk->routine_no[2] = walking;
            wk->rl_flag = d.rl;
            xy_set_pos(wk->xyz[0], d.x);
            xy_set_pos(wk->xyz[1], 16);
            set_char_move_init(wk, 0, 3);
            ASSERT_TRUE(eff94_in_range(wk));
            untilSubChanges(wk, 0, 600);
            EXPECT_FALSE(eff94_in_range(wk));
            EXPECT_EQ(xy_pos(wk->xyz[0]) > 512, d.rl == 1);
            EXPECT_EQ(wk->disp_flag, 0);
            if (type == 4) {
                moveProp(wk);
                EXPECT_TRUE(alive(wk));
                moveProp(wk);
                EXPECT_FALSE(alive(wk));
            }
        }
}

// The range is strict on both sides of the base layer's widened limits.
TEST_F(QuakeProps, TheRangeIsInsideTheWidenedLimits) {
    WORK* wk = prop94(3);
    const s16 l = static_cast<s16>(limit_tbl3[7][1][0] - 192), r = static_cast<s16>(limit_tbl3[7][1][1] + 192);
    const struct {
        s16 x;
        bool in;
    } cases[] = {{l, false}, {static_cast<s16>(l + 1), true}, {static_cast<s16>(r - 1), true}, {r, false}};
    for (const auto& c : cases) {
        xy_set_pos(wk->xyz[0], c.x);
        EXPECT_EQ(eff94_in_range(wk), c.in) << c.x;
    }
}

TEST_F(QuakeProps, KindFourRestartsOnItsType9FrameWhileShaken) {
    WORK* wk = prop94(2);
    bg_w.quake_y_index = 4;
    moveProp(wk);
    moveProp(wk);
    EXPECT_EQ(wk->char_index, 10);
    int restarts = 0;
    for (int i = 0; i < 120; ++i) {
        moveProp(wk);
        EXPECT_NE(wk->cg_type, 255);
        restarts += wk->cg_type == 9 && wk->routine_no[2] == 1;
    }
    EXPECT_GE(restarts, 3);
    // Once the shake is over the reaction plays to its end and rests.
    bg_w.quake_y_index = 0;
    for (int i = 0; i < 100 && wk->routine_no[2] != 0; ++i) moveProp(wk);
    EXPECT_EQ(wk->routine_no[2], 0);
    EXPECT_EQ(wk->char_index, 9);
}

// The weak, medium and strong tables from shakes 3, 8 and 15, one draw per
// object and shake.
TEST_F(QuakeProps, ObjectsDrawTheirChanceByTheShake) {
    const struct {
        s16 shake, r;
        bool falls;
    } cases[] = {{3, 4, true}, {7, 0, false}, {8, 0, true}, {14, 1, false}, {15, 1, true}, {15, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shake " << c.shake << " r " << c.r);
        WORK* wk = object19(0);
        nextRandom(15, c.r);
        bg_w.quake_y_index = c.shake;
        moveProp(wk);
        EXPECT_EQ(wk->routine_no[1], 1);
        EXPECT_EQ(wk->routine_no[2], c.falls ? 0 : 1);
        EXPECT_EQ(wk->old_rno[0], c.falls ? eff19_wait_tbl[c.r] : 60);
    }
    // 2 draws nothing; at 3 each of the seven draws once, in run order.
    object19(0);
    const s16 ix = Random_ix16;
    bg_w.quake_y_index = 2;
    for (WORK* p : props()) moveProp(p);
    EXPECT_EQ(Random_ix16, ix);
    bg_w.quake_y_index = 3;
    for (int i = 0; i < 3; ++i)
        for (WORK* p : props()) moveProp(p);
    EXPECT_EQ(Random_ix16, static_cast<s16>((ix + 7) & 63));
}

// A wait of n holds it n + 1 frames; it falls to below 66, breaks to its
// marked frame and hides, and is back at its start height only once the
// camera has left it.
TEST_F(QuakeProps, AFallingObjectWaitsFallsHidesAndComesBackOutOfSight) {
    for (s16 r : {2, 11}) {
        SCOPED_TRACE(testing::Message() << "r " << r);
        WORK* wk = object19(3);
        const s16 y0 = eff19_data_tbl[3][1];
        nextRandom(15, r);
        bg_w.quake_y_index = 15;
        moveProp(wk);
        bg_w.quake_y_index = 0;
        // Its first move only gains speed.
        int frames = 0;
        while (wk->mvxy.a[1].sp == 0 && frames < 100) {
            EXPECT_EQ(wk->cg_ix, 0);
            moveProp(wk);
            ++frames;
        }
        EXPECT_EQ(frames, eff19_wait_tbl[r] + 2);
        EXPECT_EQ(wk->xyz[1].cal, whole(y0));
        // Later shakes do not touch it.
        s16 above = y0;
        while (wk->routine_no[1] == 2 && above >= 66) {
            above = xy_pos(wk->xyz[1]);
            bg_w.quake_y_index = 20;
            moveProp(wk);
        }
        EXPECT_EQ(wk->routine_no[1], 3);
        EXPECT_GE(above, 66);
        EXPECT_LT(xy_pos(wk->xyz[1]), 66);
        const s32 yLow = wk->xyz[1].cal;
        untilSubChanges(wk, 0);
        EXPECT_NE(wk->cg_type, 0);
        EXPECT_EQ(wk->disp_flag, 0);
        EXPECT_EQ(wk->xyz[1].cal, yLow);
        for (int i = 0; i < 30; ++i) moveProp(wk);
        EXPECT_EQ(wk->routine_no[1], 4);
        camera_at(static_cast<s16>(xy_pos(wk->xyz[0]) + 194));
        moveProp(wk);
        EXPECT_EQ(wk->routine_no[1], 0);
        EXPECT_EQ(wk->disp_flag, 1);
        EXPECT_EQ(xy_pos(wk->xyz[1]), y0);
        EXPECT_EQ(wk->char_index, 6);
    }
}

TEST_F(QuakeProps, ASparedObjectIgnoresShakesFor61Frames) {
    WORK* wk = object19(1);
    nextRandom(15, 3);
    bg_w.quake_y_index = 15;
    moveProp(wk);
    ASSERT_EQ(wk->routine_no[2], 1);
    const s16 ix = Random_ix16;
    for (int i = 0; i < 61; ++i) moveProp(wk);
    EXPECT_EQ(Random_ix16, ix);
    EXPECT_EQ(wk->routine_no[1], 0);
    moveProp(wk);
    EXPECT_EQ(Random_ix16, static_cast<s16>((ix + 1) & 63));
}

// Slow motion and the pause: drawn, no reaction. A full-screen scene: the
// objects neither react nor draw; the 94 props go on but are not drawn.
TEST_F(QuakeProps, FrozenStepsDrawWithoutReacting) {
    for (bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "pause" : "slow motion");
        auto frozen = [pause](int v) {
            if (pause)
                Game_pause = static_cast<u8>(v);
            else
                EXE_flag = static_cast<s16>(v);
        };
        WORK* a = prop94(0);
        frozen(1);
        bg_w.quake_y_index = 30;
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(moveProp(a));
        EXPECT_EQ(a->routine_no[2], 0);
        frozen(0);
        WORK* obj = object19(0);
        const s16 ix = Random_ix16;
        frozen(1);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(moveProp(obj));
        EXPECT_EQ(obj->routine_no[1], 0);
        EXPECT_EQ(Random_ix16, ix);
        frozen(0);
    }
    for (const FullScreenFlag& f : kFullScreenFlags) {
        SCOPED_TRACE(f.name);
        WORK* obj = object19(0);
        const s16 ix = Random_ix16;
        *f.flag = 1;
        bg_w.quake_y_index = 30;
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(moveProp(obj));
        EXPECT_EQ(obj->routine_no[1], 0);
        EXPECT_EQ(Random_ix16, ix);
        WORK* a = prop94(0);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(moveProp(a));
        EXPECT_EQ(a->routine_no[2], 2);
        *f.flag = 0;
    }
}
