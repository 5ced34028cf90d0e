// Background 4's signs and background 6's crowd: what the spawners place,
// the blink pattern to the step, the bystanders' hops by the quake's
// strength (the level held at the table's end), the dog's runs, and how
// each keeps still or goes on unseen under the slow motion and a
// full-screen scene.
#include <vector>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/signs_crowd.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "stage_camera.h"
#include "stage_prop_fixture.h"

namespace {

void moveAll(const std::vector<WORK*>& works) {
    for (WORK* wk : works) drawnOnce(wk);
}

bool atBase(const WORK* wk) {
    return wk->xyz[0].cal == whole(wk->old_rno[4]) && wk->xyz[1].cal == whole(wk->old_rno[2]);
}

}  // namespace

class SignsCrowd : public StagePropTest {
protected:
    void SetUp() override {
        StagePropTest::SetUp();
        camera_at(512);
    }
    // The crowd, through its first move.
    static std::vector<WORK*> crowd() {
        bg_w.bg_index = 6;
        EXPECT_EQ(effect_24_init(), 0);
        const std::vector<WORK*> all = props();
        moveAll(all);
        return all;
    }
};

TEST_F(SignsCrowd, SpawnersPlaceTheirRecords) {
    struct Expect {
        s16 id, type, family, colour, x, y, priority, animation;
    };
    const struct {
        const char* what;
        s16 bg;
        s32 (*spawn)();
        std::vector<Expect> works;
    } cases[] = {
        {"controller and signs", 4, effect_53_init,
         {{53, 0, 0, 0, 0, 0, 0, 0}, {54, 0, 2, 8492, 687, 128, 82, 7}, {54, 1, 2, 8492, 415, 152, 79, 8}}},
        {"crowd", 6, effect_24_init,
         {{24, 0, 3, 8492, 480, 6, 10, 12},
          {24, 1, 2, 300, 224, 43, 81, 3},
          {24, 2, 2, 300, 288, 44, 80, 4},
          {24, 3, 2, 300, 512, 48, 80, 5},
          {24, 4, 2, 8492, 512, 48, 80, 6},
          {24, 5, 2, 300, 644, 48, 80, 7},
          {24, 6, 2, 300, 752, 48, 81, 8},
          {24, 7, 2, 300, 800, 32, 80, 9}}},
    };
    const s16 rows[8] = {2, 1, 2, 1, 2, 1, 3, 3}, ranges[8] = {0, 1, 1, 0, 0, 1, 1, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        bg_w.bg_index = c.bg;
        EXPECT_EQ(c.spawn(), 0);
        const std::vector<WORK*> got = props();
        ASSERT_EQ(got.size(), c.works.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "work " << i);
            const WORK* wk = got[i];
            const Expect& e = c.works[i];
            EXPECT_EQ(wk->id, e.id);
            EXPECT_EQ(wk->type, e.type);
            EXPECT_EQ(wk->rl_flag, 0);
            EXPECT_EQ(wk->disp_flag, 0);
            if (e.id == 53) {
                EXPECT_EQ(wk->work_id, 16);
                EXPECT_EQ(wk->cgromtype, 1);
                continue;
            }
            expectPlacedProp(wk, e.family, e.colour, e.x, e.y, e.priority, e.animation);
            EXPECT_EQ(wk->char_table[0], *char_add[c.bg]);
            if (e.id == 54) {
                EXPECT_EQ(reinterpret_cast<const EFF_WORK*>(wk)->my_master, got[0]);
            }
            if (e.id == 24) {
                EXPECT_EQ(wk->old_rno[2], e.y);
                EXPECT_EQ(wk->old_rno[3], rows[i]);
                EXPECT_EQ(wk->old_rno[4], e.x);
                EXPECT_EQ(wk->old_rno[6], 0);
                EXPECT_EQ(wk->old_rno[7], ranges[i]);
            }
        }
    }
    // A full pool: the controller's answer ignores its signs; the crowd
    // spawned before it stays.
    for (u32 room : {0u, 1u, 2u}) {
        effect_work_init();
        for (u32 i = room; i < kEffectWorks; ++i) ASSERT_GE(pull_effect_work(0), 0);
        EXPECT_EQ(effect_53_init(), room == 0 ? -1 : 0) << room;
        EXPECT_EQ(props().size(), room) << room;
    }
    effect_work_init();
    EXPECT_EQ(effect_54_init(nullptr), -1);
    EXPECT_EQ(props().size(), 0u);
    for (u32 i = 3; i < kEffectWorks; ++i) ASSERT_GE(pull_effect_work(0), 0);
    EXPECT_EQ(effect_24_init(), -1);
    EXPECT_EQ(props().size(), 3u);
}

