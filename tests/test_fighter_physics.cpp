// The motion record's routines, the overlap test of two boxes, the
// push-apart of the fighters, the screen-edge correction and the hand-over
// of what an edge took.
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/rules/hit_overlap.h"
#include "Source/Game/stages/bg_center.h"
#include "stage_camera.h"
#include "anim_fixture.h"

namespace {

// One pixel in the 16.16 fixed point of positions and speeds: a speed of kPx moves a work one
// pixel a step.
constexpr s32 kPx = 0x10000;

// kFighterTables with some of its tables replaced.
std::string fighterSet(const std::string& hosa, const std::string& mvxy = "row 0-2\n",
                       const std::string& prot = "row 0\n") {
    std::string t = std::string("table 0\nanim a 4\nframe ctr=1\ncmd comm_end 0 0 1\n") + kFighterTables;
    auto swap = [&t](const std::string& from, const std::string& to) {
        const size_t at = t.find(from);
        // ASSERT_NE leaves only the lambda when it fails, so the test goes on with that table
        // unreplaced. The text searched for has to match kFighterTables to the letter.
        ASSERT_NE(at, std::string::npos) << from;
        t.replace(at, from.size(), to);
    };
    swap("table hosa\nrow 0-1 -12 24 0 70\n", "table hosa\n" + hosa);
    swap("table mvxy\nrow 0-2\n", "table mvxy\n" + mvxy);
    swap("table prot\nrow 0\n", "table prot\n" + prot);
    return t;
}

void setX(WORK* wk, s16 x) { xy_set_pos(wk->xyz[0], x); }

// Fixture with two fighters on separate sets whose push boxes differ in width, so a mix-up of the
// two shows in the distances. Tests place them with stand, call one physics routine and read back
// positions and flags. The stage state is global and is cleared both before and after a test.
class FighterPhysics : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        clearStage();
        // Push row 1: 60 wide on the first set, 100 on the second, both
        // centred, so the boxes overlap by 80 - distance. Row 2 starts at
        // x 0: no box.
        install(fighterSet("row 0-1 -30 60 0 70\nrow 2 0 60 0 70\n"), 1);
        install(fighterSet("row 0-1 -50 100 0 70\nrow 2 0 100 0 70\n"), 2);
        a_ = fighter(0, 1);
        b_ = fighter(1, 2);
        b_->wu.rl_flag = 0;
        pushRow(a_, 1);
        pushRow(b_, 1);
    }
    void TearDown() override {
        clearStage();
        AnimTest::TearDown();
    }
    static void clearStage() {
        ichikannkei = 0;
        bg_app = 0;
        bg_app_stop = 0;
        // The table holds pointers into installed character sets, so entries left by one test must
        // not reach the next. An empty entry also stands for an attacker without a set.
        std::memset(parabora_own_table, 0, sizeof parabora_own_table);
        // With the camera at 192 the screen edges scrl and scrr lie at 0 and 384, which the edge
        // tests count on.
        camera_at(192);
    }
    static void pushRow(PLW* p, u16 row) {
        // The row number has to be in place before set_jugde_area runs, because that call turns it
        // into the boxes the checks use.
        p->wu.cg_ja.hoix = row;
        set_jugde_area(&p->wu);
    }
    // The two fighters on the ground at x0 and x1, ichikannkei as the move
    // step would take it.
    void stand(s16 x0, s16 x1) {
        setX(&a_->wu, x0);
        setX(&b_->wu, x1);
        // Both positions must be set first, since the relation is worked out from them: 1 when the
        // first fighter stands right, 0 when it stands left.
        ichikannkei = static_cast<s8>(check_work_position(&a_->wu, &b_->wu));
    }

    PLW* a_ = nullptr;
    PLW* b_ = nullptr;
};

