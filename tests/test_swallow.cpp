// Background 15's swallow on the demo disc's animations: where the spawner
// puts it, its nine-step program with the alternating nests and the two
// flights' frame counts, the strong shakes that startle it only while it
// sits, its flight off the stage and its return once the camera has moved
// right, and how it keeps still.
#include <string>
#include <utility>
#include <vector>

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "Source/Game/stages/swallow.h"
#include "stage_camera.h"
#include "stage_fixture.h"
#include "stage_prop_fixture.h"

namespace {

constexpr s16 kLeftLimit = 262, kRightLimit = 760;  // background 15's base layer

s16 stepOf(const WORK* wk) { return wk->routine_no[1]; }
s16 subOf(const WORK* wk) { return wk->routine_no[2]; }
bool sitting(const WORK* wk, s16 s) { return stepOf(wk) == s && subOf(wk) == 1; }
void frame(WORK* wk) { movedAndPlaced(wk, 0); }

class Swallow : public StagePropTest {
protected:
    void SetUp() override {
        StagePropTest::SetUp();
        camera_at(512);
        bg_w.bgw[1].l_limit2 = kLeftLimit;
        bg_w.bgw[1].r_limit2 = kRightLimit;
    }
    WORK* spawned() {
        EXPECT_EQ(effect_85_init(), 0);
        const std::vector<WORK*> w = props();
        return w.empty() ? nullptr : w.back();
    }
    // Frames from wherever it is until step `s` has started its animation
    // and then `more` frames; false if it never gets there.
    bool reach(WORK* wk, s16 s, int more = 0) {
        for (int i = 0; i < 3000 && !sitting(wk, s); ++i) frame(wk);
        for (int i = 0; i < more; ++i) frame(wk);
        return sitting(wk, s);
    }
};

TEST_F(Swallow, SpawnsAtTheNestWithBackground15sSet) {
    bg_w.bg_index = 3;  // the set is background 15's on any stage
    WORK* wk = spawned();
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->id, 85);
    expectPlacedProp(wk, 2, 8492, 491, 44, 10, 0);
    EXPECT_EQ(wk->char_table[0], *char_add[15]);
    EXPECT_EQ(wk->disp_flag, 0);

    effect_work_init();
    for (u32 i = 0; i < kEffectWorks; ++i) ASSERT_GE(pull_effect_work(0), 0);
    EXPECT_EQ(effect_85_init(), -1);
    EXPECT_TRUE(props().empty());
}

