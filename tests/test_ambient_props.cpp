// The ambient props of backgrounds 8, 9, 10, 12, 18 and 19: what the
// spawners place, the path objects' legs, the parallax objects against the
// base camera, the snow's falls, the occasional object's spells, the
// rising object's turning points and the row's range; and how each stands
// still while logic is stopped and hides under a full-screen scene.
#include <vector>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/ambient_props.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "stage_camera.h"
#include "stage_prop_fixture.h"
#include "fixed_point.h"

namespace {

// Moves until `done` holds, at most `limit` moves; the number of moves.
template <class F>
s32 movesUntil(WORK* wk, s32 limit, F done) {
    for (s32 n = 1; n <= limit; ++n) {
        drawnOnce(wk);
        if (done()) return n;
    }
    return -1;
}

}  // namespace

class AmbientProps : public StagePropTest {
protected:
    void SetUp() override {
        StagePropTest::SetUp();
        camera_at(512);
        EXE_flag = 0;
        Game_pause = 0;
    }
    void TearDown() override {
        EXE_flag = 0;
        Game_pause = 0;
        bg_w.compel_flag = 0;
        StagePropTest::TearDown();
    }
    static std::vector<WORK*> spawn(s16 bg, s32 (*init)(), s16 list = 4) {
        bg_w.bg_index = bg;
        EXPECT_EQ(init(), 0);
        return runListWorks(list);
    }
};

