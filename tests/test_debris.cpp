// The debris fragments: the shipped groups placed from their owner and
// played out (resting, flying their count of moves, vanishing in place),
// nothing for a group without an entry, a fragment watching its owner,
// the bounce's halved values, each further kind from records of our own,
// and how fragments stop under a full-screen scene and the slow motion.
#include <vector>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/debris.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "anim_fixture.h"
#include "kept_globals.h"
#include "stage_camera.h"
#include "stage_fixture.h"
#include "stage_prop_fixture.h"

namespace {

s16 x(const WORK* wk) { return xy_pos(wk->xyz[0]); }
s16 y(const WORK* wk) { return xy_pos(wk->xyz[1]); }

std::vector<WORK*> fragments() { return worksOf(4, 27); }

// One pass of the props' list; whether `wk` drew.
bool stepDrawing(const WORK* wk) {
    const_cast<WORK*>(wk)->position_x = kUnset;
    move_effect_work(4);
    return live(wk) && wk->position_x != kUnset && wk->disp_flag;
}

// A record of our own: at the owner, still, animation 8 (its type-1
// frame the fourth, after nine steps).
struct Record {
    s16 v[kFragmentRecordWords];
};
Record fragmentRecord(s16 kind, s16 p1, s16 p2, s32 sx = 0, s32 ax = 0, s32 sy = 0, s32 ay = 0) {
    auto hi = [](s32 v) { return static_cast<s16>(v >> 16); };
    auto lo = [](s32 v) { return static_cast<s16>(static_cast<u16>(v)); };
    return {{2, 8492, 0, 0, 70, 8, 1, 0, kind, p1, p2, hi(sx), lo(sx), hi(ax), lo(ax), hi(sy), lo(sy), hi(ay), lo(ay)}};
}

}  // namespace

class Debris : public StagePropTest {
protected:
    void SetUp() override {
        StagePropTest::SetUp();
        bg_w.bg_index = 15;
        // Every flight of the shipped groups stays in view.
        camera_at(60);
        owner_ = WORK{};
        xy_set_pos(owner_.xyz[0], 160);
        xy_set_pos(owner_.xyz[1], 32);
        owner_.routine_no[1] = 2;
    }
    WORK owner_;
};

TEST_F(Debris, GroupZeroRestsTwoAndFliesOneForItsCountOfMoves) {
    // Placed from the owner's whole pixels.
    xy_set_low(owner_.xyz[0], 0x8000);
    xy_set_low(owner_.xyz[1], 0xC000);
    ASSERT_EQ(effect_27_init(&owner_, 0), 0);
    std::vector<WORK*> f = fragments();
    ASSERT_EQ(f.size(), 3u);
    const s16 at[3][4] = {{124, 47, 70, 7}, {108, 50, 10, 8}, {120, 54, 70, 9}};
    for (s16 i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f[i]->xyz[0].cal, whole(at[i][0]));
        EXPECT_EQ(f[i]->xyz[1].cal, whole(at[i][1]));
        EXPECT_EQ(f[i]->position_z, at[i][2]);
        EXPECT_EQ(f[i]->my_priority, at[i][2]);
        EXPECT_EQ(f[i]->char_index, at[i][3]);
        EXPECT_EQ(f[i]->type, 0);
        EXPECT_EQ(f[i]->direction, i);
        EXPECT_EQ(f[i]->dead_f, 1);
        EXPECT_EQ(f[i]->work_id, 16);
        EXPECT_EQ(reinterpret_cast<EFF_WORK*>(f[i])->my_master, &owner_);
        EXPECT_EQ(f[i]->char_table[0], *char_add[15]);
    }
    // -1.5 is -2 and the fraction 0x8000.
    EXPECT_EQ(f[2]->mvxy.a[0].sp, -0x18000);
    EXPECT_EQ(f[2]->mvxy.a[1].sp, 0x60000);
    EXPECT_EQ(f[2]->mvxy.d[0].sp, 0);
    EXPECT_EQ(f[2]->mvxy.d[1].sp, -0x8000);
    EXPECT_EQ(f[2]->old_rno[1], 120);
    int moves = 0, framesDrawn = 0;
    while (live(f[2]) && framesDrawn < 300) {
        const s32 before = f[2]->xyz[0].cal;
        framesDrawn += stepDrawing(f[2]) ? 1 : 0;
        if (live(f[2]) && f[2]->xyz[0].cal != before) ++moves;
    }
    EXPECT_EQ(moves, 121);
    // Drawn through its last move, hidden, freed two frames later.
    EXPECT_EQ(framesDrawn, 121);
    for (s16 i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(live(f[i]));
        EXPECT_EQ(f[i]->cg_type, 1);
        EXPECT_EQ(f[i]->routine_no[1], 1);
        EXPECT_EQ(f[i]->xyz[0].cal, whole(at[i][0]));
        EXPECT_EQ(f[i]->xyz[1].cal, whole(at[i][1]));
    }
}