TEST(HitOverlap, BoxesArePlacedMirroredAndMeasuredIn16Bits) {
    struct Case {
        s16 x1;
        s8 rl1;
        s16 y1;
        std::vector<s16> box1;
        s16 x2;
        s16 y2;
        std::vector<s16> box2;
        s16 result;
    } cases[] = {
        // Facing right, {10, 20, 0, 30} at 100 spans 70 to 90: a 1-wide probe.
        {100, 1, 0, {10, 20, 0, 30}, 69, 0, {0, 1, 0, 30}, 0},
        {100, 1, 0, {10, 20, 0, 30}, 70, 0, {0, 1, 0, 30}, 1},
        {100, 1, 0, {10, 20, 0, 30}, 89, 0, {0, 1, 0, 30}, 1},
        {100, 1, 0, {10, 20, 0, 30}, 90, 0, {0, 1, 0, 30}, 0},
        // The smaller of dx and W - dx: overlap 10, then full cover.
        {100, 0, 0, {0, 40, 0, 30}, 70, 0, {0, 40, 0, 30}, 10},
        {100, 0, 0, {0, 40, 0, 30}, 100, 0, {0, 40, 0, 30}, 40},
        // Top of box 1 on the bottom of box 2 counts; a pixel above does not.
        {100, 0, 0, {0, 40, 0, 30}, 100, 30, {0, 40, 0, 30}, 40},
        {100, 0, 0, {0, 40, 0, 30}, 100, 31, {0, 40, 0, 30}, 0},
        // Box 2's top on box 1's bottom does not.
        {100, 0, 30, {0, 40, 0, 30}, 100, 0, {0, 40, 0, 30}, 0},
        // Edges past 32767 wrap: 32760..32780 against 32770..32790.
        {32760, 0, 0, {0, 20, 0, 30}, -32766, 0, {0, 20, 0, 30}, 10},
    };
    for (const Case& c : cases) {
        // A zeroed work faces left, and its box runs to the right from its position: {0, 40, 0,
        // 30} at 70 covers 70 to 110. The second work stays that way throughout; only the first is
        // turned round by a case.
        WORK w1{};
        WORK w2{};
        w1.rl_flag = c.rl1;
        xy_set_pos(w1.xyz[0], c.x1);
        xy_set_pos(w1.xyz[1], c.y1);
        xy_set_pos(w2.xyz[0], c.x2);
        xy_set_pos(w2.xyz[1], c.y2);
        // The result is the width of the overlap, with 0 for no contact. Height only decides
        // whether there is contact: {0, 40} at 100 against {0, 40} at 70 gives 110 - 100 = 10
        // whatever the vertical overlap.
        EXPECT_EQ(hit_check_subroutine(&w1, &w2, c.box1.data(), c.box2.data()), c.result)
            << "x1 " << c.x1 << " x2 " << c.x2 << " y2 " << c.y2;
    }
}

// The push is looked at from an overlap of 1, which moves nobody, up to 64. From 16 on it is about
// two fifths of the overlap for each fighter, below that it is less: 15 gives 4 and 16 gives 6.
// The two pushes together do not exceed the overlap in these cases, so a deep overlap takes
// several frames to clear.
TEST_F(FighterPhysics, EachFighterIsPushedByTheDistanceOfTheOverlap) {
    const struct {
        s16 d, m;
    } cases[] = {{1, 0},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},  {8, 2},  {9, 2},  {10, 3},
                 {11, 3}, {12, 3}, {13, 4}, {14, 4}, {15, 4}, {16, 6}, {20, 8}, {32, 13}, {64, 26}};
    for (const auto& c : cases) {
        // The half widths 30 and 50 add up to 80, so a distance of 80 - d gives an overlap of d.
        // For d = 20 the second stands at 164, and the push of 8 leaves them at 96 and 172.
        const s16 x1 = static_cast<s16>(104 + 80 - c.d);
        stand(104, x1);
        check_body_touch();
        EXPECT_EQ(X(&a_->wu), 104 - c.m) << "d " << c.d;
        EXPECT_EQ(X(&b_->wu), x1 + c.m) << "d " << c.d;
        // The flag tells the direction of the push: 1 to the left, 2 to the right.
        EXPECT_EQ(a_->hos_em_flag, 1) << "d " << c.d;
        EXPECT_EQ(b_->hos_em_flag, 2) << "d " << c.d;
    }
}