TEST_F(AmbientProps, SpawnersPlaceTheirRecords) {
    struct Expect {
        s16 type, family, colour, x, y, priority, animation;
    };
    const struct {
        const char* what;
        s16 bg, id, list, set;
        s32 (*spawn)();
        std::vector<Expect> works;
    } cases[] = {
        {"path objects", 9, 68, 4, 9, effect_68_init,
         {{0, 2, 8492, 432, 192, 73, 8}, {0, 2, 8492, 592, 208, 73, 8}, {0, 3, 8492, 736, 160, 83, 10}}},
        {"parallax objects", 8, 21, 4, 8, [] { return effect_21_init(0); },
         {{0, 2, 8492, 640, 0, 10, 17}, {1, 2, 8492, 192, 0, 10, 18}, {2, 2, 8492, 736, 0, 10, 19}}},
        {"occasional object", 10, 29, 4, 10, effect_29_init, {{0, 2, 300, 512, 0, 82, 0}}},
        {"rising object", 12, 55, 4, 12, effect_55_init, {{0, 2, 8492, 511, 96, 86, 0}}},
        {"row", 19, 214, 3, 19, effect_L4_init,
         {{0, 2, 300, 143, 96, 73, 9},
          {0, 2, 300, 223, 120, 73, 10},
          {0, 2, 300, 303, 104, 73, 11},
          {0, 2, 300, 367, 112, 73, 12},
          {0, 2, 300, 399, 144, 73, 13},
          {0, 2, 300, 487, 120, 73, 14}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        bg_w.bg_index = c.bg;
        EXPECT_EQ(c.spawn(), 0);
        const std::vector<WORK*> got = runListWorks(c.list);
        ASSERT_EQ(got.size(), c.works.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "work " << i);
            const Expect& e = c.works[i];
            EXPECT_EQ(got[i]->id, c.id);
            EXPECT_EQ(got[i]->type, e.type);
            EXPECT_EQ(got[i]->disp_flag, 0);
            expectPlacedProp(got[i], e.family, e.colour, e.x, e.y, e.priority, e.animation);
            EXPECT_EQ(got[i]->char_table[0], *char_add[c.set]);
        }
    }
    // The path objects keep their points and animations; the parallax
    // objects their anchors, flags and factors.
    effect_work_init();
    const std::vector<WORK*> path = spawn(9, effect_68_init);
    const s16 points[8] = {736, 160, 808, 148, 880, 140, 826, 128};
    for (s32 k = 0; k < 8; ++k) EXPECT_EQ(path[2]->old_rno[k], points[k]);
    EXPECT_EQ(path[2]->routine_no[5], 10);
    EXPECT_EQ(path[2]->routine_no[6], 11);
    EXPECT_EQ(path[1]->routine_no[4], 20);
    effect_work_init();
    const std::vector<WORK*> par = spawn(8, [] { return effect_21_init(0); });
    EXPECT_EQ(par[0]->old_rno[3], 1);
    EXPECT_EQ(par[1]->old_rno[3], 0);
    EXPECT_EQ(par[2]->old_rno[0], 736);
    EXPECT_EQ(par[2]->mvxy.a[0].sp, fx(0.125));
    EXPECT_EQ(par[2]->mvxy.a[1].sp, fx(0.125));
    // The snow: twelve flakes by index, placed by their first fall.
    effect_work_init();
    const std::vector<WORK*> snow = spawn(18, effect_22_init);
    ASSERT_EQ(snow.size(), 12u);
    for (u8 i = 0; i < 12; ++i) {
        EXPECT_EQ(snow[i]->type, i);
        EXPECT_EQ(snow[i]->my_col_code, 300);
        EXPECT_EQ(snow[i]->my_priority, 10);
        EXPECT_EQ(snow[i]->char_table[0], *char_add[18]);
    }
    // 29 waits 120 counted frames first.
    effect_work_init();
    EXPECT_EQ(spawn(10, effect_29_init)[0]->old_rno[0], 120);
}

TEST_F(AmbientProps, AFullPoolKeepsTheWorksSpawnedAndOnlyTheParallaxListZeroSpawns) {
    for (s32 (*init)() : {effect_68_init, effect_22_init, effect_29_init, effect_55_init, effect_L4_init}) {
        effect_work_init();
        for (u32 i = 1; i < kEffectWorks; ++i) ASSERT_GE(pull_effect_work(0), 0);
        bg_w.bg_index = 9;
        const u32 before = runListWorks(0).size();
        const bool many = init != effect_29_init && init != effect_55_init;
        EXPECT_EQ(init(), many ? -1 : 0);
        EXPECT_EQ(runListWorks(0).size(), before);
        EXPECT_EQ(runListWorks(3).size() + runListWorks(4).size(), 1u);
        EXPECT_EQ(init(), -1);
    }
    // A list the table does not have spawns nothing (it would read past
    // the one list).
    effect_work_init();
    bg_w.bg_index = 8;
    for (s16 list : {1, 4, -1}) {
        EXPECT_EQ(effect_21_init(list), 0);
        EXPECT_TRUE(props().empty());
    }
}

TEST_F(AmbientProps, PathObjectsFlyTheirLegsAfterTheirDelays) {
    const std::vector<WORK*> path = spawn(9, effect_68_init);
    WORK* first = path[0];
    // First move starts animation 1; the second starts the first leg.
    EXPECT_TRUE(drawnOnce(first));
    EXPECT_EQ(first->routine_no[0], 1);
    EXPECT_TRUE(drawnOnce(first));
    EXPECT_EQ(first->routine_no[0], 2);
    EXPECT_EQ(first->routine_no[4], 50);
    EXPECT_EQ(first->char_index, 9);
    EXPECT_EQ(first->xyz[0].cal >> 16, 432);  // no motion yet
    // Object 2 counts 50 frames of running logic; stopped ones not.
    WORK* late = path[2];
    drawnOnce(late);
    EXPECT_EQ(movesUntil(late, 100, [&] { return late->routine_no[0] == 2; }), 50);
    effect_work_init();
    late = spawn(9, effect_68_init)[2];
    drawnOnce(late);
    EXE_flag = 1;
    for (s32 n = 0; n < 5; ++n) EXPECT_TRUE(drawnOnce(late));
    EXE_flag = 0;
    for (s32 n = 0; n < 49; ++n) drawnOnce(late);
    EXPECT_EQ(late->routine_no[0], 1);
    EXPECT_EQ(late->routine_no[4], 1);
    EXPECT_EQ(late->char_index, 10);
    // The legs: 50, 50, 40 and 60 frames, then the second leg again; each
    // leg's motion, kept up for its frames, lands on its point (the frame
    // that starts a leg already moves by it, but for the first).
    struct Leg {
        s16 state, animation;
        s32 frames;  // of the leg this state flies
        s16 x, y;    // its point
    };
    const Leg legs[] = {{3, 9, 50, 576, 172}, {4, 9, 40, 522, 160}, {5, 8, 60, 432, 192}, {2, 9, 50, 504, 180},
                        {3, 9, 50, 576, 172}};
    auto lands = [](const WORK* wk, s32 moves, s16 x, s16 y) {
        WORK copy = *wk;
        for (s32 n = 0; n < moves; ++n) {
            add_x_sub(&copy);
            add_y_sub(&copy);
        }
        EXPECT_EQ(xy_pos(copy.xyz[0]), x);
        EXPECT_EQ(xy_pos(copy.xyz[1]), y);
    };
    effect_work_init();
    first = spawn(9, effect_68_init)[0];
    drawnOnce(first);
    drawnOnce(first);
    lands(first, 50, 504, 180);
    s32 frames = 50;
    for (const Leg& l : legs) {
        SCOPED_TRACE(l.state);
        EXPECT_EQ(movesUntil(first, 100, [&] { return first->routine_no[0] == l.state; }), frames);
        EXPECT_EQ(first->char_index, l.animation);
        lands(first, l.frames - 1, l.x, l.y);
        frames = l.frames;
    }
    // Stopped logic: drawn, still.
    const s32 x = first->xyz[0].cal;
    const s16 timer = first->routine_no[4];
    EXE_flag = 1;
    EXPECT_TRUE(drawnOnce(first));
    EXPECT_EQ(first->xyz[0].cal, x);
    EXPECT_EQ(first->routine_no[4], timer);
}

TEST_F(AmbientProps, ParallaxObjectsFollowTheBaseCameraByTheirFactors) {
    const std::vector<WORK*> par = spawn(8, [] { return effect_21_init(0); });
    for (WORK* wk : par) EXPECT_FALSE(drawnOnce(wk));  // its start
    const struct {
        s16 sp_x2, sp_y;
        s32 x, y;
    } cases[] = {
        {80, 0, fx(630), 0},
        {-80, 16, fx(650), fx(2)},
        {3, -3, fx(640 - 0.375), fx(-0.375)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sp_x2);
        bg_w.bg2_sp_x2 = c.sp_x2;
        bg_w.bg2_sp_y = c.sp_y;
        bg_w.bg2_sp_x = 999;  // not the one it reads
        drawnOnce(par[0]);
        EXPECT_EQ(par[0]->xyz[0].cal, c.x);
        EXPECT_EQ(par[0]->xyz[1].cal, c.y);
    }
    // Near the camera only for a flagged object; the other always.
    camera_at(192);
    bg_w.bg2_sp_x2 = bg_w.bg2_sp_y = 0;
    EXPECT_FALSE(drawnOnce(par[0]));
    EXPECT_TRUE(drawnOnce(par[1]));
    camera_at(736);
    EXPECT_TRUE(drawnOnce(par[2]));
    EXPECT_TRUE(drawnOnce(par[1]));
}

TEST_F(AmbientProps, SnowflakesFallEachSetInTurnFromTheirPoint) {
    camera_at(288);
    const std::vector<WORK*> snow = spawn(18, effect_22_init);
    WORK* flake = snow[3];  // from (288, 448)
    // Its first move starts the first fall: not drawn, at its point.
    EXPECT_FALSE(drawnOnce(flake));
    EXPECT_EQ(flake->routine_no[0], 2);
    EXPECT_EQ(flake->dead_f, 1);
    EXPECT_EQ(flake->xyz[0].cal, whole(288));
    EXPECT_EQ(flake->xyz[1].cal, whole(448));
    for (s16 set : {0, 1, 2, 3, 0}) {
        SCOPED_TRACE(set);
        EXPECT_EQ(flake->mvxy.a[0].sp, snow_sp[set][3][0]);
        EXPECT_EQ(flake->mvxy.a[1].sp, snow_sp[set][3][2]);
        EXPECT_EQ(flake->mvxy.d[1].sp, 0);
        EXPECT_EQ(flake->old_rno[0], (set + 1) & 3);
        const s32 from = flake->xyz[1].cal;
        EXPECT_TRUE(drawnOnce(flake));
        EXPECT_EQ(flake->xyz[1].cal, from + snow_sp[set][3][2]);
        // Drawn down to below 24, then the next fall, not drawn, from the
        // point again (the fractions stay).
        const s32 n = movesUntil(flake, 8000, [&] { return flake->routine_no[0] == 1; });
        EXPECT_GT(n, 0);
        EXPECT_LT(flake->xyz[1].cal >> 16, 24);
        const u16 low_x = static_cast<u16>(flake->xyz[0].cal);
        EXPECT_FALSE(drawnOnce(flake));
        EXPECT_EQ(flake->xyz[0].cal >> 16, 288);
        EXPECT_EQ(static_cast<u16>(flake->xyz[0].cal), low_x);
        EXPECT_EQ(flake->xyz[1].cal >> 16, 448);
    }
    // Out of the camera's reach it falls on unseen.
    camera_at(880);
    const s32 y = flake->xyz[1].cal;
    EXPECT_FALSE(drawnOnce(flake));
    EXPECT_NE(flake->xyz[1].cal, y);
}

TEST_F(AmbientProps, SnowIsForcedOffAndFreedOnceTheForceEnds) {
    camera_at(512);
    const std::vector<WORK*> snow = spawn(18, effect_22_init);
    WORK* flake = snow[6];
    drawnOnce(flake);
    EXPECT_TRUE(drawnOnce(flake));
    bg_w.compel_flag = 1;
    EXPECT_FALSE(drawnOnce(flake));
    EXPECT_EQ(flake->routine_no[0], 99);
    EXPECT_EQ(flake->disp_flag, 0);
    EXPECT_FALSE(drawnOnce(flake));
    EXPECT_EQ(props().size(), 12u);
    bg_w.compel_flag = 0;
    drawnOnce(flake);
    EXPECT_EQ(props().size(), 11u);
}

TEST_F(AmbientProps, TheOccasionalObjectShowsAfterItsCountedWaitAndHidesAtTheMarkedFrame) {
    WORK* wk = spawn(10, effect_29_init)[0];
    // Stopped frames do not count.
    EXE_flag = 1;
    for (s32 n = 0; n < 10; ++n) EXPECT_FALSE(drawnOnce(wk));
    EXE_flag = 0;
    Game_pause = kGamePaused;
    EXPECT_FALSE(drawnOnce(wk));
    Game_pause = 0;
    for (s32 n = 1; n < 120; ++n) EXPECT_FALSE(drawnOnce(wk));
    EXPECT_FALSE(drawnOnce(wk));  // the 120th: shown from the next
    EXPECT_EQ(wk->routine_no[0], 1);
    EXPECT_EQ(wk->disp_flag, 1);
    // Shown until the demo animation's marked frame, then a drawn wait.
    nextRandom(7, 3);
    const s32 shown = movesUntil(wk, 1000, [&] { return wk->routine_no[0] == 0; });
    EXPECT_GT(shown, 1);
    EXPECT_EQ(wk->disp_flag, 0);
    EXPECT_EQ(wk->old_rno[0], 240);
    // Stopped logic while shown: drawn, not advanced.
    for (s32 n = 0; n < 240; ++n) drawnOnce(wk);
    EXPECT_EQ(wk->routine_no[0], 1);
    const u16 step = wk->cg_ctr;
    EXE_flag = 1;
    EXPECT_TRUE(drawnOnce(wk));
    EXPECT_EQ(wk->cg_ctr, step);
}

TEST_F(AmbientProps, TheRisingObjectsTurningPointsDrift) {
    WORK* wk = spawn(12, effect_55_init)[0];
    EXPECT_FALSE(drawnOnce(wk));
    EXPECT_EQ(movesUntil(wk, 1000, [&] { return wk->routine_no[0] == 2; }), 171);
    EXPECT_EQ(wk->xyz[1].cal, fx(128.0625));
    EXPECT_EQ(movesUntil(wk, 1000, [&] { return wk->routine_no[0] == 3; }), 301);
    EXPECT_EQ(movesUntil(wk, 1000, [&] { return wk->routine_no[0] == 4; }), 125);
    EXPECT_EQ(wk->xyz[1].cal, fx(96.8125));
    EXPECT_EQ(movesUntil(wk, 1000, [&] { return wk->routine_no[0] == 1; }), 481);
    // The next rise starts from the drifted height.
    EXPECT_EQ(movesUntil(wk, 1000, [&] { return wk->routine_no[0] == 2; }), 167);
    EXPECT_EQ(wk->xyz[1].cal, fx(128.125));
    // Stopped: drawn where it is.
    EXE_flag = 1;
    const s32 y = wk->xyz[1].cal;
    EXPECT_TRUE(drawnOnce(wk));
    EXPECT_EQ(wk->xyz[1].cal, y);
}

TEST_F(AmbientProps, TheRowIsSubmittedWithin400PixelsOfTheCamera) {
    const std::vector<WORK*> row = spawn(19, effect_L4_init, 3);
    ASSERT_EQ(row.size(), 6u);
    WORK* wk = row[0];  // x 143
    EXPECT_FALSE(drawnOnce(wk));
    for (const auto& [camera, seen] : {std::pair{543, true}, {544, false}, {-257, true}, {-258, false}}) {
        SCOPED_TRACE(camera);
        camera_at(static_cast<s16>(camera));
        EXPECT_EQ(drawnOnce(wk), seen);
        if (seen) {
            EXPECT_EQ(wk->position_x, 144);
            EXPECT_EQ(wk->position_y, 96);
        }
    }
}

// Under a full-screen scene the snow, the occasional, the rising object
// and the row neither move nor draw; the path and parallax objects move
// unseen.
TEST_F(AmbientProps, AFullScreenSceneStopsTheKindsThatCheckIt) {
    const struct {
        s16 bg, list;
        s32 (*init)();
        bool moves;
    } cases[] = {
        {18, 4, effect_22_init, false}, {12, 4, effect_55_init, false}, {19, 3, effect_L4_init, false},
        {9, 4, effect_68_init, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bg);
        effect_work_init();
        WORK* wk = spawn(c.bg, c.init, c.list)[0];
        for (s32 n = 0; n < 3; ++n) drawnOnce(wk);
        vandel_flag = 1;
        const s32 x = wk->xyz[0].cal, y = wk->xyz[1].cal;
        const s16 state = wk->routine_no[0];
        for (s32 n = 0; n < 3; ++n) EXPECT_FALSE(drawnOnce(wk));
        EXPECT_EQ(wk->xyz[0].cal != x || wk->xyz[1].cal != y, c.moves);
        EXPECT_EQ(wk->routine_no[0], state);
        vandel_flag = 0;
    }
    effect_work_init();
    WORK* wk = spawn(10, effect_29_init)[0];
    vandel_flag = 1;
    for (s32 n = 0; n < 200; ++n) drawnOnce(wk);
    vandel_flag = 0;
    EXPECT_EQ(wk->old_rno[0], 120);
}

// With logic stopped the snow, the parallax objects and the row are drawn
// where they are and their animations hold (68, 29 and 55 above).
TEST_F(AmbientProps, StoppedLogicHoldsTheRestWhereTheyAreDrawn) {
    const struct {
        s16 bg, list, index;
        s32 (*init)();
    } cases[] = {
        {18, 4, 6, effect_22_init}, {8, 4, 1, [] { return effect_21_init(0); }}, {19, 3, 5, effect_L4_init}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bg);
        effect_work_init();
        WORK* wk = spawn(c.bg, c.init, c.list)[c.index];
        for (s32 n = 0; n < 3; ++n) drawnOnce(wk);
        const s32 x = wk->xyz[0].cal, y = wk->xyz[1].cal;
        const u8 ctr = wk->cg_ctr;
        for (u8 stop : {u8{1}, u8{0}}) {
            EXE_flag = stop;
            Game_pause = stop ? 0 : kGamePaused;
            EXPECT_TRUE(drawnOnce(wk));
            EXPECT_EQ(wk->xyz[0].cal, x);
            EXPECT_EQ(wk->xyz[1].cal, y);
            EXPECT_EQ(wk->cg_ctr, ctr);
        }
        EXE_flag = 0;
        Game_pause = 0;
        drawnOnce(wk);
        EXPECT_TRUE(wk->cg_ctr != ctr || wk->xyz[1].cal != y);
    }
}
