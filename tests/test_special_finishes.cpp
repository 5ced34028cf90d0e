// The special knockout finishes: the dawn finish with its sparks and the
// black finish with its sign and pictures, which concludes the round.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/sa_screen_objects.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/presentation/special_finishes.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "effect_object_fixture.h"
#include "fight_log_on.h"

namespace {

// The stage is whole and both fighters are shown before each test, so what a finish switches off
// and gives back can be seen.
class FinishTest : public EffectObjectTest {
protected:
    void SetUp() override {
        EffectObjectTest::SetUp();
        bg_w.stage = 2;  // families 0, 1 and 2 make the stage
        Screen_Switch = 0x7;
        plw[0].wu.disp_flag = plw[1].wu.disp_flag = 1;
    }
    // List 3 moves before list 4: the finish's controller is in list 3 and what it spawns goes
    // into list 4, so a spark or sign can get its first move in the frame that made it, while the
    // controller sees its end only a frame later.
    static void frame() {
        move_effect_work(3);
        move_effect_work(4);
    }
};

TEST_F(FinishTest, TheDawnFinishFlashesFadesToWhiteAndGivesTheStageBack) {
    ASSERT_EQ(effect_D3_init(0), 0);
    WORK* d3 = firstOf(3, 133);
    ASSERT_NE(d3, nullptr);
    struct Expect {
        int frame;
        s16 step, flash;
        s8 akebono;
        u16 screens;
        int sparks;  // -1: not checked
    };
    // Flash steps 0-3 last 5 frames, step 4 one (with the sparks), the fade
    // steps 11; white from 99 with the special layer off.
    const Expect expect[] = {
        {1, 1, 0, 1, 0x8, 0},  {5, 1, 0, 1, 0x8, 0},   {6, 1, 1, 1, 0x8, 0},   {20, 1, 3, 1, 0x8, 0},
        {21, 2, 4, 1, 0x8, 16}, {22, 2, 5, 1, 0x8, -1}, {32, 2, 5, 1, 0x8, -1}, {33, 2, 6, 1, 0x8, -1},
        {98, 2, 11, 1, 0x8, -1}, {99, 3, 12, 1, 0x0, -1}, {118, 3, 12, 1, 0x0, -1}, {119, 3, 12, 1, 0x7, -1},
        {120, 4, 12, 0, 0x7, 0},
    };
    int f = 0;
    int sparks = 0;
    for (const Expect& e : expect) {
        // f is not set back between rows, so the table must stay in rising frame order; going from
        // row 6 to row 20 runs 14 more frames.
        while (f < e.frame) {
            frame();
            ++f;
            const int n = countOf(4, 168);
            // Frame 21 is where the count jumps from 0 to 16, so the comparison with the frame
            // before can begin only at 22.
            if (f > 21) {
                EXPECT_LE(n, sparks) << f;  // sparks only leave
            }
            sparks = n;
        }
        SCOPED_TRACE(e.frame);
        EXPECT_EQ(d3->routine_no[0], e.step);
        // The flash step. Steps 0 to 3 fill frames 1 to 20, step 4 is frame 21, and the fade steps
        // 5 to 11 take 7 x 11 = 77 frames, 22 to 98, which puts step 12 at 99.
        EXPECT_EQ(d3->old_rno[1], e.flash);
        EXPECT_EQ(akebono_flag, e.akebono);
        EXPECT_EQ(Screen_Switch, e.screens);
        if (e.sparks >= 0) {
            EXPECT_EQ(sparks, e.sparks);
        }
    }
    // The slot number is read while the controller still lives; the next frame releases its work,
    // and the slot then tells that it has gone.
    const s16 slot = effect_slot_of(d3);
    frame();
    EXPECT_FALSE(effect_slot_taken(slot));
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

TEST_F(FinishTest, SparksGrowFlyOutAndVanishOutsideTheRectangleOrWithTheFlag) {
    struct Case {
        s16 x, y;
        s32 out;
    };
    // Positions 88 to 296 in x and 64 to 208 in y count as inside, limits included. Each row keeps
    // the other coordinate well inside, so just one limit decides it.
    const Case edges[] = {{87, 100, 1}, {88, 100, 0}, {296, 100, 0}, {297, 100, 1},
                          {150, 63, 1}, {150, 64, 0}, {150, 208, 0}, {150, 209, 1}};
    for (const Case& c : edges) {
        WORK w{};
        xy_set_pos(w.xyz[0], c.x);
        xy_set_pos(w.xyz[1], c.y);
        EXPECT_EQ(effg8_range_check(&w), c.out) << c.x << "," << c.y;
    }

    // No controller runs here, so the flag the sparks live by is set by hand.
    akebono_flag = 1;
    ASSERT_EQ(effect_G8_init(), 0);
    ASSERT_EQ(countOf(4, 168), 16);
    WORK* fast = nullptr;  // spark 3 flies left fastest
    walk_effect_list(4, false, [&](WORK* wk) {
        if (wk->old_rno[2] == 3) fast = wk;
        return fast == nullptr;
    });
    ASSERT_NE(fast, nullptr);
    move_effect_work(4);
    EXPECT_EQ(fast->disp_flag, 0);
    EXPECT_EQ(fast->my_mr.x, 0);
    EXPECT_EQ(fast->position_x, 192);
    EXPECT_EQ(fast->position_y, 128);
    // In 16.16 this is -2 pixels a frame, with -0.5 more added each frame; the first step
    // therefore takes the spark from 192 to 190.
    EXPECT_EQ(fast->mvxy.a[0].sp, -131072);
    EXPECT_EQ(fast->mvxy.d[0].sp, -32768);
    // With 1 in this counter the next move already ends the spark's wait, shows it and takes it to
    // step 2.
    fast->old_rno[3] = 1;
    move_effect_work(4);
    EXPECT_EQ(fast->routine_no[0], 2);
    EXPECT_EQ(fast->disp_flag, 1);
    move_effect_work(4);
    EXPECT_EQ(fast->my_mr.x, 2);
    EXPECT_EQ(fast->position_x, 190);  // it moves while it grows
    const s16 slot = effect_slot_of(fast);
    int frames = 0;
    while (effect_slot_taken(slot) && frames < 40) {
        move_effect_work(4);
        ++frames;
    }
    EXPECT_FALSE(effect_slot_taken(slot));
    // Other sparks must still be flying here, or the count of 0 after the flag is cleared would
    // prove nothing.
    EXPECT_GT(countOf(4, 168), 0);
    akebono_flag = 0;
    move_effect_work(4);
    EXPECT_EQ(countOf(4, 168), 0);
}

TEST_F(FinishTest, TheBlackFinishHidesTheFightUntilTheSignEndsThenConcludesTheRound) {
    const FightLogOn log;
    Winner_id = 0;
    plw[0].wu.rl_flag = 1;
    request_message = 0;
    // The finish writes index 0, so the start value has to be something else for the write to
    // show.
    message_index = -1;
    ASSERT_EQ(effect_D3_init(1), 0);
    const auto out = hostTakeTestOutput();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find(" finish black"), std::string::npos) << out[0];
    WORK* d3 = firstOf(3, 133);
    ASSERT_NE(d3, nullptr);
    frame();
    EXPECT_EQ(Extra_Break, 1);
    EXPECT_EQ(Screen_Switch, 0);
    frame();
    frame();
    ASSERT_EQ(d3->routine_no[0], 2);
    EXPECT_EQ(countOf(4, 20), 1);
    EXPECT_EQ(countOf(4, 219), 2);
    WORK* picture = nullptr;
    walk_effect_list(4, false, [&](WORK* wk) {
        if (wk->id == 219 && wk->type == 1) picture = wk;
        return picture == nullptr;
    });
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->position_x, 191);  // the winner faces right
    int f = 3;
    // f already counts the three frames run above. The limit of 200 only keeps a sign that never
    // ends from hanging the test; the normal end is at 94.
    while (d3->routine_no[0] == 2 && f < 200) {
        ASSERT_EQ(plw[0].wu.disp_flag, 0) << f;
        ASSERT_EQ(plw[1].wu.disp_flag, 0) << f;
        ASSERT_EQ(Pause_Hit_Marks, 1) << f;
        ASSERT_EQ(akebono_flag, 1) << f;
        ASSERT_EQ(Conclusion_Flag, 0) << f;
        frame();
        ++f;
    }
    // The sign's 90 frames from its spawn frame to its end record, then the
    // frame the controller sees it done.
    EXPECT_EQ(f, 3 + 90 + 1);
    EXPECT_EQ(d3->routine_no[0], 3);
    EXPECT_EQ(plw[0].wu.disp_flag, 1);
    EXPECT_EQ(Pause_Hit_Marks, 0);
    EXPECT_EQ(akebono_flag, 0);
    EXPECT_EQ(Screen_Switch, 0x7);
    // The fighters and the stage come back one frame before the round is concluded, so the flag
    // must still be 0 here.
    EXPECT_EQ(Conclusion_Flag, 0);
    frame();
    EXPECT_EQ(Conclusion_Flag, 1);
    EXPECT_EQ(Conclusion_Type, 0);
    EXPECT_EQ(request_message, 1);
    EXPECT_EQ(message_index, 0);
    EXPECT_EQ(picture->disp_flag, 0);
    frame();
    frame();
    EXPECT_EQ(frwctr, static_cast<s16>(kEffectWorks));
}

