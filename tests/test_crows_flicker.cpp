// Background 2's crows (calm below a quake of 4, then away from the
// fighters' midpoint, 28 steps out, 48 back, snapped home) and background
// 3's flicker pair (the first pair at once, the next after the table's
// time + 1 steps; each part plays to its marked frame and frees itself).
#include <cstdlib>
#include <vector>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/crows_flicker.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "anim_fixture.h"
#include "kept_globals.h"
#include "stage_prop_fixture.h"
#include "stage_camera.h"
#include "stage_fixture.h"

namespace {

// Only x is set, because x alone feeds the midpoint. The two values are added in 16 bits before
// halving, so large positions can wrap.
void fightersAt(s16 x0, s16 x1) {
    xy_set_pos(plw[0].wu.xyz[0], x0);
    xy_set_pos(plw[1].wu.xyz[0], x1);
}

// The next random_16, without taking it.
s16 peekRandom16() {
    // random_16 moves Random_ix16 on, so the index is saved and put back. Without that, a peek
    // would shift the sequence and the controller would draw a different time from the one the
    // test expects.
    const s16 ix = Random_ix16;
    const s16 v = random_16();
    Random_ix16 = ix;
    return v;
}

}  // namespace

// Each test starts calm, with both fighters standing at 416, the home x of crow 0, so a scare that
// moves nobody gives distance 0 and direction 0. Works are read back through props() in spawn
// order, so a test that spawns repeatedly empties the pool first with effect_work_init.
class CrowsFlicker : public StagePropTest {
protected:
    void SetUp() override {
        StagePropTest::SetUp();
        // The controller test writes Random_ix16 directly, so the index is handed to kept_ before
        // any test body runs.
        kept_.keep(Random_ix16);
        bg_w.quake_y_index = 0;
        fightersAt(416, 416);
        camera_at(512);
    }
    // Crow `i` of a fresh pair, through its first move.
    static WORK* crow(s16 i) {
        // One call spawns both crows, and `i` picks one by its place in props(). That place is
        // right only if no other prop was spawned before the pair.
        EXPECT_EQ(effect_78_init(), 0);
        WORK* wk = props()[i];
        EXPECT_FALSE(movedAndPlaced(wk, 0));  // the first move only starts it
        return wk;
    }
};

TEST_F(CrowsFlicker, SpawnersPlaceTheirWorks) {
    // The background stays at 2 for all the spawns, yet the flicker parts must still take their
    // animations from char_add[3].
    bg_w.bg_index = 2;
    ASSERT_EQ(effect_78_init(), 0);
    ASSERT_EQ(effect_71_init(), 0);
    // The two crows hold places 0 and 1, so the controller is the third work. The rows of `want`
    // follow the same spawn order.
    WORK* controller = props()[2];
    ASSERT_EQ(effect_72_init(controller, 0), 0);
    ASSERT_EQ(effect_72_init(controller, 1), 0);
    struct Expect {
        s16 id, type, family, colour, x, y, priority, animation, bg;
    };
    // A bg of -1 skips the animation table check. That is the controller's row, which has no
    // animation and stays at zero throughout.
    const Expect want[] = {
        {78, 0, 2, 8492, 416, 71, 83, 4, 2}, {78, 1, 2, 8492, 912, 64, 83, 4, 2}, {71, 0, 0, 0, 0, 0, 0, 0, -1},
        {72, 0, 2, 8492, 511, 0, 72, 9, 3},  {72, 1, 2, 8492, 511, 0, 10, 8, 3},
    };
    const std::vector<WORK*> got = props();
    ASSERT_EQ(got.size(), std::size(want));
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        const WORK* wk = got[i];
        const Expect& e = want[i];
        EXPECT_EQ(wk->id, e.id);
        EXPECT_EQ(wk->type, e.type);
        EXPECT_EQ(wk->work_id, 16);
        EXPECT_EQ(wk->cgromtype, 1);
        EXPECT_EQ(wk->my_mts, 7);
        EXPECT_EQ(wk->my_family, e.family);
        EXPECT_EQ(wk->my_col_code, e.colour);
        // The full cal is compared, not just the pixel, so a leftover fraction would fail too.
        EXPECT_EQ(wk->xyz[0].cal, whole(e.x));
        EXPECT_EQ(wk->xyz[1].cal, whole(e.y));
        EXPECT_EQ(wk->position_z, e.priority);
        EXPECT_EQ(wk->my_priority, e.priority);
        EXPECT_EQ(wk->char_index, e.animation);
        // All of them start hidden. A flicker part turns its flag on in its first move.
        EXPECT_EQ(wk->disp_flag, 0);
        if (e.bg >= 0) {
            EXPECT_EQ(wk->char_table[0], *char_add[e.bg]);
        }
        if (e.id == 78) {
            EXPECT_EQ(wk->position_x, e.x);
            EXPECT_EQ(wk->position_y, e.y);
        }
        if (e.id == 72) {
            EXPECT_EQ(reinterpret_cast<const EFF_WORK*>(wk)->my_master, controller);
        }
    }
    // A full pool keeps the crow spawned before it.
    effect_work_init();
    // This leaves exactly one free work. The first crow takes it and the second finds none, so the
    // spawner returns -1 although one crow exists. The works pulled by hand do not show up in
    // props().
    for (u32 i = 1; i < kEffectWorks; ++i) ASSERT_GE(pull_effect_work(0), 0);
    EXPECT_EQ(effect_78_init(), -1);
    EXPECT_EQ(props().size(), 1u);
    EXPECT_EQ(effect_71_init(), -1);
    EXPECT_EQ(effect_72_init(nullptr, 0), -1);
}

