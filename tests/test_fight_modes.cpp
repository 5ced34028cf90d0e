// The fight scene on the demo disc's real fighters in each mode: versus
// between two humans, arcade against the idle computer and the attract
// loop's demonstrations between two computer sides, in the real frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Host/kernel/host_trace.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"
#include "flow_fixture.h"

namespace {

using namespace flow_fixture;

constexpr u16 kPadRight = 0x8;
constexpr u16 kPadHeavyPunch = 0x400;  // r1

class FightModesTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        Demo_Fight_Count = 0;
        Conclusion_Flag = Conclusion_Type = 0;  // the decision of a fight before
    }
    void TearDown() override {
        Demo_Fight_Count = 0;
        Conclusion_Flag = Conclusion_Type = 0;
        GameFlowTest::TearDown();
    }
    // The round under way: the fight step runs and fighting is allowed.
    static bool fighting() { return G_No[2] == 1 && C_No[0] == 2 && Allow_a_battle_f; }
    static bool inDemonstration() { return G_No[0] == 1 && (G_No[1] == 3 || G_No[1] == 5); }
    // The debug stop's fast forward ended: plain frames step again.
    void resume() {
        frame(0, kPadR3);
        frame();
    }
    // From boot, fast forward to the first demonstration's round under way.
    void playToDemonstrationFight() {
        boot();
        ASSERT_TRUE(fastForwardUntil([] { return inDemonstration() && fighting(); }, 700));
        resume();
    }
    // One fight step, with the calls that the fight scene makes.
    std::vector<std::string> tracedStep() {
        hostTraceEnable(true);
        hostTraceTake();
        frame();
        std::vector<std::string> calls = hostTraceTake();
        hostTraceEnable(false);
        return calls;
    }
    // The debug log's first line after its heading, if any.
    std::string firstLogged() const {
        std::ifstream in(save() / "ulmout.txt", std::ios::binary);
        std::string line;
        std::getline(in, line);
        std::getline(in, line);
        return line;
    }
    void expectTheFightScene(u8 operator0, u8 operator1) {
        EXPECT_EQ(plw[0].wu.operator_, operator0);
        EXPECT_EQ(plw[1].wu.operator_, operator1);
        // The fighters stand at their start, around the camera's centre.
        const s16 centre = get_center_position();
        const s16 x0 = xy_pos(plw[0].wu.xyz[0]), x1 = xy_pos(plw[1].wu.xyz[0]);
        EXPECT_LT(x0, x1);
        // An entrance may end a step short of its mark.
        EXPECT_NEAR(x0 + x1, 2 * centre, 8);
        for (s16 x : {x0, x1}) {
            EXPECT_GE(x, scrl);
            EXPECT_LE(x, scrr);
        }
        EXPECT_LT(scrl, centre);
        EXPECT_GT(scrr, centre);
        EXPECT_LT(bg_w.bgw[1].l_limit2, centre);
        EXPECT_GT(bg_w.bgw[1].r_limit2, centre);
        const std::vector<std::string> calls = tracedStep();
        for (const char* name : {"Player_control", "hit_check_main_process"})
            EXPECT_NE(std::find(calls.begin(), calls.end(), name), calls.end()) << name;
        EXPECT_EQ(Disp_Cockpit, 1);  // the head-up display
        for (const PLW& p : plw) EXPECT_EQ(p.wu.disp_flag, 1);
    }
};

TEST_F(FightModesTest, VersusBetweenTwoHumansFightsOnScreen) {
    hostSetTestOptions({{"mode-menu", "versus"}});
    playToFight(&flowScenes, [] { save_w[1].Partner_Type[0] = save_w[1].Partner_Type[1] = 0; });
    ASSERT_TRUE(until(fighting, 600));
    EXPECT_EQ(Mode_Type, 1);
    expectTheFightScene(1, 1);
}

TEST_F(FightModesTest, ArcadeAgainstTheComputerFightsOnScreen) {
    playToFight(&flowScenes);
    ASSERT_TRUE(until(fighting, 600));
    EXPECT_EQ(Mode_Type, 0);
    expectTheFightScene(1, 0);
}

TEST_F(FightModesTest, DemonstrationBetweenTwoComputersFightsOnScreen) {
    playToDemonstrationFight();
    EXPECT_EQ(G_No[1], 3);
    EXPECT_EQ(Demo_Flag, 0);
    expectTheFightScene(0, 0);
    // Demonstration 0: characters 0 and 1, loaded and in the fight.
    EXPECT_EQ(plw[0].player_number, 0);
    EXPECT_EQ(plw[1].player_number, 1);
    EXPECT_EQ(Player_Color[1], 1);
    EXPECT_EQ(bg_w.stage, 2);
    EXPECT_EQ(Demo_Fight_Count, 1);
}

