// The computer opponent's movement, waiting and guarding steps frame by
// frame, against an opponent set by hand and stage limits by hand.
#include "cpu_fixture.h"
#include "next_draw.h"

namespace {

class CpuMove : public CpuTest {
protected:
    void SetUp() override {
        CpuTest::SetUp();
        // No idling is seen in the steps' frames.
        Standing_Master_Timer[1] = 100;
    }
    // Frames until the step after `step` runs (its marker shot out).
    int framesUntilShot(CPU_STEP step) {
        play({step, cpu_step(P::Only_Shot, {0x10})});
        for (int f = 1; f <= 1000; ++f)
            if (frame() == 0x10) return f;
        return -1;
    }
};

// Side 1 stands at 200 facing left (toward is 4, away 8), the opponent at
// 150: distance 50.
TEST_F(CpuMove, ApproachWalkWalksUntilItArrivesOrGivesUp) {
    struct Case {
        const char* what;
        s16 target, option;
        std::vector<Event> events;
        std::vector<Run> runs;
        u8 mode;  // after the last frame
    };
    const Case cases[] = {
        {"already within: the next step runs in the first frame", 60, 2, {}, {{1, kPunchShot}}, 2},
        {"toward: 119 frames of lever, then the free mode", 40, 2, {}, {{119, 0x4}, {1, 0}}, 1},
        {"toward: pushing arrives", 40, 2, {{5, [] { plw[1].hos_em_flag = 1; }}}, {{4, 0x4}, {1, kPunchShot}}, 2},
        {"toward: the opponent comes within", 40, 2, {{3, [] { opponentAt(160); }}}, {{2, 0x4}, {1, kPunchShot}}, 2},
        {"away: already as far", 50, 3, {}, {{1, kPunchShot}}, 2},
        {"away: the distance reached", 60, 3, {{4, [] { opponentAt(140); }}}, {{3, 0x8}, {1, kPunchShot}}, 2},
        {"away: stopped at the stage edge though closer", 100, 3, {{6, [] { plw[1].micchaku_flag = 1; }}},
         {{5, 0x8}, {1, kPunchShot}}, 2},
        {"away: pushing does not arrive", 100, 3, {{2, [] { plw[1].hos_em_flag = 1; }}}, {{119, 0x8}, {1, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plw[1].hos_em_flag = plw[1].micchaku_flag = 0;
        opponentAt(150);
        play({cpu_step(P::Approach_Walk, {c.target, c.option}), cpu_step(P::Only_Shot, {kPunchShot})});
        EXPECT_EQ(played(c.runs, c.events), expected(c.runs));
        EXPECT_EQ(CP_No[1][0], c.mode);
    }
}

TEST_F(CpuMove, WalkingIsNoStandingStillForTheIdleCount) {
    // The reaction test counts the opponent's idling; a walk in puts the
    // count back, a timed walk does not.
    for (const bool approach : {true, false}) {
        SCOPED_TRACE(approach ? "Approach_Walk" : "Walk");
        play({approach ? cpu_step(P::Approach_Walk, {20, 2}) : cpu_step(P::Walk, {0, 40})});
        Standing_Timer[1] = 3;
        frames(5);
        EXPECT_EQ(CP_No[1][0], 2);
        EXPECT_EQ(Standing_Timer[1], approach ? 3 : 8);
    }
}

TEST_F(CpuMove, WalkHoldsItsLeverTimeLessOneFramesAndEndsAtACrossOver) {
    struct Case {
        const char* what;
        u16 lever;
        std::vector<Event> events;
        std::vector<Run> runs;
        u8 mode;
    };
    const Case cases[] = {
        {"back for 5: 4 frames of lever, none on the 5th, the next step on the 6th", 1, {},
         {{4, 0x8}, {1, 0}, {1, kPunchShot}}, 2},
        {"a cross-over ends the script after that frame's lever", 0, {{3, [] { w(1).rl_flag = 1; }}}, {{3, 0x4}},
         1},
        {"so does the stage edge", 0, {{2, [] { plw[1].micchaku_flag = 2; }}}, {{2, 0x4}}, 1},
        {"and pushing", 0, {{4, [] { plw[1].hos_em_flag = 2; }}}, {{4, 0x4}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w(1).rl_flag = 0;
        plw[1].hos_em_flag = plw[1].micchaku_flag = 0;
        play({cpu_step(P::Walk, {c.lever, 5}), cpu_step(P::Only_Shot, {kPunchShot})});
        EXPECT_EQ(played(c.runs, c.events), expected(c.runs));
        EXPECT_EQ(CP_No[1][0], c.mode);
    }
}

TEST_F(CpuMove, LookOfTheLevelsTimeWatchesFiftyFramesLongerCrouched) {
    // Nothing taken over while it watches (the reaction test skipped), and
    // the same draws for both.
    Pierce_Menu[1] = 1;
    const std::array<s16, 9> at = streams();
    const int standing = framesUntilShot(cpu_step(P::Look, {0}));
    s16* const index[9] = {&Random_ix16,     &Random_ix32,     &Random_ix16_ex,     &Random_ix32_ex, &Random_ix16_bg,
                           &Random_ix16_com, &Random_ix32_com, &Random_ix16_ex_com, &Random_ix32_ex_com};
    for (int k = 0; k < 9; ++k) *index[k] = at[k];
    Lever_LR[1] = 0x2;
    const int crouched = framesUntilShot(cpu_step(P::Look, {0}));
    ASSERT_GT(standing, 1);
    EXPECT_EQ(crouched, standing + 50);
}

TEST_F(CpuMove, KeepStatusHoldsElevenFramesAndOnWhileTheOpponentAttacks) {
    struct Case {
        const char* what;
        u16 lever, option;
        int attacking;  // the opponent's frames of attack from the first
        std::vector<Run> runs;
    };
    const Case cases[] = {
        {"crouched away, no attack: 11 frames", 0x2, 1, 0, {{11, 0xA}, {1, kPunchShot}}},
        {"crouched, no direction", 0x2, 0xFFFF, 0, {{11, 0x2}, {1, kPunchShot}}},
        {"an attack to frame 15 holds it to frame 16", 0x2, 1, 15, {{16, 0xA}, {1, kPunchShot}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play({cpu_step(P::Keep_Status, {c.lever, c.option}), cpu_step(P::Only_Shot, {kPunchShot})});
        plw[0].caution_flag = c.attacking > 0;
        const std::vector<Event> events = {{c.attacking + 1, [] { plw[0].caution_flag = 0; }}};
        EXPECT_EQ(played(c.runs, events), expected(c.runs));
    }
}

TEST_F(CpuMove, WaitGetUpEndsOnTheGetUpFrameOrOnceTheOpponentStands) {
    struct Case {
        const char* what;
        s16 option;
        std::vector<Run> runs;
    };
    // The opponent lies, shows its get-up frame on frame 4 and stands on 7.
    const std::vector<Event> events = {{4, [] { w(0).cg_type = 11; }},
                                       {7, [] {
                                            w(0).pat_status = 0;
                                            w(0).cg_type = 0;
                                        }}};
    const Case cases[] = {
        {"Option 0: the get-up frame", 0, {{3, 0xA}, {1, kPunchShot}}},
        {"Option 1: standing", 1, {{6, 0xA}, {1, kPunchShot}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w(0).pat_status = 38;
        w(0).cg_type = 0;
        play({cpu_step(P::Wait_Get_Up, {0x2, c.option}), cpu_step(P::Only_Shot, {kPunchShot})});
        EXPECT_EQ(played(c.runs, events), expected(c.runs));
        // No reaction is taken at once; the guard lever stays held.
        EXPECT_EQ(Passive_Flag[1], 1);
        EXPECT_EQ(Lever_LR[1], 0xA);
    }
    // Knocked down on its way (damage, pat_status 24) it is not up yet.
    w(0).pat_status = 24;
    w(0).routine_no[1] = 1;
    play({cpu_step(P::Wait_Get_Up, {0, 0}), cpu_step(P::Only_Shot, {kPunchShot})});
    EXPECT_EQ(frames(3), (std::vector<u16>{0, 0, 0}));
    w(0).routine_no[1] = 0;
    EXPECT_EQ(frame(), kPunchShot);
}

TEST_F(CpuMove, KeepAwayJumpsInFourDrawsOfSixteenAndWalksAwayInTheRest) {
    int jumps = 0;
    for (s16 v = 0; v < 16; ++v) {
        next16(v);
        play({cpu_step(P::Keep_Away, {191, 0}), cpu_step(P::Only_Shot, {kPunchShot})});
        const u16 word = frame();
        if (CP_Index[1][3] == 4) {
            EXPECT_EQ(word, 0x8) << "the walk away starts on the first frame";
            EXPECT_EQ(CP_No[1][0], 2);
        } else {
            ++jumps;
            EXPECT_LT(v, 4);
        }
    }
    EXPECT_EQ(jumps, 4);
}

TEST_F(CpuMove, TheRoomBehindIsMeasuredToTheStageLimitByTheFacing) {
    struct Case {
        s8 facing_right;
        s16 left, right, offset;
        bool room;  // for 128 from x 200
    };
    const Case cases[] = {
        {0, 0, 300, 28, true},  {0, 0, 300, 27, false}, {0, 0, 328, 0, true},
        {1, 100, 0, 28, true},  {1, 101, 0, 28, false}, {1, 72, 900, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing right " << int{c.facing_right} << " limits " << c.left << " "
                                        << c.right << " offset " << c.offset);
        w(1).rl_waza = c.facing_right;
        stageLimits(c.left, c.right, c.offset);
        // A back jump where it fits, else a forward one.
        play({cpu_step(P::Keep_Away, {191, 1})});
        frame();
        EXPECT_EQ(CP_Index[1][3], c.room ? 2 : 1);
        // The next step in the next frame, else attack script 5 in the next.
        play({cpu_step(P::Search_Back_Term, {128, 2, 5}), cpu_step(P::Only_Shot, {kPunchShot})});
        Lever_LR[1] = 0x2;
        EXPECT_EQ(frame(), 0x2);
        EXPECT_EQ(frame(), c.room ? kPunchShot : marker(5));
    }
}

TEST_F(CpuMove, ProvokePressesTheTauntOnceAllowedAndEndsWithIt) {
    play({cpu_step(P::Provoke, {1}), cpu_step(P::Only_Shot, {kPunchShot})});
    const std::vector<Event> events = {{3, [] { plw[1].permited_koa = 0x80; }},
                                       {4,
                                        [] {
                                            w(1).routine_no[1] = 4;
                                            w(1).routine_no[2] = 30;
                                        }},
                                       {6, [] { w(1).routine_no[1] = 0; }}};
    // Not yet allowed, released; the taunt; held back through it; done.
    const std::vector<Run> runs = {{2, 0}, {1, 0x440}, {3, 0x8}, {1, kPunchShot}};
    EXPECT_EQ(played(runs, events), expected(runs));
    // Forbidden for the character: the script ends at once.
    plw[1].spmv_ng_flag = 1;
    play({cpu_step(P::Provoke, {0xFFFF})});
    frame();
    EXPECT_EQ(CP_No[1][0], 1);
}

TEST_F(CpuMove, TheWaitsOnTheOpponentEndWhenItIsDown) {
    // Over its jump-in as soon as the opponent is below 25, with the full
    // reaction test again; nothing output meanwhile.
    xy_set_pos(w(0).xyz[1], 60);
    react({cpu_step(P::VS_Jump_Guard, {}), cpu_step(P::Only_Shot, {kPunchShot})});
    Passive_Flag[1] = 1;
    const std::vector<Event> down = {{4, [] { xy_set_pos(w(0).xyz[1], 24); }}};
    const std::vector<Run> runs = {{4, 0}, {1, kPunchShot}};
    EXPECT_EQ(played(runs, down), expected(runs));
    EXPECT_EQ(Passive_Flag[1], 0);
    // Blown off, until it lies or is down: crouching away, Free_Lever, not
    // the held lever.
    struct Down {
        const char* what;
        std::function<void()> act;
    };
    const Down downs[] = {{"on the floor", [] { xy_set_pos(w(0).xyz[1], 0); }},
                          {"lying", [] { w(0).pat_status = 38; }}};
    for (const Down& d : downs) {
        SCOPED_TRACE(d.what);
        w(0).routine_no[1] = 1;
        w(0).routine_no[2] = 8;
        w(0).pat_status = 0;
        xy_set_pos(w(0).xyz[1], 60);
        Lever_LR[1] = 0;
        react({cpu_step(P::Wait_Lie, {0x2}), cpu_step(P::Only_Shot, {kPunchShot})});
        const std::vector<Run> lie = {{3, 0xA}, {1, kPunchShot}};
        EXPECT_EQ(played(lie, {{3, d.act}}), expected(lie));
        EXPECT_EQ(Lever_LR[1], 0);
    }
    w(0).routine_no[1] = w(0).routine_no[2] = 0;
    w(0).pat_status = 0;
    // Guarding crouched until the attack is over: then the guard flag goes,
    // and the reaction flag too for Option 0 only.
    for (const s16 option : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "Option " << option);
        react({cpu_step(P::Wait_Attack_Complete, {0x3, option}), cpu_step(P::Only_Shot, {kPunchShot})});
        Passive_Flag[1] = 1;
        Guard_Flag[1] = 0;
        EXPECT_EQ(frames(2), (std::vector<u16>{0xA, kPunchShot}));
        EXPECT_EQ(Guard_Flag[1], 0);
        EXPECT_EQ(Passive_Flag[1], option == 0 ? 0 : 1);
    }
}

// The guard mode's hold and the guard decision.
TEST_F(CpuMove, ForcedGuardHoldsTheGuardTenFramesWithoutAnAttack) {
    for (const u16 squat : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "Lever_Squat " << squat);
        react({cpu_step(P::Forced_Guard, {0})});
        Lever_Squat[1] = squat;
        std::vector<u16> words;
        std::vector<u8> modes;
        for (int f = 0; f < 11; ++f) {
            words.push_back(frame());
            modes.push_back(CP_No[1][0]);
        }
        // Standing back, crouched too on the step's own frame when asked.
        std::vector<u16> guard = expected({{1, static_cast<u16>(0x8 | squat)}, {9, 0x8}, {1, 0}});
        EXPECT_EQ(words, guard);
        EXPECT_EQ(modes, (std::vector<u8>{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 1}));
    }
}

TEST_F(CpuMove, VSJumpGuardGuardsAnAttackWithinReach) {
    xy_set_pos(w(0).xyz[1], 60);
    w(0).hit_range = 2;  // 16 and the body's 36 reach past 50
    react({cpu_step(P::VS_Jump_Guard, {}), cpu_step(P::Only_Shot, {kPunchShot})});
    EXPECT_EQ(frames(2), (std::vector<u16>{0, 0}));
    // Entry 15 of every guard row is a guard, not a let-through.
    next16(15);
    plw[0].caution_flag = 1;
    frame();
    EXPECT_EQ(CP_No[1][0], 7);
}

}  // namespace
