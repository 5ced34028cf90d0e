// Background 15's hittable object and its breakable child: what the
// spawner places, the press and the lift by the fighters' body boxes (the
// lift held up by a body on the raised box, or falling back), the child
// breaking once the object rests, and how both keep still.
#include <algorithm>
#include <iterator>
#include <vector>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/obj_routines.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/debris.h"
#include "Source/Game/stages/hittable_object.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "anim_fixture.h"
#include "kept_globals.h"
#include "stage_camera.h"
#include "stage_fixture.h"
#include "stage_prop_fixture.h"

namespace {

constexpr s16 kObject = 184, kChild = 196;

// The fighters' body boxes, for a fighter at (850, 200) facing left: one
// on the object's resting box (and its raised one), one on the raised box
// only (it reaches 13 short of the resting box's left edge), one on
// neither (level with the raised box, 60 too low).
enum Touch { kMiss, kRestAndRaised, kRaisedOnly };
const WORK_BOX kBoxes[] = {{0, 0, 0, 0}, {0, 40, 50, 20}, {-10, 10, 50, 20}};

WORK_BOX4 bodies[2];

WORK& placed(s16 side, s16 x, s16 y) {
    WORK& f = plw[side].wu;
    f.id = side;
    f.work_id = 1;
    xy_set_pos(f.xyz[0], x);
    xy_set_pos(f.xyz[1], y);
    f.rl_flag = 0;
    f.routine_no[1] = f.routine_no[2] = 0;
    f.h_bod = nullptr;
    return f;
}
// Fighter `side` by the object with its body boxes 0 and 2.
void body(s16 side, Touch box0, Touch box2) {
    WORK& f = placed(side, 850, 200);
    for (WORK_BOX& b : bodies[side]) std::copy(std::begin(kBoxes[kMiss]), std::end(kBoxes[kMiss]), b);
    std::copy(std::begin(kBoxes[box0]), std::end(kBoxes[box0]), bodies[side][0]);
    std::copy(std::begin(kBoxes[box2]), std::end(kBoxes[box2]), bodies[side][2]);
    f.h_bod = &bodies[side];
}
// Fighter `side` (character 1) on the child, in damage state `state`;
// no body boxes.
void onChild(s16 side, s16 state) {
    WORK& f = placed(side, 920, 50);
    plw[side].player_number = 1;
    f.routine_no[1] = 1;
    f.routine_no[2] = state;
}
void away(s16 side) { placed(side, 2000, 0); }

// The debris fragments thrown so far, each checked to be of group 1.
size_t thrownDebris() {
    size_t n = 0;
    for (WORK* wk : props()) {
        if (wk->id != 27) continue;
        EXPECT_EQ(wk->type, 1);
        ++n;
    }
    return n;
}
const size_t kGroup1 = static_cast<size_t>(scr_obj_num27[1]);

}  // namespace

class HittableObject : public StagePropTest {
protected:
    void SetUp() override {
        StagePropTest::SetUp();
        eff_hit_flag_clear();
        bg_w.bg_index = 15;
        camera_at(868);
        away(0);
        away(1);
    }
    void TearDown() override {
        eff_hit_flag_clear();
        StagePropTest::TearDown();
    }
    // A fresh object and child through their first move.
    void spawn() {
        ASSERT_EQ(effect_I4_init(), 0);
        const std::vector<WORK*> all = props();
        ASSERT_EQ(all.size(), 2u);
        object_ = all[0];
        child_ = all[1];
        step();
    }
    // One frame of the run list: the object, then the child.
    void step() {
        moveOnceDrawnRight(object_);
        moveOnceDrawnRight(child_);
    }
    // Frames until the object rests, at most n; how many.
    int untilRest(int n) {
        int i = 0;
        while (object_->routine_no[0] != 2 && i < n) {
            step();
            ++i;
        }
        return i;
    }
    WORK* object_ = nullptr;
    WORK* child_ = nullptr;
};