TEST_F(FighterPhysics, NoBoxNoOverlapNoPush) {
    const struct {
        const char* what;
        u16 row0, row1;
        s16 x1, y1;
    } cases[] = {
        {"edges touching", 1, 1, 184, 0},
        {"apart", 1, 1, 250, 0},
        {"first box at x 0", 2, 1, 134, 0},
        {"second box at x 0", 1, 2, 134, 0},
        {"second above the boxes", 1, 1, 134, 71},
    };
    // At 134 the distance is 30, and two real boxes would overlap by 50; only the missing box
    // keeps the fighters still. At 184 the distance is exactly 80 and the overlap 0. A height of
    // 71 is one pixel above a box 70 high.
    for (const auto& c : cases) {
        pushRow(a_, c.row0);
        pushRow(b_, c.row1);
        stand(104, c.x1);
        xy_set_pos(b_->wu.xyz[1], c.y1);
        // Both flags start as if the last frame had pushed, which shows that a frame without a
        // push clears them.
        a_->hos_em_flag = b_->hos_em_flag = 2;
        check_body_touch();
        EXPECT_EQ(X(&a_->wu), 104) << c.what;
        EXPECT_EQ(X(&b_->wu), c.x1) << c.what;
        EXPECT_EQ(a_->hos_em_flag, 0) << c.what;
        EXPECT_EQ(b_->hos_em_flag, 0) << c.what;
    }
    a_->wu.h_hos = nullptr;
    stand(104, 134);
    check_body_touch();
    EXPECT_EQ(X(&b_->wu), 134);
}

TEST_F(FighterPhysics, AFighterAtAnEdgeIsNotPushedThroughIt) {
    // Overlap 20, push 8 each.
    const struct {
        s16 x0, x1;
        u8 edge0, edge1;
        s16 after0, after1;
    } cases[] = {
        {356, 296, 1, 0, 356, 288},  // first at the right edge
        {28, 88, 2, 0, 28, 96},      // first at the left edge
        {296, 356, 0, 1, 288, 356},  // second at the right edge
        {88, 28, 0, 2, 96, 28},      // second at the left edge
        {356, 296, 2, 1, 364, 288},  // flags of the other edge do not hold
    };
    // A fighter held by an edge does not hand its share on: the other still moves its own 8, not
    // 16, so part of the overlap remains. In the last case the first is pushed right while flagged
    // for the left edge, so it moves on to 364.
    for (const auto& c : cases) {
        stand(c.x0, c.x1);
        // A value of 1 marks the right edge and 2 the left, and it only blocks a push towards that
        // same edge.
        a_->micchaku_flag = c.edge0;
        b_->micchaku_flag = c.edge1;
        check_body_touch();
        EXPECT_EQ(X(&a_->wu), c.after0) << c.x0 << " " << c.x1;
        EXPECT_EQ(X(&b_->wu), c.after1) << c.x0 << " " << c.x1;
    }
}

TEST_F(FighterPhysics, AfterAnAirborneFrameTheSideComesFromThePositions) {
    // The move step found the first fighter right; by now it is 20 left of
    // the second (overlap 60, push 24).
    const struct {
        s16 old_y0, old_y1;
        s16 after0;
    } cases[] = {
        {0, 0, 104 + 24},   // on the ground: the move step's relation
        {5, 0, 104 - 24},   // the first was in the air
        {0, 1, 104 - 24},   // the second was
        {-3, 0, 104 + 24},  // below the ground is not in the air
    };
    for (const auto& c : cases) {
        stand(104, 124);
        // This has to follow stand, which would set the relation to 0 for these positions. The
        // wrong value on purpose shows which source check_body_touch used: 128 means the stored
        // relation, 80 the positions.
        ichikannkei = 1;
        // The height of the frame before decides. Anything above 0 for either fighter makes the
        // stored relation stale, as one may have jumped over the other since.
        a_->wu.old_pos[1] = c.old_y0;
        b_->wu.old_pos[1] = c.old_y1;
        check_body_touch();
        EXPECT_EQ(X(&a_->wu), c.after0) << c.old_y0 << " " << c.old_y1;
        EXPECT_EQ(a_->hos_em_flag, c.after0 > 104 ? 2 : 1);
    }
}

