// The neutral states' predicates: movement, jumps and guards with their
// rule bits, the wall counter, guard directions, the attack height, the
// wanted facing in the car game, the car tests without a car and the
// knockout voices.
#include <functional>
#include <string>

#include "Source/Game/sound/se_request.h"
#include "neutral_fixture.h"

namespace {

class Predicates : public NeutralTest {
protected:
    void SetUp() override {
        NeutralTest::SetUp();
        fight(neutral_fixture::neutralSet());
    }
};

TEST_F(Predicates, EachFiresAndItsRuleBitRefusesIt) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        s32 (*predicate)(WORK*);
        s16 state;
        u32 rule;       // the bit of spmv_ng_flag that refuses it
        bool graded;
    };
    const auto slot = [](s32 n) { wcp[0].waza_flag[n] = 5; };
    const auto airborne = [] {
        xy_set_pos(w().xyz[1], 60);
        w().position_y = 60;
        w().pat_status = 20;
    };
    const Case cases[] = {
        {"forward dash", [&] { slot(0); }, check_F_R_dash, 5, 0x4, true},
        {"back dash", [&] { slot(1); }, check_F_R_dash, 6, 0x8, true},
        {"jump", [] { input(0x1); }, check_jump_ready, 16, 0x10000, false},
        {"high jump", [&] { input(0x1); slot(2); }, check_jump_ready, 17, 0x20000, true},
        {"high jump alone", [&] { input(0x1); slot(2); }, check_hijump_only, 17, 0x20000, true},
        {"air jump", [&] { airborne(); input(0x1, 0, 0x1); }, check_air_jump, 53, 0x80000, true},
        {"wall jump",
         [&] {
             airborne();
             plw[0].micchaku_flag = 2;
             plw[0].micchaku_wall_time = 3;
             input(0x8);
         },
         check_sankaku_tobi, 52, 0x40000, true},
        // A guard against a level attack (the opponent's position).
        {"guard", [] { threaten(); input(0x8, 2); }, check_defense_lever, 28, 0x10, false},
    };
    for (const Case& c : cases) {
        for (bool refused : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (refused ? " refused" : ""));
            reset();
            clearRules();
            fight(neutral_fixture::neutralSet());
            omop_guard_distance_ix[0] = 1;  // 112 pixels
            c.arrange();
            plw[0].spmv_ng_flag = refused ? c.rule : 0;
            plw[0].jpdir = 1;
            w().routine_no[3] = 5;
            if (refused) {
                // The high jump's bit leaves an ordinary jump.
                const s32 r = c.predicate(&w());
                EXPECT_EQ(r != 0, c.rule == 0x20000 && c.predicate == check_jump_ready);
                if (r) EXPECT_EQ(state(), 16);
                continue;
            }
            EXPECT_EQ(c.predicate(&w()), 1);
            EXPECT_EQ(family(), 0);
            EXPECT_EQ(state(), c.state);
            EXPECT_EQ(substep(), 0);
            EXPECT_EQ(grade_add_command_waza_calls.count, c.graded ? 1u : 0u);
            const bool jump = c.state == 16 || c.state == 17 || c.state >= 52;
            EXPECT_EQ(plw[0].jpdir, jump ? 0 : 1);
        }
    }
}

TEST_F(Predicates, BothDashesPickByTheLeverBeforeTheRuleBit) {
    struct Case {
        u8 lever;
        u32 rule;
        s16 state;  // 0: refused
    };
    // Neutral or forward gives the forward dash; its bit refuses it
    // without falling back to the back dash.
    for (const Case c : {Case{0, 0, 5}, Case{1, 0, 5}, Case{2, 0, 6}, Case{0, 0x4, 0}, Case{2, 0x4, 6}, Case{2, 0x8, 0}}) {
        SCOPED_TRACE(testing::Message() << "lever " << int(c.lever) << " rule " << c.rule);
        w().routine_no[2] = 1;
        wcp[0].waza_flag[0] = wcp[0].waza_flag[1] = 3;
        wcp[0].lever_dir = c.lever;
        plw[0].spmv_ng_flag = c.rule;
        EXPECT_EQ(check_F_R_dash(&w()), c.state ? 1 : 0);
        EXPECT_EQ(state(), c.state ? c.state : 1);
    }
    // A disabled slot (-1) is no command, and the air is no ground.
    wcp[0].waza_flag[0] = wcp[0].waza_flag[1] = -1;
    plw[0].spmv_ng_flag = 0;
    EXPECT_EQ(check_F_R_dash(&w()), 0);
    wcp[0].waza_flag[0] = 3;
    xy_set_pos(w().xyz[1], 1);
    EXPECT_EQ(check_F_R_dash(&w()), 0);
}

