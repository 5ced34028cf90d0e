// The bonus games' fighter control: the round start, the edges, the input,
// the car's push-apart, the hidden side of the car game and the single
// step that reports a game over.
#include <cstring>
#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/fighters/player_control_bonus.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/bonus_manage.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/presentation/bonus_drivers.h"
#include "Source/Game/presentation/car_floor.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"
#include "demo_disc.h"
#include "kept_globals.h"
#include "neutral_fixture.h"

namespace {

constexpr s16 kPlayer = 11;  // the car game's two sides
constexpr s16 kThrower = 12;
// The same number as kPlayer but in another index space: install takes this one as it stands,
// while a character goes through plid_data first. Changing one does not call for changing the
// other.
constexpr s16 kCarSlot = 11;  // a built-in object slot
constexpr s16 kCarX = 200;

// The car's push boxes: row 2 for character 11's side (its
// sel_hosei_tbl_ix 1, + 1), row 4 while the car's dir_timer is 1.
const std::string kCarSet = R"(table 0
anim a 4
frame ctr=1 cg=1
cmd comm_end 0 0 1
table hosa
row 0-1 0 0 0 0
row 2 -40 80 0 40
row 3 0 0 0 0
row 4 0 100 0 40
)";

// Fixture that pins the globals a fight step reads, so a result depends only on the case at hand.
// A test calls game() to choose the sides, start() to run the round start, then step() once for
// each frame; car() adds the object that the car's push-apart needs.
class BonusControl : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        // Saved before the first write below, since TearDown puts these same variables back. A
        // global that a new test changes belongs in this list, or its value leaks into the tests
        // that run afterwards.
        keep(Max_vitality, My_char, Operator_Status, omop_spmv_ng_table, omop_spmv_ng_table2, omop_vital_ix,
             Bonus_Game_Flag, appear_type, Appear_end, Allow_a_battle_f, Combo_Demo_Flag, Mode_Type, Play_Type,
             Round_num, pcon_dp_flag, players_timer, Game_pause, EXE_flag, Game_timer, No_Death, Break_Into,
             Time_Over, Time_Stop, bs_scrrrl, bs2_floor, bs2_hosei, Bonus_Stage_RNO, paring_ctr_vs, paring_ctr_ori,
             round_slow_flag, dead_voice_flag, poison_flag, bg_app, bg_app_stop, scrr, scrl, Bonus_Type, bg_w,
             VS_Index, Completion_Bonus, Player_id, COM_id, plt_req);
        resetGameRecords();
        writeBootArchive(disc(), demoDiscFiles());
        // The set-up takes texture-cache slots: the console as after start-up.
        UlmStartUp();
        init_texcash_1st();
        Max_vitality = 160;
        for (s16 s = 0; s < 2; ++s) {
            omop_spmv_ng_table[s] = omop_spmv_ng_table2[s] = 0;
            omop_vital_ix[s] = 1;  // no regeneration nor drain
            paring_ctr_ori[s] = 0;
        }
        appear_type = 0;
        Appear_end = 0;
        // With this at 0 the control waits at pcon_rno 0, 1 and start() would give up after its
        // ten steps. The test of the games' end clears it on purpose to hold play back.
        Allow_a_battle_f = 1;
        Combo_Demo_Flag = 0;
        Mode_Type = Play_Type = Round_num = 0;
        Game_pause = EXE_flag = 0;
        Game_timer = 1;
        No_Death = Break_Into = 0;
        Time_Over = Time_Stop = 0;
        bg_app = bg_app_stop = 0;
        for (s16& v : bs2_floor) v = 0;
        for (s16& v : bs2_hosei) v = 0;
        std::memset(bs_scrrrl, 0, sizeof bs_scrrrl);
        bbbs_com_reset();
        // Both characters get the same neutral set, so any difference between the sides comes from
        // the control code or from a character's own tables such as satse, not from the animation
        // data.
        install(neutral_fixture::neutralSet(), static_cast<u32>(plid_data[kPlayer]));
        install(neutral_fixture::neutralSet(), static_cast<u32>(plid_data[kThrower]));
        install(kCarSet, kCarSlot);
    }
    void TearDown() override {
        hostSetTestOptions({});
        Init_Load_Request_Queue_1st();
        // plw is not among the kept globals, so it is cleared by hand. That also drops side 1's
        // my_effadrs, which car() pointed at an object, before the base fixture tears down.
        std::memset(static_cast<void*>(plw), 0, sizeof plw);
        kept_.restore();
        AnimTest::TearDown();
    }
    // Takes the globals by reference because restore() has to write back to the variables
    // themselves. The fold calls kept_.keep once for each argument, from left to right.
    template <typename... T>
    void keep(T&... v) {
        (kept_.keep(v), ...);
    }

    // The game `game` with side `human` the player (-1 both, 2 neither).
    static void game(u8 game, s16 human) {
        Bonus_Game_Flag = game;
        // Side 0 alone gives {1, 0} and -1 gives {1, 1}; 2 matches no side and gives {0, 0}.
        for (s16 s = 0; s < 2; ++s) Operator_Status[s] = human == -1 || human == s ? 1 : 0;
        My_char[0] = My_char[1] = kPlayer;
        // The thrower takes the side facing the human: side 1 when the human is side 0, otherwise
        // side 0. With both or neither human, side 0 therefore becomes the thrower. In the car
        // game both sides keep character 11.
        if (game == kBonusStageBall) My_char[human == 0 ? 1 : 0] = kThrower;
        Clear_Pcon();
        bbbs_com_reset();
    }
    // Runs one frame of whichever control the current game uses and passes on its result, which is
    // nonzero only in the step that reports the game over.
    static s32 step() {
        const s32 r = Bonus_Game_Flag == kBonusStageBall ? Player_control_bonus() : Player_control_bonus2();
        clear_hit_queue();  // nothing judges the queued boxes here
        return r;
    }
    // Steps from the round start until play begins; the steps taken.
    static int start() {
        // The cap of ten keeps a round start that never reaches play from hanging the test. A
        // caller that cares checks the count, as the ball game's test does with its 4.
        int steps = 0;
        while (pcon_rno[0] != 1 && steps < 10) {
            step();
            ++steps;
        }
        return steps;
    }
    // A car for the car game's hidden side (side 1), at kCarX.
    WORK* car() {
        // Call it after start(). The car hangs on side 1's my_effadrs, so tests that use it make
        // side 0 the human. The object is returned so that a case can change its dir_timer or
        // be_flag.
        WORK* c = object(kCarSlot);
        c->rl_flag = 0;  // its boxes as they stand
        c->be_flag = 1;
        xy_set_pos(c->xyz[0], kCarX);
        plw[1].wu.my_effadrs = c;
        return c;
    }

