// The pause menu of a versus fight worked with the pads: the first pause
// screen, the menu and its quit question, the row-1 entry by mode, the
// button configuration with a pad pulled out, the quit to the title, the
// character change and the replay restart.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/frontend/pause_menu.h"
#include "Source/Game/screen_effects/eff10.h"
#include "menu_fixture.h"

namespace {

using Labels = std::multiset<std::string>;

struct Press {
    int pad;
    u16 bits;
};

const Labels kMenuArcade = {"CONTINUE", "BUTTON CONFIG.", "EXIT"};
const Labels kMenuVersus = {"CONTINUE", "CHARACTER CHANGE", "EXIT"};
const Labels kQuestion = {"QUIT GAME ?", "YES", "NO"};
// The configuration's fixed labels of both columns; the assignments and
// vibration follow the option work and are left out.
const Labels kButtons = {"PLAYER 1", "PLAYER 2", "DEFAULT SETTING", "DEFAULT SETTING", "EXIT", "EXIT",
                         "0", "0", "1", "1", "2", "2", "3", "3", "4", "4", "5", "5", "6", "6", "7", "7"};

class PauseMenu : public MenuTest {
protected:
    _TASK& pauser() { return task[kPauseSlot]; }
    bool menuRuns() { return menu().condition == TASK_RUNNING; }