// Different x positions settle the matter alone. On the same x the facings decide if they differ;
// if they agree, a fighter alone in the air counts as ahead in the direction both face. With
// nothing left to tell them apart the result is 0, so swapping the arguments then gives 0 as well.
TEST(FighterPosition, WhoStandsRight) {
    const struct {
        s16 ax, ay;
        s8 arl;
        s16 bx, by;
        s8 brl;
        s32 right;
    } cases[] = {
        {110, 0, 1, 100, 0, 0, 1},
        {90, 0, 0, 100, 0, 1, 0},
        // Same x, facing each other: the one facing left is right.
        {100, 0, 0, 100, 0, 1, 1},
        {100, 0, 1, 100, 0, 0, 0},
        // Same x, same facing: only b on the ground.
        {100, 40, 1, 100, 0, 1, 1},
        {100, 40, 0, 100, 0, 0, 0},
        // Only a on the ground.
        {100, 0, 0, 100, 40, 0, 1},
        {100, 0, 1, 100, 40, 1, 0},
        // Both down or both up: a counts as left.
        {100, 0, 0, 100, 0, 0, 0},
        {100, 40, 1, 100, 60, 1, 0},
    };
    for (const auto& c : cases) {
        WORK a{};
        WORK b{};
        xy_set_pos(a.xyz[0], c.ax);
        xy_set_pos(a.xyz[1], c.ay);
        a.rl_flag = c.arl;
        xy_set_pos(b.xyz[0], c.bx);
        xy_set_pos(b.xyz[1], c.by);
        b.rl_flag = c.brl;
        EXPECT_EQ(check_work_position(&a, &b), c.right)
            << c.ax << "," << c.ay << "," << int(c.arl) << " vs " << c.bx << "," << c.by << "," << int(c.brl);
    }
}

TEST_F(FighterPhysics, TheEdgeStopsAFighterAtItsCharactersDistance) {
    // The stops expected below follow from these edges: character 2 halts at 384 - 28 = 356 and at
    // 28, character 6 at 384 - 40 = 344 and at 40.
    EXPECT_EQ(scrr, 384);
    EXPECT_EQ(scrl, 0);
    // Character 2 stops 28 from the edge, character 6 40.
    const struct {
        s16 character, x;
        s32 right;
        s32 clear;
        s16 after;
        u8 micchaku, hos_fi;
        s16 amari;
    } cases[] = {
        {2, 356, 1, 0, 356, 1, 0, 0},  // exactly at the edge: flagged, not moved
        {2, 360, 1, 0, 356, 1, 1, -4},
        {6, 356, 1, 0, 344, 1, 1, -12},
        {2, 300, 1, 1, 300, 0, 0, 0},
        {2, 28, 0, 0, 28, 2, 0, 0},
        {2, 20, 0, 0, 28, 2, 2, 8},
        {6, 28, 0, 0, 40, 2, 2, 12},
        {2, 100, 0, 1, 100, 0, 0, 0},
    };
    for (const auto& c : cases) {
        a_->player_number = c.character;
        setX(&a_->wu, c.x);
        // Stale values go in first, so a case that expects 0 proves that the call writes the field
        // even when the fighter is clear of the edge.
        a_->micchaku_flag = a_->hos_fi_flag = 3;
        a_->hosei_amari = 99;
        // The call returns 1 when the fighter is clear of the edge and 0 when it is at or past it.
        EXPECT_EQ(set_field_hosei_flag(&a_->wu, c.right == 1 ? scrr : scrl, c.right), c.clear) << c.x;
        EXPECT_EQ(X(&a_->wu), c.after) << c.x;
        // Touching and being moved are kept apart: at exactly 356 micchaku_flag is set while
        // hos_fi_flag stays 0.
        EXPECT_EQ(a_->micchaku_flag, c.micchaku) << c.x;
        EXPECT_EQ(a_->hos_fi_flag, c.hos_fi) << c.x;
        // The remainder is the new place minus the old, so its sign gives the direction: 360 put
        // back to 356 leaves -4, and 20 put out to 28 leaves 8.
        EXPECT_EQ(a_->hosei_amari, c.amari) << c.x;
    }
}

