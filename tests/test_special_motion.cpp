// The characters' own motion special moves, stepped frame by frame.
#include "motion_fixture.h"

namespace {

// Frames of a move: the handler's step and the frame type left after each
// call, from the start (call 0) on.
struct StepCase {
    const char* name;
    MoveHandler run;
    PLW_ATTACK_SELECT row;  // char_ix 2 is the case's animation
    std::vector<int> types;
    std::vector<s16> steps;
    std::vector<int> left;  // cg_type after each call
    s16 x, y;               // where the fighter is after the last call
    s16 lift = 0;           // the height it starts at
};

const StepCase kSteps[] = {
    // Rush into a row, a launch on type 30 and a take-off row on type 1.
    {"PL07_AT1", Att_PL07_AT1, {34, 2, 0}, {0, 20, 30, 0, 1, 0, 0}, {1, 1, 2, 2, 3, 3}, {0, 0, 0, 0, 0, 0}, 156, 5},
    // Type 20 is left set for the frame's other readers.
    {"PL07_AT3", Att_PL07_AT3, {0, 2, 0}, {0, 20, 0}, {1, 2, 2}, {0, 20, 0}, 150, 30, 30},
    {"PL07_AT2", Att_PL07_AT2, {33, 2, 0}, {0, 20, 0, 0}, {1, 2, 2, 2}, {0, 0, 0, 0}, 150, 15},
    {"PL07_SA2", Att_PL07_SA2, {31, 2, 34}, {0, 20, 30, 88, 0}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, 155, 2},
    {"PL07_SA3", Att_PL07_SA3, {33, 2, 33}, {0, 20, 0}, {1, 1, 1}, {0, 0, 0}, 150, 55, 40},
        // Step 2 takes type 1 on the call after the frame that shows it.
    {"SP_MORTEKDAMA", Att_SP_MORTEKDAMA, {33, 2, 0}, {0, 20, 1, 0, 1}, {1, 2, 2, 3, 3, 2}, {0, 0, 1, 0, 0, 0}, 150, 8},
    {"PL06_HASHIRI_NAGE", Att_PL06_HASHIRI_NAGE, {31, 2, 33}, {0, 20, 70, 40, 50, 30, 0}, {1, 1, 4, 4, 1, 2, 2},
     {0, 0, 0, 0, 0, 0, 0}, 153, 19},
    {"PL14_AT2", Att_PL14_AT2, {33, 2, 0}, {0, 20, 30, 10, 0, 40}, {1, 1, 1, 2, 2, 1}, {0, 0, 0, 0, 0, 0}, 156, 21},
    // Type 1 stays in step 1.
    {"AIR_P_U_N", Att_AIR_P_U_N, {33, 2, 31}, {0, 20, 1, 20, 30, 0}, {1, 1, 2, 2, 2, 2}, {0, 0, 1, 0, 0, 0}, 155, 18},
    {"KUUCHUUHISSATU", Att_KUUCHUUHISSATU, {33, 2, 0}, {0, 20, 0}, {1, 1, 1}, {0, 0, 0}, 150, 23},
    {"SA__K_L_M", Att_SA__K_L_M, {33, 2, 0}, {0, 20, 0, 20}, {1, 2, 2, 2}, {0, 0, 0, 0}, 150, 15},
    {"PL20_AT1", Att_PL20_AT1, {31, 2, 33}, {0, 25, 20, 30, 0}, {1, 1, 1, 2, 2}, {0, 0, 0, 0, 0}, 153, 12},
    {"PL20_AT2", Att_PL20_AT2, {33, 2, 31}, {0, 20, 0, 30, 0}, {1, 2, 2, 3, 3}, {0, 0, 0, 0, 0}, 153, 26},
    {"PL14_AT3", Att_PL14_AT3, {33, 2, 0}, {0, 20, 0, 1, 0, 1}, {1, 2, 2, 4, 4, 2}, {0, 0, 0, 0, 0, 0}, 150, 23},
        // The hop flies on past a type-1 frame until it lands.
    {"PALTEMIRO_EX", Att_PALTEMIRO_EX, {0, 2, 33}, {0, 30, 0, 1}, {1, 2, 2, 2}, {0, 0, 0, 1}, 159, 36},
    // Type 10 stays; the jump heads for the screen edge behind.
    {"PL17_AT1", Att_PL17_AT1, {31, 2, 33}, {0, 10, 0}, {1, 3, 3}, {0, 10, 0}, 129, 17},
    {"AIRDASH", Att_AIRDASH, {31, 2, 33}, {0, 20, 25, 30, 0}, {1, 1, 1, 3, 3}, {0, 0, 0, 0, 0}, 155, 12},
};

}  // namespace