private:
    KeptGlobals kept_;
};

// ---- The test option's bonus stage ----

TEST_F(BonusControl, TheTestOptionsStageFollowsTheFirstWonArcadeFightUntilPlayed) {
    // One set of conditions and the stage expected from it. The stage is chosen only in mode 0
    // with exactly one win and a completion that is not 0x80; com_char is the character side 0
    // holds afterwards.
    struct Case {
        const char* option;  // nullptr: not given
        u8 mode;
        s16 wins;
        s8 completion;
        u8 stage;  // 0: none
        s16 com_char;
    };
    const Case cases[] = {
        {"car", 0, 1, 0, kBonusStageCar, 7},  // the player's own character
        {"ball", 0, 1, 0, kBonusStageBall, kThrower},
        {nullptr, 0, 1, 0, 0, 2},
        {"car", 1, 1, 0, 0, 2},                          // versus
        {"car", 0, 2, 0, 0, 2},                          // after the second win
        {"car", 0, 1, static_cast<s8>(0x80), 0, 2},      // played through
        {"car", 0, 1, 1, kBonusStageCar, 7},             // announced, never played
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.option ? c.option : "no option") << " mode " << int(c.mode) << " wins "
                                        << c.wins << " completion " << int(c.completion));
        Init_Load_Request_Queue_1st();  // nothing steps the loads here
        if (c.option) hostSetTestOptions({{"bonus-stage", c.option}});
        else hostSetTestOptions({});
        Mode_Type = c.mode;
        Operator_Status[0] = 0;
        Operator_Status[1] = 1;  // the player on side 1
        // The wins are set on side 1, the human's side here, so the code has to find the player
        // rather than read side 0.
        VS_Index[1] = c.wins;
        My_char[0] = 2;
        My_char[1] = 7;
        bg_w.stage = 2;
        // Turns the stage into an index of Completion_Bonus, 0 for the car and 1 for the ball.
        // Cases that expect no stage use 0 as well, because their option is the car or none.
        const s16 kind = c.stage ? c.stage - kBonusStageCar : 0;
        Completion_Bonus[1][0] = Completion_Bonus[1][1] = 0;
        Completion_Bonus[1][kind] = c.completion;
        EXPECT_EQ(Check_Bonus_Stage(), c.stage ? 1 : 0);
        EXPECT_EQ(Bonus_Type, c.stage);
        // Without a bonus stage the 2 set above must survive, and so must side 0's character 2; a
        // refused check leaves both untouched.
        EXPECT_EQ(bg_w.stage, c.stage ? c.stage : 2);
        EXPECT_EQ(My_char[0], c.com_char);
        // Choosing the stage marks it 1, announced. The table's last row starts from that mark and
        // still gets the stage, so being announced does not count as being played.
        if (c.stage) {
            EXPECT_EQ(Completion_Bonus[1][kind], 1);
        }
    }
}