// Each crow flies away from the fighters' midpoint (their 16-bit sum
// halved) as the quake reaches 4; below 4 it keeps idling.
TEST_F(CrowsFlicker, AQuakeOf4ScaresEachCrowAwayFromTheFightersMidpoint) {
    // Home is 416 and the dead zone reaches 64 to either side, inclusive: 352 and 480 still give
    // direction 0, while 351 gives 2 and 481 gives 1. For 351 and 352 the sum 703 halves to 351,
    // which is already outside. For 20000 twice, 40000 wraps to -25536 and halves to -12768, so
    // the fighters count as far to the left.
    const struct {
        s16 quake, x0, x1;
        bool scared;
        s16 direction;
    } cases[] = {
        {3, 416, 416, false, 0},   {4, 416, 416, true, 0},     {9, 352, 352, true, 0},  {4, 351, 351, true, 2},
        {4, 480, 480, true, 0},    {4, 481, 481, true, 1},     {4, 351, 352, true, 2},  {4, 0, 100, true, 2},
        {4, 900, 1000, true, 1},   {4, 20000, 20000, true, 2},  // the sum wraps negative
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "quake " << c.quake << " fighters " << c.x0 << ", " << c.x1);
        effect_work_init();
        WORK* wk = crow(0);
        fightersAt(c.x0, c.x1);
        bg_w.quake_y_index = c.quake;
        // The animation frame and its counter are noted so that a crow that is not scared can be
        // shown to have moved on by one step.
        const s16 ix = wk->cg_ix;
        const u8 ctr = wk->cg_ctr;
        EXPECT_TRUE(movedAndPlaced(wk, 0));
        // In routine_no[0], 1 is idling and 2 is the flight, whose own steps are counted in
        // routine_no[1].
        EXPECT_EQ(wk->routine_no[0], c.scared ? 2 : 1);
        if (!c.scared) {
            EXPECT_TRUE(wk->cg_ix != ix || wk->cg_ctr != ctr);  // it idles on
            continue;
        }
        // The midpoint counts only at the scare.
        fightersAt(416, 416);
        // Ending the quake as well shows that a flight, once begun, no longer depends on it.
        bg_w.quake_y_index = 0;
        EXPECT_EQ(wk->direction, c.direction);
        EXPECT_EQ(wk->routine_no[1], 0);
        movedAndPlaced(wk, 0);
        // A row holds the take-off animation, then the x and y offsets of the target from home.
        // The animation after row[0] is the one for flying out, and the target itself is kept in
        // old_rno[1] and old_rno[2].
        const s16* row = crow_char_tbl[c.direction];
        EXPECT_EQ(wk->char_index, row[0]);
        // The bound makes a crow that never leaves its take-off fail the assertion below instead
        // of hanging the test.
        for (int step = 0; step < 100 && wk->routine_no[1] < 2; ++step) movedAndPlaced(wk, 0);
        ASSERT_EQ(wk->routine_no[1], 2);
        EXPECT_EQ(wk->char_index, row[0] + 1);
        EXPECT_EQ(wk->old_rno[1], 416 + row[1]);
        EXPECT_EQ(wk->old_rno[2], 71 + row[2]);
    }
}

