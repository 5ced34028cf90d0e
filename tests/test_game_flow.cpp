// The program from boot on the demo disc: the boot task's steps and
// defaults, the attract loop, the way from a start press through the title,
// the mode menu and select into the fight, the title's time-out, a break-in
// and the soft reset, all in the real frame loop with scripted pads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Host/kernel/host_trace.h"
#include "Source/Common/PPGFile.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/boot.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/ps2Quad.h"
#include "demo_disc.h"
#include "Host/kernel/host_fatal.h"
#include "Host/memcard/card_files.h"
#include "flow_fixture.h"

namespace {

TEST_F(GameFlowTest, BootSetsTheDefaultsAndHandsOverAfterTheNotice) {
    frame();
    // Readied before the loop: the first frame only starts the slot.
    ASSERT_EQ(task[0].r_no[0], 0);
    frame();
    EXPECT_EQ(task[0].r_no[0], 1);
    EXPECT_EQ(Max_vitality, 160);
    EXPECT_EQ(Present_Mode, 1);
    EXPECT_EQ(CC_Value[0], 1);
    EXPECT_EQ(CC_Value[1], 2);
    EXPECT_EQ(Reset_Bootrom, 1);
    EXPECT_EQ(save_w[4].Time_Limit, -1);
    EXPECT_EQ(save_w[5].Time_Limit, -1);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(permission_player[i].ok[0], 0);
        EXPECT_EQ(permission_player[i].ok[1], 1);
        EXPECT_EQ(permission_player[i].cursor_infor[0].first_x, 1);
        EXPECT_EQ(permission_player[i].cursor_infor[0].first_y, 0);
        EXPECT_EQ(permission_player[i].cursor_infor[1].first_x, 5);
        EXPECT_EQ(permission_player[i].cursor_infor[1].first_y, 2);
        EXPECT_EQ(Vital_Handicap[i][0], 7);
        EXPECT_EQ(Direction_Working[i], i == 2 ? 1 : 0);
    }
    // The notice's pictures are loaded; the game picture is off.
    EXPECT_NE(ppgWarTex.handle, nullptr);
    EXPECT_EQ(task[2].func_adrs, Reset_Task);
    // The automatic load: no card data, the soft reset forbidden from here.
    frame();
    EXPECT_EQ(task[0].r_no[0], 2);
    EXPECT_EQ(Forbid_Reset, 1);
    // The notice passes in two frames and releases its pictures unseen.
    frame();
    EXPECT_EQ(task[0].r_no[0], 2);
    frame();
    EXPECT_EQ(task[0].r_no[0], 3);
    EXPECT_EQ(ppgWarTex.handle, nullptr);
    frame();
    EXPECT_EQ(task[0].condition, TASK_FREE);
    EXPECT_EQ(Forbid_Reset, 0);
    EXPECT_EQ(G_No[0], 1);
    EXPECT_EQ(G_No[1], 0);
    // Entry, game flow and debug are started but have not run yet.
    EXPECT_EQ(task[1].func_adrs, Entry_Task);
    EXPECT_EQ(task[5].func_adrs, Game_Task);
    for (u16 slot : {1, 5, 9}) EXPECT_EQ(task[slot].condition, TASK_RUNNING) << slot;
    EXPECT_EQ(permission_player[1].ok[0], 0);
    // The next frame runs them: the attract loop has started and set 1
    // allows character 0.
    frame();
    EXPECT_EQ(G_No[1], 1);
    EXPECT_EQ(Reset_Bootrom, 0);
    EXPECT_EQ(E_No[1], 99);
    EXPECT_EQ(permission_player[1].ok[0], 1);
    EXPECT_EQ(permission_player[0].ok[0], 0);
}

TEST_F(GameFlowTest, ResetChordDuringTheBootDoesNothing) {
    frame();
    frame(kPadSelect);
    frame(kPadSelect | kPadStart);
    frame(kPadSelect | kPadStart);
    frame();
    frame();
    EXPECT_EQ(RESET_X, 0);
    EXPECT_EQ(task[0].condition, TASK_FREE);
    frame();
    EXPECT_EQ(RESET_X, 0);
    EXPECT_EQ(G_No[0], 1);
    EXPECT_EQ(G_No[1], 1);
}

