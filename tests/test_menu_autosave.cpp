// The menu task's automatic-save modes step by step, the card screen's
// close, and the return to the mode menu with the menu tune.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/menu_autosave.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/bgm_tables.h"
#include "Source/PS2/mc/save_screen.h"
#include "console_fixture.h"
#include "demo_disc.h"
#include "loop_fixture.h"

namespace {

using RNo = std::array<u8, 4>;

RNo rNo(const _TASK& t) { return {t.r_no[0], t.r_no[1], t.r_no[2], t.r_no[3]}; }

class MenuAutoSaveTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        njdp2d_init();
        cpInitTask();
        No_Trans = 0;
        Forbid_Reset = 0;
        std::memset(Order, 0, sizeof Order);
        std::memset(Order_Dir, 0, sizeof Order_Dir);
        std::memset(Order_Timer, 0, sizeof Order_Timer);
    }
    void TearDown() override {
        njdp2d_init();
        std::memset(Order, 0, sizeof Order);
        std::memset(Order_Timer, 0, sizeof Order_Timer);
        Forbid_Reset = 0;
        save_w[1].Auto_Save = 0;
        Convert_Buff[3][0][2] = 0;
        G_No[2] = 0;
        ConsoleTest::TearDown();
    }
    // The menu task in its slot at the start of `mode`, as its starters leave it.
    static _TASK& startMode(u8 mode) {
        cpReadyTask(kMenuSlot, Menu_Task);
        task[kMenuSlot].condition = TASK_RUNNING;
        task[kMenuSlot].r_no[0] = mode;
        return task[kMenuSlot];
    }
};

// Frame by frame: the window, the 5-frame black hold, the fade-in of 11
// frames at 25 a frame, then the save screen, which ends at once.
struct AutosaveFrame {
    int frame;
    u8 step;        // r_no[1] after it
    u8 forbidden;   // Forbid_Reset after it
};
constexpr AutosaveFrame kAutosaveFrames[] = {
    {1, 1, 0},   // DAS_1st
    {5, 1, 0},   // the hold, timer 1 left
    {6, 2, 1},   // its end opens the automatic save
    {16, 2, 1},  // fading in
    {17, 3, 1},  // faded in
};

TEST_F(MenuAutoSaveTest, AfterTheOptionMenuTheSaveRunsThenTheModeMenuOpens) {
    _TASK& t = startMode(4);
    save_w[1].Auto_Save = 1;
    Convert_Buff[3][0][2] = 0;
    int f = 0;
    for (const AutosaveFrame& want : kAutosaveFrames) {
        while (f < want.frame) {
            Menu_Task(&t);
            ++f;
        }
        SCOPED_TRACE(f);
        EXPECT_EQ(t.r_no[0], 4);
        EXPECT_EQ(t.r_no[1], want.step);
        EXPECT_EQ(Forbid_Reset, want.forbidden);
        if (f == 1) {
            EXPECT_EQ(t.timer, 5);
            // The menu frame changes picture, the dark window appears at once.
            EXPECT_EQ(Order[78], 2);
            EXPECT_EQ(Order_Dir[78], 0);
            EXPECT_EQ(Order_Timer[78], 1);
            EXPECT_EQ(Order[138], 3);
            EXPECT_EQ(Order_Timer[138], 1);
        }
    }
    Menu_Task(&t);
    EXPECT_EQ(rNo(t), (RNo{0, 1, 0, 0}));
    EXPECT_EQ(Forbid_Reset, 0);
    EXPECT_EQ(Convert_Buff[3][0][2], 1);  // the screen's close took set 1's switch
    EXPECT_EQ(t.condition, TASK_RUNNING);
}

TEST_F(MenuAutoSaveTest, TheModeMenuOpensAndResetIsAllowedWhateverTheScreenAnswered) {
    // No screen open: SaveMove answers -1 without closing one, and the
    // step allows the reset itself.
    _TASK& t = startMode(4);
    t.r_no[1] = 3;
    Forbid_Reset = 1;
    Menu_Task(&t);
    EXPECT_EQ(rNo(t), (RNo{0, 1, 0, 0}));
    EXPECT_EQ(Forbid_Reset, 0);
}