// The pair has to keep its spacing, so a shift of one is passed to the other. The held fighter's
// remainder comes first; without one, a throw with a catch kind checks the thrower against the
// edge. At 380 character 2 goes back to 356, a shift of -24, and the held fighter goes from 200 to
// 176.
TEST_F(FighterPhysics, AHeldFighterDragsItsThrower) {
    const struct {
        const char* what;
        s16 holder;
        u8 kind_of_catch;
        s16 held_amari;
        s16 holder_x;
        s8 entrance;
        s16 holder_after, held_after;
        s16 holder_muri, held_muri;
    } cases[] = {
        // The edge took 6 from the held fighter: its thrower follows.
        {"first holds", 0, 0, -6, 300, 0, 294, 200, -6, -6},
        {"second holds", 1, 0, -6, 300, 0, 294, 200, -6, -6},
        {"a held fighter's remainder wins", 0, 1, 5, 300, 0, 305, 200, 5, 5},
        // A throw with a catch kind: the thrower past the edge is put back and
        // the held fighter moves with it.
        {"thrower past the edge", 0, 1, 0, 380, 0, 356, 176, 0, -24},
        {"not during the entrance", 0, 1, 0, 380, 1, 380, 200, 0, 0},
    };
    for (const auto& c : cases) {
        PLW& h = plw[c.holder];
        PLW& t = plw[c.holder ^ 1];
        h.tsukami_f = 1;
        t.tsukamare_f = 1;
        // The cases change which side holds, so the opposite flags of the case before have to be
        // cleared.
        h.tsukamare_f = t.tsukami_f = 0;
        h.kind_of_catch = c.kind_of_catch;
        h.player_number = 2;
        setX(&h.wu, c.holder_x);
        setX(&t.wu, 200);
        h.hosei_amari = 0;
        t.hosei_amari = c.held_amari;
        // The marker of 77 shows that both fields are written even where the expected movement is
        // 0.
        h.muriyari_ugoku = t.muriyari_ugoku = 77;
        bg_app = c.entrance;
        check_damage_hosei();
        EXPECT_EQ(X(&h.wu), c.holder_after) << c.what;
        EXPECT_EQ(X(&t.wu), c.held_after) << c.what;
        EXPECT_EQ(h.muriyari_ugoku, c.holder_muri) << c.what;
        EXPECT_EQ(t.muriyari_ugoku, c.held_muri) << c.what;
        EXPECT_EQ(h.hosei_amari, 0) << c.what;
        EXPECT_EQ(t.hosei_amari, 0) << c.what;
    }
}

// What the edge took from one fighter is given to the other: a remainder of -5 on the first moves
// the second from 200 to 195. With remainders on both sides neither has room to give way, and
// neither moves.
TEST_F(FighterPhysics, AStruckFighterAtTheEdgeMakesTheOtherGiveWay) {
    const struct {
        const char* what;
        s16 amari0, amari1;
        s8 hos_flag;
        s16 hit_stop;
        s16 after0, after1;
    } cases[] = {
        {"gives way", -5, 0, 1, 0, 100, 195},
        {"from the second", 0, 7, 1, 0, 107, 200},
        {"not in hit stop", -5, 0, 1, 2, 100, 200},
        {"not without the damage flag", -5, 0, 0, 0, 100, 200},
        {"both at an edge", -5, 3, 1, 0, 100, 200},
    };
    for (const auto& c : cases) {
        setX(&a_->wu, 100);
        setX(&b_->wu, 200);
        a_->hosei_amari = c.amari0;
        b_->hosei_amari = c.amari1;
        a_->dm_hos_flag = b_->dm_hos_flag = c.hos_flag;
        a_->wu.hit_stop = b_->wu.hit_stop = c.hit_stop;
        check_damage_hosei();
        EXPECT_EQ(X(&a_->wu), c.after0) << c.what;
        EXPECT_EQ(X(&b_->wu), c.after1) << c.what;
        // For either fighter this is what the edge took before the call plus what the call itself
        // moved. In the first case that makes -5 for both: the first by the edge, the second by
        // giving way.
        EXPECT_EQ(a_->muriyari_ugoku, c.amari0 + (c.after0 - 100)) << c.what;
        EXPECT_EQ(b_->muriyari_ugoku, c.amari1 + (c.after1 - 200)) << c.what;
        // The remainder is used up even when the other did not give way. After a hit stop it is
        // therefore not made up later.
        EXPECT_EQ(a_->hosei_amari, 0) << c.what;
        EXPECT_EQ(b_->hosei_amari, 0) << c.what;
    }
}