TEST_F(MotionTest, EachMoveStepsOnItsFrameTypes) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.name);
        setUp({c.types});
        lift(c.lift);
        start(c.row);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            c.run(&w());
            EXPECT_EQ(substep(), c.steps[i]) << "call " << i;
            EXPECT_EQ(w().cg_type, c.left[i]) << "call " << i;
        }
        EXPECT_EQ(X0(), c.x);
        EXPECT_EQ(Y(), c.y);
    }
}

namespace {

// Speeds in 1/256 pixel a frame, as the motion rows give them.
constexpr s32 rowSpeed(s32 v) { return v * 256; }

// A frame of a move after the handler's call: step, type left, picture,
// position and speeds (16.16).
struct MotionFrame {
    s16 step;
    int type, cg;
    s16 x, y;
    s32 sx, sy;
};

// Moves stepped through their landings, phase ends, jumps and slides;
// side 1 stands at x1, `after` changes the scene after a call. `stops`:
// the kinds of background stop the move asks for.
struct FrameCase {
    const char* name;
    MoveHandler run;
    PLW_ATTACK_SELECT row;  // char_ix 2 is the case's animation
    std::vector<int> types, land;
    s16 lift, x1;
    std::vector<MotionFrame> frames;
    void (*after)(int call) = nullptr;
    std::vector<s16> stops = {};
};

const FrameCase kFrames[] = {
    // Aimed at the point it stands on (16 high, 24 before the opponent):
    // still until type 20 starts row 41 twice over; lands on the landing
    // fix, runs on row 42, ignores type 21 and stops on 0x40.
    {"EX__K_L_M", Att_EX__K_L_M, {40, 2, 0}, {0, 20, 20, 20, 0, 0, 0, 0}, {0, 20, 21, 0x40}, 16, 174,
     {{1, 0, 1, 150, 16, 0, 0},
      {2, 0, 2, 150, 16, 0, 0},
      {2, 0, 3, 150, 16, 0, 0},
      {2, 0, 4, 150, 16, rowSpeed(512), rowSpeed(-1024)},
      {2, 0, 5, 152, 12, rowSpeed(512), rowSpeed(-1024)},
      {2, 0, 6, 154, 8, rowSpeed(512), rowSpeed(-1024)},
      {2, 0, 7, 156, 4, rowSpeed(512), rowSpeed(-1024)},
      {3, 0, 50, 158, 0, rowSpeed(512), 0},
      {3, 0, 51, 160, 0, rowSpeed(256), 0},
      {3, 21, 52, 161, 0, rowSpeed(256), 0},
      {4, 0x40, 53, 162, 0, 0, 0},
      {4, 0x40, 53, 162, 0, 0, 0}}},
    // Falls on row 41 from the start (type 20 starts it again); on the
    // floor type 21 stops it...
    {"KUUCHUUHISSATU stop", Att_KUUCHUUHISSATU, {41, 2, 0}, {0, 20, 0}, {0, 21}, 8, 234,
     {{1, 0, 2, 152, 4, rowSpeed(512), rowSpeed(-1024)},
      {2, 0, 50, 154, 0, rowSpeed(512), 0},
      {3, 0, 51, 156, 0, 0, 0},
      {3, 0, 51, 156, 0, 0, 0}}},
    // ... and type 0xFF ends it, the type left set.
    {"KUUCHUUHISSATU end", Att_KUUCHUUHISSATU, {41, 2, 0}, {0, 20, 0}, {0, 20, 0xFF}, 8, 234,
     {{1, 0, 2, 152, 4, rowSpeed(512), rowSpeed(-1024)},
      {2, 0, 50, 154, 0, rowSpeed(512), 0},
      {2, 0, 51, 156, 0, rowSpeed(256), 0},
      {3, 0xFF, 52, 157, 0, 0, 0},
      {3, 0xFF, 52, 157, 0, 0, 0}}},
    // Lands, then type 30 puts it at the opponent's x, 224 below its
    // height (232), on row 41 again, and it lands once more.
    {"SA__K_L_M", Att_SA__K_L_M, {41, 2, 0}, {0, 20, 0, 0}, {0, 30, 0}, 8, 234,
     {{1, 0, 1, 150, 8, 0, 0},
      {2, 0, 2, 150, 8, rowSpeed(512), rowSpeed(-1024)},
      {2, 0, 3, 152, 4, rowSpeed(512), rowSpeed(-1024)},
      {3, 0, 50, 154, 0, rowSpeed(512), 0},
      {4, 0, 51, 234, 8, rowSpeed(512), rowSpeed(-1024)},
      {4, 0, 52, 236, 4, rowSpeed(512), rowSpeed(-1024)},
      {5, 0, 50, 238, 0, rowSpeed(512), 0},
      {5, 30, 51, 238, 0, rowSpeed(512), 0}},
     [](int call) {
         if (call == 3) xy_set_pos(plw[1].wu.xyz[1], 232);
     }},
    // Rises on row 43, falls on the counter's row 44 from type 30, lands,
    // runs on row 42 and stops on type 20, which stays.
    {"PL20_AT2", Att_PL20_AT2, {43, 2, 42}, {0, 20, 30, 0, 0}, {0, 0, 20}, 0, 234,
     {{1, 0, 1, 150, 0, rowSpeed(256), rowSpeed(1024)},
      {2, 0, 2, 151, 4, rowSpeed(256), rowSpeed(1024)},
      {3, 0, 3, 152, 8, rowSpeed(512), rowSpeed(-1024)},
      {3, 0, 4, 154, 4, rowSpeed(512), rowSpeed(-1024)},
      {4, 0, 50, 156, 0, rowSpeed(512), 0},
      {5, 0, 51, 157, 0, rowSpeed(256), 0},
      {6, 20, 52, 158, 0, 0, 0},
      {6, 20, 52, 158, 0, 0, 0}}},
    // Pushed back in the run it jumps to its cmj4 part and runs on.
    {"PL06_HASHIRI_NAGE pushed", Att_PL06_HASHIRI_NAGE, {31, 2, 33}, {0, 70, 0, 0}, {}, 0, 234,
     {{1, 0, 1, 150, 0, 0, 0},
      {4, 0, 2, 152, 0, rowSpeed(512), 0},
      {1, 0, 60, 154, 0, rowSpeed(512), 0},
      {1, 0, 60, 156, 0, rowSpeed(512), 0}},
     [](int call) {
         if (call == 1) plw[0].hos_em_flag = 1;
     }},
    // ... but not when the frame's type 71 has already ended the run.
    {"PL06_HASHIRI_NAGE stopped", Att_PL06_HASHIRI_NAGE, {31, 2, 33}, {0, 70, 71, 0}, {}, 0, 234,
     {{1, 0, 1, 150, 0, 0, 0},
      {4, 0, 2, 152, 0, rowSpeed(512), 0},
      {1, 0, 3, 152, 0, 0, 0},
      {1, 0, 4, 152, 0, 0, 0}},
     [](int call) {
         if (call == 1) plw[0].hos_fi_flag = 1;
     }},
    // The slide: row 30 without its rise, row 31 on type 30, a stop on 21.
    {"PL14_AT3 slide", Att_PL14_AT3, {30, 2, 0}, {0, 30, 0, 30, 21, 0}, {}, 0, 234,
     {{1, 0, 1, 150, 0, 0, 0},
      {3, 0, 2, 154, 0, rowSpeed(1024), 0},
      {3, 0, 3, 158, 0, rowSpeed(1024), 0},
      {3, 0, 4, 162, 0, rowSpeed(512), 0},
      {1, 0, 5, 164, 0, 0, 0},
      {1, 0, 6, 164, 0, 0, 0}}},
    // The wall jump stops the background and heads for the screen edge
    // behind (x 0, 120 up, in 28 frames, slowing; the solver starts from
    // half a pixel), falls on row 41 from type 20 and stands; slides on row
    // 42 from type 30, jumps on row 43 from type 20 and stands again on 21
    // in the air.
    {"PL17_AT1", Att_PL17_AT1, {40, 2, 41}, {0, 10, 20, 0, 0, 0, 0, 0}, {0, 30, 0, 20, 0, 21, 0}, 0, 234,
     {{1, 0, 1, 150, 0, 28 * -24212, 28 * 19370},
      {3, 10, 2, 140, 8, 28 * -24212, 28 * 19370},
      {3, 0, 3, 129, 17, rowSpeed(512), rowSpeed(-1024)},
      {3, 0, 4, 131, 13, rowSpeed(512), rowSpeed(-1024)},
      {3, 0, 5, 133, 9, rowSpeed(512), rowSpeed(-1024)},
      {3, 0, 6, 135, 5, rowSpeed(512), rowSpeed(-1024)},
      {3, 0, 7, 137, 1, rowSpeed(512), rowSpeed(-1024)},
      {2, 0, 50, 139, 0, rowSpeed(512), 0},
      {4, 0, 51, 140, 0, rowSpeed(256), 0},
      {4, 0, 52, 141, 0, rowSpeed(256), 0},
      {3, 0, 53, 142, 0, rowSpeed(256), rowSpeed(1024)},
      {3, 0, 54, 143, 4, rowSpeed(256), rowSpeed(1024)},
      {2, 0, 55, 144, 8, 0, 0},
      {2, 0, 56, 144, 8, 0, 0}},
     nullptr,
     {2}},
};

}  // namespace