// Shown from the first step for 30 steps and hidden for 30, six times,
// then hidden for the drawn pause; the signs follow on every step.
TEST_F(SignsCrowd, TheSignsBlinkSixTimesThenPause) {
    for (const auto& [pick, pause] : {std::pair<s16, int>{0, 480}, {6, 1500}, {3, 1440}}) {
        SCOPED_TRACE(testing::Message() << "pause " << pause);
        effect_work_init();
        bg_w.bg_index = 4;
        ASSERT_EQ(effect_53_init(), 0);
        const std::vector<WORK*> all = props();
        moveAll(all);  // the controller shows at once, the signs start
        std::vector<int> runs = {1};
        s8 last = all[0]->disp_flag;
        for (int step = 1; step < 330 + pause + 30; ++step) {
            if (step == 330) nextRandom(7, pick);  // the sixth hiding draws the pause
            moveAll(all);
            for (size_t i = 1; i < all.size(); ++i) ASSERT_EQ(all[i]->disp_flag, all[0]->disp_flag) << step;
            if (all[0]->disp_flag == last) {
                ++runs.back();
            } else {
                runs.push_back(1);
                last = all[0]->disp_flag;
            }
        }
        EXPECT_EQ(last, 1);
        std::vector<int> want(11, 30);
        want.push_back(pause);
        want.push_back(30);
        EXPECT_EQ(runs, want);
    }
}

TEST_F(SignsCrowd, TheControllerHoldsWhenFrozenOrUnderAFullScreenScene) {
    bg_w.bg_index = 4;
    ASSERT_EQ(effect_53_init(), 0);
    const std::vector<WORK*> all = props();
    moveAll(all);
    for (int i = 0; i < 10; ++i) moveAll(all);
    const s16 phase = all[0]->old_rno[0];
    auto hold = [&](auto* flag) {
        *flag = 1;
        for (int i = 0; i < 40; ++i) moveAll(all);
        *flag = 0;
        EXPECT_EQ(all[0]->old_rno[0], phase);
        EXPECT_EQ(all[0]->disp_flag, 1);
    };
    hold(&EXE_flag);
    hold(&Game_pause);
    for (const FullScreenFlag& f : kFullScreenFlags) {
        SCOPED_TRACE(f.name);
        *f.flag = 1;
        // Not drawn, but still following the controller.
        all[1]->disp_flag = 0;
        EXPECT_FALSE(drawnOnce(all[1]));
        EXPECT_EQ(all[1]->disp_flag, 1);
        *f.flag = 0;
        hold(f.flag);
    }
    camera_at(687);
    EXPECT_TRUE(drawnOnce(all[1]));
    // Out of the camera's range a sign is not drawn.
    camera_at(415);
    EXPECT_FALSE(drawnOnce(all[1]));
}