TEST_F(Debris, GroupOneFliesTwoAndPlaysTheThirdInPlace) {
    ASSERT_EQ(effect_27_init(&owner_, 1), 0);
    const std::vector<WORK*> f = fragments();
    ASSERT_EQ(f.size(), 3u);
    int moves[3] = {}, lastFrame[3] = {};
    const s32 x2 = f[2]->xyz[0].cal, y2 = f[2]->xyz[1].cal;
    for (int frame = 1; frame <= 80; ++frame) {
        s32 before[3];
        for (int i = 0; i < 3; ++i) before[i] = f[i]->xyz[0].cal;
        move_effect_work(4);
        for (int i = 0; i < 3; ++i) {
            if (!live(f[i])) continue;
            if (f[i]->routine_no[0] == 1) lastFrame[i] = frame;
            if (f[i]->xyz[0].cal != before[i]) ++moves[i];
        }
        if (live(f[2]) && f[2]->routine_no[0] == 1) {
            EXPECT_EQ(f[2]->xyz[0].cal, x2);
            EXPECT_EQ(f[2]->xyz[1].cal, y2);
        }
    }
    EXPECT_EQ(moves[0], 33);
    EXPECT_EQ(moves[1], 53);
    EXPECT_EQ(moves[2], 0);
    // Animation 49 reaches its type-1 frame after eight steps.
    EXPECT_EQ(lastFrame[2], 7);
    for (WORK* w : f) EXPECT_FALSE(live(w));
}

TEST_F(Debris, AGroupWithoutAnEntryThrowsOutNothing) {
    for (s16 g : {-1, 2, 4, 300}) {
        EXPECT_EQ(effect_27_init(&owner_, g), 0) << g;
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks)) << g;
    }
    EXPECT_EQ(effect_27_init(nullptr, 0), 0);
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

// A kind-0 fragment on the floor vanishes once its owner is freed or
// changes its sub-state.
TEST_F(Debris, AFragmentOnTheFloorWatchesItsOwner) {
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        effect_work_init();
        // An owner outside the lists that run here.
        const s16 slot = pull_effect_work(5);
        WORK* owner = effect_work(slot);
        owner->routine_no[1] = 3;
        const Record r = fragmentRecord(0, -3, 0, 0, 0, 0, -0x10000);
        ASSERT_EQ(effect_27_spawn(owner, 0, r.v, 1), 0);
        WORK* f = fragments()[0];
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(stepDrawing(f));
        EXPECT_EQ(f->routine_no[1], 1);
        EXPECT_EQ(f->old_rno[3], 3);
        if (c == 0) push_effect_work(owner);
        if (c == 1) owner->routine_no[1] = 4;
        EXPECT_TRUE(stepDrawing(f));
        EXPECT_EQ(f->routine_no[0], c == 2 ? 1 : 2);
        if (c == 2) continue;
        EXPECT_FALSE(stepDrawing(f));
        move_effect_work(4);
        EXPECT_TRUE(live(f));
        move_effect_work(4);
        EXPECT_FALSE(live(f));
    }
}

// The bounce halves the accelerations by an arithmetic shift (-1/65536
// stays) and reloads halved speeds from the fragment's own record.
TEST_F(Debris, TheSecondHopHalvesAndReloadsFromTheRecord) {
    const Record r = fragmentRecord(3, -5, -30, 0x10000, -1, 0x30000, -0x8000);
    ASSERT_EQ(effect_27_spawn(&owner_, 0, r.v, 1), 0);
    WORK* f = fragments()[0];
    for (int i = 0; i < 100 && f->routine_no[1] == 0; ++i) move_effect_work(4);
    ASSERT_EQ(f->routine_no[1], 1);
    EXPECT_EQ(y(f), -5);
    EXPECT_EQ(f->mvxy.a[0].sp, 0x8000);
    EXPECT_EQ(f->mvxy.a[1].sp, 0x18000);
    EXPECT_EQ(f->mvxy.d[0].sp, -1);
    EXPECT_EQ(f->mvxy.d[1].sp, -0x4000);
}