TEST_F(HittableObject, TheSpawnerPlacesTheObjectAndItsChild) {
    ASSERT_EQ(effect_I4_init(), 0);
    const std::vector<WORK*> all = props();
    ASSERT_EQ(all.size(), 2u);
    const struct {
        s16 id;
        u8 type;
        s16 x, y, priority, animation;
    } want[] = {{kObject, 1, 832, 192, 72, 5}, {kChild, 3, 904, 16, 10, 4}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const WORK* wk = all[i];
        EXPECT_EQ(wk->id, want[i].id);
        EXPECT_EQ(wk->type, want[i].type);
        EXPECT_EQ(wk->work_id, 16);
        EXPECT_EQ(wk->cgromtype, 1);
        EXPECT_EQ(wk->rl_flag, 0);
        EXPECT_EQ(wk->my_col_mode, 0x4200);
        EXPECT_EQ(wk->my_family, 2);
        EXPECT_EQ(wk->my_col_code, 8492);
        EXPECT_EQ(wk->my_mts, 7);
        EXPECT_EQ(wk->xyz[0].cal, whole(want[i].x));
        EXPECT_EQ(wk->xyz[1].cal, whole(want[i].y));
        EXPECT_EQ(wk->position_z, want[i].priority);
        EXPECT_EQ(wk->my_priority, want[i].priority);
        EXPECT_EQ(wk->char_index, want[i].animation);
        EXPECT_EQ(wk->routine_no[1], 0);
        // Background 15's set, whichever stage is on.
        EXPECT_EQ(wk->char_table[0], *char_add[15]);
    }
    EXPECT_EQ(reinterpret_cast<const EFF_WORK*>(all[1])->my_master, all[0]);
    EXPECT_EQ(thrownDebris(), 0u);

    // A full pool spawns nothing; one free work, the object alone.
    for (u32 free : {0u, 1u}) {
        SCOPED_TRACE(testing::Message() << free << " free");
        effect_work_init();
        for (u32 i = free; i < kEffectWorks; ++i) ASSERT_GE(pull_effect_work(0), 0);
        EXPECT_EQ(effect_I4_init(), free ? 0 : -1);
        const std::vector<WORK*> got = props();
        ASSERT_EQ(got.size(), free);
        if (free) {
            EXPECT_EQ(got[0]->id, kObject);
        }
    }
}

// Box 2 is asked first: a press and a lift in one frame press it down.
TEST_F(HittableObject, APressAndALiftInOneFramePressItDownForGood) {
    spawn();
    body(0, kMiss, kRestAndRaised);
    body(1, kRestAndRaised, kMiss);
    step();
    EXPECT_EQ(object_->char_index, 25);
    EXPECT_EQ(object_->routine_no[1], 1);
    EXPECT_EQ(object_->routine_no[2], 1);
    EXPECT_EQ(eff_hit_flag[1], 1);  // the lift was not asked
    away(0);
    away(1);
    EXPECT_EQ(untilRest(100), 12);  // the press's three frames of four, then its end
    EXPECT_EQ(object_->cg_type, 0xFF);
    EXPECT_EQ(object_->routine_no[1], 99);
    EXPECT_EQ(object_->type, 1);
    // At rest it tests nothing more and keeps its last frame.
    body(0, kRestAndRaised, kRestAndRaised);
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(object_->char_index, 25);
    EXPECT_EQ(object_->cg_type, 0xFF);
    EXPECT_EQ(eff_hit_flag[1], 1);
}

