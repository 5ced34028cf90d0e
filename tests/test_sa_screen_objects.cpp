// The super-art screen objects: the screen shadow (J4), the background
// panel (77), the background scene (K8) and its companion (K9).
#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/effects/round_effects.h"
#include "Source/Game/effects/sa_screen.h"
#include "Source/Game/effects/sa_screen_objects.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_y_sitei.h"
#include "console_fixture.h"
#include "fresh_boot.h"

namespace {

class SaScreenTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        resetGameRecords();
        njdp2d_init();
        // No console is started: the requests are taken without drawing.
        No_Trans = 1;
        std::memset(static_cast<void*>(plw), 0, sizeof plw);
    }
    // The first work of a run list.
    static WORK* first(s16 list) {
        WORK* out = nullptr;
        walk_effect_list(list, false, [&](WORK* wk) {
            out = wk;
            return false;
        });
        return out;
    }
    void TearDown() override {
        No_Trans = 0;
        ConsoleTest::TearDown();
    }
    static void move(WORK* wk) { effmovejptbl[wk->id](wk); }
    static void fightersShown(s8 v) { plw[0].wu.disp_flag = plw[1].wu.disp_flag = v; }
};

TEST_F(SaScreenTest, TimedShadowCountsDownDrawsItsLastFrameAndLowersTheFlag) {
    base_y_pos = 40;
    ASSERT_EQ(setup_sa_shadow(nullptr, 3), 0);
    WORK* wk = first(5);
    ASSERT_NE(wk, nullptr);
    const s16 slot = effect_slot_of(wk);
    EXPECT_EQ(wk->id, 194);
    EXPECT_EQ(wk->type, 1);
    EXPECT_EQ(wk->work_id, 16);
    EXPECT_EQ(wk->my_clear_level, 144);
    move(wk);  // the first frame only sets it up
    EXPECT_EQ(SA_shadow_on, 1);
    EXPECT_EQ(wk->disp_flag, 1);
    EXPECT_EQ(wk->position_z, 71);
    const s16 box[4] = {0, 384, -40, 224};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(wk->shell_ix[i], box[i]) << i;
    move(wk);
    EXPECT_EQ(wk->dir_timer, 2);
    Game_pause = 1;  // paused: drawn, not counted
    move(wk);
    EXPECT_EQ(wk->dir_timer, 2);
    Game_pause = 0;
    move(wk);
    EXPECT_EQ(SA_shadow_on, 1);
    move(wk);  // the ending frame is still drawn
    EXPECT_EQ(SA_shadow_on, 0);
    EXPECT_EQ(wk->routine_no[0], 2);
    move(wk);
    EXPECT_EQ(wk->disp_flag, 0);
    move(wk);
    EXPECT_FALSE(effect_slot_taken(slot));
}