// Mode 0 adds the acceleration without limit, mode 1 stops once the speed would change sign, and
// mode 2 keeps the speed. A stop in mode 1 clears the acceleration too, or the next step would set
// the work moving backwards.
TEST(MotionRecord, EachModeStepsTheSpeedItsWay) {
    const struct {
        s16 kop;
        s32 speed, accel;
        std::vector<s32> speeds;
        s32 accel_after;
    } cases[] = {
        // Runs towards 0: 3, 1, then -1 would change sign and it stops.
        {1, 3 * kPx, -2 * kPx, {1 * kPx, 0, 0}, 0},
        {1, -3 * kPx, 2 * kPx, {-1 * kPx, 0, 0}, 0},
        // Reaching 0 exactly stops it on the next step.
        {1, 2 * kPx, -2 * kPx, {0, 0, 0}, 0},
        {0, 3 * kPx, -2 * kPx, {1 * kPx, -1 * kPx, -3 * kPx}, -2 * kPx},
        {2, 3 * kPx, -2 * kPx, {3 * kPx, 3 * kPx, 3 * kPx}, -2 * kPx},
    };
    for (const auto& c : cases) {
        for (int axis = 0; axis < 2; ++axis) {
            // A zeroed record leaves the other axis without acceleration, so its speed of 5 must
            // come through unchanged although mode 0 adds to it.
            WORK wk{};
            wk.mvxy.kop[axis] = c.kop;
            wk.mvxy.a[axis].sp = c.speed;
            wk.mvxy.d[axis].sp = c.accel;
            // The other axis holds still.
            wk.mvxy.kop[axis ^ 1] = 0;
            wk.mvxy.a[axis ^ 1].sp = 5;
            std::vector<s32> seen;
            for (size_t i = 0; i < c.speeds.size(); ++i) {
                // From 2 pixels with -2 the first step reaches 0 and keeps the acceleration; the
                // second would give -2, a change of sign, and clears both. The number of steps is
                // the length of the expected list.
                cal_mvxy_speed(&wk);
                seen.push_back(wk.mvxy.a[axis].sp);
            }
            EXPECT_EQ(seen, c.speeds) << "kop " << c.kop << " axis " << axis;
            EXPECT_EQ(wk.mvxy.d[axis].sp, c.accel_after) << "kop " << c.kop << " axis " << axis;
            EXPECT_EQ(wk.mvxy.a[axis ^ 1].sp, 5);
        }
    }
}

TEST(MotionRecord, SpeedMovesThePositionAlongTheFacing) {
    const struct {
        const char* what;
        s8 rl;
        s32 speed_x;
        std::function<void(WORK*)> move;
        s32 dx, dy;
    } cases[] = {
        {"facing right", 1, 3 * kPx, add_mvxy_speed, 3 * kPx, kPx},
        {"facing left", 0, 3 * kPx, add_mvxy_speed, -3 * kPx, kPx},
        {"divided, truncating", 1, -3, [](WORK* w) { add_mvxy_speed_exp(w, 2); }, -1, kPx},
        {"divided facing left", 0, 7 * kPx, [](WORK* w) { add_mvxy_speed_exp(w, 4); }, -(7 * kPx / 4), kPx},
        {"reversed", 1, 3 * kPx, [](WORK* w) { add_mvxy_speed_exp(w, -1); }, -3 * kPx, kPx},
        // A divisor of 0 moves by the whole speed.
        {"divisor 0", 1, 3 * kPx, [](WORK* w) { add_mvxy_speed_exp(w, 0); }, 3 * kPx, kPx},
        {"regardless of facing", 0, 3 * kPx, add_mvxy_speed_no_use_rl, 3 * kPx, kPx},
        {"direct", 0, 3 * kPx, [](WORK* w) { add_mvxy_speed_direct(w, 2, -3); }, -512, -768},
    };
    for (const auto& c : cases) {
        WORK wk{};
        wk.rl_flag = c.rl;
        // Starting on half a pixel shows that the fraction is carried along and not dropped by the
        // move.
        wk.xyz[0].cal = 100 * kPx + 0x8000;
        wk.xyz[1].cal = 10 * kPx;
        wk.mvxy.a[0].sp = c.speed_x;
        wk.mvxy.a[1].sp = kPx;
        // Facing and divisor act on x alone, so y gains a full pixel even where x is divided.
        // Division drops the fraction towards 0: -3 / 2 gives -1. The direct form takes units of
        // 1/256 pixel, so 2 and -3 become 512 and -768, and facing left turns only the first
        // round.
        c.move(&wk);
        EXPECT_EQ(wk.xyz[0].cal - (100 * kPx + 0x8000), c.dx) << c.what;
        EXPECT_EQ(wk.xyz[1].cal - 10 * kPx, c.dy) << c.what;
    }
}