// The lift (animation 24) marks steps 6, 10 and 14 after its start and
// ends on step 18; a body box 2 on the raised box at a mark lifts it on,
// and the next mark starts the second stage (26, ending 12 steps later).
TEST_F(HittableObject, TheLiftCompletesOnlyWhenABodyHoldsTheRaisedBox) {
    const struct {
        const char* what;
        int holdFrom;  // the step after the start from which box 2 holds the raised box, 0 never
        int secondStage;  // the step 26 starts on, 0 none
    } cases[] = {
        {"held throughout", 1, 10},  {"held from the second mark", 7, 14}, {"held on the end frame only", 18, 19},
        {"held after the end", 19, 0}, {"never held", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        eff_hit_flag_clear();
        away(1);
        spawn();
        body(0, kRestAndRaised, kMiss);
        step();
        ASSERT_EQ(object_->char_index, 24);
        EXPECT_EQ(object_->routine_no[2], 0);
        EXPECT_EQ(object_->routine_no[3], 0);
        EXPECT_EQ(eff_hit_flag[1], 1);
        away(0);
        int started26 = 0;
        for (int s = 1; s <= 19 && !started26; ++s) {
            if (c.holdFrom && s >= c.holdFrom) body(0, kMiss, kRaisedOnly);
            step();
            if (object_->char_index == 26) started26 = s;
            // The raised box counts from the first mark on.
            EXPECT_EQ(object_->type, s >= 6 && (c.secondStage || s < 18) ? 2 : 1) << "step " << s;
        }
        EXPECT_EQ(started26, c.secondStage);
        away(0);
        if (c.secondStage) {
            EXPECT_EQ(object_->routine_no[3], 2);
            EXPECT_EQ(untilRest(100), 12);
            EXPECT_EQ(object_->routine_no[1], 99);
            EXPECT_EQ(object_->char_index, 26);
            EXPECT_EQ(eff_hit_flag[1], 1);
            EXPECT_EQ(eff_hit_flag[2], 1);
            continue;
        }
        // Fallen back: waiting on the lift's last frame, its count cleared.
        EXPECT_EQ(object_->routine_no[1], 0);
        EXPECT_EQ(object_->routine_no[0], 1);
        EXPECT_EQ(object_->cg_type, 0xFF);
        EXPECT_EQ(eff_hit_flag[1], 0);
        EXPECT_EQ(eff_hit_flag[2], 0);
        for (int i = 0; i < 5; ++i) step();
        EXPECT_EQ(object_->routine_no[1], 0);
        EXPECT_EQ(object_->char_index, 24);
        // It can be moved again.
        body(0, kMiss, kRestAndRaised);
        step();
        EXPECT_EQ(object_->char_index, 25);
    }
}

TEST_F(HittableObject, TheChildBreaksOnceTheObjectRestsAndThrowsItsDebrisOnce) {
    spawn();
    step();
    EXPECT_EQ(child_->routine_no[0], 1);
    // Pressed down: while it moves the child cannot be broken.
    body(0, kMiss, kRestAndRaised);
    onChild(1, 14);
    step();
    body(0, kMiss, kMiss);
    for (int i = 0; i < 11; ++i) {
        step();
        EXPECT_EQ(child_->routine_no[0], 1);
    }
    EXPECT_EQ(eff_hit_flag[3], 0);
    EXPECT_EQ(thrownDebris(), 0u);
    // The object rests: the child is breakable from that frame, and breaks
    // in the next, throwing out its debris in that frame.
    step();
    EXPECT_EQ(object_->routine_no[0], 2);
    EXPECT_EQ(child_->routine_no[0], 2);
    EXPECT_EQ(thrownDebris(), 0u);
    EXPECT_TRUE(moveOnceDrawnRight(child_));
    EXPECT_EQ(child_->routine_no[0], 3);
    EXPECT_EQ(eff_hit_flag[3], 1);
    EXPECT_EQ(thrownDebris(), kGroup1);
    EXPECT_EQ(child_->char_index, 4);
    // Broken from the next frame, for good.
    EXPECT_TRUE(moveOnceDrawnRight(child_));
    EXPECT_EQ(child_->routine_no[0], 4);
    EXPECT_EQ(child_->char_index, 3);
    const s16 ix = child_->cg_ix;
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(moveOnceDrawnRight(child_));
    EXPECT_EQ(child_->cg_ix, ix);
    EXPECT_EQ(thrownDebris(), kGroup1);
    EXPECT_EQ(eff_hit_flag[3], 1);
}

// Only the states the prop test counts break the child.
TEST_F(HittableObject, OnlyACountedDamageStateBreaksTheChild) {
    const struct {
        s16 state;
        bool breaks;
    } cases[] = {{13, false}, {14, true}, {23, true}, {24, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        effect_work_init();
        eff_hit_flag_clear();
        eff_hit_flag[1] = 1;  // the object rests from its first move
        spawn();
        step();
        onChild(0, c.state);
        step();
        EXPECT_EQ(child_->routine_no[0], c.breaks ? 3 : 2);
        EXPECT_EQ(thrownDebris(), c.breaks ? kGroup1 : 0u);
        away(0);
    }
}

// With its counter set before its first move, each starts as it was left.
TEST_F(HittableObject, CountersSetAtTheFirstMoveKeepAMovedObjectAndABrokenChild) {
    eff_hit_flag[1] = 2;
    eff_hit_flag[3] = 1;
    ASSERT_EQ(effect_I4_init(), 0);
    const std::vector<WORK*> all = props();
    object_ = all[0];
    child_ = all[1];
    EXPECT_FALSE(moveOnceDrawnRight(object_));
    EXPECT_FALSE(moveOnceDrawnRight(child_));
    EXPECT_EQ(object_->routine_no[0], 2);
    EXPECT_EQ(object_->char_index, 5);
    EXPECT_EQ(child_->routine_no[0], 4);
    EXPECT_EQ(child_->char_index, 3);
    body(0, kRestAndRaised, kRestAndRaised);
    onChild(1, 14);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(moveOnceDrawnRight(object_));
        EXPECT_TRUE(moveOnceDrawnRight(child_));
    }
    EXPECT_EQ(object_->char_index, 5);
    EXPECT_EQ(child_->routine_no[0], 4);
    EXPECT_EQ(eff_hit_flag[1], 2);
    EXPECT_EQ(eff_hit_flag[3], 1);
    EXPECT_EQ(thrownDebris(), 0u);
}

// A child whose object has left the pool never takes another work's state
// for the object's rest.
TEST_F(HittableObject, AChildWhoseObjectIsGoneKeepsWaiting) {
    spawn();
    push_effect_work(object_);
    WORK* other = effect_work(pull_effect_work(4));
    ASSERT_EQ(other, object_);
    other->routine_no[0] = 2;
    onChild(0, 14);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(moveOnceDrawnRight(child_));
    EXPECT_EQ(child_->routine_no[0], 1);
    EXPECT_EQ(thrownDebris(), 0u);
}

TEST_F(HittableObject, HeldStepsDrawWithoutMovingAndFullScreenScenesHideBoth) {
    spawn();
    body(0, kRestAndRaised, kMiss);
    step();
    ASSERT_EQ(object_->char_index, 24);
    step();
    struct Held {
        s16 ix;
        u8 ctr;
        s16 r1, r3;
    };
    auto held = [](const WORK* wk) { return Held{wk->cg_ix, wk->cg_ctr, wk->routine_no[1], wk->routine_no[3]}; };
    auto same = [](const Held& a, const Held& b) { return a.ix == b.ix && a.ctr == b.ctr && a.r1 == b.r1 && a.r3 == b.r3; };
    const Held before = held(object_);
    const s16 count = eff_hit_flag[1];
    EXE_flag = 1;
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(moveOnceDrawnRight(object_));
        EXPECT_TRUE(moveOnceDrawnRight(child_));
    }
    EXE_flag = 0;
    Game_pause = 1;
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(moveOnceDrawnRight(object_));
    Game_pause = 0;
    EXPECT_TRUE(same(held(object_), before));
    EXPECT_EQ(eff_hit_flag[1], count);
    for (const FullScreenFlag& f : kFullScreenFlags) {
        SCOPED_TRACE(f.name);
        *f.flag = 1;
        for (int i = 0; i < 20; ++i) {
            EXPECT_FALSE(moveOnceDrawnRight(object_));
            EXPECT_FALSE(moveOnceDrawnRight(child_));
        }
        *f.flag = 0;
        EXPECT_TRUE(same(held(object_), before));
    }
    // Out of the camera's range (194 right of the child) neither is drawn.
    camera_at(904 + 194);
    EXPECT_FALSE(moveOnceDrawnRight(object_));
    EXPECT_FALSE(moveOnceDrawnRight(child_));
}
