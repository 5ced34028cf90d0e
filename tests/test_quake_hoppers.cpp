// The lamps, background 1's stage objects and its hoppers: what the
// spawners place, the quake levels (held at the table's end), the middle
// and large jumps with their bounces and the way home, and how each kind
// keeps still or animates under a full-screen scene and the slow motion.
#include <vector>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/quake_hoppers.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "stage_camera.h"
#include "stage_prop_fixture.h"

// Drives lamps, stage objects and hoppers one move at a time through their spawners and the shared
// stage prop fixture. A test spawns works, reads them back through props() in spawn order, aims
// the camera at one and steps it. A hopper sees bg_w.quake_y_index on one move and starts its jump
// on the next, so the tests set the index, move, clear it, and then follow the routine_no states
// until the hopper rests. The first move after a spawn just starts the work, which is why hopper()
// spends it before handing the work out.
class QuakeHoppers : public StagePropTest {
protected:
    // The index is set after the base SetUp, so nothing done there can replace it; tests that need
    // another background change it themselves.
    void SetUp() override {
        StagePropTest::SetUp();
        bg_w.bg_index = 1;
    }
    // Hopper `i` of a fresh set, through its first move.
    static WORK* hopper(s16 i) {
        // The pool is not emptied here. A test that wants a second fresh set calls
        // effect_work_init first, because props()[i] would otherwise still count the earlier
        // works.
        EXPECT_EQ(effect_11_init(), 0);
        WORK* wk = props()[i];
        camera_at(xy_pos(wk->xyz[0]));
        moveOnceDrawnRight(wk);
        return wk;
    }
};