TEST(MotionRecord, AFallingWorkBouncesWith30Percent) {
    const struct {
        s32 before, after;
    } cases[] = {{-10 * kPx, 3 * kPx}, {-7, 2}, {5 * kPx, 5 * kPx}, {0, 0}};
    for (const auto& c : cases) {
        WORK wk{};
        wk.mvxy.a[1].sp = c.before;
        // Only a falling speed is turned round. The 30 percent is cut to a whole number, so -7
        // gives 2 rather than 2.1, and a rising or resting work keeps its speed.
        remake_mvxy_PoSB(&wk);
        EXPECT_EQ(wk.mvxy.a[1].sp, c.after) << c.before;
    }
}

// Horizontally the sign of the speed picks the branch. A backward speed keeps 30 percent and its
// acceleration, -10 pixels becoming -3. A forward one is halved and turned round, and a half below
// one pixel gets a whole pixel added: 0.5 becomes 0.25, then 1.25, stored as -1.25.
TEST(MotionRecord, AParriedJumpRebounds) {
    const struct {
        s32 ax, dx, ay, dy;
        s32 ax_after, dx_after, ay_after;
    } cases[] = {
        // Rising keeps 80 %, falling or still 10 %, only while accelerating.
        {-10 * kPx, kPx, 10 * kPx, -kPx, -3 * kPx, kPx, 8 * kPx},
        {-10 * kPx, kPx, -10 * kPx, -kPx, -3 * kPx, kPx, -kPx},
        {-10 * kPx, kPx, -10 * kPx, 0, -3 * kPx, kPx, -10 * kPx},
        {-7, 0, -7, -kPx, -2, 0, 0},
        // Forward: halved, at least a whole pixel, no acceleration, reversed.
        {4 * kPx, kPx, 0, 0, -2 * kPx, 0, 0},
        {3 * kPx + 0x8000, kPx, 0, 0, -(kPx + 0xC000), 0, 0},
        {kPx / 2, kPx, 0, 0, -(kPx + kPx / 4), 0, 0},
        {0, kPx, 0, 0, -kPx, 0, 0},
    };
    for (const auto& c : cases) {
        WORK wk{};
        wk.mvxy.a[0].sp = c.ax;
        wk.mvxy.d[0].sp = c.dx;
        wk.mvxy.a[1].sp = c.ay;
        wk.mvxy.d[1].sp = c.dy;
        remake_mvxy_PoGR(&wk);
        EXPECT_EQ(wk.mvxy.a[0].sp, c.ax_after) << c.ax << " " << c.ay;
        EXPECT_EQ(wk.mvxy.d[0].sp, c.dx_after) << c.ax << " " << c.ay;
        // The vertical speed changes only while there is a vertical acceleration: 10 pixels rising
        // become 8, 10 falling become 1. With an acceleration of 0 it stays at -10 pixels, and the
        // small -7 is cut to 0.
        EXPECT_EQ(wk.mvxy.a[1].sp, c.ay_after) << c.ax << " " << c.ay;
    }
}