TEST_F(MotionTest, EachMoveMovesFrameByFrame) {
    for (const FrameCase& c : kFrames) {
        SCOPED_TRACE(c.name);
        setUp({c.types}, 0, c.x1, c.land);
        lift(c.lift);
        start(c.row);
        fighter_effect_calls = {};
        for (size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE(i);
            c.run(&w());
            const MotionFrame& f = c.frames[i];
            EXPECT_EQ(substep(), f.step);
            EXPECT_EQ(w().cg_type, f.type);
            EXPECT_EQ(w().cg_number, f.cg);
            EXPECT_EQ(X0(), f.x);
            EXPECT_EQ(Y(), f.y);
            EXPECT_EQ(SX(), f.sx);
            EXPECT_EQ(SY(), f.sy);
            if (c.after) c.after(static_cast<int>(i));
        }
        ASSERT_EQ(fighter_effect_calls.count, c.stops.size());
        for (size_t i = 0; i < c.stops.size(); ++i) {
            EXPECT_STREQ(fighter_effect_calls.log[i].effect, "I3");
            EXPECT_EQ(fighter_effect_calls.log[i].arg, c.stops[i]);
        }
    }
}

// The slide goes the way it started even when the fighter is turned; at a
// field edge its animation runs a record ahead each frame.
TEST_F(MotionTest, SlideKeepsItsDirection) {
    setUp({{0, 30, 0, 0, 0, 0, 21}});
    start({30, 2, 0});
    Att_PL10_KESTRIM2(&w());
    Att_PL10_KESTRIM2(&w());
    EXPECT_EQ(substep(), 3);
    EXPECT_EQ(X0(), 154);  // row 30 taken off at once, its rise dropped
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(SY(), 0);
    w().rl_flag = 0;
    Att_PL10_KESTRIM2(&w());
    EXPECT_EQ(X0(), 158);
    EXPECT_EQ(frame(), 5);  // after the two register records
    plw[0].micchaku_flag = 1;
    Att_PL10_KESTRIM2(&w());
    EXPECT_EQ(X0(), 162);
    EXPECT_EQ(frame(), 7);
    Att_PL10_KESTRIM2(&w());  // type 21: stopped, standing again
    EXPECT_EQ(substep(), 1);
    EXPECT_EQ(SX(), 0);
    EXPECT_EQ(w().cg_type, 0);
}