// Any quake makes everyone hop; the level comes from the index at the
// hop's start, held at the table's last entry for strong quakes.
TEST_F(SignsCrowd, AnyQuakeMakesEveryBystanderHopByItsLevel) {
    const struct {
        s16 index, level;
    } cases[] = {{1, 0}, {3, 1}, {7, 2}, {8, 3}, {12, 4}, {13, 5}, {16, 6}, {17, 7}, {110, 7}, {111, 7}, {129, 7}, {32767, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        EXPECT_EQ(eff24_quake_level(c.index), c.level);
        effect_work_init();
        const std::vector<WORK*> all = crowd();
        bg_w.quake_y_index = c.index;
        moveAll(all);
        bg_w.quake_y_index = 0;
        for (const WORK* wk : all) {
            EXPECT_EQ(wk->routine_no[1], 1);
            EXPECT_EQ(wk->old_rno[1], c.level);
            EXPECT_EQ(wk->old_rno[0], 1);
            const s16 row = wk->old_rno[3];
            EXPECT_EQ(wk->mvxy.a[1].sp, eff24_quake_speed_y_tbl[row][c.level]);
            EXPECT_EQ(std::abs(wk->mvxy.a[0].sp), eff24_quake_speed_x_tbl[row][c.level]);
            EXPECT_EQ(wk->mvxy.d[1].sp, -0x6000);
            EXPECT_EQ(wk->xyz[1].cal, whole(wk->old_rno[2]));  // the hop moves from the next step
        }
        for (int i = 0; i < 200; ++i) {
            moveAll(all);
            if (all[1]->routine_no[1] == 0) break;
        }
        // Back where they stood, with their hop phase and level cleared.
        for (size_t i = 1; i < all.size(); ++i) {
            EXPECT_EQ(all[i]->routine_no[1], 0) << i;
            EXPECT_TRUE(atBase(all[i])) << i;
            EXPECT_EQ(all[i]->old_rno[0], 0) << i;
            EXPECT_EQ(all[i]->old_rno[1], 0) << i;
        }
    }
    // Below 1 nobody hops.
    effect_work_init();
    const std::vector<WORK*> all = crowd();
    for (s16 index : {0, -3}) {
        bg_w.quake_y_index = index;
        moveAll(all);
        for (const WORK* wk : all) EXPECT_EQ(wk->routine_no[1], 0);
    }
}

TEST_F(SignsCrowd, AHopLeavesToADrawnSideAndReturnsInTwelveSteps) {
    const struct {
        bool odd;
        s16 index, level;
        s32 fall;
    } cases[] = {{true, 4, 1, -0x2000}, {false, 9, 3, -0x4000}, {true, 20, 7, -0x5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        effect_work_init();
        const std::vector<WORK*> all = crowd();
        WORK* wk = all[5];  // row 1, at 644
        bg_w.quake_y_index = c.index;
        nextRandom(1, 0);
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i] == wk) nextRandom(1, c.odd ? 1 : 0);
            drawnOnce(all[i]);
        }
        bg_w.quake_y_index = 0;
        const s32 sx = eff24_quake_speed_x_tbl[1][c.level];
        EXPECT_EQ(wk->mvxy.a[0].sp, c.odd ? -sx : sx);
        int up = 0;
        while (wk->routine_no[1] == 1 && up < 100) {
            drawnOnce(wk);
            ++up;
        }
        ASSERT_EQ(wk->routine_no[1], 2);
        // Landed on its base height, off its base x, on the way back.
        EXPECT_EQ(wk->xyz[1].cal, whole(48));
        EXPECT_EQ(xy_pos(wk->xyz[0]) < 644, c.odd);
        EXPECT_EQ(wk->mvxy.d[1].sp, c.fall);
        EXPECT_EQ(wk->mvxy.d[0].sp, 0);
        int back = 0;
        while (wk->routine_no[1] == 2 && back < 100) {
            drawnOnce(wk);
            ++back;
        }
        EXPECT_EQ(back, 12);
        EXPECT_TRUE(atBase(wk));
        EXPECT_EQ(wk->routine_no[1], 0);
    }
}