TEST_F(GameFlowTest, AttractLoopRunsItsScenesInACircle) {
    hostSetTestOptions({{"front-log", ""}});
    boot();
    std::vector<Scene> scenes;
    // Steps of each screen at most: the maker logo, the title with its
    // opening, the scripted select with its exit, the first fight with its
    // freeze and wipes, a ranking, the second fight. The fast forward's
    // undrawn steps do not move the fades.
    constexpr int kLogoAtMost = 1100, kTitleAtMost = 3700, kSelectAtMost = 1300;
    constexpr int kFirstFightAtMost = 1300, kRankingAtMost = 500, kSecondFightAtMost = 1950;
    const int limit = (kLogoAtMost + kTitleAtMost + kSelectAtMost + kFirstFightAtMost + 2 * kRankingAtMost +
                       kSecondFightAtMost + kLogoAtMost) / 8 + 50;
    ASSERT_TRUE(fastForwardUntil([&] { return scenes.size() >= 8; }, limit, &scenes));
    const std::vector<Scene> expected = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 1}, {1, 2}};
    EXPECT_EQ(scenes, expected);
    // The screens' own events, in order: the scripted select picks for side 0.
    std::vector<std::string> events;
    for (const std::string& line : hostTakeTestOutput()) {
        const size_t at = line.find(' ', line.find(' ') + 1);
        const std::string event = line.substr(at + 1);
        for (const char* shown : {"screen ", "pick ", "select-end", "demo-queued", "ranking-end", "demo "})
            if (event.rfind(shown, 0) == 0)
                // The stage is a draw: either of the pair's (checked below).
                events.push_back(event.rfind("demo-queued", 0) == 0 ? event.substr(0, event.rfind(' ')) : event);
    }
    const std::vector<std::string> want = {"screen logo", "screen title", "screen demo 1", "screen select status 1",
                                           "pick 0 7 colour 5", "screen next-opponent", "screen versus",
                                           "select-end", "demo 1 time-up",
                                           "screen ranking 0 0", "demo-queued 15 19 stage", "ranking-end",
                                           "screen demo 2", "demo 2 time-up", "screen ranking 5 0", "ranking-end",
                                           "screen logo", "screen title"};
    EXPECT_EQ(events, want);
    EXPECT_TRUE(bg_w.stage == 15 || bg_w.stage == 19) << int{bg_w.stage};
    EXPECT_EQ(Demo_Type, 1);
    EXPECT_EQ(Rank_Type, 5);
    EXPECT_EQ(Demo_Flag, 0);
    EXPECT_EQ(Disp_Cockpit, 0);  // the demonstrations' fights are over
    // The pass went back to the logo: the next one shows the next rows.
    EXPECT_EQ(Select_Demo_Index, 1);
    EXPECT_EQ(Demo_PL_Index, 1);
}

TEST_F(GameFlowTest, StartLeadsThroughTitleMenuAndSelectIntoTheFight) {
    // The fight's frames below count from a start without the staged
    // entrances, whose animations would change the frames' drawing, and
    // with the computer side idle, whose moves would too.
    hostSetTestOptions({{"no-entrances", ""}, {"cpu-idle", ""}});
    std::vector<Scene> scenes;
    playToFight(&scenes);
    const std::vector<Scene> expected = {{1, 1}, {2, 0}, {2, 12}, {2, 1}, {2, 2}};
    EXPECT_EQ(scenes, expected);
    EXPECT_EQ(Mode_Type, 0);
    EXPECT_EQ(Demo_Flag, 1);
    EXPECT_EQ(Champion, 0);
    EXPECT_EQ(plw[0].wu.operator_, 1);
    EXPECT_EQ(plw[1].wu.operator_, 0);
    EXPECT_EQ(Play_Type, 0);
    EXPECT_NE(EM_id, 0);
    EXPECT_EQ(EM_id, static_cast<s8>(My_char[1]));
    EXPECT_EQ(E_No[0], 4);
    EXPECT_EQ(task[3].condition, TASK_FREE);
    EXPECT_EQ(Control_Time, 481);
    EXPECT_EQ(Game_difficulty, 15);

    // One fight step, in its fixed order; the clocks count fight steps.
    hostTraceEnable(true);
    hostTraceTake();
    const u16 timer = Game_timer;
    frame();
    const std::vector<std::string> order = {"set_EXE_flag", "Player_control", "TATE00", "reqPlayerDraw",
                                            "hit_check_main_process"};
    std::vector<std::string> calls;
    for (const std::string& c : hostTraceTake())
        if (std::find(order.begin(), order.end(), c) != order.end()) calls.push_back(c);
    EXPECT_EQ(calls, order);
    // The round manager ran its stage start in the same step.
    EXPECT_EQ(C_No[0], 1);
    EXPECT_EQ(Game_timer, timer + 1);
    EXPECT_EQ(Play_Game, 1);

    // With fighting allowed the difficulty clock gains a unit every 60 steps.
    Allow_a_battle_f = 1;
    Disp_Cockpit = 1;
    Limit_Time = 2000;
    Time_in_Time = 60;
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(Control_Time, 482);
    EXPECT_EQ(Time_in_Time, 60);
    Limit_Time = 400;
    frame();
    EXPECT_EQ(Control_Time, 400);

    // A fast-forward frame draws the head-up display once, as a plain frame does.
    ps2QuadTap = countQuad;
    drawnQuads = 0;
    frame();
    const u32 plain = drawnQuads;
    EXPECT_GT(plain, 0u);
    frame(0, kPadR3);
    frame();
    frame(0, kPadL1 | kPadL2);
    drawnQuads = 0;
    const u16 before = Game_timer;
    frame(0, kPadL1 | kPadL2);
    EXPECT_EQ(Game_timer, before + 8);
    EXPECT_EQ(drawnQuads, plain);
}