TEST_F(MotionTest, WallClingFromHeight85) {
    struct Case {
        s16 height, x;
        s8 rl;
        s32 clings;
        s16 x_after;
    };
    const Case cases[] = {{84, 40, 1, 0, 40}, {85, 40, 1, 1, 50}, {85, 51, 1, 0, 51}, {85, 340, 0, 1, 334}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height * 1000 + c.x);
        setUp({{0, 0}});
        w().rl_flag = c.rl;
        lift(c.height);
        xy_set_pos(w().xyz[0], c.x);
        EXPECT_EQ(kabe_check(&w()), c.clings);
        EXPECT_EQ(X0(), c.x_after);
    }
    // In the move: the cling jumps to the wall part and holds; the next
    // frame lets go from the cling line.
    for (s16 h : {84, 85}) {
        SCOPED_TRACE(h);
        setUp({{0, 0}});
        start({0, 2, 0});
        Att_PL17_AT1(&w());
        EXPECT_EQ(w().mvxy.kop[0], 1);
        EXPECT_LT(SX(), 0);  // towards the screen edge behind
        sub_to_wall(h);
        Att_PL17_AT1(&w());
        EXPECT_EQ(substep(), 5);
        EXPECT_EQ(plw[0].rl_save, h == 85 ? 1 : 0);
        EXPECT_EQ(w().cg_number, h == 85 ? 60 : 2);
        EXPECT_EQ(X0(), h == 85 ? 50 : 40);
        xy_set_pos(w().xyz[0], 45);
        Att_PL17_AT1(&w());
        EXPECT_EQ(substep(), h == 85 ? 2 : 5);
        EXPECT_EQ(plw[0].rl_save, 0);
        EXPECT_EQ(X0(), h == 85 ? 50 : 45);
    }
}

