// The fight scene on the demo disc's real fighters in each mode: versus
// between two humans, arcade against the idle computer and the attract
// loop's demonstrations between two computer sides, in the real frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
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
#include "Source/Game/flow/replay.h"
#include "Source/Game/frontend/demo_fight.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/select.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"
#include "flow_fixture.h"

namespace {

constexpr u16 kPadHeavyPunch = 0x400;  // r1

class FightModesTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        Conclusion_Flag = Conclusion_Type = 0;  // the decision of a fight before
    }
    void TearDown() override {
        Conclusion_Flag = Conclusion_Type = 0;
        GameFlowTest::TearDown();
    }
    // Frames for which D_No[1] holds `value`, counted from now; `each` sees
    // the frame's number before it runs.
    int framesAt(u8 value, int limit, const std::function<void(int)>& each = {}) {
        int n = 0;
        while (D_No[1] == value && n < limit) {
            if (each) each(n);
            frame();
            ++n;
        }
        return n;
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
        ASSERT_TRUE(fastForwardUntil([] { return inDemonstration() && fighting(); }, 1200));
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
    // The debug log's first line after its heading, if any, but for a load
    // wait's note: a fast forward outruns the music the wait is for.
    std::string firstLogged() const {
        std::ifstream in(save() / "ulmout.txt", std::ios::binary);
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line))
            if (line.rfind("the fight's loads still wait", 0) != 0) return line;
        return "";
    }
    // `atStart`: no side has moved yet (the computer's may have by the time
    // a fast forward stops).
    void expectTheFightScene(u8 operator0, u8 operator1, bool atStart = true) {
        EXPECT_EQ(plw[0].wu.operator_, operator0);
        EXPECT_EQ(plw[1].wu.operator_, operator1);
        // The fighters stand at their start, around the camera's centre.
        const s16 centre = get_center_position();
        const s16 x0 = xy_pos(plw[0].wu.xyz[0]), x1 = xy_pos(plw[1].wu.xyz[0]);
        EXPECT_LT(x0, x1);
        // An entrance may end a step short of its mark.
        if (atStart) EXPECT_NEAR(x0 + x1, 2 * centre, 8);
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
    expectTheFightScene(0, 0, false);
    // Side 0's script picked character 7 in colour 5; side 1 has the first
    // opponent's fighter, loaded and in the fight.
    EXPECT_EQ(plw[0].player_number, 7);
    EXPECT_EQ(Player_Color[0], 5);
    EXPECT_EQ(plw[1].player_number, My_char[1]);
}

// The select on script 0: side 0 alone reads the script, and only while it
// chooses its character or its art; side 1 is the computer's.
TEST_F(FightModesTest, TheScriptedSelectReadsOnlyTheScriptedSideWhileItChooses) {
    hostSetTestOptions({{"front-log", ""}});
    boot();
    ASSERT_TRUE(fastForwardUntil([] { return G_No[1] == 3 && D_No[1] == 1; }, 700));
    resume();
    int reads = 0, stray = 0;
    while (Demo_Time_Stop == 0 && reads + stray < 2000) {
        // The side chooses its character, its art, then its first opponent.
        const bool choosing = SP_No[0][0] == 2 || SP_No[0][0] == 4 || (Exit_No == 2 && SC_No[0] == 2 && SC_No[1] == 0);
        const u16* ptr = Demo_Ptr[0];
        const u16 timer = Demo_Timer[0];
        frame();
        EXPECT_EQ(Demo_Ptr[1], nullptr);
        const bool read = ptr != nullptr && (Demo_Ptr[0] != ptr || Demo_Timer[0] != timer);
        if (!read) continue;
        ++reads;
        if (!choosing) ++stray;
    }
    EXPECT_EQ(Demo_Time_Stop, 1);
    EXPECT_GT(reads, 0);
    EXPECT_EQ(stray, 0);
    std::vector<std::string> events;
    for (const std::string& line : hostTakeTestOutput())
        for (const char* e : {" pick ", " art ", " opponent ", " select-end"})
            if (line.find(e) != std::string::npos) {
                events.push_back(line.substr(line.find(' ', 10) + 1));
                break;
            }
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], "pick 0 7 colour 5");
    EXPECT_EQ(events[1], "art 0 0");
    EXPECT_EQ(events[2].rfind("opponent ", 0), 0u);
    EXPECT_EQ(events[3], "select-end");
    // Both sides are the computer's for the fight; side 1 got its opponent.
    EXPECT_EQ(plw[0].wu.operator_, 0);
    EXPECT_EQ(plw[1].wu.operator_, 0);
    EXPECT_EQ(My_char[0], 7);
    // After the select the script is not read.
    const u16* ptr = Demo_Ptr[0];
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(Demo_Ptr[0], ptr);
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