// A suite's tests share a process: a test that boots after another one
// played on starts its game with the same random draws as a process's
// first boot.
TEST_F(GameFlowTest, AGameAfterAnEarlierRunInTheProcessDrawsTheSameRandomNumbers) {
    const auto indices = [] {
        return std::vector<s16>{Random_ix16,     Random_ix32,        Random_ix16_ex,     Random_ix32_ex,
                                Random_ix16_com, Random_ix32_com,    Random_ix16_ex_com, Random_ix32_ex_com,
                                Random_ix16_bg};
    };
    std::vector<Scene> scenes;
    playToFight(&scenes);
    const std::vector<s16> first = indices();
    // The fight goes on, its frames counted, and draws from every stream.
    runIdle(300);
    for (s16 (*draw)() : {random_16_ex, random_32_ex, random_16_bg}) draw();
    Play_Mode = 1;  // a replay's computer draws from streams of its own
    for (s16 (*draw)() : {random_16_com, random_32_com, random_16_ex_com, random_32_ex_com}) draw();
    TearDown();
    SetUp();
    playToFight(&scenes);
    EXPECT_EQ(indices(), first);
}

TEST_F(GameFlowTest, TitleTimesOutAfter1800StepsUnlessItIsLeaving) {
    boot();
    ASSERT_TRUE(until([] { return G_No[1] == 1; }, 5));
    pressStart(1);
    ASSERT_TRUE(until([] { return G_No[0] == 2; }, 5));
    EXPECT_EQ(Champion, 1);
    ASSERT_TRUE(fastForwardUntil([] { return G_Timer >= 1790; }, 400));
    EXPECT_EQ(G_No[0], 2);
    ASSERT_TRUE(until([] { return G_No[0] == 1; }, 20));
    EXPECT_EQ(G_Timer, 1800);
    EXPECT_EQ(G_No[1], 1);
    EXPECT_EQ(Demo_Flag, 0);
    EXPECT_EQ(E_No[1], 99);

    // Once the title is leaving (its fades), the time-out does not apply.
    G_No[0] = 2;
    G_No[1] = 0;
    G_No[2] = 2;
    G_No[3] = 2;
    G_Timer = 1799;
    Demo_Flag = 1;
    frame();
    EXPECT_EQ(G_No[0], 2);
    EXPECT_EQ(G_No[3], 3);
}

TEST_F(GameFlowTest, StartOnBothPadsAtOnceMakesTheFirstPadThePlayer) {
    boot();
    ASSERT_TRUE(until([] { return G_No[1] == 1; }, 5));
    frame(kPadStart, kPadStart);
    frame();
    ASSERT_TRUE(until([] { return G_No[0] == 2; }, 5));
    EXPECT_EQ(Champion, 0);
    EXPECT_EQ(plw[0].wu.operator_, 1);
    EXPECT_EQ(Operator_Status[1], 0);
    EXPECT_EQ(Control_Time, 481);
    EXPECT_EQ(Player_Number, 255);
    EXPECT_EQ(Round_Level, 3);
}