    // A versus fight on the demo disc, fought from its first allowed frame.
    void toVersusFight() {
        hostAddTestOption("mode-menu", "versus");
        hostAddTestOption("no-entrances", "");
        std::vector<Scene> scenes;
        playToFight(&scenes);
        ASSERT_TRUE(until([] { return Allow_a_battle_f != 0; }, 600));
        ASSERT_EQ(Mode_Type, 1);
    }
    void press(Press p) { MenuTest::press(p.pad, p.bits); }
    // In arcade's pause, BUTTON CONFIG. chosen by the first pad.
    void toButtonConfiguration() {
        toVersusFight();
        Mode_Type = 0;
        openPause(0);
        for (u16 b : {kPadCross, kPadDown, kPadCross}) MenuTest::press(0, b);
        ASSERT_EQ(menu().r_no[1], kInGameButtons);
    }
    // Start on `pad`, then frames until the menu shows its first screen.
    void openPause(int pad) {
        press({pad, kPadStart});
        ASSERT_TRUE(until([this] { return menuRuns() && menu().r_no[1] == kInGameSelect; }, 10));
    }
    // Back out of wherever the menu is, and start on the first screen.
    void resume() {
        for (int i = 0; i < 12 && (menuRuns() || Game_pause == kGamePaused); ++i) {
            const bool first = menu().r_no[1] == kInGameSelect && menu().r_no[2] == 0;
            press({Pause_ID, first ? kPadStart : kPadCircle});
        }
        ASSERT_EQ(Game_pause, 0);
        runIdle(2);
    }
    // The fixed texts of the live font labels.
    static Labels labels() {
        Labels out;
        for (s16 s = 0; s < static_cast<s16>(kEffectWorks); ++s) {
            if (!effect_slot_taken(s)) continue;
            const WORK* w = effect_work(s);
            if (w->id == 10 && Contents_Check_Data[w->type] == 0) out.insert(button_string_data[w->type][w->cg_type]);
        }
        return out;
    }
    // The places of the live panels.
    static std::multiset<int> panels() {
        std::multiset<int> out;
        for (s16 s = 0; s < static_cast<s16>(kEffectWorks); ++s)
            if (effect_slot_taken(s) && effect_work(s)->id == 66) out.insert(effect_work(s)->type);
        return out;
    }
};

struct MenuCase {
    const char* name;
    u8 mode;  // Mode_Type while the menu is built
    int pad;  // the pausing pad
    std::vector<Press> presses;
    bool paused;
    u8 step, sub;
    s8 cursor;
    Labels shown;
    std::multiset<int> panel_kinds;
    u8 pause_sub;
};

TEST_F(PauseMenu, InputMovesTheMenuAndThePauseTaskAsTabled) {
    toVersusFight();
    const Press S{0, kPadStart}, D{0, kPadCross}, B{0, kPadCircle}, Dn{0, kPadDown}, L{0, kPadLeft};
    const std::vector<Press> toQuestion = {D, Dn, Dn, D};
    auto then = [](std::vector<Press> a, std::initializer_list<Press> b) {
        a.insert(a.end(), b);
        return a;
    };
    const MenuCase cases[] = {
        {"first screen", 1, 0, {}, true, 1, 0, 0, {}, {9}, 2},
        {"decide opens on row 0", 1, 0, {D}, true, 1, 2, 0, kMenuVersus, {9}, 2},
        {"CONTINUE back to the first screen", 1, 0, {D, D}, true, 1, 0, 0, {}, {9}, 2},
        {"back to the first screen", 1, 0, {D, Dn, B}, true, 1, 0, 1, {}, {9}, 2},
        {"arcade row 1", 0, 0, {D}, true, 1, 2, 0, kMenuArcade, {9}, 2},
        {"playback row 1", 5, 0, {D}, true, 1, 2, 0, {"CONTINUE", "RESTART", "EXIT"}, {9}, 2},
        {"EXIT asks with NO chosen", 1, 0, toQuestion, true, 1, 3, 1, kQuestion, {9}, 2},
        {"right stays on NO", 1, 0, then(toQuestion, {{0, kPadRight}}), true, 1, 3, 1, kQuestion, {9}, 2},
        {"two new buttons together", 1, 0, then(toQuestion, {L, {0, kPadCross | kPadCircle}}), true, 1, 3, 0,
         kQuestion, {9}, 2},
        {"back on YES returns on row 2", 1, 0, then(toQuestion, {L, B}), true, 1, 2, 2, kMenuVersus, {9}, 2},
        {"NO returns on row 2", 1, 0, then(toQuestion, {D}), true, 1, 2, 2, kMenuVersus, {9}, 2},
        {"configuration", 0, 0, {D, Dn, D}, true, 2, 1, 0, kButtons, {10, 11}, 3},
        {"configuration left by back", 0, 0, {D, Dn, D, B}, true, 1, 2, 1, kMenuArcade, {9}, 1},
        {"configuration left by side 1", 0, 0, {D, Dn, D, {1, kPadCircle}}, true, 1, 2, 1, kMenuArcade, {9}, 1},
        {"second player's pause, pad 1 ignored", 1, 1,
         {D, {1, kPadCross}, Dn, {1, kPadDown}, {1, kPadDown}}, true, 1, 2, 2, kMenuVersus, {9}, 2},
        {"start ends the pause", 1, 0, {S}, false, 0, 0, 0, {}, {}, 0},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mode_Type = c.mode;
        openPause(c.pad);
        EXPECT_EQ(Pause_ID, c.pad);
        for (const Press& p : c.presses) press(p);
        EXPECT_EQ(Game_pause == kGamePaused, c.paused);
        EXPECT_EQ(menuRuns(), c.paused);
        EXPECT_EQ(Exit_Menu, c.paused ? 0 : 1);
        if (c.paused) {
            EXPECT_EQ(menu().r_no[0], kMenuPause);
            EXPECT_EQ(menu().r_no[1], c.step);
            EXPECT_EQ(menu().r_no[2], c.sub);
            EXPECT_EQ(Menu_Cursor_Y[0], c.cursor);
            EXPECT_EQ(pauser().r_no[2], c.pause_sub);
        }
        EXPECT_EQ(labels(), c.shown);
        EXPECT_EQ(panels(), c.panel_kinds);
        resume();
        Mode_Type = 1;
    }
}

TEST_F(PauseMenu, DefaultSettingResetsOnlyThePadThatChoseIt) {
    toButtonConfiguration();
    frame(kPadRight, kPadRight);  // both pads' first button steps on
    frame();
    const s8 changed = Convert_Buff[1][1][0];
    ASSERT_NE(changed, Pad_Infor_Default_Data.Shot[0]);
    EXPECT_EQ(save_w[Present_Mode].Pad_Infor[1].Shot[0], changed);  // saved at once
    for (int i = 0; i < 9; ++i) MenuTest::press(0, kPadDown);
    MenuTest::press(0, kPadCross);
    EXPECT_EQ(Convert_Buff[1][0][0], Pad_Infor_Default_Data.Shot[0]);
    EXPECT_EQ(Convert_Buff[1][1][0], changed);
    EXPECT_EQ(menu().r_no[1], kInGameButtons);
}

TEST_F(PauseMenu, APadPulledInTheConfigurationLeavesThePausePanelAndTheNotice) {
    toButtonConfiguration();
    for (int i = 0; i < 6 && menu().r_no[1] != kInGamePadOut; ++i) plugFrame(false, true);
    ASSERT_EQ(menu().r_no[1], kInGamePadOut);
    plugFrame(false, true);
    EXPECT_EQ(pauser().r_no[2], kPauseTextPadOut);
    EXPECT_EQ(labels(), Labels{});
    EXPECT_EQ(panels(), std::multiset<int>{9});
    EXPECT_EQ(Game_pause, kGamePaused);
    // Back in: the pause starts again from its first screen.
    for (int i = 0; i < 6 && !(menuRuns() && menu().r_no[1] == kInGameSelect); ++i) plugFrame(true, true);
    EXPECT_EQ(Pause_Type, 1);
    EXPECT_EQ(menu().r_no[1], kInGameSelect);
    EXPECT_EQ(menu().r_no[2], 0);
    EXPECT_EQ(Game_pause, kGamePaused);
}

TEST_F(PauseMenu, YesQuitsToTheTitle) {
    toVersusFight();
    openPause(0);
    for (u16 b : {kPadCross, kPadDown, kPadDown, kPadCross, kPadLeft, kPadCross}) MenuTest::press(0, b);
    EXPECT_FALSE(menuRuns());
    EXPECT_EQ(pauser().condition, TASK_FREE);
    EXPECT_EQ(Game_pause, 0);
    EXPECT_EQ(G_No[0], 2);
    EXPECT_EQ(G_No[1], 0);
    EXPECT_EQ(Mode_Type, 0);
}

TEST_F(PauseMenu, CharacterChangeWipesIntoTheSelectWithBothSidesHuman) {
    toVersusFight();
    openPause(0);
    for (u16 b : {kPadCross, kPadDown, kPadCross}) MenuTest::press(0, b);
    ASSERT_EQ(menu().r_no[1], kInGameCharacter);
    EXPECT_EQ(pauser().condition, TASK_FREE);
    EXPECT_EQ(task[kSaverSlot].condition, TASK_FREE);
    EXPECT_EQ(labels(), Labels{});
    ASSERT_TRUE(until([this] { return !menuRuns(); }, 120));
    EXPECT_EQ(G_No[1], 1);
    EXPECT_EQ(Cover_Timer, 23);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(plw[side].wu.operator_, 1);
        EXPECT_EQ(Operator_Status[side], 1);
    }
}

TEST_F(PauseMenu, RestartInPlaybackSetsTheFightUpAgainBehindTheWipe) {
    toVersusFight();
    Mode_Type = 5;
    openPause(0);
    for (u16 b : {kPadCross, kPadDown}) MenuTest::press(0, b);
    frame(kPadCross);
    EXPECT_EQ(menu().r_no[0], kMenuReplayRestart);
    frame();
    EXPECT_EQ(Game_pause, kGamePaused);
    // Once covered, the fight step's re-set-up takes over in the same frame.
    ASSERT_TRUE(until([this] { return menu().r_no[1] == 3; }, 120));
    EXPECT_NE(G_No[2], 1);
    EXPECT_EQ(pauser().condition, TASK_FREE);
    EXPECT_EQ(labels(), Labels{});
    ASSERT_TRUE(until([this] { return !menuRuns(); }, 3));
    // The re-set-up runs and the fight is on again.
    ASSERT_TRUE(until([] { return G_No[2] == 1 && Game_pause == 0; }, 600));
}

}  // namespace