// A background panel running when a finish starts ends in that frame and
// gives the fighters back.
TEST_F(FinishTest, ARunningBackgroundPanelEndsWhenAFinishStarts) {
    for (s16 kind : {0, 1}) {
        SCOPED_TRACE(kind);
        // The first pass leaves its finish running, so the pool and the flags are reset before the
        // second kind.
        effect_work_init();
        akebono_flag = 0;
        Extra_Break = 0;
        plw[0].wu.disp_flag = plw[1].wu.disp_flag = 1;
        ASSERT_EQ(effect_77_init(nullptr, 3), 0);
        for (int f = 0; f < 5; ++f) frame();
        WORK* panel = firstOf(4, 77);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(plw[0].wu.disp_flag, 0);
        const s16 slot = effect_slot_of(panel);
        ASSERT_EQ(effect_D3_init(kind), 0);
        frame();
        EXPECT_FALSE(effect_slot_taken(slot));
        EXPECT_EQ(sa_pa_flag, 0);
        EXPECT_EQ(akebono_flag, 1);
        // From the next frame the finish holds the stage off again, and the
        // black finish the fighters hidden.
        frame();
        // The mask leaves out bit 3, the special layer, which the dawn finish keeps on while the
        // black finish has every screen off.
        EXPECT_EQ(Screen_Switch & 0x7, 0);
        EXPECT_EQ(plw[0].wu.disp_flag, kind == 0 ? 1 : 0);
        EXPECT_EQ(plw[1].wu.disp_flag, kind == 0 ? 1 : 0);
        EXPECT_EQ(Extra_Break, kind);
    }
}

// The controller's last step normally concludes the round. With list 3 refused a work there is no
// controller to get there, so the black finish's init has to do it itself; a refused dawn finish
// leaves the round alone.
TEST_F(FinishTest, ARefusedBlackFinishConcludesTheRoundAtOnce) {
    fillPool(3);
    for (s16 kind : {0, 1}) {
        SCOPED_TRACE(kind);
        Conclusion_Flag = 0;
        request_message = 0;
        message_index = -1;
        EXPECT_EQ(effect_D3_init(kind), -1);
        EXPECT_EQ(Conclusion_Flag, kind);
        EXPECT_EQ(message_index, kind ? 0 : -1);
    }
}

}  // namespace