// A quake still running when a bystander is back makes it hop again.
TEST_F(SignsCrowd, ALastingQuakeMakesThemHopAgain) {
    const std::vector<WORK*> all = crowd();
    WORK* wk = all[7];
    bg_w.quake_y_index = 3;
    int hops = 0;
    s16 sub = 0;
    for (int i = 0; i < 200; ++i) {
        drawnOnce(wk);
        if (wk->routine_no[1] == 1 && sub != 1) ++hops;
        sub = wk->routine_no[1];
    }
    EXPECT_GE(hops, 3);
    bg_w.quake_y_index = 0;
    for (int i = 0; i < 100 && wk->routine_no[1] != 0; ++i) drawnOnce(wk);
    EXPECT_TRUE(atBase(wk));
}

// After a hop of level 3 or more the dog runs, first left then right, by
// the level's distance, and that spot becomes its base.
TEST_F(SignsCrowd, TheDogRunsAfterStrongQuakesOnlyLeftThenRight) {
    const struct {
        s16 index;
        bool runs;
        s16 x, animation;
    } steps[] = {
        {7, false, 480, 12},  // level 2
        {8, true, 474, 13},   // level 3: 6 left
        {10, true, 480, 14},  // 6 right
        {2, false, 480, 14},
        {26, true, 440, 13},  // level 7: 40 left
        {15, true, 472, 14},  // level 6: 32 right
    };
    const std::vector<WORK*> all = crowd();
    WORK* dog = all[0];
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "index " << s.index);
        const s16 heading = dog->old_rno[6];
        bg_w.quake_y_index = s.index;
        drawnOnce(dog);
        bg_w.quake_y_index = 0;
        int steps = 0;
        bool ran = false;
        s16 runAt = 0;
        while (dog->routine_no[1] != 0 && steps < 300) {
            const s16 sub = dog->routine_no[1];
            drawnOnce(dog);
            ++steps;
            if (sub == 2 && dog->routine_no[1] == 3) {
                ran = true;
                runAt = static_cast<s16>(steps);
                EXPECT_EQ(dog->char_index, s.animation);
            }
        }
        EXPECT_EQ(dog->routine_no[1], 0);
        EXPECT_EQ(ran, s.runs);
        if (ran) {
            // Forty steps of running, then the run's end frame stops it.
            EXPECT_EQ(steps - runAt, 40);
            EXPECT_NE(dog->cg_type, 0);
            EXPECT_EQ(dog->old_rno[6], heading ^ 1);
        } else {
            EXPECT_EQ(dog->old_rno[6], heading);
        }
        EXPECT_EQ(dog->char_index, s.animation);
        EXPECT_EQ(dog->xyz[0].cal, whole(s.x));
        EXPECT_EQ(dog->xyz[1].cal, whole(6));
        EXPECT_EQ(dog->old_rno[4], s.x);
        EXPECT_EQ(dog->old_rno[2], 6);
    }
}

// Frozen: drawn, not moving; under a full-screen scene: moving, not drawn.
// Range flag 0 draws anywhere, range flag 1 only near the camera.
TEST_F(SignsCrowd, TheCrowdDrawsByItsRangeFlagAndHopsUnseenUnderAScene) {
    const std::vector<WORK*> all = crowd();
    camera_at(0);
    for (const WORK* wk : all) EXPECT_EQ(drawnOnce(const_cast<WORK*>(wk)), wk->old_rno[7] == 0) << int(wk->type);
    camera_at(512);
    bg_w.quake_y_index = 20;
    moveAll(all);
    bg_w.quake_y_index = 0;
    moveAll(all);
    WORK* wk = all[3];
    const s32 y = wk->xyz[1].cal;
    EXE_flag = 1;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(drawnOnce(wk));
    EXPECT_EQ(wk->xyz[1].cal, y);
    EXE_flag = 0;
    for (const FullScreenFlag& f : kFullScreenFlags) {
        SCOPED_TRACE(f.name);
        *f.flag = 1;
        const s32 before = wk->xyz[1].cal;
        EXPECT_FALSE(drawnOnce(wk));
        EXPECT_NE(wk->xyz[1].cal, before);
        *f.flag = 0;
    }
}
