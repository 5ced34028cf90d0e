// The memory-card pages worked with the pads: the save/load page with its
// automatic-save switch and slides, the search for a card position, the
// rule sets' card pages, and the replay page with its playback start and
// its refusal of bad replay files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Host/memcard/card_files.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/card_pages.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/replay_load.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/PS2/mc/save_screen.h"
#include "Source/PS2/mc/vm_work.h"
#include "UlmSDK/ps2/ps2Quad.h"
#include "menu_fixture.h"

namespace {

constexpr u8 kSaveLoadPage = 13;
constexpr u8 kReplayPage = 6;

// ---- the search for a card position ----

struct CursorPosCase {
    s8 pos;
    s16 dir;
    u8 port0, port1;
    u16 io;
    s8 previous;  // Menu_Cursor_X[1]
    s8 expected;
};

class FinalCursorPos : public ::testing::TestWithParam<CursorPosCase> {
protected:
    void TearDown() override {
        vm_w = {};
        IO_Result = 0;
        Menu_Cursor_X[1] = 0;
    }
};

TEST_P(FinalCursorPos, FindsTheFirstConnectedPositionOrWhatTheSearchGives) {
    const CursorPosCase c = GetParam();
    vm_w.Connect[0] = c.port0;
    vm_w.Connect[1] = c.port1;
    IO_Result = c.io;
    Menu_Cursor_X[1] = c.previous;
    EXPECT_EQ(Setup_Final_Cursor_Pos(c.pos, c.dir), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinalCursorPos,
    ::testing::Values(CursorPosCase{0, 8, 1, 0, 0, 0, 0},    // the start itself
                      CursorPosCase{-1, 8, 1, 1, 0, 0, 0},   // -1 counts as 0
                      CursorPosCase{0, 8, 0, 1, 0, 0, 1},    // the start's pair
                      CursorPosCase{1, 4, 1, 0, 0, 0, 0},    // from 1 its pair 0
                      CursorPosCase{2, 8, 1, 0, 0, 0, 0},    // 4, 6, then 8 wraps to 0
                      CursorPosCase{4, 4, 0, 1, 0, 0, 1},    // back to 2, then 0's pair
                      CursorPosCase{0, 8, 0, 0, 0, 0, -1},   // nothing connected
                      CursorPosCase{6, 8, 1, 0, 8, 5, 5},    // moved past the end: the old place
                      CursorPosCase{0, 4, 0, 0, 4, 3, 3},    // past the start, likewise
                      CursorPosCase{4, 4, 0, 1, 4, 7, 1}));   // found before an end: no matter

// ---- the pages through the frame loop ----

// Side 1's character of a replay that fails its check.
constexpr u8 kBadCharacter = 25;

// A replay as a recorded versus run saves it, made once per process: the
// match from the mode menu with side 0 walking in, then the replay save.
std::vector<u8>& recorded() {
    static std::vector<u8> image;
    return image;
}
// The same file cut short, and one whose check fails.
std::vector<u8> cutShort() {
    std::vector<u8> image = recorded();
    image.resize(image.size() - 100);
    return image;
}
std::vector<u8> wrongCheck() {
    static REPLAY_WORK r;
    Read_Replay_Image(recorded().data(), &r);
    r.game_infor.player_infor[1].my_char = kBadCharacter;
    std::vector<u8> image(kReplayImageSize);
    Write_Replay_Image(r, image.data());
    return image;
}

class CardPages : public MenuTest {
protected:
    void SetUp() override {
        if (recorded().empty()) {
            MenuTest::SetUp();
            record();
            MenuTest::TearDown();
        }
        MenuTest::SetUp();
    }
    void record() {
        hostSetTestOptions({{"mode-menu", "versus"}});
        std::vector<Scene> scenes;
        playToFight(&scenes);
        for (int i = 0; i < 120; ++i) frame(kPadRight);
        ASSERT_TRUE(save_data_store_replay());
        const auto image = hostCardRead("replay.bin");
        ASSERT_TRUE(image.has_value());
        recorded() = *image;
        std::filesystem::remove(save() / "card" / "replay.bin");
        hostSetTestOptions({});
    }
    void toSaveLoad() {
        toOptionMenu();
        for (int i = 0; i < 4; ++i) press(0, kPadDown);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return takesInput(kSaveLoadPage); }, 80));
    }
    // REPLAY on the mode menu, up to the frame the card screen answers.
    void toReplayCard() {
        toModeMenu();
        for (int i = 0; i < 4; ++i) press(0, kPadDown);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return menu().r_no[1] == kReplayPage && menu().r_no[2] == 3; }, 80));
    }
    static s16 cameraX(int layer) { return bg_w.bgw[layer].wxy[0].disp.pos; }
};