// The kinds no shipped record uses, from records of our own at (160, 32):
// launched up at 3 a frame with gravity 0.5, floor line p1, second line
// p2; where each ends.
TEST_F(Debris, EachFurtherKindFlyLandPlayOrRest) {
    const struct {
        s16 kind, p1, p2, sx;
        bool live, still;  // still: x and y unchanged over the last frames
        s16 sub, x, y, animation;
    } cases[] = {
        {1, 20, 0, 0, true, true, 1, 160, kUnset, 8},
        {3, 20, 10, 0, true, true, 2, 160, kUnset, 8},
        {4, 20, 0, 0, true, true, 2, 160, kUnset, 8},
        {5, 20, 0, 0, true, true, 2, 160, 20, 8},
        {8, 20, 10, 0, true, true, 3, 160, kUnset, 8},
        {9, 20, 10, 0, false, true, 2, 160, kUnset, 8},
        // Stands at (p1, p2) with the animation speed x names.
        {10, 300, 40, 7, true, true, 1, 300, 40, 7},
        {10, 300, 40, 0, true, true, 1, 300, 40, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " speed x " << c.sx);
        effect_work_init();
        const Record r = fragmentRecord(c.kind, c.p1, c.p2, c.sx << 16, 0, 0x30000, -0x8000);
        ASSERT_EQ(effect_27_spawn(&owner_, 0, r.v, 1), 0);
        WORK* f = fragments()[0];
        for (int i = 0; i < 60; ++i) move_effect_work(4);
        const s32 fx = f->xyz[0].cal, fy = f->xyz[1].cal;
        for (int i = 0; i < 5; ++i) move_effect_work(4);
        EXPECT_EQ(live(f), c.live);
        EXPECT_EQ(fragments().size(), c.live ? 1u : 0u);  // kind 9's own group has no entry
        if (!c.live) continue;
        EXPECT_EQ(f->routine_no[1], c.sub);
        EXPECT_EQ(f->xyz[0].cal == fx && f->xyz[1].cal == fy, c.still);
        EXPECT_EQ(x(f), c.x);
        if (c.y != kUnset) {
            EXPECT_EQ(y(f), c.y);
        }
        if (c.kind != 10) {
            EXPECT_LT(y(f), 32);
        }
        EXPECT_EQ(f->char_index, c.animation);
    }
}

// A full-screen scene stops fragments in mid-air, undrawn; the slow
// motion and the pause stop them drawn.
TEST_F(Debris, FragmentsStopUnderAFullScreenSceneAndTheSlowMotion) {
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        effect_work_init();
        ASSERT_EQ(effect_27_init(&owner_, 0), 0);
        WORK* f = fragments()[2];
        for (int i = 0; i < 5; ++i) move_effect_work(4);
        const s32 fx = f->xyz[0].cal, fy = f->xyz[1].cal;
        const s16 p1 = f->old_rno[1];
        if (c == 0) vandel_flag = 1;
        if (c == 1) EXE_flag = 1;
        if (c == 2) Game_pause = 1;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(stepDrawing(f), c != 0);
        EXPECT_EQ(f->xyz[0].cal, fx);
        EXPECT_EQ(f->xyz[1].cal, fy);
        EXPECT_EQ(f->old_rno[1], p1);
        vandel_flag = 0;
        EXE_flag = 0;
        Game_pause = 0;
        EXPECT_TRUE(stepDrawing(f));
        EXPECT_NE(f->xyz[0].cal, fx);
    }
}

// Forced off: hidden at once, freed in the next frame.
TEST_F(Debris, AForcedClearRemovesFragments) {
    ASSERT_EQ(effect_27_init(&owner_, 0), 0);
    WORK* f = fragments()[0];
    move_effect_work(4);
    bg_w.compel_flag = 1;
    EXPECT_FALSE(stepDrawing(f));
    EXPECT_EQ(f->routine_no[0], 99);
    move_effect_work(4);
    EXPECT_FALSE(live(f));
}