// Each step's animation in turn, three cycles, the nest alternating.
TEST_F(Swallow, ThreeCyclesRunTheNineStepsWithNests28_44_28) {
    WORK* wk = spawned();
    std::vector<std::pair<s16, s16>> seen;
    for (int i = 0; i < 3000 && seen.size() < 24; ++i) {
        frame(wk);
        ASSERT_NE(stepOf(wk), kSwallowStartled);
        if (subOf(wk) != 1) continue;
        const std::pair<s16, s16> now{stepOf(wk), wk->char_index};
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    std::vector<std::pair<s16, s16>> want;
    for (s16 nest : {28, 44, 28})
        for (std::pair<s16, s16> p : std::vector<std::pair<s16, s16>>{
                 {0, nest}, {1, 30}, {2, 31}, {3, 32}, {4, 29}, {5, 33}, {6, 34}, {7, 35}})
            want.push_back(p);
    EXPECT_EQ(seen, want);
}

// The flight down moves 33 times and is put on the perch in its 34th
// frame; the flight back moves 110 times and lands in its 111th.
TEST_F(Swallow, FlightsMoveEveryFrameAndLandInTheirLastFrame) {
    struct Flight {
        s16 step, frames, x, y;
    };
    WORK* wk = spawned();
    for (const Flight f : {Flight{kSwallowFlightDown, 34, 400, 81}, Flight{kSwallowFlightBack, 111, 491, 44}}) {
        SCOPED_TRACE(f.step);
        ASSERT_TRUE(reach(wk, f.step));
        s16 frames = 0;
        while (stepOf(wk) == f.step && frames < 500) {
            const s32 x = wk->xyz[0].cal, y = wk->xyz[1].cal;
            frame(wk);
            ++frames;
            if (stepOf(wk) == f.step) {
                EXPECT_TRUE(wk->xyz[0].cal != x || wk->xyz[1].cal != y) << "still on frame " << frames;
                EXPECT_TRUE(wk->xyz[0].cal != whole(f.x) || wk->xyz[1].cal != whole(f.y)) << frames;
            }
        }
        EXPECT_EQ(frames, f.frames);
        EXPECT_EQ(stepOf(wk), f.step + 1);
        EXPECT_EQ(wk->xyz[0].cal, whole(f.x));
        EXPECT_EQ(wk->xyz[1].cal, whole(f.y));
    }
}

// A shake of 4 or more startles it while it sits at the nest or on the
// perch, the way its frame faces; a weaker one, or any shake in the other
// steps, does not.
TEST_F(Swallow, OnlyAStrongShakeWhileItSitsStartlesIt) {
    struct Case {
        const char* name;
        s16 step;
        int wait;  // frames into the step's animation
        s16 shake;
        s32 speed_x;  // 0: not startled
    };
    const Case cases[] = {
        {"nest, mirrored frame", kSwallowNest, 5, 4, 5 << 16},
        {"nest, plain frame", kSwallowNest, 100, 26, -5 << 16},
        {"perch, plain frame", kSwallowPerch, 5, 4, -5 << 16},
        {"perch, mirrored frame", kSwallowPerch, 45, 4, 5 << 16},
        {"nest, shake 3", kSwallowNest, 5, 3, 0},
        {"take-off", kSwallowTakeOff, 2, 26, 0},
        {"flight down", kSwallowFlightDown, 2, 26, 0},
        {"alighting", kSwallowAlight, 2, 26, 0},
        {"leaving the perch", kSwallowLeavePerch, 2, 26, 0},
        {"flight back", kSwallowFlightBack, 2, 26, 0},
        {"landing", kSwallowLand, 2, 26, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        bg_w.quake_y_index = 0;
        WORK* wk = spawned();
        ASSERT_TRUE(reach(wk, c.step, c.wait));
        bg_w.quake_y_index = c.shake;
        if (c.speed_x == 0) {
            // Shaken through the rest of the step: it goes on to the next.
            const s16 next = c.step == kSwallowLand ? kSwallowNest : static_cast<s16>(c.step + 1);
            for (int i = 0; i < 500 && stepOf(wk) == c.step; ++i) frame(wk);
            EXPECT_EQ(stepOf(wk), next);
            continue;
        }
        frame(wk);
        ASSERT_EQ(stepOf(wk), kSwallowStartled);
        bg_w.quake_y_index = 0;
        frame(wk);
        EXPECT_EQ(wk->mvxy.a[0].sp, c.speed_x);
        EXPECT_EQ(wk->char_index, c.speed_x < 0 ? 45 : 46);
        const s32 x = wk->xyz[0].cal, y = wk->xyz[1].cal;
        for (int i = 0; i < 4; ++i) frame(wk);
        EXPECT_EQ(wk->xyz[0].cal, x + 4 * c.speed_x);
        EXPECT_EQ(wk->xyz[1].cal, y + 3 * 65536);  // 0.75 a frame
    }
}

// Hidden on the first frame past the view's farthest reach on its side
// (the limits widened by half the view); hidden while the camera stays
// below 721, back at the nest with the other nest animation from 721.
TEST_F(Swallow, AStartledSwallowHidesPastTheReachAndReturnsAtCamera721) {
    struct Case {
        const char* name;
        int wait;
        s16 hidden_x;
    };
    // From 491 at 5 a frame: past 262 - 192 = 70 at 66, past 760 + 192
    // = 952 at 956.
    for (const Case c : {Case{"left", 100, 66}, Case{"right", 5, 956}}) {
        SCOPED_TRACE(c.name);
        effect_work_init();
        camera_at(512);
        WORK* wk = spawned();
        ASSERT_TRUE(reach(wk, kSwallowNest, c.wait));
        bg_w.quake_y_index = 4;
        frame(wk);
        bg_w.quake_y_index = 0;
        int frames = 0;
        s16 lastShown = 0;
        while (wk->disp_flag && frames < 300) {
            lastShown = xy_pos(wk->xyz[0]);
            frame(wk);
            ++frames;
        }
        EXPECT_EQ(xy_pos(wk->xyz[0]), c.hidden_x);
        EXPECT_EQ(lastShown, c.hidden_x < 491 ? c.hidden_x + 5 : c.hidden_x - 5);
        const s32 y = wk->xyz[1].cal;
        bg_w.bgw[1].wxy[0].cal = whole(720) | 0xFFFF;
        for (int i = 0; i < 400; ++i) {
            frame(wk);
            ASSERT_EQ(stepOf(wk), kSwallowStartled);
            ASSERT_EQ(wk->disp_flag, 0);
        }
        EXPECT_EQ(wk->xyz[0].cal, whole(c.hidden_x));
        EXPECT_EQ(wk->xyz[1].cal, y);
        bg_w.bgw[1].wxy[0].cal = whole(721);
        frame(wk);
        frame(wk);
        EXPECT_TRUE(sitting(wk, kSwallowNest));
        EXPECT_EQ(wk->disp_flag, 1);
        EXPECT_EQ(wk->char_index, 44);
        EXPECT_EQ(wk->xyz[0].cal, whole(491));
        EXPECT_EQ(wk->xyz[1].cal, whole(44));
    }
}

// In the slow motion and the pause it is drawn where it is but neither
// flies nor animates, nor counts its flight; under a full-screen scene it
// flies on unseen.
TEST_F(Swallow, HeldInTheSlowMotionAndThePauseFliesOnUnderAFullScreenScene) {
    WORK* wk = spawned();
    ASSERT_TRUE(reach(wk, kSwallowFlightDown, 3));
    for (int held = 0; held < 2; ++held) {
        SCOPED_TRACE(held == 0 ? "slow motion" : "pause");
        if (held == 0)
            EXE_flag = 1;
        else
            Game_pause = 1;
        const s32 x = wk->xyz[0].cal, y = wk->xyz[1].cal;
        const s16 timer = wk->dir_timer, ix = wk->cg_ix;
        const u8 ctr = wk->cg_ctr;
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(movedAndPlaced(wk, 0));
        EXPECT_EQ(wk->xyz[0].cal, x);
        EXPECT_EQ(wk->xyz[1].cal, y);
        EXPECT_EQ(wk->dir_timer, timer);
        EXPECT_EQ(wk->cg_ix, ix);
        EXPECT_EQ(wk->cg_ctr, ctr);
        EXE_flag = 0;
        Game_pause = 0;
    }
    for (const FullScreenFlag& f : kFullScreenFlags) {
        SCOPED_TRACE(f.name);
        *f.flag = 1;
        const s16 timer = wk->dir_timer;
        EXPECT_FALSE(movedAndPlaced(wk, 0));
        EXPECT_EQ(wk->dir_timer, timer - 1);
        *f.flag = 0;
    }
}

}  // namespace