TEST_F(Predicates, TheWallCounterStopsAtEightAndTheWallJumpRefusesItsEighthFrame) {
    xy_set_pos(w().xyz[1], 60);
    w().position_y = 60;
    w().pat_status = 24;
    plw[0].micchaku_flag = 1;  // right edge: the lever away is left
    plw[0].air_jump_ok_time = 2;
    input(0x4);
    for (int frame = 1; frame <= 9; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        check_extra_jump_timer(&w());
        EXPECT_EQ(plw[0].micchaku_wall_time, frame < 8 ? frame : 8);
        EXPECT_EQ(plw[0].air_jump_ok_time, frame < 2 ? 1 : 0);
        w().routine_no[2] = 21;
        EXPECT_EQ(check_sankaku_tobi(&w()), frame < 8 ? 1 : 0);
    }
    // Below 49 pixels, or off the wall, the counter restarts.
    xy_set_pos(w().xyz[1], 48);
    check_extra_jump_timer(&w());
    EXPECT_EQ(plw[0].micchaku_wall_time, 0);
    // In the damage family it restarts from 0 and counts the frame.
    xy_set_pos(w().xyz[1], 60);
    plw[0].micchaku_wall_time = 5;
    w().routine_no[1] = 1;
    check_extra_jump_timer(&w());
    EXPECT_EQ(plw[0].micchaku_wall_time, 1);
}