// ---- Round start and edges ----

TEST_F(BonusControl, TheBallGamesEdgesFollowWhichSideIsHuman) {
    // edges[side][0] is the right edge and edges[side][1] the left one, the same order as
    // bs_scrrrl. In {576, 320} the side may move between 320 and 576, less its reach at both ends.
    struct Case {
        s16 human;
        s16 edges[2][2];
    };
    const Case cases[] = {
        {-1, {{704, 320}, {704, 320}}},  // both: k 0
        {2, {{704, 320}, {704, 320}}},   // neither: k 0
        {0, {{576, 320}, {736, 648}}},   // only the first: k 1
        {1, {{400, 288}, {728, 472}}},   // only the second: k 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "human " << c.human);
        game(kBonusStageBall, c.human);
        // Asserted, not only expected, because bs_scrrrl is filled during the round start and the
        // edge checks below mean nothing if play never began.
        ASSERT_EQ(start(), 4);
        for (s16 s = 0; s < 2; ++s) {
            EXPECT_EQ(bs_scrrrl[s][0], c.edges[s][0]);
            EXPECT_EQ(bs_scrrrl[s][1], c.edges[s][1]);
        }
        // Each side is held inside its own edges, by its character's reach;
        // the other waits between its own, out of the way.
        for (s16 s = 0; s < 2; ++s) {
            const s16 reach = satse[plw[s].player_number];
            const s16 o = s ^ 1;
            // With only side 0 human, side 1 waits at (736 + 648) / 2 = 692, while side 0 is
            // tested no further right than 576, so the two bodies do not push each other and spoil
            // the measured position.
            xy_set_pos(plw[o].wu.xyz[0], static_cast<s16>((c.edges[o][0] + c.edges[o][1]) / 2));
            // 1000 lies beyond every right edge in the table and the 0 used further down lies
            // before every left edge, so a single step has to bring the side back each time.
            xy_set_pos(plw[s].wu.xyz[0], 1000);
            step();
            EXPECT_EQ(X(plw[s].wu), c.edges[s][0] - reach);
            xy_set_pos(plw[s].wu.xyz[0], 0);
            step();
            EXPECT_EQ(X(plw[s].wu), c.edges[s][1] + reach);
        }
    }
}

TEST_F(BonusControl, TheRoundStartFillsTheGaugePlacesTheSidesAndHidesTheCarGamesOther) {
    for (const u8 kind : {kBonusStageCar, kBonusStageBall}) {
        SCOPED_TRACE(testing::Message() << "game " << int(kind));
        game(kind, 0);
        // A rule that empties the fight's gauge; the bonus fills it anyway.
        omop_spmv_ng_table2[0] = omop_spmv_ng_table2[1] = 0x40000;
        // Full is 2 here, so a store of 2 after the round start shows that the gauge was filled to
        // its maximum and not merely left alone.
        for (PLW_SUPER_ARTS& sa : super_arts) sa.store_max = 2;
        start();
        const bool car = kind == kBonusStageCar;
        const s16 centre = get_center_position();
        for (s16 s = 0; s < 2; ++s) {
            SCOPED_TRACE(testing::Message() << "side " << s);
            const PLW& p = plw[s];
            EXPECT_EQ(super_arts[s].store, 2);
            EXPECT_EQ(p.auto_guard, 1);
            EXPECT_EQ(p.omop_vital_timer, 0);
            EXPECT_EQ(p.wu.routine_no[0], 4);
        }
        // 96 pixels from the centre, inside the ball game's edges too.
        EXPECT_EQ(X(plw[0].wu), centre - 96);
        EXPECT_EQ(plw[0].wu.disp_flag, 1);
        EXPECT_EQ(plw[0].wu.routine_no[2], 1);
        if (car) {
            // Neutral state 51, at x 468 before the view's edge holds it.
            EXPECT_EQ(plw[1].wu.routine_no[2], 51);
            // The reach is that of kPlayer because in the car game game() gives both sides that
            // character. The hidden side is still held by the edges although it is not drawn.
            EXPECT_EQ(X(plw[1].wu), bs_scrrrl[1][0] - satse[kPlayer]);
            EXPECT_EQ(plw[1].wu.disp_flag, 0);
        } else {
            EXPECT_EQ(plw[1].wu.routine_no[2], 1);
            EXPECT_EQ(plw[1].wu.disp_flag, 1);
        }
        EXPECT_EQ(Appear_end, 2);
        // Back to its SetUp value, so that the 2 expected for the second game is that game's own
        // and not left over from the first.
        Appear_end = 0;
    }
}