TEST_F(QuakeHoppers, SpawnersPlaceTheirRecords) {
    struct Expect {
        // The last field, frames, is compared for lamps alone (id 60); the 0 in the other rows is
        // filler.
        s16 id, type, family, colour, x, y, priority, animation, frames;
    };
    const struct {
        const char* what;
        s16 bg;
        s32 (*spawn)();
        std::vector<Expect> works;
    } cases[] = {
        {"lamp 0", 6, [] { return effect_60_init(0); }, {{60, 0, 2, 300, 431, 80, 82, 1, 3}}},
        {"lamp 1", 6, [] { return effect_60_init(1); }, {{60, 1, 2, 300, 511, 184, 82, 2, 3}}},
        {"lamp 2", 0, [] { return effect_60_init(2); }, {{60, 2, 2, 300, 431, 64, 83, 2, 2}}},
        {"stage objects on 11", 11, effect_07_init,
         {{7, 0, 3, 8492, 742, 28, 98, 4, 0}, {7, 1, 3, 8492, 806, 28, 98, 5, 0}}},
        {"hoppers", 1, effect_11_init,
         {{11, 0, 2, 8492, 816, 51, 80, 6, 0},
          {11, 1, 2, 8492, 176, 51, 80, 6, 0},
          {11, 2, 2, 8492, 720, 55, 80, 12, 0},
          {11, 3, 2, 8492, 240, 55, 80, 12, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the pool so that props() holds just this case's works and the size check below
        // is exact.
        effect_work_init();
        bg_w.bg_index = c.bg;
        EXPECT_EQ(c.spawn(), 0);
        const std::vector<WORK*> got = props();
        ASSERT_EQ(got.size(), c.works.size());
        for (size_t i = 0; i < got.size(); ++i) {
            const WORK* wk = got[i];
            const Expect& e = c.works[i];
            EXPECT_EQ(wk->id, e.id);
            EXPECT_EQ(wk->type, e.type);
            expectPlacedProp(wk, e.family, e.colour, e.x, e.y, e.priority, e.animation);
            // Background 11 plays background 1's set.
            EXPECT_EQ(wk->char_table[0], *char_add[e.id == 60 ? c.bg : 1]);
            if (e.id == 60) {
                EXPECT_EQ(wk->old_rno[0], e.frames);
                EXPECT_EQ(wk->old_rno[1], e.frames);
            }
            if (e.id == 11) {
                // These slots keep the hopper's home: slot 2 its base height, slot 4 its base x,
                // slot 6 its resting animation. The jump tests read them back as their reference
                // values.
                EXPECT_EQ(wk->old_rno[2], e.y);
                EXPECT_EQ(wk->old_rno[4], e.x);
                // The row of the speed tables: hoppers 0 and 1 get row 0, hoppers 2 and 3 get row
                // 1.
                EXPECT_EQ(wk->old_rno[3], i / 2);
                EXPECT_EQ(wk->old_rno[6], e.animation);
            }
        }
    }
    // A lamp kind outside the table spawns nothing.
    for (s16 kind : {-1, 3, 200}) {
        effect_work_init();
        EXPECT_EQ(effect_60_init(kind), -1) << kind;
        // The free count is still the whole pool, so a refused kind has not taken a work and kept
        // it.
        EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks)) << kind;
    }
    // A full pool keeps the hoppers spawned before it.
    effect_work_init();
    // Starting at 2 leaves exactly two works free: two of the four hoppers fit, the third fails
    // and the spawner returns -1.
    for (u32 i = 2; i < kEffectWorks; ++i) ASSERT_GE(pull_effect_work(0), 0);
    EXPECT_EQ(effect_11_init(), -1);
    EXPECT_EQ(props().size(), 2u);
}

// Strong quakes run the index past the table's 111 entries: the level is
// held at the last one.
TEST_F(QuakeHoppers, TheQuakeIndexPicksStillMiddleOrLargeJumps) {
    // The level alone does not decide a jump: indices 1 and 2 both give level 0, yet only 2 starts
    // one. Large jumps begin at index 12, level 5. Index 110 reads the last table entry and 111 is
    // the first one past it.
    const struct {
        s16 index, level;
        bool jumps, large;
    } cases[] = {
        {0, 0, false, false}, {1, 0, false, false}, {2, 0, true, false},  {3, 1, true, false},
        {11, 4, true, false}, {12, 5, true, true},  {16, 6, true, true},  {17, 7, true, true},
        {110, 7, true, true}, {111, 7, true, true}, {129, 7, true, true}, {32767, 7, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        EXPECT_EQ(eff11_quake_level(c.index), c.level);
        effect_work_init();
        WORK* wk = hopper(0);
        bg_w.quake_y_index = c.index;
        moveOnceDrawnRight(wk);
        EXPECT_EQ(wk->routine_no[1], c.jumps ? 1 : 0);
        if (c.jumps) {
            EXPECT_EQ(wk->old_rno[1], c.level);
        }
        // The jump starts on the next step.
        EXPECT_EQ(wk->xyz[1].cal, whole(51));
        // Cleared so that the hopper does not start another jump when it comes to rest within the
        // 200 steps.
        bg_w.quake_y_index = 0;
        bool sideways = false;
        for (int step = 0; step < 200; ++step) {
            moveOnceDrawnRight(wk);
            // Latched on every step, because a large jump ends back on x 816 and a check of the
            // final position would miss it.
            sideways |= wk->xyz[0].cal != whole(816);
        }
        EXPECT_EQ(sideways, c.large);
        EXPECT_EQ(wk->xyz[1].cal != whole(51), c.jumps);  // it rests where it crossed its base height
        EXPECT_EQ(wk->routine_no[1], 0);
        EXPECT_EQ(wk->char_index, 6);
    }
}

TEST_F(QuakeHoppers, TheMiddleJumpBouncesTwiceOnTheSecondSpeed) {
    // One hopper from each speed row.
    for (s16 i : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "hopper " << i);
        effect_work_init();
        WORK* wk = hopper(i);
        const s16 row = wk->old_rno[3], base = wk->old_rno[6], y0 = wk->old_rno[2];
        bg_w.quake_y_index = 5;  // level 2
        moveOnceDrawnRight(wk);
        bg_w.quake_y_index = 0;
        moveOnceDrawnRight(wk);
        EXPECT_EQ(wk->char_index, base + 1);
        EXPECT_EQ(wk->xyz[1].cal, whole(y0) + eff11_quake_speed_y_tbl[row][2]);
        std::vector<s32> bounces;
        int turns = 0;
        for (int step = 0; step < 300 && wk->routine_no[1] == 1; ++step) {
            // The sub-state is read before the move, so a difference afterwards marks the move
            // that ended it. Leaving an odd one is a turn, leaving an even one a landing that
            // loads the next bounce. The final landing changes routine_no[1] instead, which ends
            // the loop uncounted: three turns but two bounces.
            const s16 sub = wk->routine_no[2];
            moveOnceDrawnRight(wk);
            if (wk->routine_no[2] == sub) continue;
            if (sub % 2) {
                ++turns;
                EXPECT_EQ(scriptStep(wk), 13);
                EXPECT_EQ(wk->old_rno[0], 0);
            } else {
                bounces.push_back(wk->mvxy.a[1].sp);
                EXPECT_EQ(scriptStep(wk), 1);
            }
        }
        EXPECT_EQ(turns, 3);
        EXPECT_EQ(bounces, (std::vector<s32>{eff11_quake_speed_y_tbl2[row][1], eff11_quake_speed_y_tbl2[row][1]}));
        EXPECT_EQ(wk->routine_no[1], 2);
        EXPECT_EQ(wk->char_index, base);
        // The last landing is not snapped to the base height, so the hopper rests slightly below
        // it.
        EXPECT_LT(xy_pos(wk->xyz[1]), y0);
        EXPECT_EQ(wk->xyz[0].cal, whole(xy_pos(wk->xyz[0])));
    }
}

TEST_F(QuakeHoppers, TheLargeJumpLeapsToADrawnSideAndTumblesHomeIn28Steps) {
    WORK* wk = hopper(2);
    const s16 row = 1, x0 = 720, y0 = 55;
    // The same hopper jumps three times without a respawn, so each pass also shows that the one
    // before left it ready to react again.
    for (bool odd : {true, false, true}) {
        SCOPED_TRACE(odd ? "odd" : "even");
        bg_w.quake_y_index = 14;  // level 5
        moveOnceDrawnRight(wk);
        bg_w.quake_y_index = 0;
        // The side is drawn on the move that starts the jump, so the draw is arranged after the
        // triggering move and just before that one. An odd draw leaps towards -x, an even one
        // towards +x.
        nextRandom(1, odd ? 1 : 0);
        moveOnceDrawnRight(wk);
        const s32 sx = eff11_quake_speed_x_tbl[row][5];
        EXPECT_EQ(wk->xyz[0].cal, whole(x0) + (odd ? -sx : sx));
        int fromLanding = -1;
        std::vector<s32> bounces;
        for (int step = 0; step < 400 && wk->routine_no[1] == 1; ++step) {
            const s16 sub = wk->routine_no[2];
            moveOnceDrawnRight(wk);
            // Counted before the switch: the landing move itself sets 0, and the 28th move after
            // it reads 28 in case 4.
            if (fromLanding >= 0) ++fromLanding;
            if (wk->routine_no[2] == sub) continue;
            switch (sub) {
                case 1: EXPECT_EQ(scriptStep(wk), 13); break;
                case 2:
                    fromLanding = 0;
                    EXPECT_EQ(wk->xyz[1].cal, whole(y0));
                    // Base animation 12 plus 3, the tumble home.
                    EXPECT_EQ(wk->char_index, 15);
                    EXPECT_EQ(wk->mvxy.d[1].sp, -0x6000);
                    EXPECT_EQ(wk->mvxy.d[0].sp, 0);
                    break;
                case 3: EXPECT_EQ(scriptStep(wk), 7); break;
                case 4:
                    EXPECT_EQ(fromLanding, 28);
                    // The tumble must end on the exact base position, fraction included, or
                    // repeated jumps would drift.
                    EXPECT_EQ(wk->xyz[0].cal, whole(x0));
                    EXPECT_EQ(wk->xyz[1].cal, whole(y0));
                    bounces.push_back(wk->mvxy.a[1].sp);
                    break;
                case 6:
                case 8: bounces.push_back(wk->mvxy.a[1].sp); break;
                default: break;
            }
        }
        // The large jump's bounces take columns 0, 1 and 2 in turn, where the middle jump uses
        // column 1 twice.
        EXPECT_EQ(bounces, (std::vector<s32>{eff11_quake_speed_y_tbl2[row][0], eff11_quake_speed_y_tbl2[row][1],
                                             eff11_quake_speed_y_tbl2[row][2]}));
        EXPECT_EQ(wk->routine_no[1], 2);
        EXPECT_EQ(wk->xyz[0].cal, whole(x0));
        // One more move takes the hopper from state 2 to 0, where it can react to the next quake.
        moveOnceDrawnRight(wk);
        EXPECT_EQ(wk->routine_no[1], 0);
    }
}

TEST_F(QuakeHoppers, AFullScreenSceneStillsTheObjectsWhileTheLampAnimatesUnseen) {
    // Lamp kind 0 is spawned on background 6, as in the spawner cases; the index then returns to 1
    // for the other two kinds.
    bg_w.bg_index = 6;
    ASSERT_EQ(effect_60_init(0), 0);
    bg_w.bg_index = 1;
    ASSERT_EQ(effect_07_init(), 0);
    ASSERT_EQ(effect_11_init(), 0);
    const std::vector<WORK*> all = props();
    WORK* lamp = all[0];
    WORK* object = all[1];
    WORK* hopper = all[3];
    for (WORK* wk : {lamp, object, hopper}) {
        camera_at(xy_pos(wk->xyz[0]));
        EXPECT_FALSE(moveOnceDrawnRight(wk));  // the first move only starts it
    }
    // Index 12 is the lowest that gives a large jump. The five moves after it leave the hopper in
    // mid-jump, so being held still is a real check on its position and sub-state.
    bg_w.quake_y_index = 12;
    moveOnceDrawnRight(hopper);
    bg_w.quake_y_index = 0;
    for (int i = 0; i < 5; ++i) moveOnceDrawnRight(hopper);
    struct Held {
        s16 ix;
        u8 ctr;
        s32 x, y;
        s16 sub;
    };
    auto held = [](const WORK* wk) { return Held{wk->cg_ix, wk->cg_ctr, wk->xyz[0].cal, wk->xyz[1].cal, wk->routine_no[2]}; };
    auto same = [](const Held& a, const Held& b) {
        return a.ix == b.ix && a.ctr == b.ctr && a.x == b.x && a.y == b.y && a.sub == b.sub;
    };
    for (const FullScreenFlag& f : kFullScreenFlags) {
        SCOPED_TRACE(f.name);
        *f.flag = 1;
        const Held l = held(lamp), o = held(object), h = held(hopper);
        for (int i = 0; i < 20; ++i)
            for (WORK* wk : {lamp, object, hopper}) {
                // The camera follows each work, so a move that draws nothing is due to the flag
                // and not to the range.
                camera_at(xy_pos(wk->xyz[0]));
                EXPECT_FALSE(moveOnceDrawnRight(wk));
            }
        // The lamp's script must not stand on the same step and counter after exactly 20 moves;
        // keep that in mind when changing the count.
        EXPECT_FALSE(same(held(lamp), l));
        EXPECT_TRUE(same(held(object), o));
        EXPECT_TRUE(same(held(hopper), h));
        *f.flag = 0;
    }
    // The slow motion's skipped steps: drawn, not advancing.
    EXE_flag = 1;
    // New snapshots are needed, since the lamp went on animating during the scenes above.
    const Held l = held(lamp), o = held(object), h = held(hopper);
    for (int i = 0; i < 20; ++i)
        for (WORK* wk : {lamp, object, hopper}) {
            camera_at(xy_pos(wk->xyz[0]));
            EXPECT_TRUE(moveOnceDrawnRight(wk));
        }
    EXPECT_TRUE(same(held(lamp), l));
    EXPECT_TRUE(same(held(object), o));
    EXPECT_TRUE(same(held(hopper), h));
    EXE_flag = 0;
    // Out of the camera's range nothing is drawn.
    camera_at(static_cast<s16>(xy_pos(object->xyz[0]) + 194));
    EXPECT_FALSE(moveOnceDrawnRight(object));
}
