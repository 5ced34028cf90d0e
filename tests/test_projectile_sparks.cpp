// What a projectile leaves behind: the spark of a hit it survived and its
// trail, a controller keeping its last 17 places and images drawn where it
// was a few frames before.
#include <gtest/gtest.h>

#include <vector>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "projectile_fixture.h"

namespace {

class ProjectileSparks : public ProjectileTest {
protected:
    // A trail of two images 3 frames apart behind a projectile of row 0,
    // the controller's and the images' first frames run: the projectile,
    // its controller, the images in list order.
    struct Trail {
        WORK* shot;
        WORK* controller;
        WORK* images[2];  // 6 and 3 frames behind
    };
    Trail trail(s16 life = 0x77) {
        Trail t{};
        t.shot = ready(0);
        EXPECT_EQ(effect_I9_init(t.shot, 2, 3, life), 0);
        frame(2);
        std::vector<WORK*> order;
        walk_effect_list(3, false, [&](WORK* wk) {
            order.push_back(wk);
            return true;
        });
        EXPECT_EQ(order.size(), 4u);
        if (order.size() == 4) {
            t.controller = order[1];
            t.images[0] = order[2];
            t.images[1] = order[3];
        }
        return t;
    }
    static const IMAGE_BUFF* history(const WORK* controller) {
        return reinterpret_cast<const IMAGE_BUFF*>(controller->target_adrs);
    }
};

TEST_F(ProjectileSparks, ASparkPlaysTheHitsAnimationWhereTheProjectileWasAndStays) {
    WORK* wk = ready(3);  // 640: it survives
    const s16 x = wk->position_x, y = wk->position_y;
    wk->hf.b.player = 1;
    wk->dm_vital = 256;
    frame();
    ASSERT_EQ(listed(96).size(), 1u);
    WORK* spark = listed(96)[0];
    EXPECT_EQ(spark->work_id, 16);
    EXPECT_EQ(spark->char_index, tama_data[3].erht);
    EXPECT_EQ(spark->position_z, 26);
    EXPECT_EQ(spark->my_mts, 14);
    EXPECT_EQ(spark->my_col_code, wk->my_col_code);
    EXPECT_EQ(eff(spark).master_id, 0);
    frame();  // it starts set A's animation itself
    EXPECT_EQ(spark->char_table[0], _ef13_char_table);
    EXPECT_EQ(spark->cg_stopped, 0);
    EXPECT_NE(spark->cg_number, 0);
    // Paused, it holds its frame; then it plays out where it was.
    const s16 step = spark->cg_ix;
    const u8 ctr = spark->cg_ctr;
    Game_pause = 1;
    frame(3);
    EXPECT_EQ(spark->cg_ix, step);
    EXPECT_EQ(spark->cg_ctr, ctr);
    Game_pause = 0;
    s32 frames = 0;
    while (!listed(96).empty() && ++frames < 30) {
        frame();
        if (!listed(96).empty()) {
            EXPECT_EQ(spark->position_x, x);
            EXPECT_EQ(spark->position_y, y);
        }
    }
    EXPECT_LT(frames, 30);
    EXPECT_GT(X(wk), x + 30);  // the projectile flew on
}

TEST_F(ProjectileSparks, TheImagesShowThePlacesSixAndThreeFramesOld) {
    const Trail t = trail();
    ASSERT_NE(t.controller, nullptr);
    EXPECT_EQ(t.controller->id, 189);
    EXPECT_EQ(t.images[0]->dir_step, 6);
    EXPECT_EQ(t.images[1]->dir_step, 3);
    EXPECT_EQ(t.images[0]->disp_flag, 2);
    EXPECT_EQ(t.images[0]->dir_timer, 0x77);
    std::vector<s16> places;
    for (s32 n = 0; n < 12; ++n) {
        frame();
        places.push_back(t.shot->position_x);
        const IMAGE_BUFF* h = history(t.controller);
        EXPECT_EQ(h->xy[0][0], t.shot->position_x);
        if (n >= 6) {
            EXPECT_EQ(t.images[0]->position_x, places[n - 6]) << n;
            EXPECT_EQ(t.images[1]->position_x, places[n - 3]) << n;
        }
        EXPECT_EQ(t.images[0]->cg_number, t.shot->cg_number);
    }
}

TEST_F(ProjectileSparks, TheTrailHoldsItsPlaceAndLifeThroughTheHitStopAndPauses) {
    const Trail t = trail();
    frame(8);
    const s16 far = t.images[0]->position_x, near = t.images[1]->position_x;
    const s16 life = t.controller->dir_timer;
    t.shot->hit_stop = 5;
    frame(4);
    EXPECT_EQ(t.images[0]->position_x, far);  // they do not close up
    EXPECT_EQ(t.images[1]->position_x, near);
    EXPECT_EQ(t.controller->dir_timer, life);
    // The history is still pushed while paused; the life does not count.
    Game_pause = 1;
    const s16 newest = history(t.controller)->xy[0][0];
    frame();
    EXPECT_EQ(history(t.controller)->xy[1][0], newest);
    EXPECT_EQ(t.controller->dir_timer, life);
    Game_pause = 0;
    frame();
    EXPECT_EQ(t.controller->dir_timer, life - 1);
    EXPECT_NE(t.images[1]->position_x, near);
}

TEST_F(ProjectileSparks, TheTrailEndsWithTheProjectilesVanishingOrItsLife) {
    for (const bool vanish : {true, false}) {
        SCOPED_TRACE(vanish ? "vanishing" : "life");
        effect_work_init();
        clear_my_shell_ix(&plw[0].wu);
        const Trail t = trail(vanish ? 0x77 : 3);
        if (vanish) {
            t.shot->hf.b.player = 1;
            t.shot->dm_vital = 256;
            frame();  // the frame it starts vanishing
            EXPECT_EQ(t.controller->routine_no[0], 2);
            for (WORK* i : t.images) EXPECT_EQ(i->disp_flag, 0);
        } else {
            frame(2);  // its life counts from the frame after its first
            EXPECT_EQ(t.controller->routine_no[0], 2);
        }
        frame(3);
        EXPECT_TRUE(listed(189).empty());
        EXPECT_TRUE(listed(190).empty());
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks - 1));  // the projectile's only
    }
}

// A projectile freed from outside (the round's clear of its kind) leaves
// its trail no slot to read: the trail ends without reading the work now
// there.
TEST_F(ProjectileSparks, ATrailEndsWhenItsProjectileIsGoneFromItsSlot) {
    const Trail t = trail();
    const s16 slot = t.shot->myself;
    const s16 oldest = history(t.controller)->xy[0][0];
    effect_work_list_init(3, 13);
    WORK* other = effect_work(pull_effect_work(4));
    ASSERT_EQ(other->myself, slot);
    other->position_x = 999;
    frame();
    EXPECT_EQ(t.controller->routine_no[0], 2);
    EXPECT_EQ(history(t.controller)->xy[0][0], oldest);
    for (WORK* i : t.images) EXPECT_EQ(i->disp_flag, 0);
    frame(2);
    EXPECT_TRUE(listed(189).empty());
    EXPECT_TRUE(listed(190).empty());
}

TEST_F(ProjectileSparks, WithoutAHistoryWorkTheControllerIsGivenBack) {
    WORK* wk = ready(0);
    while (frwctr > 1) pull_effect_work(4);
    EXPECT_EQ(effect_I9_init(wk, 2, 3, 0x77), -1);
    EXPECT_EQ(frwctr, 1);
    EXPECT_TRUE(listed(189).empty());
}

}  // namespace