TEST_F(BonusControl, AHumansWordIsCutOnlyForAKnockoutTheCutOrTheTransformationsEnd) {
    // What side 0's flags are and the lever bits that must remain. Only the first two rows keep
    // the input: a plain human, and one with resurrection_resv set, which alone cuts nothing.
    struct Case {
        u8 operator_, metamor_over, resurrection, dead, wkey;
        u16 lever;
    };
    // Up and down together is cleaned to down (2).
    const Case cases[] = {
        {1, 0, 0, 0, 0, 2}, {1, 0, 1, 0, 0, 2}, {1, 1, 0, 0, 0, 0},
        {1, 0, 0, 1, 0, 0}, {1, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0},
    };
    game(kBonusStageCar, -1);
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "operator " << int(c.operator_) << " over " << int(c.metamor_over)
                                        << " revival " << int(c.resurrection) << " dead " << int(c.dead)
                                        << " cut " << int(c.wkey));
        PLW& p = plw[0];
        p.wu.operator_ = c.operator_;
        p.metamor_over = c.metamor_over;
        p.resurrection_resv = c.resurrection;
        p.dead_flag = c.dead;
        p.wkey_flag = c.wkey;
        // Called directly, without a whole step, so nothing rewrites the flags just set. 0x3 is up
        // (1) and down (2) together, and the mask below looks at the four lever bits alone.
        Player_move_bonus(&p.wu, 0x3);
        EXPECT_EQ(wcp[0].sw_lvbt & 0xF, c.lever);
    }
}

// ---- The car's push-apart ----

TEST_F(BonusControl, TheCarPushesTheHumanOffItselfAndNeverMoves) {
    // micchaku tells which edge the human is against, 1 the right and 2 the left. A push towards
    // that edge is dropped, yet hos_em_flag still records its direction.
    struct Case {
        const char* name;
        s16 x;
        s8 rl;
        u8 micchaku, on_car;
        s16 dir_timer;
        s16 want_x;
        u8 em;  // the human's hos_em_flag, the other side's the mirror
    };
    // Row 2 covers 160-240 (centre 200), row 4 200-300 (centre 250); the
    // human's box is 24 wide about its x. An overlap of 22 pushes by 8, one
    // of 42 by 17.
    const Case cases[] = {
        {"left of the car", 170, 1, 0, 0, 0, 162, 1},
        {"right of the car", 230, 0, 0, 0, 0, 238, 2},
        {"at the right edge", 230, 0, 1, 0, 0, 230, 2},
        {"at the left edge", 170, 1, 2, 0, 0, 170, 1},
        {"pushed left at the right edge", 170, 1, 1, 0, 0, 162, 1},
        {"standing on the car", 170, 1, 0, 1, 0, 170, 0},
        {"the turned car's box", 230, 0, 0, 0, 1, 213, 1},
        {"clear of the car", 120, 1, 0, 0, 0, 120, 0},
    };
    game(kBonusStageCar, 0);
    start();
    bs2_floor[2] = 40;
    WORK* c = car();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c->dir_timer = k.dir_timer;
        PLW& h = plw[0];
        xy_set_pos(h.wu.xyz[0], k.x);
        h.wu.xyz[1].cal = 0;
        h.wu.rl_flag = k.rl;
        h.micchaku_flag = k.micchaku;
        h.bs2_on_car = k.on_car;
        // No speed at all, so the rule that lets a jump pass the car cannot apply and hide the
        // push.
        h.wu.mvxy = WORK_MVXY{};
        check_body_touch2();
        EXPECT_EQ(X(h.wu), k.want_x);
        EXPECT_EQ(h.hos_em_flag, k.em);
        // The other side gets the opposite direction, 3 - 1 = 2 or 3 - 2 = 1. With no push both
        // are 0, which 3 - em would get wrong.
        EXPECT_EQ(plw[1].hos_em_flag, k.em ? 3 - k.em : 0);
        EXPECT_EQ(X(*c), kCarX);
    }
}