TEST_F(GameFlowTest, AHumanOnTheSecondPadIsThePlayerSide) {
    std::vector<Scene> scenes;
    playToFight(&scenes, {}, 1);
    EXPECT_EQ(plw[1].wu.operator_, 1);
    EXPECT_EQ(plw[0].wu.operator_, 0);
    EXPECT_EQ(Player_id, 1);
    EXPECT_EQ(COM_id, 0);
    EXPECT_EQ(EM_id, static_cast<s8>(My_char[0]));
    // A new run drew the player's opponents: the last fight of each list
    // is the final boss's slot, 1 unless the player is that character.
    EXPECT_EQ(EM_Candidate[1][0][9], My_char[1] == 0 ? 1 : 0);
    EXPECT_NE(EM_Candidate[1][0][0], 0);
}

TEST_F(GameFlowTest, StartPausesTheFightAndTheNextStartResumesIt) {
    std::vector<Scene> scenes;
    playToFight(&scenes);
    ASSERT_TRUE(until([] { return C_No[0] == 2 && Allow_a_battle_f; }, 600));  // the round under way
    pressStart(0);
    ASSERT_TRUE(until([] { return task[3].condition == TASK_RUNNING; }, 5));
    EXPECT_EQ(Game_pause, kGamePaused);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(Game_pause, kGamePaused);  // paused until start again
    pressStart(0);
    ASSERT_TRUE(until([] { return Game_pause == 0; }, 5));
    EXPECT_EQ(task[3].condition, TASK_FREE);
    EXPECT_EQ(Pause_Down, 0);
}

TEST_F(GameFlowTest, BreakInDuringTheFightGoesBackToSelectWithTwoPlayers) {
    std::vector<Scene> scenes;
    playToFight(&scenes);
    // As the round manager would once the round is under way.
    Allow_a_battle_f = 1;
    Forbid_Break = 0;
    pressStart(1);
    EXPECT_EQ(Break_Into, 1);
    ASSERT_TRUE(until([] { return G_No[1] == 1; }, 400));
    EXPECT_EQ(plw[1].wu.operator_, 1);
    // Select runs again and starts the fight between the two humans.
    ASSERT_TRUE(until([] { return G_No[1] == 2 && G_No[2] == 1; }, 400));
    EXPECT_EQ(Play_Type, 1);
}

TEST_F(GameFlowTest, SoftResetInTheFightGoesBackToTheTitleAfterStart) {
    std::vector<Scene> scenes;
    playToFight(&scenes);
    frame(kPadSelect);
    frame(kPadSelect | kPadStart);
    EXPECT_EQ(RESET_X, 1);
    // The screen stays dark while start is held; then the title after start.
    for (int i = 0; i < 60; ++i) frame(kPadSelect | kPadStart);
    EXPECT_EQ(RESET_X, 1);
    ASSERT_TRUE(until([] { return RESET_X == 0; }, 200));
    ASSERT_TRUE(until([] { return G_No[0] == 2 && G_No[1] == 0 && G_No[2] == 1; }, 200));
    EXPECT_EQ(Mode_Type, 0);
}

TEST_F(GameFlowTest, VersusChosenInTheMenuFightsTheComputerPartner) {
    hostSetTestOptions({{"mode-menu", "versus"}});
    std::vector<Scene> scenes;
    playToFight(&scenes, [] {
        save_w[1].Partner_Type[0] = 0;
        save_w[1].Partner_Type[1] = 1;
    });
    EXPECT_EQ(Mode_Type, 1);
    // The side with a computer partner fights as the computer; the entry
    // task stops and the match is recorded.
    EXPECT_EQ(plw[0].wu.operator_, 1);
    EXPECT_EQ(plw[1].wu.operator_, 0);
    EXPECT_EQ(Operator_Status[1], 0);
    EXPECT_EQ(task[1].condition, TASK_FREE);
    EXPECT_EQ(Play_Mode, 1);
}