TEST_F(CrowsFlicker, AFlightGoes28StepsOutAnd48BackAndSnapsHome) {
    for (s16 i : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "crow " << i);
        effect_work_init();
        WORK* wk = crow(i);
        const s16 hx = eff78_data_tbl[i][0], hy = eff78_data_tbl[i][1];
        // With both fighters on the crow's own x the distance is 0, so each crow takes direction
        // 0, whose target is 64 above home.
        fightersAt(hx, hx);
        // The quake holds through the whole flight.
        bg_w.quake_y_index = 4;
        movedAndPlaced(wk, 0);
        ASSERT_EQ(wk->routine_no[0], 2);
        int step = 0, out = -1, back = -1, glide = -1;
        s32 tx = 0, ty = 0;
        WORK before{};
        while (wk->routine_no[0] == 2 && step < 400) {
            const s16 sub = wk->routine_no[1];
            before = *wk;
            EXPECT_TRUE(movedAndPlaced(wk, 0));
            ++step;
            // The return has two parts: the crow animates in step 5, then holds one frame in step
            // 6 while it still moves.
            if (sub == 6 && wk->routine_no[1] == 6) {
                EXPECT_EQ(wk->cg_ix, before.cg_ix);  // gliding, not animating
            }
            // Only changes of step are checked below. `sub` is the step just left, so each case
            // describes the end of that step and the start of the next.
            if (wk->routine_no[1] == sub) continue;
            switch (sub) {
                case 1:
                    out = step;
                    // cg_type was still 0 before this move, so the crow does not linger for an
                    // extra step on a marked frame.
                    EXPECT_EQ(before.cg_type, 0);
                    EXPECT_EQ(wk->dir_timer, 28);
                    tx = wk->old_rno[1];
                    ty = wk->old_rno[2];
                    EXPECT_EQ(ty, hy + 64);
                    break;
                case 2:
                    EXPECT_EQ(step - out, 28);
                    EXPECT_EQ(wk->char_index, 10);
                    // The way is split into 28 equal steps and the division may lose a fraction,
                    // so the end may be a pixel off.
                    EXPECT_LE(std::abs(xy_pos(wk->xyz[0]) - tx), 1);
                    EXPECT_LE(std::abs(xy_pos(wk->xyz[1]) - ty), 1);
                    break;
                case 4:
                    back = step;
                    EXPECT_EQ(wk->char_index, 11);
                    // This one timer covers both steps 5 and 6, which is why the 48 is measured
                    // from `back` and not from `glide`.
                    EXPECT_EQ(wk->dir_timer, 48);
                    break;
                case 5:
                    glide = step;
                    EXPECT_EQ(wk->cg_type, 2);
                    break;
                case 6:
                    EXPECT_EQ(step - back, 48);
                    // One more step of the glide would reach 4 above home.
                    EXPECT_EQ(xy_pos(WORK_XY{before.xyz[0].cal + before.mvxy.a[0].sp}), hx);
                    EXPECT_EQ(xy_pos(WORK_XY{before.xyz[1].cal + before.mvxy.a[1].sp}), hy + 4);
                    EXPECT_EQ(xy_pos(wk->xyz[0]), hx);
                    EXPECT_EQ(xy_pos(wk->xyz[1]), hy);
                    EXPECT_EQ(wk->char_index, 12);
                    break;
                default: break;
            }
        }
        // Both start at -1, so this also fails if the glide was never reached.
        EXPECT_GT(glide, back);
        ASSERT_EQ(wk->routine_no[0], 1);
        EXPECT_EQ(wk->char_index, 4);
        EXPECT_EQ(xy_pos(wk->xyz[1]), hy);
        // Landed while the quake still holds: scared again at once.
        movedAndPlaced(wk, 0);
        EXPECT_EQ(wk->routine_no[0], 2);
    }
}

