// The neutral states' input-check chains and handlers on built sets: chain
// order, the walk stop, guards, parries from guards, the cancel check, the
// freeze and hit stop, walking, dashes, jump starts, air parries, the
// second air jump, the training poses and bad data.
#include <string>

#include "Source/Game/fighters/attack_tables.h"
#include "neutral_fixture.h"

namespace {

class NeutralStates : public NeutralTest {
protected:
    // Side 0 standing after its first frame.
    void standing(const std::string& text = neutral_fixture::neutralSet()) {
        fight(text);
        step();
    }
    // Steps until the state changes, at most n; true when it did.
    static bool stepUntilNewState(int n = 20) {
        const s16 was = state();
        for (int i = 0; i < n && state() == was; ++i) step();
        return state() != was;
    }
    // Command slot `slot` of side 0 recognised, tested on the newly pressed
    // buttons with light punch at every strength, starting attack state 0.
    static void commandReady(s16 slot) {
        CMD_WORK& c = wcp[0];
        c.waza_flag[slot] = 5;
        c.btix[slot] = 3;
        for (int s = 0; s < 4; ++s) c.exdt[slot][s] = c.waza_r[slot][s] = 0;
    }
    // Side 0's super art ready on slot 20.
    static void superArtReady() {
        super_arts[0].ok = 1;
        super_arts[0].nmsa_g_ix = 20;
        commandReady(20);
    }
    size_t dataErrors() const {
        const std::string l = log();
        size_t n = 0;
        for (size_t at = l.find("data error"); at != std::string::npos; at = l.find("data error", at + 1)) ++n;
        return n;
    }
};

TEST_F(NeutralStates, AnAttackBeatsAJumpEnteredInTheSameFrame) {
    struct Case {
        const char* name;
        u16 held, pressed;
        u8 ca14;
        s16 family, state;  // -1: the selected row's state
    };
    // A normal attack beats the jump; a throw is checked before it.
    for (const Case c : {Case{"jump only", 0x1, 0, 0, 0, 16}, Case{"attack", 0x1, 0x10, 0, 4, -1},
                         Case{"throw", 0, 0x110, 1, 4, 14}}) {
        SCOPED_TRACE(c.name);
        reset();
        standing();
        input(c.held, 0, c.pressed);
        wcp[0].ca14 = c.ca14;
        step();
        EXPECT_EQ(family(), c.family);
        EXPECT_EQ(state(), c.state < 0 ? plw[0].as->r_no : c.state);
        // At 84 apart less the push box's 12, light punch's far variant.
        if (c.state < 0) EXPECT_EQ(plw[0].as, &_asstbl_lv_0010[0][0][1]);
        if (c.family == 0) EXPECT_EQ(anim(), 12);
    }
}

TEST_F(NeutralStates, LettingGoOfAWalkStopsItUnlessTheGuardFires) {
    for (bool threat : {false, true}) {
        SCOPED_TRACE(threat ? "threatened" : "free");
        reset();
        fight(neutral_fixture::neutralSet(), 3);
        omop_guard_distance_ix[0] = 1;
        input(0x4, 1);
        step();
        ASSERT_EQ(state(), 3);
        if (threat) threaten();
        // Back and threatened: the walk stops and the guard wins.
        input(threat ? 0x8 : 0, threat ? 2 : 0);
        step();
        EXPECT_EQ(state(), threat ? 28 : 39);
        EXPECT_EQ(anim(), threat ? 30 : 23);
        EXPECT_EQ(substep(), 1);
    }
}

TEST_F(NeutralStates, AGuardHeldBackNeitherCrouchesNorWalksNorStands) {
    struct Case {
        s16 guard;
        u16 held;
        u8 lever;
        s16 state;
    };
    // Held back the guard stays; without the lever back it crouches, walks
    // or stands up.
    for (const Case c : {Case{27, 0xA, 2, 27}, Case{27, 0x2, 0, 8}, Case{28, 0x4, 1, 3}, Case{29, 0x8, 2, 29},
                         Case{29, 0x0, 0, 7}}) {
        SCOPED_TRACE(testing::Message() << "guard " << c.guard << " held " << c.held);
        reset();
        fight(neutral_fixture::neutralSet(), c.guard);
        input(c.held, c.lever);
        step();
        step();
        EXPECT_EQ(state(), c.state);
    }
}

TEST_F(NeutralStates, GuardTypeTwoTurnsGuardReactionsIntoParries) {
    struct Case {
        s16 code;
        s16 stop, pending;  // dm_stop before and after
        u32 rule;
        u8 op;
    };
    for (const Case c : {Case{4, 0, 4, 0, 1}, Case{5, -2, -4, 0, 1}, Case{6, 7, 7, 0, 0}, Case{7, 3, 4, 0, 1},
                         Case{6, 0, 0, 0x01000000, 1}, Case{8, 0, 0, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " dm_stop " << c.stop << " rule " << c.rule);
        reset();
        fight(neutral_fixture::neutralSet(), c.code);
        w().routine_no[1] = 1;
        w().operator_ = c.op;
        w().dm_stop = c.stop;
        plw[0].spmv_ng_flag = c.rule;
        check_lever_data(&w());
        const bool parry = c.rule == 0 && c.code <= 7;
        EXPECT_EQ(family(), parry ? 0 : 1);
        EXPECT_EQ(state(), parry ? c.code + 27 : c.code);
        EXPECT_EQ(substep(), 0);
        EXPECT_EQ(w().dm_stop, c.pending);
        EXPECT_EQ(next_be_free_calls.count, parry && c.op == 0 ? 1u : 0u);
    }
    // The parry then starts in the frame, its stop running the animation.
    reset();
    fight(neutral_fixture::neutralSet(), 5);
    w().routine_no[1] = 1;
    w().dm_rl = 0;  // the attack came from the fighter's left
    step();
    EXPECT_EQ(state(), 32);
    EXPECT_EQ(anim(), 25);
    EXPECT_EQ(w().hit_stop, -4);
    EXPECT_EQ(w().dm_stop, 0);
    EXPECT_EQ(w().rl_flag, 1);
}

TEST_F(NeutralStates, TheCancelCheckOverItsBits) {
    enum Ready { kNothing, kSuperArt, kSpecial, kTargetCombo };
    struct Case {
        const char* name;
        u8 cancel;
        bool contact;
        Ready ready;
        u16 pressed;
        s32 result;
        s16 family, state;  // where the fighter ends; -1 the selected row's state
    };
    const Case cases[] = {
        {"none", 0, true, kSuperArt, 0x10, 0, 4, 1},
        {"super art with contact", 0x40, true, kSuperArt, 0x10, 1, 4, 0},
        {"super art without", 0x40, false, kSuperArt, 0x10, 0, 4, 1},
        {"special with contact", 0x20, true, kSpecial, 0x10, 1, 4, 0},
        {"special without", 0x20, false, kSpecial, 0x10, 0, 4, 1},
        // The press again restarts the animation in the same state.
        {"rapid press without", 0x10, false, kNothing, 0x20, 1, 4, 1},
        {"target combo with contact", 0x08, true, kTargetCombo, 0x10, 1, 4, -1},
        {"target combo without", 0x08, false, kTargetCombo, 0x10, 0, 4, 1},
        {"chain with a new button", 0x04, false, kNothing, 0x10, 1, 4, -1},
        {"dash with contact", 0x02, true, kNothing, 0x10, 1, 0, 5},
        {"dash without", 0x02, false, kNothing, 0x10, 0, 4, 1},
        {"high jump with contact", 0x01, true, kNothing, 0x10, 1, 0, 17},
        {"high jump without", 0x01, false, kNothing, 0x10, 0, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        fight(neutral_fixture::neutralSet());
        w().routine_no[1] = 4;
        w().cg_cancel = c.cancel;
        w().meoshi_hit_flag = c.contact ? 1 : 0;
        plw[0].current_attack = 0x20;
        // The rapid press needs the posture of no lever; the others hold up.
        input(c.cancel == 0x10 ? 0 : 0x1, 0, c.pressed);
        wcp[0].waza_flag[0] = wcp[0].waza_flag[2] = 4;
        w().cg_eftype = 1;
        if (c.ready == kSuperArt) superArtReady();
        if (c.ready == kSpecial) commandReady(28);
        if (c.ready == kTargetCombo) w().cg_meoshi = 0x10;
        EXPECT_EQ(check_cg_cancel_data(&w()), c.result);
        EXPECT_EQ(family(), c.family);
        EXPECT_EQ(state(), c.state < 0 ? plw[0].as->r_no : c.state);
        if (c.cancel & 0x40) EXPECT_EQ(w().cg_cancel, c.result ? 0 : 0x40);
        if (c.cancel == 0x01) EXPECT_EQ(plw[0].high_jump_flag, c.result);
    }
}

TEST_F(NeutralStates, TheCancelRulesOfNormalAttacks) {
    struct Case {
        const char* name;
        u8 cancel;
        u32 rule2, rule;
        s16 ch, attack_state;
        u8 kind;
        u16 pressed;
        s32 result;
    };
    const Case cases[] = {
        {"normal attack, rule 0x40", 0x60, 0x40, 0, 0, 1, 0, 0x10, 0},
        {"character 18's attack 17 keeps it", 0x60, 0x40, 0, 18, 17, 0, 0x10, 1},
        {"character 7's attack 25 keeps it", 0x40, 0x40, 0, 7, 25, 0, 0x10, 1},
        {"a special move, rule 0x40", 0x40, 0x40, 0, 0, 1, 8, 0x10, 1},
        {"a special move, rule 0x80", 0x40, 0x80, 0, 0, 1, 8, 0x10, 0},
        {"the same button chains nothing", 0x04, 0, 0, 0, 1, 0, 0x20, 0},
        {"no high-jump cancel", 0x01, 0, 0x00400000, 0, 1, 0, 0x10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        fight(neutral_fixture::neutralSet(), c.attack_state, 150, 234, c.ch);
        w().routine_no[1] = 4;
        superArtReady();
        w().cg_cancel = c.cancel;
        w().meoshi_hit_flag = 1;
        w().kind_of_waza = c.kind;
        plw[0].spmv_ng_flag2 = c.rule2;
        plw[0].spmv_ng_flag = c.rule;
        plw[0].current_attack = 0x20;
        input(0x1, 0, c.pressed);
        wcp[0].waza_flag[2] = 4;
        EXPECT_EQ(check_cg_cancel_data(&w()), c.result);
    }
    // Character 14 offers no second full-gauge move there.
    for (s16 ch : {14, 0}) {
        SCOPED_TRACE(ch);
        reset();
        fight(neutral_fixture::neutralSet(), 1, 150, 234, ch);
        w().routine_no[1] = 4;
        w().cg_cancel = 0x40;
        w().meoshi_hit_flag = 1;
        super_arts[0].mp = 1;
        super_arts[0].exs2_g_ix = 24;
        commandReady(24);
        input(0, 0, 0x10);
        EXPECT_EQ(check_cg_cancel_data(&w()), ch == 14 ? 0 : 1);
    }
}

TEST_F(NeutralStates, NoCheckInTheFreezeAndAStateChosenInHitStopStartsAfterIt) {
    standing();
    plw[0].sa_stop_flag = 1;
    input(0x2);
    step();
    EXPECT_EQ(state(), 1);
    // Chosen in the stop; the crouch starts once the stop is over.
    w().hit_stop = 3;
    step();
    EXPECT_EQ(state(), 8);
    EXPECT_EQ(substep(), 0);
    for (int frame = 2; frame <= 3; ++frame) {
        step();
        EXPECT_EQ(anim(), 0) << frame;
    }
    step();
    EXPECT_EQ(anim(), 6);
    EXPECT_EQ(substep(), 1);
}

TEST_F(NeutralStates, TheFirstForwardWalkStepIsHalfAndTheBackWalksFirstIsWhole) {
    fight(neutral_fixture::neutralSet(), 3);
    input(0x4, 1);
    const s32 x0 = X16();
    step();
    // Row 0's 769/256 pixel: half of 0x30100 first, then whole steps.
    EXPECT_EQ(X16() - x0, 0x18080);
    EXPECT_EQ(w().mvxy.a[0].sp, 0x30100);
    step();
    EXPECT_EQ(X16() - x0, 0x18080 + 0x30100);
    reset();
    fight(neutral_fixture::neutralSet(), 4);
    input(0x8, 2);
    const s32 x1 = X16();
    step();
    EXPECT_EQ(X16() - x1, -0x28000);
}

TEST_F(NeutralStates, ADashStartingOnTypeOneMovesInItsInitFrame) {
    // The dash of table 0 animation 4: a type-1 take-off, a slide part
    // that a second type 1 ends, 0x40, then 255.
    const std::string takeoff = "cmd comm_rja 0 a4 land\nframe ctr=3 cg=1 type=1\n";
    const std::string rest =
        "frame ctr=3 cg=2\nframe ctr=2 cg=3 type=1\nlabel land\nframe ctr=2 cg=4 type=0x40\nlabel end\n"
        "frame ctr=255 cg=5 type=255\ncmd comm_end 0 0 end\n";
    struct Case {
        s16 ch;
        bool type1_first;
        bool hop;
    };
    for (const Case c : {Case{0, true, true}, Case{2, true, false}, Case{0, false, true}, Case{2, false, false}}) {
        SCOPED_TRACE(testing::Message() << "character " << c.ch << (c.type1_first ? " type 1 first" : ""));
        reset();
        const std::string first = c.type1_first ? takeoff : "cmd comm_rja 0 a4 land\nframe ctr=1 cg=9\n" + takeoff;
        fight(neutral_fixture::neutralSet({{4, "2\n" + first + rest}}), 1, 150, 234, c.ch);
        step();
        wcp[0].waza_flag[0] = 3;
        const s32 x0 = X16();
        step();
        ASSERT_EQ(state(), 5);
        EXPECT_EQ(plw[0].running_f, 1);
        EXPECT_EQ(plw[0].guard_flag, 3);
        // Row 2: 6 pixels forward, 4 up.
        EXPECT_EQ(X16() - x0, c.type1_first ? 0x60000 : 0);
        EXPECT_EQ(w().xyz[1].cal, c.type1_first ? 0x40000 : 0);
        EXPECT_EQ(substep(), c.type1_first ? 2 : 1);
        if (!c.type1_first || c.hop) continue;
        // The slide runs until its second type 1.
        wcp[0].waza_flag[0] = 0;
        for (int i = 0; i < 10 && substep() == 2; ++i) step();
        EXPECT_EQ(substep(), 3);
        EXPECT_EQ(w().cg_number, 3);
    }
}

TEST_F(NeutralStates, AJumpStartEndingWithTheLeverBackJumpsBack) {
    struct Case {
        s16 start;
        s8 rl_flag;  // 0: facing away from the opponent
        u8 lever;
        s16 jump;
    };
    // Facing away with the lever forward is back once turned round.
    for (const Case c : {Case{16, 1, 2, 23}, Case{16, 0, 1, 23}, Case{17, 1, 2, 26}, Case{17, 0, 1, 26},
                         Case{16, 1, 1, 21}, Case{16, 1, 0, 22}}) {
        SCOPED_TRACE(testing::Message() << "state " << c.start << " facing " << int(c.rl_flag) << " lever "
                                        << int(c.lever));
        reset();
        fight(neutral_fixture::neutralSet(), c.start);
        w().rl_flag = c.rl_flag;
        input(static_cast<u16>(0x1 | (c.lever == 1 ? 0x4 : c.lever == 2 ? 0x8 : 0)), c.lever);
        ASSERT_TRUE(stepUntilNewState());
        EXPECT_EQ(state(), c.jump);
        EXPECT_EQ(w().rl_flag, 1);
        EXPECT_EQ(anim(), jpdat_tbl[c.jump - 18].anim);
        EXPECT_EQ(w().pat_status, 14 + 2 * (c.jump - 18));
    }
}

TEST_F(NeutralStates, AnAirParryFacingAwayKeepsItsScreenMotion) {
    for (s8 attacker_rl : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "dm_rl " << int(attacker_rl));
        reset();
        fight(neutral_fixture::neutralSet(), 34);
        xy_set_pos(w().xyz[1], 60);
        w().mvxy.a[0].sp = 0x20000;
        w().mvxy.d[0].sp = 0x1000;
        w().dm_rl = attacker_rl;
        w().dm_stop = 5;
        Player_normal(&w());
        // dm_rl 1: the attacker is on the right of a fighter facing it.
        const bool turned = attacker_rl == 1;
        EXPECT_EQ(w().rl_flag, turned ? 0 : 1);
        EXPECT_EQ(w().mvxy.a[0].sp, turned ? -0x20000 : 0x20000);
        EXPECT_EQ(w().mvxy.d[0].sp, turned ? -0x1000 : 0x1000);
        EXPECT_EQ(w().hit_stop, -5);
        EXPECT_EQ(anim(), 27);
        EXPECT_EQ(plw[0].guard_chuu, 8);
    }
}

TEST_F(NeutralStates, TheEndOfAnAirParryFallsOnWithItsOwnAnimation) {
    fight(neutral_fixture::neutralSet(), 34);
    xy_set_pos(w().xyz[1], 60);
    Player_normal(&w());
    ASSERT_EQ(anim(), 27);
    w().cg_type = 0x40;
    step();
    EXPECT_EQ(state(), 18);
    EXPECT_EQ(substep(), 1);
    EXPECT_EQ(anim(), 27);
}

TEST_F(NeutralStates, TheSecondAirJumpsSpeeds) {
    struct Case {
        s8 rl_flag;
        u8 lever;
        s16 jump;
        s16 x_whole;
        u16 x_fraction;
    };
    // Row 9 (forward) is 3.5 pixels, row 11 (back) -3.5 = -4 + 0.5; both
    // rows rise 10.25 pixels. Whole parts to 6/10 and 8/10 toward zero.
    for (const Case c : {Case{1, 1, 21, 1, 0x8000}, Case{0, 1, 23, -2, 0x8000}}) {
        SCOPED_TRACE(testing::Message() << "facing " << int(c.rl_flag));
        reset();
        fight(neutral_fixture::neutralSet(), 53);
        xy_set_pos(w().xyz[1], 80);
        w().rl_flag = c.rl_flag;
        input(static_cast<u16>(0x1 | 0x4), c.lever);
        ASSERT_TRUE(stepUntilNewState());
        EXPECT_EQ(state(), c.jump);
        EXPECT_EQ(substep(), 1);
        EXPECT_EQ(w().rl_flag, 1);
        EXPECT_EQ(plw[0].extra_jump, 1);
        EXPECT_EQ(w().mvxy.a[0].h(), c.x_whole);
        EXPECT_EQ(w().mvxy.a[0].l(), c.x_fraction);
        EXPECT_EQ(w().mvxy.a[1].h(), 8);
        EXPECT_EQ(w().mvxy.a[1].l(), 0x4000);
    }
}

TEST_F(NeutralStates, TrainingReplacesThePosesByStanding) {
    struct Case {
        u8 mode;
        s16 pose;
        s16 vital;
        s16 anim;  // afterwards, from animation 5
    };
    // A knocked-out loser keeps its animation; outside training the pose
    // routines (still least forms) keep it and end at once.
    for (const Case c : {Case{3, 40, 0, 0}, Case{4, 41, 0, 0}, Case{3, 41, -1, 5}, Case{0, 40, 0, 5}}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " pose " << c.pose << " vital " << c.vital);
        reset();
        clearRules();
        fight(neutral_fixture::neutralSet(), c.pose);
        Mode_Type = c.mode;
        w().vital_new = c.vital;
        set_char_move_init(&w(), 0, 5);
        Player_normal(&w());
        EXPECT_EQ(anim(), c.anim);
        EXPECT_EQ(substep(), 9);
        EXPECT_EQ(w().next_z, c.pose == 40 ? 38 : 34);
    }
}

TEST_F(NeutralStates, AGuardAnimationWithoutATypeOneFrameLogsOnceAndStaysSwitched) {
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "without type 1" : "with type 1");
        reset();
        fight(broken ? neutral_fixture::neutralSet({{30, neutral_fixture::kLoop}}) : neutral_fixture::neutralSet(), 29);
        step();
        const size_t before = dataErrors();
        // Down let go against a level attack: the standing level guard.
        input(0);
        for (int i = 0; i < 2; ++i) {
            w().routine_no[2] = 29;
            EXPECT_EQ(check_defense_kind(&w()), 2);
            EXPECT_EQ(state(), 28);
            EXPECT_EQ(anim(), 30);
        }
        EXPECT_EQ(w().cg_type, broken ? 0 : 1);
        EXPECT_EQ(dataErrors() - before, broken ? 1u : 0u);
    }
}

TEST_F(NeutralStates, AStateWrittenOutsideItsTableRunsNothingAndLogsOncePerFighterAndValue) {
    struct Case {
        s16 family, state, substep;
    };
    for (const Case c : {Case{7, 1, 1}, Case{-1, 1, 1}, Case{0, 59, 0}, Case{0, -3, 1}, Case{1, 32, 1}}) {
        SCOPED_TRACE(testing::Message() << "family " << c.family << " state " << c.state);
        reset();
        standing();
        const size_t before = dataErrors();
        for (s16 side : {0, 0, 1}) {
            WORK& f = w(side);
            f.routine_no[1] = c.family;
            f.routine_no[2] = c.state;
            f.routine_no[3] = c.substep;
            f.routine_no[0] = 4;
            const s16 was = f.char_index;
            step(side);
            EXPECT_EQ(f.routine_no[1], c.family);
            EXPECT_EQ(f.routine_no[2], c.state);
            EXPECT_EQ(f.routine_no[3], c.substep);
            EXPECT_EQ(f.char_index, was);
        }
        EXPECT_EQ(dataErrors() - before, 2u) << log();
    }
}

}  // namespace