TEST_F(SaScreenTest, EndlessShadowEndsOnlyWhenToldAndHoldsUndrawnInTheFreeze) {
    struct Case {
        const char* name;
        void (*end)(WORK*);
    };
    const Case cases[] = {
        {"Suicide[0]", [](WORK*) { Suicide[0] = 1; }},
        {"dead_f", [](WORK* wk) { wk->dead_f = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Suicide[0] = 0;
        SA_shadow_on = 1;  // a super art's shadow is up: the endless one leaves it
        ASSERT_EQ(effect_J4_init(255), 0);
        WORK* wk = first(5);
        ASSERT_NE(wk, nullptr);
        EXPECT_EQ(wk->type, 0);
        move(wk);
        EXPECT_EQ(wk->dir_timer, 0x7FFF);
        EXPECT_EQ(wk->my_clear_level, 160);
        for (int i = 0; i < 300; ++i) move(wk);
        EXPECT_EQ(wk->dir_timer, 0x7FFF);
        Game_pause = 0x81;
        move(wk);
        pcon_dp_flag = 1;
        move(wk);
        Game_pause = 0;
        pcon_dp_flag = 0;
        c.end(wk);
        move(wk);
        EXPECT_EQ(wk->routine_no[0], 2);
        EXPECT_EQ(SA_shadow_on, 1);
        move(wk);
        move(wk);
        EXPECT_EQ(first(5), nullptr);
    }
}

TEST_F(SaScreenTest, ShadowRefusedByAFullPool) {
    while (pull_effect_work(0) >= 0) {
    }
    EXPECT_EQ(effect_J4_init(10), -1);
    EXPECT_EQ(first(5), nullptr);
}

TEST_F(SaScreenTest, WhitePanelBlocksBreakInsAndGivesTheStageBack) {
    bg_w.stage = 2;  // families 0, 1 and 2 go off
    Screen_Switch = 0xF;
    fightersShown(1);
    chk77_flag = 5;
    EXPECT_EQ(effect_77_init(nullptr, 7), -1);
    EXPECT_EQ(first(4), nullptr);
    ASSERT_EQ(effect_77_init(nullptr, 0), 0);
    EXPECT_EQ(chk77_flag, 0);
    WORK* wk = first(4);
    ASSERT_NE(wk, nullptr);
    const s16 slot = effect_slot_of(wk);
    EXPECT_EQ(wk->id, 77);
    EXPECT_EQ(wk->work_id, 0);
    Game_pause = 1;  // nothing starts while paused
    another_bg[1] = Flash_MT[0] = 1;
    move(wk);
    EXPECT_EQ(another_bg[1], 0);
    EXPECT_EQ(Flash_MT[0], 0);
    EXPECT_EQ(wk->routine_no[0], 0);
    EXPECT_EQ(Extra_Break, 0);
    Game_pause = 0;
    move(wk);  // routines 0 and 1 in one frame
    EXPECT_EQ(wk->routine_no[0], 2);
    EXPECT_EQ(Extra_Break, 1);
    EXPECT_EQ(sa_pa_flag, 1);
    EXPECT_EQ(plw[0].wu.disp_flag, 0);
    EXPECT_EQ(plw[1].wu.disp_flag, 0);
    EXPECT_EQ(Screen_Switch, 0x8);
    EXPECT_EQ(wk->old_rno[0], 64);
    EXPECT_EQ(wk->old_rno[1], 0);
    Screen_Switch = 0xF;  // switched off again on entering the count
    move(wk);
    EXPECT_EQ(Screen_Switch, 0x8);
    EXPECT_EQ(wk->old_rno[0], 63);
    EXPECT_EQ(Extra_Break, 1);
    EXPECT_EQ(sa_pa_flag, 1);
    int frames = 1;
    while (wk->routine_no[0] == 3) {
        move(wk);
        ++frames;
        if (wk->routine_no[0] == 3) ASSERT_EQ(sa_pa_flag, 1);
    }
    EXPECT_EQ(frames, 64);
    EXPECT_EQ(sa_pa_flag, 0);
    EXPECT_EQ(plw[0].wu.disp_flag, 1);
    EXPECT_EQ(plw[1].wu.disp_flag, 1);
    EXPECT_EQ(Screen_Switch, 0xF);
    EXPECT_EQ(Extra_Break, 1);
    move(wk);  // the first frame after the panel still blocks a break-in
    EXPECT_EQ(wk->routine_no[0], 5);
    EXPECT_EQ(Extra_Break, 0);
    move(wk);
    EXPECT_FALSE(effect_slot_taken(slot));
}

TEST_F(SaScreenTest, PanelsCutShortLeaveTheFightersShownAndTheStageOn) {
    struct Case {
        const char* name;
        s16 kind, frames_before;  // unpaused frames before akebono_flag rises
        bool paused_first;
    };
    const Case cases[] = {
        {"before hiding", 0, 0, true},
        {"after hiding", 0, 1, false},
        {"during the count", 3, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        akebono_flag = 0;
        bg_w.stage = 0;  // families 0 and 1
        Screen_Switch = 0xF;
        fightersShown(1);
        ASSERT_EQ(effect_77_init(nullptr, c.kind), 0);
        WORK* wk = first(4);
        ASSERT_NE(wk, nullptr);
        const s16 slot = effect_slot_of(wk);
        if (c.paused_first) {
            Game_pause = 1;
            move(wk);
            Game_pause = 0;
        }
        for (int i = 0; i < c.frames_before; ++i) move(wk);
        if (c.frames_before > 0) ASSERT_EQ(plw[0].wu.disp_flag, 0);
        akebono_flag = 1;
        move(wk);
        EXPECT_FALSE(effect_slot_taken(slot));
        EXPECT_EQ(plw[0].wu.disp_flag, 1);
        EXPECT_EQ(plw[1].wu.disp_flag, 1);
        EXPECT_EQ(Screen_Switch, 0xF);
        EXPECT_EQ(Extra_Break, 0);
        EXPECT_EQ(sa_pa_flag, 0);
    }
}

TEST_F(SaScreenTest, SixthSuicideEndsTheCountInThatFrame) {
    bg_w.stage = 0;
    Screen_Switch = 0xF;
    ASSERT_EQ(effect_77_init(nullptr, 3), 0);
    WORK* wk = first(4);
    move(wk);
    move(wk);
    ASSERT_EQ(wk->routine_no[0], 3);
    ASSERT_GT(wk->old_rno[0], 20);
    Suicide[6] = 1;
    move(wk);
    EXPECT_EQ(wk->routine_no[0], 4);
    EXPECT_EQ(sa_pa_flag, 0);
    EXPECT_EQ(plw[0].wu.disp_flag, 1);
    EXPECT_EQ(Screen_Switch, 0xF);
}

TEST_F(SaScreenTest, SceneGivesTheStageBackWhenItsFighterMovesOn) {
    base_y_pos = 40;
    plw[0].wu.now_koc = 1;
    plw[0].wu.char_index = 20;
    ASSERT_EQ(effect_K8_init(&plw[0].wu, 3), 0);
    WORK* wk = first(5);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->id, 208);
    EXPECT_EQ(wk->position_x, -8);
    EXPECT_EQ(wk->position_y, 200);
    EXPECT_EQ(wk->type, 3);
    move(wk);
    EXPECT_EQ(vandel_flag, 1);
    EXPECT_EQ(bg_disp_off, 1);
    EXPECT_EQ(wk->position_z, 67);
    Bg_Y_Sitei(1, 30);
    move(wk);
    Game_pause = 1;  // a change while paused is not seen
    plw[0].wu.char_index = 21;
    move(wk);
    EXPECT_EQ(vandel_flag, 1);
    EXPECT_EQ(wk->routine_no[0], 1);
    Game_pause = 0;
    move(wk);
    EXPECT_EQ(wk->routine_no[0], 2);
    EXPECT_EQ(vandel_flag, 0);
    EXPECT_EQ(bg_disp_off, 0);
    EXPECT_EQ(y_sitei_flag, 0);
    move(wk);
    EXPECT_EQ(wk->disp_flag, 0);
    move(wk);
    EXPECT_EQ(first(5), nullptr);
}

TEST_F(SaScreenTest, CompanionEndsInTheFrameItsFighterLeavesTheAnimation) {
    // Without animation 144 loaded its refused start reads as the last frame.
    if (!_plef_char_table) GTEST_SKIP() << "_plef_char_table not loaded";
    base_y_pos = 40;
    plw[1].wu.now_koc = 2;
    plw[1].wu.char_index = 7;
    ASSERT_EQ(effect_K9_init(&plw[1].wu, 0), 0);
    WORK* wk = first(5);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->id, 209);
    EXPECT_EQ(wk->position_x, 192);
    EXPECT_EQ(wk->position_y, 72);
    move(wk);
    EXPECT_EQ(wk->disp_flag, 1);
    EXPECT_EQ(wk->my_col_code, 10);
    EXPECT_EQ(wk->position_z, 32);
    EXPECT_EQ(wk->my_clear_level, 160);
    move(wk);
    EXPECT_EQ(wk->routine_no[0], 1);
    plw[1].wu.now_koc = 0;
    move(wk);
    EXPECT_EQ(wk->routine_no[0], 2);
    EXPECT_EQ(wk->disp_flag, 0);
    move(wk);
    EXPECT_EQ(first(5), nullptr);
}

}  // namespace
