// Background 7's dragonflies: their starts, the two glides, a dart's fast
// and braking phases, the edges that end a run of darts, and what holds
// them still, hides them or frees them.
#include <initializer_list>
#include <vector>

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/dragonflies.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "stage_camera.h"
#include "stage_fixture.h"
#include "stage_prop_fixture.h"
#include "fixed_point.h"

namespace {

// Background 7's base-layer limits: the view reaches 79..944.
constexpr s16 kViewLeft = 271 - 192, kViewRight = 752 + 192;

bool moveOnceAtX(WORK* wk) { return movedAndPlaced(wk, 0); }

// The next draws of random_16 come out with these low three bits (-1 any).
void nextRandoms(std::initializer_list<s16> bits) {
    for (s16 ix = 0; ix < 64; ++ix) {
        Random_ix16 = ix;
        bool fits = true;
        for (s16 b : bits) fits = fits && ((random_16() & 7) == b || b < 0);
        if (fits) {
            Random_ix16 = ix;
            return;
        }
    }
    FAIL() << "no such random entries";
}

}  // namespace

class Dragonflies : public StagePropTest {
protected:
    void SetUp() override {
        StagePropTest::SetUp();
        bg_w.bg_index = 7;
        camera_at(512);
        bg_w.bgw[1].l_limit2 = 271;
        bg_w.bgw[1].r_limit2 = 752;
    }
    // Dragonfly i, started (its first move only shows it).
    static WORK* dragonfly(s16 i) {
        EXPECT_EQ(effect_J8_init(), 0);
        WORK* wk = props()[i];
        EXPECT_FALSE(moveOnceAtX(wk));
        EXPECT_EQ(wk->routine_no[0], 1);
        EXPECT_EQ(wk->disp_flag, 1);
        return wk;
    }
    // Dragonfly 0 put on step `step`, sub-state `sub`, at x with speed x.
    static WORK* flying(s16 step, s16 sub, s32 x, s32 speed_x) {
        WORK* wk = dragonfly(0);
        wk->routine_no[1] = step;
        wk->routine_no[2] = sub;
        wk->xyz[0].cal = x;
        wk->xyz[1].cal = whole(100);
        wk->mvxy.a[0].sp = speed_x;
        wk->mvxy.d[0].sp = wk->mvxy.a[1].sp = wk->mvxy.d[1].sp = 0;
        return wk;
    }
};

TEST_F(Dragonflies, BothStartOnTheirStepsAndAFullPoolKeepsTheFirst) {
    ASSERT_EQ(effect_J8_init(), 0);
    const std::vector<WORK*> got = props();
    ASSERT_EQ(got.size(), 2u);
    const struct {
        s16 step, x, y;
    } want[] = {{4, 16, 120}, {0, -1, 104}};
    for (s16 i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const WORK* wk = got[i];
        EXPECT_EQ(wk->id, 198);
        EXPECT_EQ(wk->type, i);
        expectPlacedProp(wk, 2, 8492, want[i].x, want[i].y, 83, 4);
        EXPECT_EQ(wk->dead_f, 1);
        EXPECT_EQ(wk->routine_no[0], 0);
        EXPECT_EQ(wk->routine_no[1], want[i].step);
        EXPECT_EQ(wk->char_table[0], *char_add[7]);
    }
    effect_work_init();
    for (u32 i = 1; i < kEffectWorks; ++i) ASSERT_GE(pull_effect_work(0), 0);
    EXPECT_EQ(effect_J8_init(), -1);
    EXPECT_EQ(props().size(), 1u);
    // A background without a prop set has none.
    effect_work_init();
    bg_w.bg_index = kPropBackgrounds;
    EXPECT_EQ(effect_J8_init(), 0);
    EXPECT_TRUE(props().empty());
}