TEST_F(FighterPhysics, RowsLoadAndAddIntoTheMotionRecord) {
    install(fighterSet("row 0-1 -30 60 0 70\n", "row 0-1\nrow 2 256 -128 1 512 -64 2\n"), 3);
    PLW* p = fighter(0, 3);
    WORK* wk = &p->wu;
    setup_mvxy_data(wk, 2);
    // Loading and then adding the same row doubles speeds and accelerations. Table values are in
    // 1/256 pixel, so 256 is one pixel and twice that is 2 * kPx. The modes are taken over, not
    // added, and stay 1 and 2.
    add_to_mvxy_data(wk, 2);
    EXPECT_EQ(wk->mvxy.a[0].sp, 2 * kPx);
    EXPECT_EQ(wk->mvxy.d[0].sp, -kPx);
    EXPECT_EQ(wk->mvxy.a[1].sp, 4 * kPx);
    EXPECT_EQ(wk->mvxy.d[1].sp, -kPx / 2);
    EXPECT_EQ(wk->mvxy.kop[0], 1);
    EXPECT_EQ(wk->mvxy.kop[1], 2);
    EXPECT_EQ(wk->mvxy.index, 2);

    // Rows 0 to 2 exist, so 3 is the first one past the table. The speeds are set to 0, the row is
    // reported, and the index keeps naming the last good row.
    add_to_mvxy_data(wk, 3);
    EXPECT_NE(log().find("motion row 3 past mvxy (3 rows)"), std::string::npos) << log();
    EXPECT_EQ(wk->mvxy.a[0].sp, 0);
    EXPECT_EQ(wk->mvxy.a[1].sp, 0);
    EXPECT_EQ(wk->mvxy.index, 2);

    const s16 easy[4] = {-256, 64, 128, -32};
    // The four numbers are speed and acceleration for x, then for y, in 1/256 pixel; the modes
    // come as arguments. The values replace what was there: -256 gives -1 pixel.
    setup_move_data_easy(wk, easy, 2, 1);
    EXPECT_EQ(wk->mvxy.a[0].sp, -kPx);
    EXPECT_EQ(wk->mvxy.d[0].sp, kPx / 4);
    EXPECT_EQ(wk->mvxy.a[1].sp, kPx / 2);
    EXPECT_EQ(wk->mvxy.d[1].sp, -kPx / 8);
    EXPECT_EQ(wk->mvxy.kop[0], 2);
    EXPECT_EQ(wk->mvxy.kop[1], 1);

    const s16 row[6] = {-512, 0, 0, 768, -256, 1};
    // A raw row has six numbers: speed, acceleration and mode for x, then the same for y. It comes
    // without a row number, so the index stays at 2.
    read_adrs_store_mvxy(wk, row);
    EXPECT_EQ(wk->mvxy.a[0].sp, -2 * kPx);
    EXPECT_EQ(wk->mvxy.a[1].sp, 3 * kPx);
    EXPECT_EQ(wk->mvxy.d[1].sp, -kPx);
    EXPECT_EQ(wk->mvxy.kop[1], 1);
    EXPECT_EQ(wk->mvxy.index, 2);
}

TEST_F(FighterPhysics, AKnockAwayTakesTheAttackersBlockForTheFlyersWeight) {
    // Character 4's set (slot 2) with two blocks; block 1 row 2 is distinct.
    std::string prot = "row 0\nrow 1 0 0 0 0 0 0 0 0 0 0 0 0 512 -256 1 1024 -128 0\n";
    // A block holds six numbers for each weight, so weight 2 starts after 12 of them. The zeros
    // before it make a wrong weight show up as no motion.
    install(fighterSet("row 0-1 -50 100 0 70\n", "row 0-2\n", prot), 2);
    // The attacker's blocks are found by its character number, here 4, not through the set of the
    // fighter being knocked away.
    parabora_own_table[4] = char_init_data[plid_data[4]].prot;
    WORK* wk = &a_->wu;
    wk->dm_plnum = 4;
    wk->dm_butt_type = 1;
    wk->weight_level = 2;
    setup_butt_own_data(wk);
    // The index takes the block number, not the weight or the row of mvxy.
    EXPECT_EQ(wk->mvxy.index, 1);
    EXPECT_EQ(wk->mvxy.a[0].sp, 2 * kPx);
    EXPECT_EQ(wk->mvxy.d[0].sp, -kPx);
    EXPECT_EQ(wk->mvxy.kop[0], 1);
    EXPECT_EQ(wk->mvxy.a[1].sp, 4 * kPx);
    EXPECT_EQ(wk->mvxy.d[1].sp, -kPx / 2);
    EXPECT_EQ(wk->mvxy.kop[1], 0);

    // A block past the attacker's, or an attacker without a set, stops the motion.
    const struct {
        s16 plnum;
        u16 type;
    } bad[] = {{4, 2}, {5, 0}, {-1, 0}};
    for (const auto& b : bad) {
        // Both speeds start at one pixel, since a routine that merely returned on a bad block
        // would leave the old motion running.
        wk->mvxy.a[0].sp = wk->mvxy.a[1].sp = kPx;
        wk->dm_plnum = b.plnum;
        wk->dm_butt_type = b.type;
        setup_butt_own_data(wk);
        EXPECT_EQ(wk->mvxy.a[0].sp, 0) << b.plnum << " " << b.type;
        EXPECT_EQ(wk->mvxy.a[1].sp, 0) << b.plnum << " " << b.type;
    }
    // Two blocks are numbered 0 and 1, so block 2 is the first to be refused.
    EXPECT_NE(log().find("knock-back block 2 weight 2 past prot (2 blocks)"), std::string::npos) << log();
}

}  // namespace
