// The computer's jumps and jump attacks frame by frame: the jump levers, the
// high-jump command, the timed and the window air attacks, the air-to-air
// answer, the air guard, the landing's hand-over and the short-range
// attack's reach; and a jump the real fighter makes from the words.
#include "Source/Game/fighters/attack_select.h"
#include "Source/Game/fighters/player_control.h"
#include "cpu_fixture.h"
#include "next_draw.h"

namespace {

class CpuJump : public CpuStepTest {
protected:
    // Side 1 at 200 facing the opponent, to its right (at 250) or left (150).
    static void facing(bool right) {
        w(1).rl_waza = w(1).rl_flag = right ? 1 : 0;
        opponentAt(right ? 250 : 150);
    }
    void step(CPU_STEP s) { play({s, cpu_step(P::Only_Shot, {kShot})}); }
    // Events that take side 1 off the floor before frame `up` and land it
    // before frame `down`.
    static std::vector<Event> flies(int up, int down) {
        return {{up, [] { flight(1, 0, 20, 8); }}, {down, [] { flight(1, 10, 0, -8); }}};
    }
};

TEST_F(CpuJump, AJumpHoldsItsLeverUntilAirborneThenTheHeldLeverAndAdvancesOnLanding) {
    struct Case {
        const char* what;
        s16 dir;
        bool right;
        u16 lever;
    };
    const Case cases[] = {
        {"toward, the opponent right", 0, true, 9},
        {"away", 1, true, 5},
        {"straight up", 2, true, 1},
        {"toward, the opponent left", 0, false, 5},
        {"64 counts as away", 64, false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        facing(c.right);
        Lever_LR[1] = 2;
        step(cpu_step(P::Jump, {c.dir}));
        // The first frame holds the held lever, the delay's end takes off.
        const std::vector<Run> runs = {{1, 2}, {3, c.lever}, {4, 2}, {1, kShot}};
        EXPECT_EQ(played(runs, flies(5, 8)), expected(runs));
        flight(1, 0, 0);
    }
}

TEST_F(CpuJump, TheWordsGetTheRealFighterAirborneAndTheScriptOnAfterItLands) {
    facing(false);
    step(cpu_step(P::Jump, {0}));
    int up = 0, down = 0;
    s16 top = 0;
    for (int f = 1; f <= 120 && !down; ++f) {
        Player_control();
        clear_hit_queue();
        const s16 h = xy_pos(w(1).xyz[1]);
        if (h > top) top = h;
        if (!up && h > 0) up = f;
        if (up && h == 0) down = f;
    }
    ASSERT_GT(up, 0) << "never left the floor";
    ASSERT_GT(down, 0) << "never landed";
    Player_control();
    EXPECT_GT(top, 40);
    EXPECT_LT(xy_pos(w(1).xyz[0]), 200) << "jumped toward the opponent on its left";
    EXPECT_EQ(CP_Index[1][0], 1) << "advanced on the landing frame";
}

TEST_F(CpuJump, AHighJumpEntersDownThenUpWithTheDirection) {
    facing(true);
    Lever_LR[1] = 0;
    // Waits while its attack allows no cancel.
    ownFrame(4, 0, 0);
    step(cpu_step(P::Hi_Jump, {1, 0}));
    EXPECT_EQ(frames(2), (std::vector<u16>{0, 0}));
    EXPECT_EQ(CP_Index[1][1], 0);
    ownFrame(0);
    const std::vector<Run> runs = {{1, 0}, {1, 0}, {1, 2}, {3, 9}, {3, 0}, {1, kShot}};
    EXPECT_EQ(played(runs, flies(7, 9)), expected(runs));
}

TEST_F(CpuJump, AJumpAttackPressesItsTimeAfterTheFirstAirborneFrame) {
    struct Case {
        const char* what;
        bool right;
        u16 lever_data, jump, pressed;
    };
    const Case cases[] = {
        {"a kick", false, 0x400, 5, 0x400},
        {"down-toward facing right", true, 0x8400, 9, 0x400 | 8 | 2},
        {"down-toward facing left", false, 0x8400, 5, 0x400 | 4 | 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        facing(c.right);
        step(cpu_step(P::Jump_Attack, {8, 12, c.lever_data, 0}));
        // Airborne from frame 3: the press 12 frames on, then the landing
        // hands over to the follow-up decision, which goes on.
        const std::vector<Run> runs = {{2, c.jump}, {12, 0}, {1, c.pressed}, {3, 0}, {1, kShot}};
        EXPECT_EQ(played(runs, flies(3, 18)), expected(runs));
        EXPECT_EQ(Before_Jump[1], 1) << "the next command may start on the landing";
        flight(1, 0, 0);
    }
}

TEST_F(CpuJump, AWindowAttackPressesOnlyFallingWithinTheWindow) {
    facing(false);
    step(cpu_step(P::Jump_Attack_Term, {0x8058, 0x8040, 8, 0x400, 0, -1, -1, 0xFFFF}));
    // Airborne from frame 3, at distance 50 unless moved.
    struct Air {
        s16 y, vy, opponent_x;
    };
    const Air air[] = {
        {50, 4, 150},   // rising
        {70, -4, 150},  // above 64
        {64, -4, 111},  // 89 away
        {64, -4, 112},  // 88 away, 64 high, falling: the press
    };
    std::vector<Event> events = {{3, [] { flight(1, 0, 40, 8); }}};
    for (int k = 0; k < 4; ++k) {
        const Air a = air[k];
        events.push_back({4 + k, [a] {
                              flight(1, 60, a.y, a.vy);
                              opponentAt(a.opponent_x);
                          }});
    }
    const std::vector<Run> runs = {{2, 5}, {4, 0}, {1, 0x400}};
    EXPECT_EQ(played(runs, events), expected(runs));
    EXPECT_EQ(CP_Index[1][1], 4);

    // Never open: the fighter lands without an attack and the script goes on.
    flight(1, 0, 0);
    opponentAt(150);
    step(cpu_step(P::Jump_Attack_Term, {0x8058, 0x8040, 8, 0x400, 0, -1, -1, 0xFFFF}));
    const std::vector<Run> high = {{2, 5}, {6, 0}, {1, kShot}};
    EXPECT_EQ(played(high, {{3, [] { flight(1, 0, 90, -4); }}, {8, [] { flight(1, 70, 0, -4); }}}),
              expected(high));
}

TEST_F(CpuJump, TheAirToAirAnswerWaitsTheReactionTimeAndEndsTheScriptAtTheLanding) {
    levelZero();
    names(0, 3);
    facing(false);
    // The anti-air reaction: straight up, no window of its own, the
    // opponent in the air within 96.
    react({cpu_step(P::Jump_Attack_Term, {0x7FFF, 48, 8, 0x40, 2, 0x8060, -1, 0x20}),
           cpu_step(P::Only_Shot, {kShot})});
    next32(7);
    const s16 wait = Select_Reflection_Time(&w(1));
    ASSERT_GT(wait, 0);
    // Up from frame 3; the opponent jumps in on frame 5: seen, then the
    // press `wait` + 1 frames later.
    const std::vector<Event> events = {{3, [] { flight(1, 0, 30, 8); }}, {5, [] {
                                           flight(0, 0, 40, 8);
                                           next32(7);
                                       }}};
    std::vector<Run> runs = {{2, 1}, {2, 0}, {wait + 1, 0}, {1, 0x20}};
    EXPECT_EQ(played(runs, events), expected(runs));
    EXPECT_EQ(Continue_Menu[1], 1);
    frame();
    flight(1, 20, 0, -8);
    frame();
    EXPECT_EQ(CP_Index[1][0], 255) << "the script ends at the landing";
    EXPECT_EQ(Before_Jump[1], 1);
}

TEST_F(CpuJump, TheAirGuardHoldsDownAwayWithinReachAndDecidesEachAttackOnce) {
    levelZero();
    facing(false);
    Com_Width_Data[1] = 36;
    // Level 7 reads as 10, where every draw guards.
    CC_Value[0] = 7;
    step(cpu_step(P::Jump_Attack, {8, 60, 0x400, 2}));
    frames(2);
    flight(1, 0, 30, 8);
    frame();
    // Reach 80 + 32 + 36.
    opponentAttacks(10);
    opponentAt(51);
    EXPECT_EQ(frames(2), (std::vector<u16>{0, 0})) << "149 away: out of reach";
    opponentAt(52);
    EXPECT_EQ(frame(), 8 | 2);
    EXPECT_EQ(Guard_Type[1], 0x8000);

    // Level 0: draw 0 holds nothing, and the attack is not drawn for again.
    CC_Value[0] = 0;
    Lever_LR[1] = 0;
    opponentAttacks(-1);
    frame();
    opponentAttacks(10);
    next16(0);
    EXPECT_EQ(frame(), 0);
    next16(15);
    EXPECT_EQ(frames(3), (std::vector<u16>{0, 0, 0}));
    // A new attack is decided anew: draw 15 guards.
    opponentAttacks(-1);
    frame();
    opponentAttacks(10);
    next16(15);
    EXPECT_EQ(frame(), 8 | 2);
}

TEST_F(CpuJump, AHighJumpAttackPressesInTheAirThenLinksUnlessTold) {
    facing(false);
    for (const u16 reaction : {u16{8}, u16{8 | 0x80}}) {
        SCOPED_TRACE(reaction);
        step(cpu_step(P::Hi_Jump_Attack, {reaction, 3, 0x400, 0}));
        // The high jump's down, then up-toward; airborne from frame 6; the
        // kick hit and its frame lets the link attack follow.
        const bool links = !(reaction & 0x80);
        const std::vector<Run> runs = {{2, 0}, {1, 2}, {2, 5}, {3, 0}, {1, 0x400}, {1, links ? 0x42 : 0}};
        const std::vector<Event> events = {{6, [] { flight(1, 0, 30, 8); }}, {10, [] {
                                                w(1).hf.b.player = 1;
                                                w(1).cg_cancel = 0x8;
                                                w(1).cg_meoshi = 0x42;
                                            }}};
        EXPECT_EQ(played(runs, events), expected(runs));
        EXPECT_EQ(CP_Index[1][1], 7);
        flight(1, 0, 0);
        ownFrame(0);
    }
}

TEST_F(CpuJump, CharacterNinesSecondJumpWaitsForItsHeightThenAttacksOrLands) {
    plw[1].player_number = 9;
    names(0, 9);
    facing(false);
    plw[1].air_jump_ok_time = 3;
    // No air attack: the second jump, away, as soon as the fighter may, at 48
    // or higher; then the landing.
    step(cpu_step(P::UVO_JA_Term, {8, 0, -1, 1, -1, -1, 0xFFFF, -1, -1, 0xFFFF}));
    std::vector<Run> runs = {{2, 5}, {3, 0}, {1, 9}, {2, 0}, {1, kShot}};
    EXPECT_EQ(played(runs, {{3, [] { flight(1, 0, 30, 8); }},
                            {5, [] { flight(1, 30, 50, 4); }},
                            {6, [] { plw[1].air_jump_ok_time = 0; }},
                            {8, [] { flight(1, 50, 0, -8); }}}),
              expected(runs));

    // With one: the second jump once falling at 80 or lower, the press on the
    // next frame, whatever the window (none here).
    flight(1, 0, 0);
    step(cpu_step(P::UVO_JA_Term, {8, 0, static_cast<s16>(0x8050), 1, -1, -1, 0x400, -1, -1, 0xFFFF}));
    runs = {{2, 5}, {2, 0}, {1, 9}, {1, 0x400}};
    EXPECT_EQ(played(runs, {{3, [] { flight(1, 0, 60, 4); }}, {5, [] { flight(1, 60, 60, -4); }}}), expected(runs));
}

TEST_F(CpuJump, TheHighSecondJumpEntersDownThenUpByHand) {
    plw[1].player_number = 9;
    names(0, 9);
    facing(false);
    step(cpu_step(P::UVO_HJA_Term, {8, 0, -1, 1, -1, -1, 0xFFFF, -1, -1, 0xFFFF}));
    EXPECT_EQ(frames(5), (std::vector<u16>{0, 0, 2, 5, 5}));
    EXPECT_EQ(CP_Index[1][1], 3);
}

TEST_F(CpuJump, AShortRangeAttackBranchesWhenTheOpponentIsPastTheMovesReach) {
    const s16 reach = get_nearing_range(plw[1].player_number, 0x20);
    ASSERT_GT(reach, 0);
    struct Case {
        const char* what;
        u16 lever_data;
        s16 distance;
        bool branches;
    };
    const Case cases[] = {
        {"no reach at all: branches even at 1", 0x2, 1, true},
        {"at the reach: presses", 0x20, reach, false},
        {"past it: branches", 0x20, static_cast<s16>(reach + 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opponentAt(static_cast<s16>(200 - c.distance));
        step(cpu_step(P::Short_Range_Attack, {8, c.lever_data, 2, 5}));
        const u16 first = frame();
        if (c.branches) {
            EXPECT_EQ(CP_No[1][0], 2);
            EXPECT_EQ(Pattern_Index[1], 5);
            EXPECT_EQ(CP_Index[1][0], 0);
            continue;
        }
        EXPECT_EQ(first, 0);
        EXPECT_EQ(frame(), 0x20);
        EXPECT_EQ(frames(2), (std::vector<u16>{0, kShot}));
    }
}

TEST_F(CpuJump, ACommandAfterAJumpAttacksLandingStartsAtOnce) {
    // Character 2's slot 29, a motion with the punch.
    plw[1].player_number = 2;
    names(0, 2);
    facing(false);
    play({cpu_step(P::Jump_Attack, {8, 2, 0x400, 2}), cpu_step(P::Command_Attack, {8, 29, 9, 0xFFFF})});
    frames(2);
    flight(1, 0, 30, 8);
    EXPECT_EQ(frames(3), (std::vector<u16>{0, 0, 0x400}));
    // The kick hit; the landing falls in its recovery, which allows no cancel.
    w(1).hf.b.player = 1;
    flight(1, 10, 0, -8);
    ownFrame(4, 0, 0);
    frame();
    EXPECT_EQ(CP_Index[1][0], 1);
    frame();
    EXPECT_EQ(CP_Index[1][1], 1) << "the command started on its first frame";
    // Without the landing's leave the same frame holds it back.
    CP_Index[1][1] = 0;
    frame();
    EXPECT_EQ(CP_Index[1][1], 0);
}

}  // namespace
