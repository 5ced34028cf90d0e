// The training menus: the rows the cursor passes, the set-up of each kind
// of run, the value editing with and without the dummy's pad, who may pause;
// and the menus worked with the pads over a training fight.
#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/cpu/cpu.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/normal_training.h"
#include "Source/Game/frontend/training_pause.h"
#include "training_fixture.h"

namespace {

// Record r filled with bytes base + byte number.
void fill(int r, int base) {
    for (int b = 0; b < 16; ++b) Training[r].option(b) = static_cast<s8>(base + b);
}

bool same(int a, int b) { return std::memcmp(&Training[a], &Training[b], sizeof Training[a]) == 0; }

struct SkipCase {
    const char* name;
    bool parry;   // the parry menu skips only its row 1
    s8 action;    // dummy ACTION in record 0
    u8 recorded;  // Record_Data_Tr
    s8 from, to;  // the row before and after this frame's move
    s8 lands;
};

class TrainingSkip : public ::testing::TestWithParam<SkipCase> {};

TEST_P(TrainingSkip, TheCursorPassesRowsThatCannotBeChosen) {
    const SkipCase& c = GetParam();
    Training[0].option(0) = c.action;
    Record_Data_Tr = c.recorded;
    Menu_Cursor_Y[1] = c.from;
    Menu_Cursor_Y[0] = c.to;
    if (c.parry) {
        Check_Skip_Replay(1);
    } else {
        Check_Skip_Recording();
        Check_Skip_Replay(2);
    }
    EXPECT_EQ(Menu_Cursor_Y[0], c.lands);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TrainingSkip,
    ::testing::Values(SkipCase{"CpuDownFromNormalToReplay", false, 3, 1, 0, 1, 2},
                      SkipCase{"CpuDownWithoutRecordingToDummySetting", false, 3, 0, 0, 1, 3},
                      SkipCase{"CpuUpWithoutRecordingToNormal", false, 3, 0, 3, 2, 0},
                      SkipCase{"CpuUpFromReplayToNormal", false, 3, 1, 2, 1, 0},
                      SkipCase{"CpuOpenedOnRecordingGoesDown", false, 3, 0, 1, 1, 3},
                      SkipCase{"StandDownWithoutRecordingPassesReplay", false, 0, 0, 1, 2, 3},
                      SkipCase{"StandUpWithoutRecordingStopsOnRecording", false, 0, 0, 3, 2, 1},
                      SkipCase{"StandWithRecordingStaysOnReplay", false, 0, 1, 1, 2, 2},
                      SkipCase{"ParryDownWithoutRecording", true, 3, 0, 0, 1, 2},
                      SkipCase{"ParryUpWithoutRecording", true, 3, 0, 2, 1, 0},
                      SkipCase{"ParryWithRecording", true, 3, 1, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct RunCase {
    s16 mode;
    u8 play_mode, status, recorded;
    s8 time_limit;
    int damage_from;  // the record whose damage level the run takes
    int fight_reads;  // the record copied into record 0
    bool copies_to_1;
};

class TrainingRunSetup : public ::testing::TestWithParam<RunCase> {};

TEST_P(TrainingRunSetup, EachWayToStartSetsItsReplayClockDamageAndRecords) {
    const RunCase& c = GetParam();
    Present_Mode = 4;
    Record_Data_Tr = 0;
    fill(0, 0);
    fill(1, 20);
    fill(2, 40);
    Training[1].option(6) = 1;  // the damage when the recording was made
    Training[2].option(6) = 3;  // today's
    TRAINING_SETTINGS before[3];
    std::memcpy(before, Training, sizeof before);
    Setup_NTr_Data(c.mode);
    EXPECT_EQ(Play_Mode, c.play_mode);
    EXPECT_EQ(Replay_Status[0], c.status);
    EXPECT_EQ(Replay_Status[1], c.status);
    EXPECT_EQ(Record_Data_Tr, c.recorded);
    EXPECT_EQ(save_w[4].Time_Limit, c.time_limit);
    EXPECT_EQ(save_w[4].Damage_Level, before[c.damage_from].option(6));
    EXPECT_EQ(std::memcmp(&Training[0], &before[c.fight_reads], 16), 0);
    EXPECT_EQ(std::memcmp(&Training[1], c.copies_to_1 ? &before[2] : &before[1], 16), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, TrainingRunSetup,
                         ::testing::Values(RunCase{0, 0, 0, 0, -1, 2, 2, false}, RunCase{1, 1, 1, 1, 60, 2, 2, true},
                                           RunCase{2, 3, 3, 0, 60, 1, 1, false}));

struct ValueCase {
    const char* name;
    bool pad;  // the dummy's pad is in
    s16 id, type;
    s8 row, value;
    u16 sw;
    s8 becomes;
};

class TrainingValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(TrainingValues, LeftAndRightWrapAndHumanNeedsTheSecondPad) {
    const ValueCase& c = GetParam();
    Champion = 0;
    Interface_Type[1] = c.pad ? 1 : 0;
    Menu_Cursor_Y[0] = c.row;
    fill(2, 0);
    s8& v = Training[2].contents[c.id][c.type][c.row & 3];
    v = c.value;
    Dummy_Move_Sub_LR(c.sw, c.id, c.type, 0);
    EXPECT_EQ(v, c.becomes);
    Interface_Type[1] = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TrainingValues,
    ::testing::Values(ValueCase{"LeftFromStandToHuman", true, 0, 0, 0, 0, 4, 4},
                      ValueCase{"LeftFromStandWithoutPadToCpu", false, 0, 0, 0, 0, 4, 3},
                      ValueCase{"RightFromCpuToHuman", true, 0, 0, 0, 3, 8, 4},
                      ValueCase{"RightFromCpuWithoutPadToStand", false, 0, 0, 0, 3, 8, 0},
                      ValueCase{"HumanLeftWhenPadGoesOut", false, 0, 0, 0, 4, 0, 0},
                      ValueCase{"RightFromHumanWraps", true, 0, 0, 0, 4, 8, 0},
                      ValueCase{"GuardWrapsAtAllRandom", true, 0, 0, 1, 6, 8, 0},
                      ValueCase{"DifficultyLeftFromLowest", true, 0, 1, 3, 0, 4, 7},
                      ValueCase{"DefaultRowHasNoValue", true, 0, 0, 4, 0, 8, 0},
                      ValueCase{"PlayerStanceWraps", true, 1, 0, 0, 2, 8, 0},
                      ValueCase{"AutoParryingLeft", true, 1, 0, 2, 0, 4, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct PauseTermCase {
    u8 mode_type;
    s8 action, run;  // record 0 bytes 0 and 7
    s16 side;
    s32 may;
};

class TrainingPauseTerm : public ::testing::TestWithParam<PauseTermCase> {};

TEST_P(TrainingPauseTerm, ThePlayerAlwaysPausesTheDummyOnlyAsASecondPlayerOutsideReplay) {
    const PauseTermCase& c = GetParam();
    Mode_Type = c.mode_type;
    Champion = 0;
    Training[0].option(0) = c.action;
    Training[0].option(7) = c.run;
    EXPECT_EQ(Check_Pause_Term_Tr(c.side), c.may);
}

INSTANTIATE_TEST_SUITE_P(Sides, TrainingPauseTerm,
                         ::testing::Values(PauseTermCase{3, 0, 0, 0, 1}, PauseTermCase{3, 0, 0, 1, 0},
                                           PauseTermCase{3, 4, 0, 1, 1}, PauseTermCase{3, 4, 1, 1, 1},
                                           PauseTermCase{3, 4, 2, 1, 0}, PauseTermCase{3, 4, 2, 0, 1},
                                           PauseTermCase{3, 3, 0, 1, 0}, PauseTermCase{4, 4, 0, 1, 0},
                                           PauseTermCase{4, 4, 0, 0, 1}));

using TrainingMenus = TrainingTest;

// The dummy set to crouch on its page, the options' damage changed in the
// settings at once, and NORMAL MODE: the dummy's pad word is forced down;
// back through the pause the menu opens on the row of the run.
TEST_F(TrainingMenus, SettingsPagesEditRecordTwoAndNormalModeForcesTheStance) {
    toTrainingMenu(0);
    EXPECT_EQ(Training_Index, 0);
    decide(3);
    ASSERT_TRUE(onPage(3));
    EXPECT_EQ(Training_Index, 2);
    press(0, kPadRight);
    EXPECT_EQ(Training[2].option(0), 1);
    press(0, kPadCircle);
    ASSERT_TRUE(until([this] { return onMainMenu(); }, 5));
    EXPECT_EQ(Menu_Cursor_Y[0], 3);
    decide(4);
    ASSERT_TRUE(onPage(4));
    const u8 damage = save_w[4].Damage_Level;
    for (int i = 0; i < 2; ++i) press(0, kPadDown);
    press(0, kPadRight);
    EXPECT_EQ(Training[2].option(6), (damage + 1) % 4);
    EXPECT_EQ(save_w[4].Damage_Level, (damage + 1) % 4);
    // EXIT: record 0 follows the menus' record.
    for (int i = 0; i < 3; ++i) press(0, kPadDown);
    press(0, kPadCross);
    ASSERT_TRUE(until([this] { return onMainMenu(); }, 5));
    EXPECT_TRUE(same(0, 2));
    // Up from TRAINING OPTION: no recording, so REPLAY is passed.
    press(0, kPadUp);
    press(0, kPadUp);
    EXPECT_EQ(Menu_Cursor_Y[0], 1);
    press(0, kPadUp);
    press(0, kPadCross);
    EXPECT_EQ(menu().r_no[0], kMenuTrainingWait);
    EXPECT_EQ(Training[0].option(7), 0);
    EXPECT_EQ(control_player, New_Challenger);
    EXPECT_EQ(control_pl_rno, 1);
    EXPECT_EQ(save_w[4].Time_Limit, -1);
    frame();
    EXPECT_EQ((New_Challenger == 0 ? p1sw_0 : p2sw_0), 0x2);
}

// A recording, its round's end back through the restart, the damage
// changed, then REPLAY: the recording's settings and damage are played.
TEST_F(TrainingMenus, RecordingEndsThroughTheRestartAndReplayPlaysItBack) {
    toTrainingMenu(0);
    const s8 recorded_damage = Training[2].option(6);
    decide(1);
    EXPECT_EQ(menu().r_no[0], kMenuTrainingWait);
    EXPECT_EQ(Record_Data_Tr, 1);
    EXPECT_EQ(Play_Mode, 1);
    EXPECT_TRUE(same(1, 2));
    EXPECT_EQ(save_w[4].Time_Limit, 60);
    ASSERT_TRUE(untilFighting());
    // The round manager ends a recording's round.
    End_Training = 1;
    frame();
    EXPECT_EQ(menu().r_no[0], kMenuTrainingReset);
    ASSERT_TRUE(until([this] { return onMainMenu(); }, 900));
    EXPECT_EQ(Menu_Cursor_Y[0], 1);
    decide(4);
    for (int i = 0; i < 2; ++i) press(0, kPadDown);
    press(0, kPadRight);
    press(0, kPadCircle);
    ASSERT_TRUE(until([this] { return onMainMenu(); }, 5));
    ASSERT_NE(Training[2].option(6), recorded_damage);
    for (int i = 0; i < 2; ++i) press(0, kPadUp);
    ASSERT_EQ(Menu_Cursor_Y[0], 2);  // REPLAY can be chosen now
    press(0, kPadCross);
    EXPECT_EQ(Play_Mode, 3);
    EXPECT_EQ(Replay_Status[0], 3);
    EXPECT_EQ(Replay_Status[1], 3);
    EXPECT_EQ(Training[0].option(7), 2);
    EXPECT_EQ(Training[0].option(6), recorded_damage);
    EXPECT_EQ(save_w[4].Damage_Level, recorded_damage);
}

// Parry training: the recording always parries; the training run takes
// AUTO PARRYING and the player's gauge from today's options, the dummy
// playing the recording back against the live player.
TEST_F(TrainingMenus, ParryRecordingParriesAndTrainingTakesTodaysPlayerOptions) {
    toTrainingMenu(1);
    EXPECT_EQ(Training_Index, 1);
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
    press(0, kPadDown);
    EXPECT_EQ(Menu_Cursor_Y[0], 2);  // nothing recorded yet
    press(0, kPadUp);
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
    press(0, kPadCross);
    EXPECT_EQ(Record_Data_Tr, 1);
    EXPECT_EQ(Training[0].option(10), 1);
    EXPECT_EQ(Training[2].option(10), 0);
    EXPECT_EQ(Training[0].option(15), 0);
    EXPECT_EQ(control_player, Champion);
    EXPECT_EQ(control_pl_rno, Training[2].option(8));
    ASSERT_TRUE(untilFighting());
    End_Training = 1;
    ASSERT_TRUE(until([this] { return onMainMenu(); }, 900));
    decide(2);
    ASSERT_TRUE(onPage(7));
    for (int i = 0; i < 2; ++i) press(0, kPadDown);
    press(0, kPadRight);  // AUTO PARRYING ON
    press(0, kPadDown);
    press(0, kPadRight);  // S.A.GAUGE(PLAYER) MAX START
    press(0, kPadUp);
    press(0, kPadUp);
    press(0, kPadRight);  // S.A.GAUGE(DUMMY): the recording's stays
    press(0, kPadCircle);
    ASSERT_TRUE(until([this] { return onMainMenu(); }, 5));
    EXPECT_EQ(Menu_Cursor_Y[0], 2);
    press(0, kPadUp);
    press(0, kPadCross);
    EXPECT_EQ(Training[0].option(15), 1);
    EXPECT_EQ(Training[0].option(10), 1);
    EXPECT_EQ(Training[0].option(11), 1);
    EXPECT_EQ(Training[0].option(9), Training[1].option(9));
    EXPECT_NE(Training[0].option(9), Training[2].option(9));
    EXPECT_EQ(Replay_Status[Training_ID], 0);
    EXPECT_EQ(Replay_Status[Training_ID ^ 1], 3);
    EXPECT_EQ(control_pl_rno, 99);
    EXPECT_EQ(save_w[5].Time_Limit, 60);
}

// CHARACTER CHANGE reaches the select; training starts again in mode 7
// with the settings kept, the recording gone and the menu on row 0.
TEST_F(TrainingMenus, CharacterChangeKeepsTheSettingsAndStartsTrainingAgain) {
    toTrainingMenu(0);
    decide(3);
    press(0, kPadRight);
    press(0, kPadCircle);
    ASSERT_TRUE(until([this] { return onMainMenu(); }, 5));
    decide(6);
    ASSERT_TRUE(until([this] { return menu().condition != TASK_RUNNING; }, 120));
    EXPECT_EQ(G_No[1], 1);
    ASSERT_TRUE(until([this] { return onMainMenu(); }, 1500));
    EXPECT_EQ(Training[2].option(0), 1);
    EXPECT_EQ(Record_Data_Tr, 0);
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
}

// BUTTON CONFIG. shows both pads' columns; back returns to the main menu
// on its row.
TEST_F(TrainingMenus, ButtonPageComesBackOnItsRow) {
    toTrainingMenu(0);
    decide(5);
    ASSERT_TRUE(onPage(5));
    EXPECT_EQ(Training_Index, 5);
    press(1, kPadCircle);
    ASSERT_TRUE(until([this] { return onMainMenu(); }, 5));
    EXPECT_EQ(Menu_Cursor_Y[0], 5);
    EXPECT_EQ(Training_Index, 0);
}

// EXIT asks first: NO brings the menu back on EXIT, YES resets to the title.
TEST_F(TrainingMenus, ExitAsksAndYesResetsToTheTitle) {
    toTrainingMenu(0);
    decide(7);
    EXPECT_EQ(menu().r_no[2], 2);
    EXPECT_EQ(Menu_Cursor_Y[0], 1);
    press(0, kPadCross);
    ASSERT_TRUE(until([this] { return onMainMenu(); }, 5));
    EXPECT_EQ(Menu_Cursor_Y[0], 7);
    press(0, kPadCross);
    press(0, kPadLeft);
    EXPECT_EQ(Menu_Cursor_Y[0], 0);
    frame(kPadCross);
    ASSERT_TRUE(until([] { return G_No[0] == 2 && G_No[1] == 0; }, 300));
}

// A human dummy: its pad pauses too; with that pad pulled out, a start on
// the first pause screen passes the pause to it and shows the notice, and
// a run started without it has the dummy stand.
TEST_F(TrainingMenus, HumanDummyPausesAndItsMissingPadShowsTheNotice) {
    toTrainingMenu(0);
    decide(3);
    press(0, kPadLeft);
    EXPECT_EQ(Training[2].option(0), 4);
    press(0, kPadCircle);
    ASSERT_TRUE(until([this] { return onMainMenu(); }, 5));
    press(0, kPadUp);
    press(0, kPadUp);
    ASSERT_EQ(Menu_Cursor_Y[0], 0);
    press(0, kPadCross);
    ASSERT_TRUE(untilFighting());
    ASSERT_EQ(New_Challenger, 1);
    press(1, kPadStart);
    EXPECT_EQ(menu().r_no[1], 2);
    EXPECT_EQ(Pause_ID, 1);
    press(1, kPadStart);
    ASSERT_EQ(menu().r_no[1], 1);
    frame();
    press(0, kPadStart);
    ASSERT_EQ(Pause_ID, 0);
    for (int i = 0; i < 6 && Interface_Type[1] != 0; ++i) plugFrame(true, false);
    ASSERT_EQ(Interface_Type[1], 0);
    plugFrame(true, false, kPadStart, 0);
    plugFrame(true, false);
    EXPECT_EQ(Pause_ID, 1);
    EXPECT_EQ(menu().r_no[1], 3);
    EXPECT_EQ(Game_pause, kGamePaused);
    // Back to the menu with the pad still out: the run's dummy stands.
    Next_Be_Tr_Menu(&menu());
    for (int i = 0; i < 900 && !onMainMenu(); ++i) plugFrame(true, false);
    ASSERT_TRUE(onMainMenu());
    plugFrame(true, false, kPadCross, 0);
    EXPECT_EQ(Training[0].option(0), 0);
    EXPECT_EQ(control_pl_rno, 0);
}

}  // namespace