TEST_F(FightModesTest, TheFirstDemonstrationFightsItsFullTimeThroughAKnockoutThenFreezesAndWipes) {
    boot();
    // To the fight's reveal, then frame by frame to its count.
    ASSERT_TRUE(fastForwardUntil([] { return G_No[1] == 3 && D_No[1] == 2; }, 1200));
    resume();
    ASSERT_TRUE(until([] { return D_No[1] == 4; }, 200));
    // The round decided at fight frame 300 does not end it.
    const int fought = framesAt(4, 1300, [](int n) {
        if (n == 300) Conclusion_Flag = 1;
        if (n == 1198) EXPECT_EQ(Stop_Combo, 0);
    });
    EXPECT_EQ(fought, 1200);
    EXPECT_EQ(Stop_Combo, 1);  // set at D_Timer 1
    EXPECT_EQ(Game_pause, 1);
    EXPECT_EQ(Demo_Time_Stop, 1);
    EXPECT_EQ(framesAt(5, 40), 16);
    ASSERT_TRUE(until([] { return D_No[1] == 7; }, 40));
    EXPECT_EQ(Cover_Timer, 23);
    frame();
    EXPECT_EQ(G_No[1], 4);  // the ranking
    // Nothing of the fight moves on in the ranking.
    const u16 after = Game_timer;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(Game_timer, after);
    EXPECT_EQ(G_No[1], 4);
    // Every object drew from a texture cache made for it: nothing logged.
    EXPECT_EQ(firstLogged(), "");
}

// From the first ranking of a pass, which queues it, to the second
// demonstration's count under way.
class SecondDemonstrationTest : public FightModesTest {
protected:
    void playToSecondDemonstration() {
        boot();
        Set_G_No(4, 0, 0);
        std::memset(D_No, 0, sizeof D_No);
        Rank_Type = Demo_Type = 0;
        ASSERT_TRUE(fastForwardUntil([] { return G_No[1] == 5 && D_No[1] == 3; }, 400));
        resume();
        ASSERT_EQ(D_No[1], 3);
    }
};

TEST_F(SecondDemonstrationTest, ItFightsTheQueuedPairAndFreezesOneFrameAfterItsCountReachesOne) {
    playToSecondDemonstration();
    EXPECT_EQ(plw[0].player_number, Demo_PL_Play_Data[0][0]);
    EXPECT_EQ(plw[1].player_number, Demo_PL_Play_Data[0][1]);
    EXPECT_TRUE(bg_w.stage == Demo_Stage_Play_Data[0][0] || bg_w.stage == Demo_Stage_Play_Data[0][1]);
    // No round is decided here (the flag is held down): only the count ends it.
    const s16 left = D_Timer;
    const int fought = framesAt(3, 1900, [](int) { Conclusion_Flag = 0; });
    EXPECT_EQ(fought, left - 1);
    EXPECT_EQ(D_Timer, 1);
    EXPECT_EQ(Stop_Combo, 1);
    EXPECT_EQ(Game_pause, 0);
    EXPECT_EQ(framesAt(4, 10), 1);  // the freeze starts one frame later
    EXPECT_EQ(Game_pause, 1);
    EXPECT_EQ(framesAt(5, 40), 16);
}

TEST_F(SecondDemonstrationTest, ItEndsNinetyFramesAfterADecidedRound) {
    playToSecondDemonstration();
    for (int i = 0; i < 20; ++i) frame();
    Conclusion_Flag = 1;
    frame();  // the deciding step
    EXPECT_EQ(D_Timer, 90);
    EXPECT_EQ(framesAt(4, 200), 90);
    EXPECT_EQ(framesAt(5, 40), 16);
    ASSERT_TRUE(until([] { return D_No[1] == 7; }, 40));
    EXPECT_EQ(Cover_Timer, 23);
    EXPECT_EQ(Select_Demo_Index, 1);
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