TEST_F(MenuAutoSaveTest, AfterAGameOverTheSaveLetsTheGameOverGoOnAndEndsTheMenus) {
    for (const bool entry : {true, false}) {
        SCOPED_TRACE(entry);
        cpInitTask();
        if (entry) {
            cpReadyTask(kEntrySlot, Entry_Task);
            task[kEntrySlot].condition = TASK_SLEEP;
        }
        G_No[2] = 5;
        _TASK& t = startMode(kMenuAutoSave);
        int f = 0;
        for (const AutosaveFrame& want : kAutosaveFrames) {
            while (f < want.frame) {
                Menu_Task(&t);
                ++f;
            }
            EXPECT_EQ(t.r_no[1], want.step) << f;
            EXPECT_EQ(G_No[2], 5) << f;
        }
        Menu_Task(&t);
        EXPECT_EQ(G_No[2], 6);
        EXPECT_EQ(t.condition, TASK_FREE);
        EXPECT_EQ(task[kEntrySlot].condition, entry ? TASK_RUNNING : TASK_FREE);
        EXPECT_EQ(Forbid_Reset, 0);
    }
}

TEST_F(MenuAutoSaveTest, EveryCardScreenClosesWithSetOnesAutoSaveAndTheResetAllowed) {
    for (const s32 kind : {0, 1, 2})
        for (const u8 on : {0, 1}) {
            SCOPED_TRACE(kind * 10 + on);
            SaveInit(kind, 3);
            EXPECT_EQ(Forbid_Reset, 1);
            save_w[1].Auto_Save = on;
            Convert_Buff[3][0][2] = static_cast<s8>(on ^ 1);
            EXPECT_LE(SaveMove(), 0);
            EXPECT_EQ(Convert_Buff[3][0][2], on);
            EXPECT_EQ(Forbid_Reset, 0);
        }
    // Closed: a further frame touches neither.
    Forbid_Reset = 1;
    save_w[1].Auto_Save = 1;
    Convert_Buff[3][0][2] = 0;
    EXPECT_EQ(SaveMove(), -1);
    EXPECT_EQ(Forbid_Reset, 1);
    EXPECT_EQ(Convert_Buff[3][0][2], 0);
}

// The menu tune's file in the test archive, so that it can play.
class BackToModeSelectTest : public LoopTest {
protected:
    static constexpr s16 kMenuTune = 0x41;
    void prepareDisc() override {
        const std::vector<std::vector<u8>>& all = demoDiscFiles();
        std::vector<std::vector<u8>> files(all.size());
        const BGM_TABLE_ENTRY& e = bgm_table[0][kMenuTune];
        ASSERT_EQ(e.data & kBgmAbsent, 0);
        files[static_cast<size_t>(e.fnum)] = all[static_cast<size_t>(e.fnum)];
        if (e.data & kBgmChained) {
            const BGM_EXDATA_ENTRY& row = bgm_exdata[0][e.data & 0xFF];
            for (u32 f = row.numStart; f <= row.numEnd; ++f) files[f] = all[f];
        }
        writeBootArchive(disc(), files);
    }
    static bool tunePlays() {
        return bgm_exe.code == kMenuTune && (ADXT_GetStat(adxt) == ADXT_STAT_PLAYING);
    }
};

TEST_F(BackToModeSelectTest, TheFlowWaitsInTheMenusWhichOpenAfreshAndTheTuneGoesOn) {
    _TASK t{};
    t.r_no[0] = kMenuAfterReplay;
    t.r_no[1] = 2;
    t.r_no[2] = 3;
    t.r_no[3] = 1;
    Set_G_No(2, 4, 1);
    G_No[0] = 1;
    Set_E_No(4);
    Back_to_Mode_Select(&t);
    EXPECT_EQ((RNo{G_No[0], G_No[1], G_No[2], G_No[3]}), (RNo{2, 12, 0, 0}));
    EXPECT_EQ((RNo{E_No[0], E_No[1], E_No[2], E_No[3]}), (RNo{1, 2, 2, 0}));
    EXPECT_EQ(rNo(t), (RNo{0, 0, 0, 0}));
    // Nothing plays: the tune is asked for.
    EXPECT_EQ(bgm_req.req, 1);
    EXPECT_EQ(bgm_req.kind, 4);
    EXPECT_EQ(bgm_req.code, kMenuTune);
    for (int i = 0; i < 10 && !tunePlays(); ++i) UlmFrame();
    ASSERT_TRUE(tunePlays());
    // Playing: only its volume is asked for, and it plays on.
    Back_to_Mode_Select(&t);
    EXPECT_EQ(bgm_req.req, 1);
    EXPECT_EQ(bgm_req.kind, 7);
    EXPECT_EQ(bgm_req.code, -1);
    UlmFrame();
    EXPECT_TRUE(tunePlays());
    EXPECT_EQ(bgm_req.req, 0);
}

}  // namespace