TEST_F(BonusControl, AJumpThatPassesTheCarIsNotPushed) {
    // vx counts along the facing, positive forwards and negative backwards, whichever way rl
    // points. skip is 1 when the push is to be left out.
    struct Case {
        const char* name;
        s16 x;
        s8 rl;
        s32 vx, vy, ay;  // 16.16
        s16 y;
        s32 skip;
    };
    // One pixel in 16.16. The half-pixel rows matter because -px / 2 has a whole part of -1 while
    // px / 2 has a whole part of 0, so rounding treats the two directions differently.
    constexpr s32 px = 0x10000;
    // The car's centre is at 200 and its top at 40.
    const Case cases[] = {
        {"standing", 170, 1, 0, 0, 0, 0, 0},
        {"a hop whose top stays below the car's", 170, 1, 1 * px, 8 * px, -px, 0, 0},
        {"a jump over it, facing it", 170, 1, 1 * px, 10 * px, -px, 0, 1},
        {"facing it, falling", 170, 1, 1 * px, -1 * px, 0, 50, 0},
        {"facing away, rising backwards", 170, 0, -1 * px, 1 * px, 0, 50, 1},
        {"facing away, rising backwards by half a pixel", 170, 0, -px / 2, 1 * px, 0, 50, 1},
        {"facing away, rising forwards", 170, 0, 1 * px, 1 * px, 0, 50, 0},
        {"facing away, falling forwards", 170, 0, 1 * px, -1 * px, 0, 50, 1},
        {"falling low, facing away, forwards", 170, 0, 1 * px, -1 * px, 0, 0, 1},
        {"at the centre facing right: away", 200, 1, -1 * px, 1 * px, 0, 50, 1},
        {"at the centre facing left: towards it", 200, 0, 1 * px, 1 * px, 0, 50, 1},
        {"facing it, rising forwards by half a pixel", 170, 1, px / 2, 1 * px, 0, 50, 0},
    };
    game(kBonusStageCar, 0);
    start();
    bs2_floor[2] = 40;
    WORK& h = plw[0].wu;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xy_set_pos(h.xyz[0], c.x);
        xy_set_pos(h.xyz[1], c.y);
        h.rl_flag = c.rl;
        h.cg_jphos = 0;
        h.mvxy = WORK_MVXY{};
        h.mvxy.a[0].sp = c.vx;
        h.mvxy.a[1].sp = c.vy;
        h.mvxy.d[1].sp = c.ay;
        // The car's centre is passed in, so this test needs no car object; its height comes from
        // bs2_floor[2], set above.
        EXPECT_EQ(hoseishitemo_eenka(&h, kCarX), c.skip);
    }
}

TEST_F(BonusControl, TheCarsPushApartRunsOnlyWhileItsCarIsThere) {
    game(kBonusStageCar, 0);
    EXPECT_EQ(check_be_car_object(), 1);  // the round start
    start();
    // A side whose routine_no[0] is 0 counts as having its car even though none is attached. Only
    // in state 4, restored next, does the check look at the object itself.
    plw[1].wu.routine_no[0] = 0;
    EXPECT_EQ(check_be_car_object(), 1);  // the other side's clearing
    plw[1].wu.routine_no[0] = 4;
    plw[1].wu.my_effadrs = nullptr;
    EXPECT_EQ(check_be_car_object(), 0);  // no car
    WORK* c = car();
    EXPECT_EQ(check_be_car_object(), 1);
    c->be_flag = 0;
    EXPECT_EQ(check_be_car_object(), 0);
    // Without a car there is nothing to touch.
    plw[1].wu.my_effadrs = nullptr;
    xy_set_pos(plw[0].wu.xyz[0], 170);
    // Left-over flags from an earlier push. With no car the check must still clear them, or the
    // sides would go on looking pushed; at 170 a car would have moved the human to 162.
    plw[0].hos_em_flag = plw[1].hos_em_flag = 2;
    check_body_touch2();
    EXPECT_EQ(X(plw[0].wu), 170);
    EXPECT_EQ(plw[0].hos_em_flag, 0);
    EXPECT_EQ(plw[1].hos_em_flag, 0);
}