TEST_F(MotionTest, AirDashBouncesOffTheEdgeItFaces) {
    struct Case {
        u8 lever, edge, stunned;
        s16 height;
        bool bounces;
    };
    const Case cases[] = {{1, 1, 0, 33, true}, {1, 1, 0, 32, false}, {2, 1, 0, 40, false},
                          {1, 2, 0, 40, false}, {1, 1, 1, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lever * 1000 + c.edge * 100 + c.height);
        setUp({{0, 0, 0}});
        start({31, 2, 33});
        Att_AIRDASH(&w());
        lift(c.height);
        wcp[0].lever_dir = c.lever;
        plw[0].micchaku_flag = c.edge;
        piyori_type[0].flag = static_cast<s8>(c.stunned);
        fighter_effect_calls = {};
        Att_AIRDASH(&w());
        EXPECT_EQ(substep(), c.bounces ? 5 : 1);
        EXPECT_EQ(w().rl_flag, c.bounces ? 0 : 1);
        EXPECT_EQ(X0(), c.bounces ? 256 + 192 : 150);
        EXPECT_EQ(anim(), c.bounces ? 65 : 2);
        ASSERT_EQ(fighter_effect_calls.count, c.bounces ? 1u : 0u);
        if (c.bounces) {
            EXPECT_EQ(fighter_effect_calls.log[0].arg, 4);
        }
    }
    // The bounce's animation ends on type 255 and the dash goes on.
    setUp({{0, 0, 0}});
    start({31, 2, 33});
    Att_AIRDASH(&w());
    lift(40);
    wcp[0].lever_dir = 1;
    plw[0].micchaku_flag = 1;
    Att_AIRDASH(&w());
    Att_AIRDASH(&w());
    Att_AIRDASH(&w());
    EXPECT_EQ(substep(), 6);
    EXPECT_EQ(w().cg_type, 0);
    Att_AIRDASH(&w());
    EXPECT_EQ(substep(), 1);
    EXPECT_EQ(w().cg_number, 60);
    EXPECT_EQ(w().mvxy.index, 31);
}