// The computer side stands idle: the human walks in, punching, and wins.
TEST_F(FightModesTest, ArcadeHumanKnocksOutTheIdleComputerTwiceAndMeetsTheNextOpponent) {
    hostSetTestOptions({{"cpu-idle", ""}});
    playToFight(&flowScenes);
    std::vector<u8> scenes = {G_No[1]};
    std::vector<std::pair<s8, s8>> decisions;  // type and winner
    bool decided = false;
    // Fast forward, eight steps a frame: walking forward, heavy punch
    // pressed one frame in nine.
    frame(0, kPadR3);
    frame();
    for (int i = 0; i < 1500 && scenes.size() < 4; ++i) {
        frame(static_cast<u16>(kPadRight | (i % 9 == 0 ? kPadHeavyPunch : 0)), kPadL1 | kPadL2);
        if (scenes.back() != G_No[1]) scenes.push_back(G_No[1]);
        if (Conclusion_Flag && !decided) decisions.push_back({Conclusion_Type, Winner_id});
        decided = Conclusion_Flag != 0;
    }
    const std::vector<std::pair<s8, s8>> knockouts = {{0, 0}, {0, 0}};
    EXPECT_EQ(decisions, knockouts);
    EXPECT_EQ(scenes, (std::vector<u8>{2, 3, 5, 2}));
    EXPECT_EQ(VS_Index[0], 1);
    EXPECT_EQ(PL_Wins[0], 0);  // the next fight starts afresh
}

// Neither side lands a hit (the computer held idle): the clock runs out
// on equal vitality.
TEST_F(FightModesTest, AnArcadeRoundLeftAloneEndsByTimeOverAndGoesToTheJudges) {
    hostSetTestOptions({{"cpu-idle", ""}});
    playToFight(&flowScenes);
    ASSERT_TRUE(until(fighting, 600));
    ASSERT_TRUE(fastForwardUntil([] { return Conclusion_Flag != 0; }, 1500));
    EXPECT_EQ(Conclusion_Type, 2);
    EXPECT_EQ(plw[0].wu.vital_new, plw[1].wu.vital_new);
    ASSERT_TRUE(fastForwardUntil([] { return C_No[0] == 4 || C_No[0] == 6; }, 200));
    EXPECT_EQ(C_No[0], 4);
    ASSERT_TRUE(fastForwardUntil([] { return C_No[0] == 6; }, 200));
    EXPECT_NE(Round_Result & 0x8000, 0);
    EXPECT_EQ(Complete_Judgement, 1);
}

TEST_F(FightModesTest, DemonstrationFightsItsStepsAndLeavesTheRankingAClearScreen) {
    Demo_Fight_Count = 9;
    boot();
    // To the title's last steps (the hold's end and its wipe), then step by step.
    ASSERT_TRUE(fastForwardUntil([] { return G_No[1] == 2 && D_No[1] >= 2; }, 700));
    resume();
    ASSERT_TRUE(until([] { return G_No[1] == 3; }, 120));
    const u16 timer = Game_timer;
    int steps = 0;
    while (G_No[1] == 3 && steps < kDemoSteps + 10) {
        frame();
        ++steps;
    }
    EXPECT_EQ(steps, kDemoSteps);
    EXPECT_EQ(G_No[1], 4);
    // Demonstration 9 fought characters 18 and 19; the next is 0.
    EXPECT_EQ(My_char[0], 18);
    EXPECT_EQ(My_char[1], 19);
    EXPECT_EQ(Demo_Fight_Count, 0);
    // Most of the time is the fight's, which no one decided.
    EXPECT_GT(Game_timer - timer, kDemoSteps / 2);
    EXPECT_EQ(Conclusion_Flag, 0);
    // Nothing of the fight moves or draws on in the ranking.
    EXPECT_EQ(Disp_Cockpit, 0);
    EXPECT_EQ(Allow_a_battle_f, 0);
    EXPECT_EQ(task[kPauseSlot].condition, TASK_FREE);
    for (const PLW& p : plw) EXPECT_EQ(p.wu.disp_flag, 0);
    // Every object drew from a texture cache made for it: nothing logged.
    EXPECT_EQ(firstLogged(), "");
    const u16 after = Game_timer;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(Game_timer, after);
    EXPECT_EQ(G_No[1], 4);
}

TEST_F(FightModesTest, ADemonstrationEndsNinetyStepsAfterADecision) {
    playToDemonstrationFight();
    // A demonstration's round is decided well before its time is up.
    for (int i = 0; i < 20; ++i) frame();
    Conclusion_Flag = 1;
    frame();  // the deciding step
    int steps = 0;
    while (G_No[1] == 3 && steps < 200) {
        frame();
        ++steps;
    }
    EXPECT_EQ(steps, 90);
    EXPECT_EQ(G_No[1], 4);
}

TEST_F(FightModesTest, StartInADemonstrationLeadsToTheTitleAndAnArcadeFight) {
    hostAddTestOption("mode-menu", "arcade");
    hostAddTestOption("select", "11,2");  // the quick select's fighters
    playToDemonstrationFight();
    pressStart(0);
    ASSERT_TRUE(until([] { return G_No[0] == 2 && G_No[2] == 1; }, kTitleAtADashCalls + 60));
    pressStart(0);
    ASSERT_TRUE(until([] { return G_No[1] == 2 && fighting(); }, 1000));
    expectTheFightScene(1, 0);
    EXPECT_EQ(plw[0].player_number, 11);
    EXPECT_EQ(plw[1].player_number, 2);
}

}  // namespace