// The card's replay for the playback tests: side 0 human.
void saveReplay(const std::function<void(REPLAY_WORK&)>& change = {}) {
    REPLAY_WORK saved{};
    saved.game_infor.player_infor[0] = {11, 2, 1, 1};
    saved.game_infor.player_infor[1] = {2, 1, 0, 0};
    saved.game_infor.stage = 5;
    if (change) change(saved);
    std::vector<u8> image(kReplayImageSize);
    Write_Replay_Image(saved, image.data());
    ASSERT_TRUE(hostCardWrite("replay.bin", image));
}

TEST_F(GameFlowTest, ReplayChosenInTheMenuPlaysTheLoadedMatchBack) {
    hostSetTestOptions({{"mode-menu", "replay"}});
    std::vector<Scene> scenes;
    playToFight(&scenes, [] {
        // The card holds a saved replay.
        saveReplay([](REPLAY_WORK& r) {
            r.mini_save_w.Time_Limit = 30;
            r.mini_save_w.Damage_Level = 2;
            r.system_dir.contents[4][1] = 1;
        });
        Replay_w = REPLAY_WORK{};
    });
    // No character select: from the menu straight into the recorded fight.
    const std::vector<Scene> expected = {{1, 1}, {2, 0}, {2, 12}, {2, 2}};
    EXPECT_EQ(scenes, expected);
    EXPECT_EQ(Mode_Type, 5);
    EXPECT_EQ(Present_Mode, 3);
    EXPECT_EQ(Play_Mode, 3);
    EXPECT_EQ(Play_Type, 1);
    EXPECT_EQ(plw[0].wu.operator_, 1);
    EXPECT_EQ(plw[1].wu.operator_, 0);
    EXPECT_EQ(Rep_Game_Infor[10].stage, 5);
    // The recorded match's fighters and stage, not the last ones chosen.
    EXPECT_EQ(My_char[0], 11);
    EXPECT_EQ(My_char[1], 2);
    EXPECT_EQ(Super_Arts[0], 2);
    EXPECT_EQ(Player_Color[0], 1);
    EXPECT_EQ(Super_Arts[1], 1);
    EXPECT_EQ(bg_w.stage, 5);
    EXPECT_EQ(task[1].condition, TASK_FREE);  // nobody breaks in during playback
    EXPECT_EQ(save_w[3].Time_Limit, 30);
    EXPECT_EQ(save_w[3].Damage_Level, 2);
    EXPECT_EQ(system_dir[3].contents[4][1], 1);
    EXPECT_EQ(task[3].condition, TASK_FREE);
}

TEST_F(GameFlowTest, AfterAReplayedMatchTheFlowGoesBackToTheModeMenu) {
    hostSetTestOptions({{"mode-menu", "replay"}, {"round-winner", "0"}});
    std::vector<Scene> scenes;
    // A clock long enough for the test option's knockouts to decide it.
    playToFight(&scenes, [] { saveReplay([](REPLAY_WORK& r) { r.mini_save_w.Time_Limit = 99; }); });
    ASSERT_TRUE(fastForwardUntil([] { return G_No[1] == 3; }, 3000));
    // The menu after the replayed match: either pad works it, the first
    // winning a shared frame.
    ASSERT_TRUE(fastForwardUntil([] { return task[3].r_no[0] == kMenuAfterReplay && task[3].r_no[1] == 1; }, 600));
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(Menu_Cursor_Y[0], 0);
    frame(0, kPadDown);
    frame();
    EXPECT_EQ(Menu_Cursor_Y[0], 1);
    // SAVE: the card's save screen, then the three entries again on SAVE.
    frame(kPadCross);
    frame();
    ASSERT_TRUE(until([] { return task[3].r_no[1] == 1; }, 200));
    EXPECT_EQ(Menu_Cursor_Y[0], 1);
    EXPECT_EQ(Menu_Suicide[0], 0);
    frame(kPadDown, kPadUp);
    frame();
    EXPECT_EQ(Menu_Cursor_Y[0], 2);
    // Back chooses EXIT.
    frame(0x20);
    frame();
    ASSERT_TRUE(until([] { return G_No[1] == 12; }, 60));
    EXPECT_EQ(G_No[0], 2);
    EXPECT_EQ(task[3].r_no[0], 0);  // the mode menu, which starts the entry task again
    // The menus' first step, the mode menu's set-up, then the entry task runs.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(task[1].condition, TASK_RUNNING);
    EXPECT_EQ(E_No[0], 1);
}