// Dragonfly 1 comes in at the right edge + 32 at height 107 and glides
// left to (512, 91); dragonfly 0 glides right from its start to (627, 92).
// Each waits its stop time first, then moves one frame fewer than its
// glide timer.
TEST_F(Dragonflies, TheGlidesWaitThenMoveToTheirEndSpots) {
    const struct {
        s16 index, x, y, rl, timer_bits, timer, frames;
        s32 speed_x, speed_y;
        s16 end_x, end_y, next;
    } cases[] = {
        {1, kViewRight + 32, 107, 1, 2, 180, 150, -207967, -6990, 512, 91, 1},
        {0, 16, 120, 0, 5, 30, 180, 222458, -10194, 627, 92, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        effect_work_init();
        WORK* wk = dragonfly(c.index);
        nextRandoms({c.timer_bits});
        const s16 ix = Random_ix16;
        EXPECT_TRUE(moveOnceAtX(wk));
        EXPECT_EQ(static_cast<s16>(Random_ix16 - ix), 1);  // one draw
        EXPECT_EQ(wk->xyz[0].cal, whole(c.x));
        EXPECT_EQ(wk->xyz[1].cal, whole(c.y));
        EXPECT_EQ(wk->rl_flag, c.rl);
        EXPECT_EQ(wk->dir_timer, c.timer);
        int waited = 0;
        while (wk->routine_no[2] == 1 && waited < 1000) {
            moveOnceAtX(wk);
            ++waited;
            if (wk->routine_no[2] == 1) EXPECT_EQ(wk->xyz[0].cal, whole(c.x));
        }
        EXPECT_EQ(waited, c.timer);
        int frames = 0;
        s32 last_x = 0, last_y = 0;
        while (wk->routine_no[1] != c.next && frames < 1000) {
            last_x = wk->xyz[0].cal;
            last_y = wk->xyz[1].cal;
            moveOnceAtX(wk);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(last_x, whole(c.x) + (c.frames - 1) * c.speed_x);
        EXPECT_EQ(last_y, whole(c.y) + (c.frames - 1) * c.speed_y);
        EXPECT_EQ(wk->xyz[0].cal, whole(c.end_x));
        EXPECT_EQ(wk->xyz[1].cal, whole(c.end_y));
        EXPECT_EQ(wk->routine_no[2], 0);
    }
}

// A row-4 dart (8.0 braking 0.625) in each direction: 8 fast moves down to
// 3 pixels a frame, 5 braking moves to a stand, then the hover of the
// table's time and the next dart. The runs from the edges enter there at
// a table height; the runs from where it is start on a whole pixel.
TEST_F(Dragonflies, ARow4DartBrakesAfter8MovesAndHoversAfter5More) {
    const struct {
        s16 step, shoot;
        bool right, enters;
        int shoot_moves;  // fast moves in the shooting frame
    } cases[] = {
        {2, 0, true, true, 0}, {3, 0, false, true, 0}, {7, 0, true, true, 0}, {6, 0, false, true, 0},
        {5, 2, true, false, 0}, {1, 2, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step);
        effect_work_init();
        WORK* wk = flying(c.step, c.shoot, whole(500) + 0x8000, 0);
        // The entry's height (row 3: 160), then the dart's row.
        if (c.enters) nextRandoms({3, 4});
        else nextRandoms({4});
        moveOnceAtX(wk);
        const s32 sign = c.right ? 1 : -1;
        const s32 start = c.enters ? whole(c.right ? kViewLeft - 32 : kViewRight + 32) : whole(500);
        const s16 fast = c.enters ? 2 : 3, brake = fast + 1, hover = brake + 1;
        if (c.enters) {
            EXPECT_EQ(wk->xyz[1].cal, whole(160));
            EXPECT_EQ(wk->rl_flag, c.right ? 0 : 1);
        }
        // The shot clears the fraction of x.
        s32 x = wk->xyz[0].cal;
        EXPECT_EQ(x, start + sign * c.shoot_moves * 8 * kOne);
        int fast_moves = c.shoot_moves, brake_moves = 0;
        nextRandoms({0});  // the hover: 60 frames
        for (int f = 0; f < 40 && wk->routine_no[2] != hover; ++f) {
            const s16 sub = wk->routine_no[2];
            moveOnceAtX(wk);
            if (wk->xyz[0].cal == x) continue;
            x = wk->xyz[0].cal;
            if (sub < brake) ++fast_moves;
            else ++brake_moves;
            if (sub < brake && wk->routine_no[2] == brake) EXPECT_EQ(wk->mvxy.a[0].sp, sign * 3 * kOne);
        }
        ASSERT_EQ(wk->routine_no[2], hover);
        EXPECT_EQ(fast_moves, 8);
        EXPECT_EQ(brake_moves, 5);
        EXPECT_EQ(wk->mvxy.a[0].sp, sign * -0x2000);
        // 8 + 7.375 + ... + 3.625, then 3 + 2.375 + ... + 0.5.
        EXPECT_EQ(wk->xyz[0].cal, start + sign * (46 * kOne + kOne / 2 + 8 * kOne + 3 * kOne / 4));
        EXPECT_EQ(wk->char_index, 6);
        EXPECT_EQ(wk->dir_timer, 60);
        int hovered = 0;
        while (wk->routine_no[2] == hover && hovered < 100) {
            moveOnceAtX(wk);
            ++hovered;
            if (wk->routine_no[2] == hover) EXPECT_EQ(wk->xyz[0].cal, x);
        }
        EXPECT_EQ(hovered, 60);
        EXPECT_EQ(wk->routine_no[2], c.enters ? 1 : 2);
        EXPECT_EQ(wk->char_index, 4);
        EXPECT_EQ(wk->routine_no[1], c.step);
    }
}

// Leaving the view's reach by 24 ends a run of darts (the fast phase
// rightward only beyond R + 24); after one stop time the next step starts
// in flight.
TEST_F(Dragonflies, ADartPastTheEdgesEndsTheRunAfterAStopTime) {
    const struct {
        s16 step, sub;
        s16 x;
        s32 speed;
        bool ends;
        bool hovers;
    } cases[] = {
        {7, 2, kViewRight + 23, kOne, false, false},   // fast, to R + 24
        {7, 2, kViewRight + 24, kOne, true, false},    // fast, beyond it
        {7, 3, kViewRight + 23, kOne, true, true},     // braking, to R + 24
        {6, 2, kViewLeft - 23, -kOne, true, false},    // fast, to L - 24
        {6, 3, kViewLeft - 23, -kOne, true, true},     // braking
        {1, 3, kViewLeft - 22, -kOne, false, false},   // fast, to L - 23
        {5, 4, kViewRight + 23, kOne, true, true},     // braking
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " sub " << c.sub << " x " << c.x);
        effect_work_init();
        WORK* wk = flying(c.step, c.sub, whole(c.x), c.speed);
        nextRandoms({5});  // a stop time of 30
        moveOnceAtX(wk);
        if (!c.ends) {
            EXPECT_EQ(wk->xyz[0].cal, whole(c.x) + c.speed);
            EXPECT_EQ(wk->routine_no[2], c.sub + 1);  // slow enough to brake
            continue;
        }
        EXPECT_EQ(wk->routine_no[2], c.sub + 99);
        EXPECT_EQ(wk->dir_timer, 30);
        EXPECT_EQ(wk->char_index, c.hovers ? 6 : 4);
        const s32 x = wk->xyz[0].cal;
        int waited = 0;
        while (wk->routine_no[1] == c.step && waited < 100) {
            moveOnceAtX(wk);
            ++waited;
        }
        EXPECT_EQ(waited, 30);
        EXPECT_EQ(wk->xyz[0].cal, x);
        EXPECT_EQ(wk->routine_no[1], (c.step + 1) & 7);
        EXPECT_EQ(wk->routine_no[2], 0);
        EXPECT_EQ(wk->char_index, 4);
    }
}

// Frozen logic: drawn, standing still. A full-screen scene: neither. Props
// forced off: hidden at once, freed the next frame.
TEST_F(Dragonflies, FrozenTheyStandStillAndForcedOffTheyGo) {
    WORK* wk = dragonfly(1);
    moveOnceAtX(wk);
    moveOnceAtX(wk);
    const WORK before = *wk;
    EXE_flag = 1;
    EXPECT_TRUE(moveOnceAtX(wk));
    EXE_flag = 0;
    Game_pause = 1;
    EXPECT_TRUE(moveOnceAtX(wk));
    Game_pause = 0;
    for (const FullScreenFlag& f : kFullScreenFlags) {
        *f.flag = 1;
        EXPECT_FALSE(moveOnceAtX(wk)) << f.name;
        *f.flag = 0;
    }
    EXPECT_EQ(wk->dir_timer, before.dir_timer);
    EXPECT_EQ(wk->cg_ix, before.cg_ix);
    EXPECT_EQ(wk->cg_ctr, before.cg_ctr);
    EXPECT_EQ(wk->xyz[0].cal, before.xyz[0].cal);
    bg_w.compel_flag = 1;
    EXPECT_FALSE(moveOnceAtX(wk));
    EXPECT_EQ(wk->disp_flag, 0);
    EXPECT_EQ(props().size(), 2u);
    effect_J8_move(wk);
    EXPECT_EQ(props().size(), 1u);
}