TEST_F(MotionTest, HighHitKeepsTheAnimation) {
    for (s16 y : {31, 32}) {
        SCOPED_TRACE(y);
        setUp({{0, 0}});
        set_char_move_init(&w(), 5, 1);
        w(1).hit_mark_y = y;
        start({31, 2, 33});
        Att_PL20_AT3(&w());
        EXPECT_EQ(substep(), 1);
        EXPECT_EQ(anim(), y < 32 ? 55 : 1);
    }
}

// Hops of character 9: row 0 aims at the midpoint 128 high, row 1 in
// front of the opponent; facing away, the hop goes as far the other way.
TEST_F(MotionTest, HomingHopsReachTheirPoints) {
    struct Case {
        u16 row;
        s16 ch1, x1;
        s8 rl;
        s16 tx, ty;
    };
    const Case cases[] = {{0, 0, 234, 1, 192, 128}, {0, 0, 101, 0, 125, 128}, {1, 0, 234, 1, 210, 86},
                          {1, 13, 100, 0, 124, 86}, {1, 0, 234, 0, 90, 86},  {1, 3, 100, 1, 184, 52},
                          {7, 0, 234, 1, 210, 86}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 1000 + c.x1 + c.rl * 10000);
        setUp({{0, 30, 0}}, c.ch1, c.x1);
        start({static_cast<s16>(c.row), 2, 33});
        Att_PALTEMIRO_EX(&w());
        w().rl_flag = c.rl;
        Att_PALTEMIRO_EX(&w());  // type 30: aimed, off the floor
        EXPECT_EQ(substep(), 2);
        EXPECT_EQ(plw[0].pl09_dat_index, 1);
        EXPECT_EQ(w().cg_type, 0);
        // The solver counts the take-off as a whole frame.
        cal_mvxy_speed(&w());
        for (int f = 1; f < 14; ++f) {
            add_mvxy_speed(&w());
            cal_mvxy_speed(&w());
        }
        EXPECT_NEAR(X0(), c.tx, 1);
        EXPECT_NEAR(Y(), c.ty, 1);
    }
}