TEST_F(BonusControl, WhatAnEdgeTookIsHandedOnOnlyByAThrowAHoldOrAHit) {
    // amari is the distance an edge took back from a side and fi which edge did it. moved is how
    // far each side must shift: a bound partner takes over the other's distance.
    struct Case {
        const char* name;
        s16 amari[2];
        u8 fi[2];
        s8 holds, kind, held, marked;  // of side 0
        s8 held1;                      // side 1 is held
        s16 moved[2];
    };
    const Case cases[] = {
        {"side 0 pushed, nothing binds", {-5, 0}, {1, 0}, 0, 0, 0, 0, 0, {0, 0}},
        {"side 0 held", {-5, 0}, {1, 0}, 0, 0, 1, 0, 0, {0, -5}},
        {"side 0 hit", {-5, 0}, {1, 0}, 0, 0, 0, 1, 0, {0, -5}},
        {"side 0 throws, kind 1", {-5, 0}, {1, 0}, 1, 1, 0, 0, 0, {0, -5}},
        {"side 0 throws, kind 2", {-5, 0}, {1, 0}, 1, 2, 0, 0, 0, {0, 0}},
        {"side 1 pushed and held", {0, 4}, {0, 2}, 0, 0, 0, 0, 1, {4, 0}},
        {"both, side 0 held", {-5, 4}, {1, 1}, 0, 0, 1, 0, 1, {0, -5}},
        {"both, side 1 held", {-5, 4}, {1, 1}, 0, 0, 0, 0, 1, {4, 0}},
        {"both, by different edges", {-5, 4}, {1, 2}, 0, 0, 1, 0, 1, {0, 0}},
    };
    game(kBonusStageCar, -1);
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (s16 s = 0; s < 2; ++s) {
            PLW& p = plw[s];
            xy_set_pos(p.wu.xyz[0], static_cast<s16>(100 + 100 * s));
            p.hosei_amari = c.amari[s];
            p.hos_fi_flag = c.fi[s];
            // Cleared on both sides for every case, so a bond set for one row cannot carry into
            // the next.
            p.tsukami_f = p.tsukamare_f = p.dm_hos_flag = 0;
            p.kind_of_catch = 0;
        }
        plw[0].tsukami_f = c.holds;
        plw[0].kind_of_catch = c.kind;
        plw[0].tsukamare_f = c.held;
        plw[0].dm_hos_flag = c.marked;
        plw[1].tsukamare_f = c.held1;
        check_damage_hosei_bonus();
        for (s16 s = 0; s < 2; ++s) {
            EXPECT_EQ(X(plw[s].wu), 100 + 100 * s + c.moved[s]);
            // The sum of what the edge took and what was handed over. For both sides pushed with
            // side 0 held, side 1 has 4 - 5 = -1 and side 0 keeps -5.
            EXPECT_EQ(plw[s].muriyari_ugoku, c.amari[s] + c.moved[s]);
            EXPECT_EQ(plw[s].hosei_amari, 0);
        }
    }
}

// ---- The game's end ----

struct GameRun {
    // Sums the results of all steps, so a second report would show as 2. The remaining fields are
    // filled from the steps around that one report.
    int ones = 0;
    bool one_at_step_2 = true;
    bool hidden_drawn = false, hidden_posed = false, hidden_done = false;
    s16 hidden_state_at_one = -1;
    s16 posing[2] = {-1, -1};  // the human's and the other's state as the poses begin
};