struct SaveLoadRowCase {
    s8 row;
    u16 button;
    u8 page;  // where the page is after the press
    u8 step;
};

class SaveLoadRows : public CardPages, public ::testing::WithParamInterface<SaveLoadRowCase> {};

TEST_P(SaveLoadRows, DecideAndCancelByRow) {
    const SaveLoadRowCase c = GetParam();
    toSaveLoad();
    for (s8 i = 0; i < c.row; ++i) press(0, kPadDown);
    ASSERT_EQ(Menu_Cursor_Y[0], c.row);
    frame(c.button);
    EXPECT_EQ(menu().r_no[1], c.page);
    EXPECT_EQ(menu().r_no[2], c.step);
    if (c.step < 4) return;
    // The card screen of SAVE or LOAD closes (it answers -1 today); the
    // page slides back with the cursor on the row that opened it.
    ASSERT_TRUE(until([this] { return takesInput(kSaveLoadPage); }, 80));
    EXPECT_EQ(Menu_Cursor_Y[0], c.row);
    EXPECT_EQ(cameraX(1), 512);
    EXPECT_EQ(cameraX(2), 512);
    EXPECT_EQ(Forbid_Reset, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveLoadRows,
                         ::testing::Values(SaveLoadRowCase{0, kPadCross, kSaveLoadPage, 4},
                                           SaveLoadRowCase{1, kPadCross, kSaveLoadPage, 5},
                                           SaveLoadRowCase{2, kPadCross, kSaveLoadPage, 3},  // swallowed
                                           SaveLoadRowCase{3, kPadCross, 7, 0},
                                           SaveLoadRowCase{2, kPadCircle, 7, 0}));

struct AutoSaveSwitchCase {
    s8 from;
    u16 press;
    u8 step;  // the page's step in the frame of the press
};

class AutoSaveSwitch : public CardPages, public ::testing::WithParamInterface<AutoSaveSwitchCase> {};

// ON opens the save screen in the same frame and, the save failing today,
// shows OFF again; OFF is in the settings at once, without a save.
TEST_P(AutoSaveSwitch, OnOpensTheSaveScreenAtOnceAndOffNeedsNoSave) {
    const AutoSaveSwitchCase c = GetParam();
    toSaveLoad();
    save_w[1].Auto_Save = static_cast<u8>(c.from);
    Convert_Buff[3][0][2] = c.from;
    press(0, kPadDown);
    press(0, kPadDown);
    frame(c.press);
    EXPECT_EQ(Convert_Buff[3][0][2], c.from ^ 1);
    EXPECT_EQ(menu().r_no[2], c.step);
    EXPECT_EQ(Forbid_Reset, c.from ^ 1);
    ASSERT_TRUE(until([this] { return takesInput(kSaveLoadPage); }, 80));
    EXPECT_EQ(Convert_Buff[3][0][2], 0);
    EXPECT_EQ(save_w[1].Auto_Save, 0);
    EXPECT_EQ(Menu_Cursor_Y[0], 2);
    EXPECT_EQ(Forbid_Reset, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoSaveSwitch,
                         ::testing::Values(AutoSaveSwitchCase{0, kPadRight, 6}, AutoSaveSwitchCase{1, kPadLeft, 3}));

// 38.4 and 51.2 pixels a step fall short of 384 and 512 by a fraction in
// ten steps: away the whole pixel is reached on the 11th, back on the 10th.
TEST_F(CardPages, TheLayersSlideAwayInElevenStepsAndBackInTen) {
    toSaveLoad();
    frame(kPadCross);  // SAVE
    frame();           // the card screen opens, the slides spawn
    // Each layer's camera moves once a step until it stands on its stop.
    auto slide = [this](s16 to1, s16 to2, int steps) {
        int moves[3] = {};
        s16 last[3] = {0, cameraX(1), cameraX(2)};
        for (int i = 0; i < 40 && Next_Step == 0; ++i) {
            frame();
            for (int l = 1; l <= 2; ++l) {
                if (cameraX(l) != last[l]) ++moves[l];
                last[l] = cameraX(l);
            }
        }
        EXPECT_EQ(Next_Step, 1);
        EXPECT_EQ(moves[1], steps);
        EXPECT_EQ(moves[2], steps);
        EXPECT_EQ(bg_w.bgw[1].wxy[0].disp.low, 0);
        EXPECT_EQ(cameraX(1), to1);
        EXPECT_EQ(cameraX(2), to2);
    };
    slide(512 + 384, 512 + 512, 11);
    ASSERT_TRUE(until([this] { return menu().r_no[3] == 4; }, 5));
    slide(512, 512, 10);
}

TEST_F(CardPages, RuleSetCardPagesReturnToTheSystemDirectionMenu) {
    boot();
    for (u8 page : {19, 20}) {
        _TASK& t = menu();
        cpReadyTask(kMenuSlot, Menu_Task);
        t.condition = TASK_RUNNING;
        t.r_no[1] = page;
        // The black hold, the fade-in, then the card screen answers.
        ASSERT_TRUE(until([&t] { return t.r_no[1] != 19 && t.r_no[1] != 20; }, 40)) << "page " << int(page);
        EXPECT_EQ(t.r_no[1], 5);
        EXPECT_EQ(t.r_no[2], 0);
        EXPECT_EQ(Menu_Suicide[2], 1);
        EXPECT_EQ(Forbid_Reset, 0);
    }
}

struct DecideCase {
    u8 port0;
    s8 decider;
};

class ReplayDecider : public CardPages, public ::testing::WithParamInterface<DecideCase> {};

TEST_P(ReplayDecider, TheSecondPadDecidesWhenTheFirstPortIsEmpty) {
    boot();
    ASSERT_TRUE(hostCardWrite("replay.bin", recorded()));
    _TASK& t = menu();
    t.r_no[1] = kReplayPage;
    t.r_no[2] = 3;
    SaveInit(2, 0);
    Interface_Type[0] = GetParam().port0;
    Load_Replay(&t);
    EXPECT_EQ(t.r_no[2], 4);
    EXPECT_EQ(Decide_ID, GetParam().decider);
}

INSTANTIATE_TEST_SUITE_P(Ports, ReplayDecider, ::testing::Values(DecideCase{1, 0}, DecideCase{0, 1}));

// The playback start's white flat quads of the frame.
u32 whiteQuads;
void countWhite(const seqsQuad&, u32 col, u32, bool textured) {
    if (!textured && col == 0xFFFFFFFF) ++whiteQuads;
}

TEST_F(CardPages, PlaybackStartsWhiteThenShowsTheVersusScreenUntilTheTuneEnds) {
    boot();
    ASSERT_TRUE(hostCardWrite("replay.bin", recorded()));
    REPLAY_WORK expected;
    Read_Replay_Image(recorded().data(), &expected);
    toReplayCard();
    frame();
    ASSERT_EQ(menu().r_no[2], 4);
    // Per frame, the step that ran in it.
    std::vector<u8> steps;
    std::vector<u32> white;
    std::vector<bool> tuneOver;
    ps2QuadTap = countWhite;
    while (menu().condition == TASK_RUNNING && steps.size() < 800) {
        const u8 step = menu().r_no[3];
        whiteQuads = 0;
        frame();
        steps.push_back(step);
        white.push_back(whiteQuads);
        tuneOver.push_back(bgm_tune_over() != 0);
    }
    ps2QuadTap = nullptr;
    ASSERT_EQ(menu().condition, TASK_FREE);
    auto frames = [&](u8 s) { return std::count(steps.begin(), steps.end(), s); };
    EXPECT_EQ(frames(0), 1);
    EXPECT_EQ(frames(1), 1);
    EXPECT_EQ(frames(2), 1);
    EXPECT_EQ(frames(3), 10);  // the versus screen held white
    EXPECT_EQ(frames(4), 64);  // its fade from white, 4 a frame
    EXPECT_GT(frames(6), 1);   // the wipe
    // White at once and through the hold.
    for (size_t i = 1; i < 13; ++i) {
        EXPECT_GT(white[i], 0u) << "frame " << i;
    }
    // The wait ends with the versus tune, long after the fade (the loads
    // are done sooner): its end is seen in the next frame, the wipe starts
    // in the one after.
    const auto firstWipe = std::find(steps.begin(), steps.end(), 6) - steps.begin();
    const auto tuneEnd = std::find(tuneOver.begin(), tuneOver.end(), true) - tuneOver.begin();
    EXPECT_GT(frames(5), 30);
    EXPECT_EQ(firstWipe, tuneEnd + 2);
    // Into the recorded fight in playback.
    EXPECT_EQ(G_No[1], 2);
    EXPECT_EQ(E_No[0], 4);
    EXPECT_EQ(Mode_Type, 5);
    EXPECT_EQ(Present_Mode, 3);
    EXPECT_EQ(Play_Mode, 3);
    EXPECT_EQ(task[kEntrySlot].condition, TASK_FREE);
    EXPECT_EQ(My_char[0], expected.game_infor.player_infor[0].my_char);
    EXPECT_EQ(My_char[1], expected.game_infor.player_infor[1].my_char);
    EXPECT_EQ(bg_w.stage, expected.game_infor.stage);
    EXPECT_EQ(Sel_Arts_Complete[0], -1);
}

struct BadFileCase {
    const char* name;
    std::vector<u8> (*image)();
    const char* reason;
};

class BadReplayFiles : public CardPages, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadReplayFiles, GoBackToTheModeMenuWithTheReasonLoggedAndTheReplayKept) {
    boot();
    if (GetParam().image) {
        ASSERT_TRUE(hostCardWrite("replay.bin", GetParam().image()));
    }
    Replay_w = REPLAY_WORK{};
    Replay_w.game_infor.stage = 7;
    std::vector<u8> before(kReplayImageSize), after(kReplayImageSize);
    Write_Replay_Image(Replay_w, before.data());
    toReplayCard();
    frame();
    EXPECT_EQ(menu().r_no[1], 1);
    EXPECT_EQ(menu().condition, TASK_RUNNING);
    Write_Replay_Image(Replay_w, after.data());
    EXPECT_EQ(after, before);
    EXPECT_NE(log().find(GetParam().reason), std::string::npos) << log();
    ASSERT_TRUE(until([this] { return takesInput(1); }, 80));
    EXPECT_EQ(Menu_Cursor_Y[0], 4);
}

INSTANTIATE_TEST_SUITE_P(Files, BadReplayFiles,
                         ::testing::Values(BadFileCase{"none", nullptr, "card: no replay file to load"},
                                           BadFileCase{"cut_short", cutShort, "29668 bytes, not 29768"},
                                           BadFileCase{"wrong_check", wrongCheck, "side 1's character 25 is not 0 to 19"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