TEST_F(CrowsFlicker, CrowsHoldInTheSlowMotionAndFlyOnUnseenUnderAFullScreenScene) {
    WORK* wk = crow(0);
    EXE_flag = 1;
    // The quake is already strong enough to scare, but a held crow must not react to it. It is
    // still drawn, and takes off on the first move after the hold ends.
    bg_w.quake_y_index = 4;
    const s16 ix = wk->cg_ix;
    const u8 ctr = wk->cg_ctr;
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(movedAndPlaced(wk, 0));
    EXPECT_EQ(wk->routine_no[0], 1);
    EXPECT_EQ(wk->cg_ix, ix);
    EXPECT_EQ(wk->cg_ctr, ctr);
    EXE_flag = 0;
    movedAndPlaced(wk, 0);
    ASSERT_EQ(wk->routine_no[0], 2);
    for (const FullScreenFlag& f : kFullScreenFlags) {
        SCOPED_TRACE(f.name);
        *f.flag = 1;
        const s16 sub = wk->routine_no[1];
        const s32 y = wk->xyz[1].cal;
        // Under a full-screen scene the crow is not drawn, yet its flight goes on. The quake stays
        // at 4, so a crow that lands meanwhile takes off again.
        for (int i = 0; i < 12; ++i) EXPECT_FALSE(movedAndPlaced(wk, 0));
        // Either sign of progress will do, since 12 moves may end in another step or further along
        // the same one.
        EXPECT_TRUE(wk->routine_no[1] != sub || wk->xyz[1].cal != y);
        *f.flag = 0;
    }
}

// The first pair on the controller's first step, then each pair the
// table's time + 1 steps after the last: the time is picked by random_16
// on the step after a pair.
TEST_F(CrowsFlicker, TheControllerFiresAtOnceThenAfterItsTimePlusOne) {
    for (s16 start : {0, 17, 63}) {
        SCOPED_TRACE(testing::Message() << "random index " << start);
        effect_work_init();
        Random_ix16 = start;
        ASSERT_EQ(effect_71_init(), 0);
        WORK* controller = props()[0];
        std::vector<int> fired, want{1};
        for (int step = 1; step <= 300; ++step) {
            // routine_no[0] is 1 when the coming move will draw the time, so the peek must come
            // before that move. If a pair fires at step 1 and the time drawn in step 2 is 20, the
            // next pair is due at step 22, which is 21 steps later.
            if (controller->routine_no[0] == 1) want.push_back(step + eff71_time_tbl[peekRandom16() & 7]);
            // Drawing would overwrite position_x, so a marker that survives the move proves that
            // nothing was placed.
            controller->position_x = kUnset;
            effect_71_move(controller);
            EXPECT_EQ(controller->position_x, kUnset);  // never drawn
            const std::vector<WORK*> all = props();
            if (all.size() == 1) continue;
            fired.push_back(step);
            ASSERT_EQ(all.size(), 3u);
            EXPECT_EQ(all[1]->id, 72);
            EXPECT_EQ(all[1]->type, 0);
            EXPECT_EQ(all[2]->type, 1);
            // Freeing the pair brings props() back to the controller alone, which is how the next
            // firing is noticed, and keeps the pool from filling up.
            push_effect_work(all[1]);
            push_effect_work(all[2]);
        }
        while (!want.empty() && want.back() > 300) want.pop_back();
        EXPECT_EQ(fired, want);
        EXPECT_GT(fired.size(), 5u);
    }
}