TEST_F(GameFlowTest, RestartAfterAReplayedMatchPlaysTheSameMatchAgain) {
    hostSetTestOptions({{"mode-menu", "replay"}, {"round-winner", "0"}});
    std::vector<Scene> scenes;
    playToFight(&scenes, [] { saveReplay([](REPLAY_WORK& r) { r.mini_save_w.Time_Limit = 99; }); });
    const s16 chars[2] = {My_char[0], My_char[1]};
    ASSERT_TRUE(fastForwardUntil([] { return G_No[1] == 3; }, 3000));
    ASSERT_TRUE(fastForwardUntil([] { return task[3].r_no[0] == kMenuAfterReplay && task[3].r_no[1] == 1; }, 600));
    frame();
    frame(kPadCross);
    frame();
    EXPECT_EQ(task[3].r_no[1], 12);
    // The playback's start again: its versus screen, then the same fight.
    Allow_a_battle_f = 0;
    ASSERT_TRUE(until([] { return C_No[0] == 2 && Allow_a_battle_f; }, 900));
    EXPECT_EQ(Mode_Type, 5);
    EXPECT_EQ(My_char[0], chars[0]);
    EXPECT_EQ(My_char[1], chars[1]);
    EXPECT_EQ(Round_num, 0);
}

TEST_F(GameFlowTest, WhenTheReplayRunsOutTheFightFreezesAndQuitsToTheTitle) {
    hostSetTestOptions({{"mode-menu", "replay"}});
    std::vector<Scene> scenes;
    playToFight(&scenes, [] { saveReplay(); });
    ASSERT_TRUE(until([] { return C_No[0] == 2 && Allow_a_battle_f; }, 600));
    // As the playback does when the recorded words are used up.
    cpExitTask(kPauseSlot);
    Start_Menu(kMenuReplayEnd);
    frame();
    frame();
    EXPECT_EQ(Game_pause, kGamePaused);
    const u16 timer = Game_timer;
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(Game_timer, timer);  // frozen
    _TASK& menu = task[3];
    ASSERT_EQ(Decide_ID, 0);
    // Only the first pad works it, and back does nothing.
    frame(0, kPadDown);
    frame();
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
    frame(0x20);
    frame();
    EXPECT_EQ(menu.r_no[1], 2);
    // EXIT asks; NO brings the two entries back on RESTART, the message kept.
    frame(kPadDown);
    frame();
    frame(kPadCross);
    frame();
    ASSERT_EQ(menu.r_no[1], 3);
    EXPECT_EQ(Menu_Cursor_Y[0], 1);
    frame(kPadCross);
    frame();
    EXPECT_EQ(menu.r_no[1], 2);
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
    EXPECT_EQ(Menu_Suicide[3], 0);
    // YES quits to the title.
    frame(kPadDown);
    frame();
    frame(kPadCross);
    frame();
    frame(kPadLeft);
    frame();
    frame(kPadCross);
    ASSERT_TRUE(until([] { return G_No[0] == 2 && G_No[1] == 0; }, 300));
    EXPECT_EQ(Game_pause, 0);
    EXPECT_EQ(task[3].condition, TASK_FREE);
}

TEST_F(GameFlowTest, ACorruptReplayOnTheCardIsRefused) {
    hostSetTestOptions({{"mode-menu", "replay"}});
    std::vector<Scene> scenes;
    try {
        playToFight(&scenes, [] { saveReplay([](REPLAY_WORK& r) { r.game_infor.player_infor[1].my_char = 25; }); });
        FAIL() << "the flow played a corrupt replay";
    } catch (const HostFatalError& e) {
        EXPECT_NE(std::string(e.what()).find("no whole replay file"), std::string::npos) << e.what();
    }
    EXPECT_NE(Replay_w.game_infor.player_infor[1].my_char, 25);
}

TEST_F(GameFlowTest, ReplayChosenWithoutASavedReplayStopsWithAClearMessage) {
    hostSetTestOptions({{"mode-menu", "replay"}});
    std::vector<Scene> scenes;
    try {
        playToFight(&scenes);
        FAIL() << "the flow went on without a replay";
    } catch (const HostFatalError& e) {
        EXPECT_NE(std::string(e.what()).find("no whole replay file"), std::string::npos) << e.what();
    }
}

}  // namespace