// Aimed jumps: in front of the opponent by its character, reached in
// r_no frames (8 for character 18's, whose rise is held from take-off:
// ty -1).
TEST_F(MotionTest, AimedJumpsReachTheOpponent) {
    struct Case {
        const char* name;
        MoveHandler run;
        s16 ch1, x1;
        s8 rl;
        s16 frames, tx, ty;
    };
    const Case cases[] = {{"ULVERANK", Att_ULVERANK, 0, 234, 1, 20, 206, 56},
                          {"ULVERANK away", Att_ULVERANK, 0, 100, 0, 20, 128, 56},
                          {"ULVERANK2", Att_ULVERANK2, 9, 234, 1, 16, 206, 24},
                          {"EX__K_L_M", Att_EX__K_L_M, 8, 234, 1, 8, 206, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUp({{0, 20, 0}}, c.ch1, c.x1);
        start({c.frames, 2, 33});
        w().rl_waza = c.rl;
        c.run(&w());
        EXPECT_EQ(w().rl_flag, c.rl);
        c.run(&w());  // type 20: off the floor
        EXPECT_EQ(substep(), 2);
        const s32 rise = SY();
        cal_mvxy_speed(&w());
        for (int f = 1; f < c.frames; ++f) {
            add_mvxy_speed(&w());
            cal_mvxy_speed(&w());
        }
        EXPECT_NEAR(X0(), c.tx, 1);
        if (c.ty < 0) EXPECT_EQ(SY(), rise);
        else EXPECT_NEAR(Y(), c.ty, 1);
        EXPECT_NEAR(SX(), 0, 0x10000);
    }
}

// The throws' catch boxes by the opponent; a row the set's catch table
// (rows 0-12) lacks keeps the box the frame has and is logged once.
TEST_F(MotionTest, ThrowCatchRowsByOpponent) {
    struct Case {
        const char* name;
        MoveHandler run;
        s16 ch1;
        std::vector<int> types;
        int calls;
        u16 caix;
    };
    const Case cases[] = {{"DDT ch0", Att_PL01_DDT, 0, {0, 20, 0, -7}, 3, 11},
                          {"DDT ch6", Att_PL01_DDT, 6, {0, 20, 0, -7}, 3, 1},
                          {"TRELMOK ch0", Att_PL14_AT3, 0, {0, 20, -7}, 2, 4},
                          {"TRELMOK ch19", Att_PL14_AT3, 19, {0, 20, -7}, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUp({c.types}, c.ch1);
        const size_t before = logged("catch row");
        start({12, 2, 33});
        for (int i = 0; i <= c.calls; ++i) c.run(&w());
        EXPECT_GT(Y(), 0);
        EXPECT_EQ(w().cg_ja.caix, c.caix);
        EXPECT_EQ(w().h_cat, w().catch_adrs + c.caix);
        EXPECT_EQ(logged("catch row") - before, c.caix == 1 ? 1u : 0u);
    }
}

// Character 1's throw rises to the opponent's height in r_no frames.
TEST_F(MotionTest, ThrowRisesToTheOpponentsHeight) {
    setUp({{0, 20, 0}}, 6);
    start({12, 2, 33});
    Att_PL01_DDT(&w());
    Att_PL01_DDT(&w());
    EXPECT_EQ(substep(), 2);
    for (int f = 0; f < 12; ++f) Att_PL01_DDT(&w());
    EXPECT_NEAR(Y(), 60, 1);
}

// Character 14's rush runs the way it started; stalled while moving, its
// animation runs a record ahead.
TEST_F(MotionTest, RushKeepsItsDirectionAndRunsOnWhenStalled) {
    setUp({{0, 20, 10, 0, 0, 0, 21, 0}});
    stop_count[0] = 5;
    start({31, 2, 0});
    Att_PL14_AT1(&w());
    EXPECT_EQ(stop_count[0], 0);
    Att_PL14_AT1(&w());  // type 20: row 31
    Att_PL14_AT1(&w());  // type 10: row 32, step 2
    EXPECT_EQ(substep(), 2);
    EXPECT_EQ(X0(), 152);
    w().rl_waza = 0;
    plw[0].old_pos_data[0] = 1;
    Att_PL14_AT1(&w());
    EXPECT_EQ(w().rl_flag, 0);
    EXPECT_EQ(X0(), 153);
    EXPECT_EQ(frame(), 6);
    plw[0].old_pos_data[0] = plw[0].old_pos_data[1];
    Att_PL14_AT1(&w());
    EXPECT_EQ(X0(), 154);
    EXPECT_EQ(frame(), 8);  // stalled: a record ahead
}

