// The computer's commands entered wherever it stands, in the air after a
// jump or high jump of the step's own, after character 9's second jump,
// and the moves started by pressing one button again and again.
#include <algorithm>
#include <vector>

#include "Source/Game/effects/shell_list.h"
#include "Source/Game/rules/cmd_tables.h"
#include "cpu_fixture.h"

namespace {

class CpuJumpCommand : public CpuTest {
protected:
    void SetUp() override {
        CpuTest::SetUp();
        levelZero();
        Standing_Master_Timer[1] = 100;
        ownFrame(0);
        heightOf(0, 0);
        heightOf(1, 0);
        clear_my_shell_ix(&w(0));
        clear_my_shell_ix(&w(1));
        Lever_LR[1] = 0;
    }
    // Side 1 as character `ch` facing right, the opponent 50 to its right.
    static void as(s16 ch) {
        plw[1].player_number = ch;
        names(0, static_cast<u8>(ch));
        w(1).rl_waza = w(1).rl_flag = 1;
        opponentAt(250);
    }
    // Side 1 runs `step`, then a marker shot.
    void run(const CPU_STEP& step) { play({step, cpu_step(P::Only_Shot, {kShot})}); }
    // Side 1's height on each frame (upward speed +1 rising, -1 falling,
    // 0 at the top) and the words of those frames.
    struct At {
        s16 y, vy;
    };
    static std::vector<u16> flight(const std::vector<At>& path) {
        std::vector<u16> words;
        for (const At& a : path) {
            w(1).old_pos[1] = height_of(&w(1));
            xy_set_pos(w(1).xyz[1], a.y);
            w(1).mvxy.a[1].set_h(a.vy);
            words.push_back(frame());
        }
        return words;
    }
    // Up to 200 and down again by 20 a frame.
    static std::vector<At> jumpArc() {
        std::vector<At> arc;
        for (s16 y = 20; y <= 200; y += 20) arc.push_back({y, 1});
        for (s16 y = 180; y > 0; y -= 20) arc.push_back({y, -1});
        return arc;
    }
    static std::vector<At> floor(int n) { return std::vector<At>(static_cast<size_t>(n), At{0, 0}); }
    static std::vector<At> joined(std::vector<At> a, const std::vector<At>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

// Character 2's slot 29 facing right: down, down-toward, toward with the
// medium punch.
const std::vector<u16> kMotion = {0x2, 0xA, 0x8 | 0x20};
// Character 9's slot 29 facing right: toward, down, away with the medium
// punch.
const std::vector<u16> kMotion9 = {0x8, 0x2, 0x4 | 0x20};

std::vector<u16> words(std::initializer_list<std::vector<u16>> parts) {
    std::vector<u16> all;
    for (const std::vector<u16>& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
std::vector<u16> zeros(int n) { return std::vector<u16>(static_cast<size_t>(n), 0); }

TEST_F(CpuJumpCommand, JCommandAttackHoldsAChargeAndEntersACircleWithTheStickReleased) {
    struct Case {
        const char* what;
        s16 ch;
        u16 slot, power;
        std::vector<u16> words;
    };
    const Case cases[] = {
        // Character 1's slot 32: away charged 44 frames from none, then
        // toward with the heavy kick.
        {"charge", 1, 32, 10, words({std::vector<u16>(44, 0x4), {0x8 | 0x400}})},
        // Character 1's slot 20, one circle element: its lever word is 0.
        {"circle", 1, 20, 8, {0x10}},
        {"motion", 2, 29, 9, kMotion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(c.ch);
        ownFrame(0, 0, 0, 0x2);
        std::memset(Lever_Store[1], 0, sizeof Lever_Store[1]);
        run(cpu_step(P::J_Command_Attack, {8, c.slot, c.power, 0xFFFF}));
        EXPECT_EQ(frames(static_cast<int>(c.words.size())), c.words);
        EXPECT_EQ(CP_Index[1][1], 3);
    }
}

TEST_F(CpuJumpCommand, JCommandAttackInTheAirEndsAtTheLandingOrAtOnceWithCode12) {
    struct Case {
        s16 reaction;
        std::vector<At> path;  // from the frame after the button to the step's last
    };
    const Case cases[] = {
        {8, joined(std::vector<At>(6, At{40, -1}), {{0, 0}})},
        {12, {{40, -1}, {40, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reaction);
        as(2);
        Lever_LR[1] = 0x6;  // down-away held in the air
        heightOf(1, 80, 1);
        run(cpu_step(P::J_Command_Attack, {c.reaction, 29, 9, 0xFFFF}));
        EXPECT_EQ(frames(3), kMotion);
        // The move runs in the air and hits.
        ownFrame(4);
        w(1).hf.b.player = 1;
        // The mash set-up frame, then the held lever to the step's end.
        std::vector<u16> want(c.path.size(), 0x6);
        want[0] = 0;
        EXPECT_EQ(flight(c.path), want);
        EXPECT_EQ(CP_Index[1][0], 1);
        EXPECT_EQ(Counter_Attack[1], c.reaction == 12 ? 1 : 0);
        EXPECT_EQ(frame(), kShot);
        Counter_Attack[1] = 0;
        w(1).hf.b.player = 0;
    }
}

TEST_F(CpuJumpCommand, JumpCommandAttackTermEntersTheCommandInItsHeightWindow) {
    // Up to 100 and down again, one frame each 20 pixels.
    const std::vector<At> arc = {{20, 1}, {40, 1}, {60, 1}, {80, 1}, {100, 0},
                                 {90, -1}, {80, -1}, {60, -1}, {40, -1}, {20, -1}};
    struct Case {
        const char* what;
        s16 rx, ry;
        std::vector<u16> air;  // the words of the arc's frames
    };
    const Case cases[] = {
        // The take-off frame still holds the jump lever; the command
        // follows the frame the window passed.
        {"at or above 48, rising", -1, 48, words({{0x9}, zeros(2), kMotion, zeros(4)})},
        {"falling, at most 88", -1, static_cast<s16>(0x8058), words({{0x9}, zeros(6), kMotion})},
        {"out of reach: never", static_cast<s16>(0x8020), 48, words({{0x9}, zeros(9)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(2);
        heightOf(1, 0);
        run(cpu_step(P::Jump_Command_Attack_Term, {8, 29, 9, 0xFFFF, c.rx, c.ry, 0, -1, -1, 0xFFFF}));
        // The opening, the delay's end with the jump lever, a frame on the
        // floor still.
        EXPECT_EQ(flight(floor(3)), (std::vector<u16>{0, 0x9, 0x9}));
        EXPECT_EQ(flight(arc), c.air);
        // The landing ends the step, command or not.
        EXPECT_EQ(flight({{0, 0}, {0, 0}}), (std::vector<u16>{0, kShot}));
    }
}

TEST_F(CpuJumpCommand, CharacterSixsSuperArtInTheAirPressesItsButtonOnce) {
    // Its case in the standing command (a phase of that step's) is not
    // this step's: the button goes in once, then the held lever.
    as(6);
    heightOf(1, 0);
    run(cpu_step(P::Jump_Command_Attack_Term, {8, 0x8016, 9, 0xFFFF, -1, 48, 0, -1, -1, 0xFFFF}));
    ASSERT_EQ(flight(floor(3)), (std::vector<u16>{0, 0x9, 0x9}));
    ASSERT_EQ(Tech_Address[1], player_cmd[6][0x16]);
    const std::vector<u16> air = flight(jumpArc());
    EXPECT_EQ(std::count_if(air.begin(), air.end(), [](u16 word) { return (word & 0xFF0) != 0; }), 1);
    EXPECT_EQ(flight({{0, 0}, {0, 0}}), (std::vector<u16>{0, kShot}));
}

TEST_F(CpuJumpCommand, CharacterTwosChargedSpecialInTheAirKeepsTheScriptOnItsStep) {
    // The hold step its case hands over to follows the standing command
    // only: here the air step goes on to the landing, then the next step.
    as(2);
    heightOf(1, 0);
    run(cpu_step(P::Jump_Command_Attack_Term, {8, 0x8015, 9, 0xFFFF, -1, 48, 0, -1, -1, 0xFFFF}));
    ASSERT_EQ(flight(floor(3)), (std::vector<u16>{0, 0x9, 0x9}));
    ASSERT_EQ(Tech_Address[1], player_cmd[2][0x15]);
    flight(jumpArc());
    EXPECT_EQ(CP_Index[1][0], 0);
    EXPECT_EQ(flight({{0, 0}, {0, 0}}), (std::vector<u16>{0, kShot}));
}

TEST_F(CpuJumpCommand, TheAirToAirAnswerPressesOrEntersItsOwnCommandAndTheLandingEndsTheScript) {
    struct Case {
        const char* what;
        u16 jld;
        std::vector<u16> answer;  // from the frame the reaction time runs out
    };
    const Case cases[] = {
        {"a button, as it stands", 0x8400, {0x8400, 0, 0}},
        // The step's own command is slot 28; the answer's is entered.
        {"a command", 0x4000 | 29, words({{0}, kMotion})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(2);
        heightOf(1, 0);
        opponentAir(40, 1);
        // The height window wants a fall: it stays shut while rising.
        run(cpu_step(P::Jump_Command_Attack_Term,
                     {8, 28, 9, 0xFFFF, -1, static_cast<s16>(0x8058), 0, static_cast<s16>(0x8080), -1, c.jld}));
        flight(joined(floor(3), {{20, 1}}));
        // The opponent seen in the window: the reaction time starts.
        EXPECT_EQ(flight({{30, 1}}), zeros(1));
        const int wait = Timer_01[1];
        ASSERT_GT(wait, 0);
        EXPECT_EQ(flight(std::vector<At>(static_cast<size_t>(wait - 1), At{30, 1})), zeros(wait - 1));
        EXPECT_EQ(flight(std::vector<At>(c.answer.size(), At{30, 1})), c.answer);
        EXPECT_EQ(Continue_Menu[1], 1);
        flight({{0, 0}});
        EXPECT_EQ(CP_Index[1][0], 255);
    }
}

TEST_F(CpuJumpCommand, HiJumpCommandAttackTermPressesDownOneFrameAndNeverMashes) {
    // Any mash set up now would press: the challenger's level always mashes,
    // and end kind 8 never ends.
    Break_Into_CPU = 2;
    as(2);
    Rapid_No[1][0] = 1;
    Rapid_Index[1] = 0xFF0;
    run(cpu_step(P::Hi_Jump_Command_Attack_Term, {8, 0x81D, 9, 0xFFFF, -1, 48, 0, -1, -1, 0xFFFF}));
    // The opening, the delay's end released, down, then up-toward.
    EXPECT_EQ(flight(floor(5)), (std::vector<u16>{0, 0, 0x2, 0x9, 0x9}));
    EXPECT_EQ(flight({{20, 1}, {60, 1}}), (std::vector<u16>{0x9, 0}));
    EXPECT_EQ(flight({{80, 1}, {100, 1}, {110, 0}}), kMotion);
    EXPECT_EQ(flight(std::vector<At>(10, At{90, -1})), zeros(10));
    // The jump form mashes with the same command.
    as(2);
    heightOf(1, 0);
    run(cpu_step(P::Jump_Command_Attack_Term, {8, 0x81D, 9, 0xFFFF, -1, 48, 0, -1, -1, 0xFFFF}));
    flight(joined(floor(3), {{20, 1}, {60, 1}, {80, 1}, {100, 1}, {110, 0}}));
    const std::vector<u16> after = flight(std::vector<At>(10, At{90, -1}));
    EXPECT_NE(std::find(after.begin(), after.end(), 0xFF0), after.end());
}

TEST_F(CpuJumpCommand, CharacterNinesFormsJumpAgainOnTheFirstTwoFramesAtHeight64) {
    struct Case {
        const char* what;
        P prim;
        s16 dir2, ry;
        std::vector<u16> opening;  // on the floor
        std::vector<At> path;
        std::vector<u16> air;
        u8 phase;  // at the end
    };
    const s16 never = 0x7FFF;  // a height window that never opens
    const Case cases[] = {
        {"rising, away", P::UVO_JCA_Term, 1, never, {0, 0x9, 0x9},
         {{20, 1}, {40, 1}, {64, 1}, {70, 1}, {80, 1}}, {0, 0, 0x5, 0x5, 0}, 4},
        {"over the top, toward", P::UVO_JCA_Term, 0, never, {0, 0x9, 0x9},
         {{20, 1}, {60, 1}, {66, 0}, {64, -1}, {70, 1}}, {0, 0, 0x9, 0x9, 0}, 4},
        // The high jump by hand, and the command once falling within 88.
        {"high jump, then the command", P::UVO_HJCA_Term, 1, static_cast<s16>(0x8058), {0, 0, 0x2, 0x9},
         {{20, 1}, {40, 1}, {64, 1}, {70, 1}, {80, 0}, {60, -1}, {50, -1}, {40, -1}, {30, -1}},
         words({{0, 0, 0x5, 0x5, 0, 0}, kMotion9}), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(9);
        heightOf(1, 0);
        run(cpu_step(c.prim, {8, 0, 64, c.dir2, -1, c.ry, 29, 9, 0xFFFF, -1, -1, 0xFFFF}));
        EXPECT_EQ(flight(floor(static_cast<int>(c.opening.size()))), c.opening);
        EXPECT_EQ(flight(c.path), c.air);
        EXPECT_EQ(CP_Index[1][1], c.phase);
    }
}

TEST_F(CpuJumpCommand, RapidCommandAttackAlternatesUntilTheMoveRunsThenAtMostTimeFrames) {
    struct Case {
        const char* what;
        int ends;  // the frame the move is over
        std::vector<u16> words;
    };
    const std::vector<u16> before = {0x400, 0, 0x400, 0};
    const Case cases[] = {
        // The move starts on frame 5 and runs on: 6 frames of pressing,
        // then released until the move is over.
        {"Time runs out", 16, words({before, {0x400, 0, 0x400, 0, 0x400, 0}, zeros(6), {kShot}})},
        // Pressing on the frame it ends, then over.
        {"the move ends first", 9, words({before, {0x400, 0, 0x400, 0, 0x400}, zeros(1), {kShot}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(15);
        w(1).sp_tech_id = 0;
        run(cpu_step(P::Rapid_Command_Attack, {8, 77, 0x400, 6}));
        std::vector<u16> got;
        for (int f = 1; f <= static_cast<int>(c.words.size()); ++f) {
            if (f == 5) {
                ownFrame(4);
                w(1).sp_tech_id = 77;
            }
            if (f == c.ends) {
                ownFrame(0);
                w(1).sp_tech_id = 0;
            }
            got.push_back(frame());
        }
        EXPECT_EQ(got, c.words);
    }
}

}  // namespace