TEST_F(Predicates, GuardDirections) {
    EFF_WORK shot{};
    shot.wu.work_id = 16;
    struct Case {
        const char* name;
        bool object;
        s16 att_x;
        s8 att_rl, def_rl, def_rl_waza;
        u32 rule;
        s32 dir;
    };
    // Defender side 0 at x 150.
    const Case cases[] = {
        {"fighter on the left, defender facing it", false, 100, 1, 0, 0, 0, 2},
        {"fighter on the left, defender facing away", false, 100, 1, 1, 1, 0, 1},
        {"fighter on the right, defender facing it", false, 200, 0, 1, 1, 0, 2},
        {"fighter on the right, defender facing away", false, 200, 0, 0, 0, 0, 1},
        {"fighter at the same x", false, 150, 0, 1, 1, 0, 3},
        {"object facing the defender", true, 100, 1, 0, 0, 0, 2},
        {"object facing the defender's way", true, 100, 1, 1, 1, 0, 3},
        {"object, rule, facing it", true, 100, 1, 0, 0, 0x4000000, 2},
        {"object, rule, same way", true, 100, 0, 0, 0, 0x4000000, 3},
        {"object, rule, facing it while turning", true, 100, 1, 0, 1, 0x4000000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WORK& att = c.object ? shot.wu : w(1);
        xy_set_pos(att.xyz[0], c.att_x);
        att.rl_flag = c.att_rl;
        w().rl_flag = c.def_rl;
        w().rl_waza = c.def_rl_waza;
        plw[0].spmv_ng_flag = c.rule;
        EXPECT_EQ(get_guard_direction(&att, &w()), c.dir);
    }
}

TEST_F(Predicates, AttackHeightByTheHeadPointInBothFacings) {
    // Character 0's head point is 0 behind, 92 up; the attacker's first
    // attack box with an x gives its centre.
    static s16 boxes[4][4] = {{0, 0, 0, 0}, {-20, 10, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    w(1).h_att = reinterpret_cast<WORK_BOX4*>(boxes);
    struct Case {
        s8 rl;
        s16 box_y;  // the attack box centre's height
        s16 anim;
        s32 level;
    };
    // Side 1 stands 84 to the right of side 0 (box centre 15 in front of
    // it, so 69 away). From above at 200, level at 92 and below at 0; at
    // 122 (direction 5) the crouching guard's row counts it from above.
    for (const Case c : {Case{1, 200, 0, 0}, Case{1, 92, 0, 1}, Case{1, 0, 0, 1}, Case{0, 200, 0, 0},
                         Case{0, 92, 0, 1}, Case{1, 122, 0, 1}, Case{1, 122, 29, 0}}) {
        SCOPED_TRACE(testing::Message() << "facing " << int(c.rl) << " y " << c.box_y << " anim " << c.anim);
        boxes[1][2] = static_cast<s16>(c.box_y - 5);
        boxes[1][3] = 10;
        // Facing the other way, side 0 stands mirrored to the right.
        xy_set_pos(w().xyz[0], c.rl ? 150 : 318);
        w().rl_flag = c.rl;
        w(1).rl_flag = static_cast<s8>(c.rl ^ 1);
        set_char_move_init(&w(), 0, c.anim);
        EXPECT_EQ(check_attbox_dir(&w()), c.level);
    }
}

TEST_F(Predicates, TheCarGamesWantedFacing) {
    Bonus_Game_Flag = 20;
    bs2_hosei[0] = 100;
    bs2_hosei[1] = 200;
    struct Case {
        const char* name;
        u8 op;
        s16 x;
        u16 lever;
        s8 rl_flag;
        s8 want;
    };
    // Side 1 stands at 234: the normal rule faces side 0 right (1).
    const Case cases[] = {
        {"computer keeps its facing", 0, 150, 0x4, 0, 0},  {"human over the car, lever right", 1, 150, 0x8, 0, 1},
        {"human over the car, lever left", 1, 150, 0x4, 1, 0}, {"lever down-left keeps it", 1, 150, 0x6, 1, 1},
        {"lever neutral keeps it", 1, 150, 0, 0, 0},        {"human off the car: normal", 1, 90, 0x4, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().operator_ = c.op;
        xy_set_pos(w().xyz[0], c.x);
        wcp[0].sw_lvbt = c.lever;
        w().rl_flag = c.rl_flag;
        set_rl_waza(&w());
        EXPECT_EQ(w().rl_waza, c.want);
    }
    // Outside the car game the lever does not matter.
    Bonus_Game_Flag = 0;
    xy_set_pos(w().xyz[0], 150);
    wcp[0].sw_lvbt = 0x4;
    set_rl_waza(&w());
    EXPECT_EQ(w().rl_waza, 1);
}

TEST_F(Predicates, WithoutACarAFighterIsNotOverIt) {
    // Standing on the car, no longer within its top: the footing is gone,
    // and with no car object there is no push box to stand on either.
    plw[0].bs2_on_car = 1;
    plw[0].bs2_area_car = 0;
    w(1).my_effadrs = nullptr;
    EXPECT_EQ(check_ashimoto_ex(&w()), 1);
    EXPECT_EQ(state(), 55);
    // The car game's jump off keeps its speed and facing without a car.
    w().routine_no[2] = 55;
    w().routine_no[3] = 0;
    plw[0].move_power = 10;
    Player_normal(&w());
    EXPECT_EQ(w().mvxy.a[0].h(), 8);
    EXPECT_EQ(w().rl_flag, 1);
    w().routine_no[2] = 57;
    w().routine_no[3] = 0;
    Player_normal(&w());
    EXPECT_EQ(w().rl_flag, 1);
    EXPECT_EQ(anim(), 50);
}

TEST_F(Predicates, AFallLandsOnTheCarRoofOnTheFrameItComesDownThroughIt) {
    // The roof 40 high over x 100 to 200; one frame of a jump at a speed
    // of whole pixels (a fall keeps it, a rise ends at its top).
    enum Where { kRoof, kGround, kAir };
    struct Case {
        const char* name;
        s16 x;
        s16 height;
        s16 speed;  // pixels a frame, up
        s8 jphos;
        u8 op;
        s16 decided;
        Where want;
    };
    const Case cases[] = {
        {"one pixel onto it", 150, 41, -1, 0, 1, 0, kRoof},
        {"through it at five", 150, 43, -5, 0, 1, 0, kRoof},
        {"through it at twelve", 150, 45, -12, 0, 1, 0, kRoof},
        {"from high up to the floor's height", 150, 48, -48, 0, 1, 0, kRoof},
        {"from high up to below the floor", 150, 60, -70, 0, 1, 0, kRoof},
        {"at its edge", 200, 43, -5, 0, 1, 0, kRoof},
        {"the frame's picture offset counts", 150, 35, -8, 10, 1, 0, kRoof},
        {"still above it", 150, 60, -8, 0, 1, 0, kAir},
        {"its top exactly, rising no more", 150, 36, 4, 0, 1, 0, kRoof},
        {"rising into it from below", 150, 30, 8, 0, 1, 0, kAir},
        {"falling below it, never above", 150, 38, -3, 0, 1, 0, kAir},
        {"beside it", 201, 43, -5, 0, 1, 0, kAir},
        {"beside it, to the floor", 90, 3, -5, 0, 1, 0, kGround},
        {"the computer side", 150, 43, -5, 0, 0, 0, kAir},
        {"once the round is decided", 150, 43, -5, 0, 1, 1, kAir},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        fight(neutral_fixture::neutralSet(), 18);
        step();  // the jump's first frame: in the air at sub-step 1
        ASSERT_EQ(substep(), 1);
        Bonus_Game_Flag = kCarGame;
        bs2_floor[0] = 100;
        bs2_floor[1] = 200;
        bs2_floor[2] = 40;
        pcon_dp_flag = c.decided;
        w().operator_ = c.op;
        xy_set_pos(w().xyz[0], c.x);
        w().xyz[1].cal = c.height << 16;
        w().mvxy.a[1].sp = c.speed * 0x10000;
        w().mvxy.d[1].sp = c.speed > 0 ? -c.speed * 0x10000 : 0;
        w().mvxy.a[0].sp = w().mvxy.d[0].sp = 0;
        w().cg_jphos = c.jphos;
        plw[0].bs2_on_car = 0;
        jumping_union_process(&w(), 2);
        const s16 height = static_cast<s16>(w().xyz[1].cal >> 16);
        switch (c.want) {
            case kRoof:
                EXPECT_EQ(height, 40);
                EXPECT_EQ(w().position_y, 40);
                EXPECT_EQ(plw[0].bs2_on_car, 1);
                EXPECT_EQ(substep(), 2);
                EXPECT_EQ(w().mvxy.a[1].sp, 0);
                break;
            case kGround:
                EXPECT_EQ(w().xyz[1].cal, 0);
                EXPECT_EQ(plw[0].bs2_on_car, 0);
                EXPECT_EQ(substep(), 2);
                break;
            case kAir:
                EXPECT_EQ(height, c.height + c.speed);
                EXPECT_EQ(plw[0].bs2_on_car, 0);
                EXPECT_EQ(substep(), 1);
                break;
        }
    }
}

TEST_F(Predicates, KnockoutVoiceCodes) {
    struct Case {
        s16 ch;
        s16 family, state;
        u8 transformed;
        u16 number, code;
    };
    for (const Case c : {Case{0, 1, 3, 0, 864, 864}, Case{0, 1, 24, 0, 865, 865}, Case{7, 1, 3, 1, 352, 352 + 1536},
                         Case{18, 1, 24, 1, 961, 961 + 1536}, Case{19, 0, 24, 0, 544, 544}}) {
        SCOPED_TRACE(testing::Message() << "character " << c.ch << " state " << c.state);
        sound_request_calls = {};
        plw[0].player_number = c.ch;
        plw[0].metamorphose = c.transformed;
        w().routine_no[1] = c.family;
        w().routine_no[2] = c.state;
        dead_voice_request2(&w());
        EXPECT_EQ(sound_request_calls.count, 1u);
        EXPECT_EQ(sound_request_calls.number, c.number);
        EXPECT_EQ(sound_request_calls.code, c.code);
    }
    // The message object's request: only fighters that lost, only once.
    sound_request_calls = {};
    plw[0].dead_flag = 1;
    dead_voice_flag = 1;
    dead_voice_request();
    dead_voice_request();
    EXPECT_EQ(sound_request_calls.count, 1u);
    EXPECT_EQ(sound_request_calls.wk, &w());
}

}  // namespace