TEST_F(CrowsFlicker, TheControllerWaitsInTheSlowMotionAndUnderAFullScreenScene) {
    ASSERT_EQ(effect_71_init(), 0);
    WORK* controller = props()[0];
    effect_71_move(controller);
    // The first move fires the pair and the second draws the time. After that routine_no[0] is 0
    // again and old_rno[0] holds the countdown.
    effect_71_move(controller);
    ASSERT_EQ(controller->routine_no[0], 0);
    for (WORK* wk : props())
        if (wk != controller) push_effect_work(wk);
    const s16 countdown = controller->old_rno[0];
    auto held = [&](const char* what) {
        SCOPED_TRACE(what);
        for (int i = 0; i < 60; ++i) effect_71_move(controller);
        EXPECT_EQ(controller->old_rno[0], countdown);
        EXPECT_EQ(props().size(), 1u);
    };
    EXE_flag = 1;
    held("slow motion");
    EXE_flag = 0;
    Game_pause = kGamePaused;
    held("pause");
    Game_pause = 0;
    akebono_flag = 1;
    held("full-screen scene");
    akebono_flag = 0;
    // The count drops by exactly one, so none of the held moves is made up for afterwards.
    effect_71_move(controller);
    EXPECT_EQ(controller->old_rno[0], countdown - 1);
}

// Each part is drawn one pixel right of its x until its marked frame,
// hidden there, and frees itself on the next step.
TEST_F(CrowsFlicker, AFlickerPartPlaysToItsMarkedFrameAndFreesItself) {
    for (s16 part : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "part " << part);
        effect_work_init();
        camera_at(511);
        ASSERT_EQ(effect_72_init(nullptr, part), 0);
        WORK* wk = props()[0];
        // The slot is noted while the part is alive, so that it can be checked after the part has
        // freed itself without reading the work again.
        const s16 slot = effect_slot_of(wk);
        // How many steps its animation plays before a marked frame.
        WORK ref{};
        ref.char_table[0] = *char_add[3];
        set_char_move_init(&ref, 0, wk->char_index);
        int frames = 0;
        while (ref.cg_type == 0 && frames < 200) {
            char_move(&ref);
            ++frames;
        }
        ASSERT_LT(frames, 200);
        EXPECT_FALSE(movedAndPlaced(wk, 1));
        EXPECT_EQ(wk->disp_flag, 1);
        // The slow motion and a full-screen scene hold it.
        EXE_flag = 1;
        EXPECT_TRUE(movedAndPlaced(wk, 1));
        EXE_flag = 0;
        vandel_flag = 1;
        EXPECT_FALSE(movedAndPlaced(wk, 1));
        vandel_flag = 0;
        int steps = 0;
        while (wk->routine_no[0] == 1 && steps < 200) {
            EXPECT_TRUE(movedAndPlaced(wk, 1));
            ++steps;
            // On the marked frame the part is still placed, but its flag is already 0, and its
            // work stays taken until the following move.
            EXPECT_EQ(wk->disp_flag, wk->routine_no[0] == 1 ? 1 : 0);
        }
        EXPECT_EQ(steps, frames);
        EXPECT_NE(wk->cg_type, 0);
        EXPECT_TRUE(effect_slot_taken(slot));
        effmovejptbl[72](wk);
        EXPECT_FALSE(effect_slot_taken(slot));
    }
    // Out of the camera's range it is not drawn.
    effect_work_init();
    camera_at(511 + 194);
    ASSERT_EQ(effect_72_init(nullptr, 0), 0);
    WORK* wk = props()[0];
    // The first move only starts the part and draws nothing anywhere, so the range is tested by
    // the second.
    movedAndPlaced(wk, 1);
    EXPECT_FALSE(movedAndPlaced(wk, 1));
}