TEST_F(BonusControl, EachGameReportsItsEndOnceWithTheHiddenSideNeverDrawnNorPosingNorWaitedFor) {
    constexpr int kPlaySteps = 60;
    struct Case {
        u8 kind;
        s16 human;
    };
    for (const Case c : {Case{kBonusStageCar, 0}, Case{kBonusStageCar, 1}, Case{kBonusStageBall, 0}}) {
        SCOPED_TRACE(testing::Message() << "game " << int(c.kind) << " human " << c.human);
        game(c.kind, c.human);
        const bool car = c.kind == kBonusStageCar;
        const s16 other = c.human ^ 1;
        // Play begins when the fight is allowed.
        Allow_a_battle_f = 0;
        // Runs the round start up to the point where it waits for the fight to be allowed, so the
        // play counted below starts at a known step.
        for (int f = 0; f < 10 && !(pcon_rno[0] == 0 && pcon_rno[1] == 1); ++f) step();
        Allow_a_battle_f = 1;
        GameRun run;
        int play = 0;
        bool ended = false;
        for (int f = 0; f < 1200; ++f) {
            // Paused and slow-motion frames in between change nothing, the
            // one right after the end among them.
            Game_pause = f % 7 == 3 || ended ? 0x81 : 0;
            EXE_flag = f % 11 == 5 ? 1 : 0;
            // Counts only the steps that really run, before the control leaves play. The final
            // count being exactly 60 proves that the step which sees the driver's report ends play
            // at once.
            if (pcon_rno[0] < 2 && !Game_pause && !EXE_flag) ++play;
            // The driver reports the game over (before the ball game's
            // first jump).
            if (play == kPlaySteps) Bonus_Stage_RNO[0] = 2;
            // Read before the step, as step() advances it. The poses are examined after the step
            // that began at 2, while the report is checked against the values the step leaves
            // behind.
            const s16 settle_step = pcon_rno[0] == 2 ? pcon_rno[2] : -1;
            const s32 r = step();
            run.ones += r;
            ended = r != 0;
            if (r) {
                run.one_at_step_2 = pcon_rno[0] == 2 && pcon_rno[1] == 0 && pcon_rno[2] == 2;
                run.hidden_state_at_one = plw[other].wu.routine_no[2];
            }
            // The round start is left out, since the side is hidden in the course of it; from play
            // onward a single drawn frame fails the test.
            if (car && pcon_rno[0] != 0 && plw[other].wu.disp_flag) run.hidden_drawn = true;
            if (car && plw[other].wu.routine_no[2] == 40) run.hidden_posed = true;
            // The frame after the report is paused, so the step is still 2 and the states are read
            // too early there. The next frame that runs overwrites them with the real ones.
            if (settle_step == 2) {
                run.posing[0] = plw[c.human].wu.routine_no[2];
                run.posing[1] = plw[other].wu.routine_no[2];
                run.hidden_done = plw[other].wu.routine_no[3] == 9;
            }
            // The poses end.
            if (pcon_rno[0] == 2 && pcon_rno[2] == 3) {
                // No pose animation plays to its end here, so the test sets the finished state 9
                // itself. The car game's hidden side gets no such help: it must have been marked
                // done already, or the control would not reach step 4.
                plw[c.human].wu.routine_no[3] = 9;
                if (!car) plw[other].wu.routine_no[3] = 9;
            }
        }
        Game_pause = EXE_flag = 0;
        EXPECT_EQ(play, kPlaySteps);
        EXPECT_EQ(run.ones, 1);
        EXPECT_TRUE(run.one_at_step_2);
        EXPECT_EQ(pcon_rno[2], 4);
        EXPECT_EQ(run.posing[0], 40);
        EXPECT_EQ(plw[c.human].wkey_flag, 1);
        if (car) {
            EXPECT_FALSE(run.hidden_drawn);
            EXPECT_FALSE(run.hidden_posed);
            EXPECT_TRUE(run.hidden_done);
            // It never stood, yet the settle did not wait for it.
            EXPECT_EQ(run.hidden_state_at_one, 51);
            EXPECT_EQ(Time_Stop, 1);
        } else {
            EXPECT_EQ(run.posing[1], 40);
        }
        // The car runs leave this at 1 and SetUp does not run between the cases, so the next game
        // would begin with time stopped.
        Time_Stop = 0;
    }
}

TEST_F(BonusControl, TheCarGameAlsoEndsOnTime) {
    game(kBonusStageCar, 0);
    start();
    step();
    Time_Over = 1;
    step();
    EXPECT_EQ(pcon_rno[0], 2);
    EXPECT_EQ(pcon_rno[1], 0);
    // The step that sees the time run out only changes phase. Time_Stop and wkey_flag are still 0
    // here, although a car game run to its end leaves both at 1.
    EXPECT_EQ(Time_Stop, 0);
    EXPECT_EQ(plw[0].wkey_flag, 0);
    EXPECT_EQ(step(), 1);  // both stand: straight to step 2
}

}  // namespace
