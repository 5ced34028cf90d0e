// The challenger banner of a break-in, drawn from the score-screen sheet
// and frozen by a pause, and the special challenger's picture, which flies
// in, stands and flies out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/perfect_disp.h"
#include "Source/Game/presentation/challenger.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "effect_object_fixture.h"
#include "fight_log_on.h"
#include "sheet_fixture.h"

namespace {

constexpr s16 kBanner = 102, kPicture = 81;

// The colour of each frame of the banner's flashing: eleven groups (21, 2),
// (22, 1), (21, 2), (20, t).
std::vector<u8> flashColours() {
    std::vector<u8> seq;
    for (u32 t : {18u, 32u, 4u, 4u, 4u, 4u, 4u, 4u, 4u, 4u, 255u})
        for (const auto& [colour, frames] : {std::pair<u8, u32>{21, 2}, {22, 1}, {21, 2}, {20, t}})
            seq.insert(seq.end(), frames, colour);
    return seq;
}

class BannerTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        effect_work_init();
        Game_pause = 0;
        Disp_PERFECT = 1;
    }
    void TearDown() override {
        Game_pause = 0;
        SheetTest::TearDown();
    }
    // What one frame of the banner drew.
    struct Drawn {
        size_t quads;
        u32 texWord;  // the first quad's
        f32 left;     // the left half's left edge
    };
    Drawn step() {
        const std::vector<Quad> q = drawn([] { move_effect_work(4); });
        if (q.empty()) return {0, 0, 0};
        for (const Quad& s : q) EXPECT_EQ(s.texWord, q[0].texWord);
        return {q.size(), q[0].texWord, q[0].x0()};
    }
};

struct PauseCase {
    const char* what;
    int from, to;  // the frames (from 1) the game is paused, inclusive
};

// Frame by frame, with u the unpaused frames before the frame: the first
// does nothing; the banner opens one cell a frame in colour 20, flashes
// from width 18 and holds at 23; the 144th unpaused frame starts the wipe
// and the eighth wipe frame frees it. A paused frame draws what the next
// unpaused one will and counts nothing.
TEST_F(BannerTest, OpensFlashesHoldsAndWipesAwayFrozenByAPause) {
    const std::vector<u8> flash = flashColours();
    const PauseCase cases[] = {
        {"no pause", 0, -1},          {"paused while opening", 10, 14}, {"paused while flashing open", 20, 21},
        {"paused while holding", 60, 69}, {"paused as the wipe starts", 144, 146},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.what);
        effect_work_init();
        Disp_PERFECT = 1;
        ASSERT_EQ(effect_A2_init(), 0);
        WORK* wk = firstOf(4, kBanner);
        ASSERT_NE(wk, nullptr);
        const s16 slot = effect_slot_of(wk);
        const int pausedFrames = c.to >= c.from ? c.to - c.from + 1 : 0;
        int u = 0;
        for (int f = 1; f <= 152 + pausedFrames; ++f) {
            SCOPED_TRACE(f);
            const bool paused = f >= c.from && f <= c.to;
            Game_pause = paused ? kGamePaused : 0;
            ASSERT_TRUE(effect_slot_taken(slot));
            const Drawn d = step();
            if (u == 0) {
                EXPECT_EQ(d.quads, 0u);
                EXPECT_EQ(Disp_PERFECT, 0);
            } else if (u < 143) {
                const s32 width = std::min(u, 23);
                EXPECT_EQ(d.quads, 2u);
                EXPECT_FLOAT_EQ(d.left, 184.0f - 8.0f * width);
                EXPECT_EQ(d.texWord, texWord(1, ppgScrPal, u < 18 ? 20 : flash[u - 18]));
            } else {
                // The wipe's start takes no colour step.
                EXPECT_EQ(d.quads, u == 143 ? 52u : 48u);
                EXPECT_EQ(d.texWord, texWord(1, ppgScrPal, flash[u == 143 ? 125 : u - 19]));
            }
            if (!paused) ++u;
            EXPECT_EQ(hnc_end_timer, u);
        }
        EXPECT_EQ(u, 152);
        EXPECT_FALSE(effect_slot_taken(slot));
    }
}

TEST_F(BannerTest, StartsNarrowBringsTheBoxForwardAndLogs) {
    FightLogOn log;
    hnc_end_timer = 77;
    Order[56] = Order_Timer[56] = 0;
    ASSERT_EQ(effect_A2_init(), 0);
    const WORK* wk = firstOf(4, kBanner);
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->work_id, 16);
    EXPECT_EQ(wk->direction, 1);
    EXPECT_EQ(hnc_end_timer, 0);
    EXPECT_EQ(Order[56], 7);
    EXPECT_EQ(Order_Timer[56], 1);
    const auto out = hostTakeTestOutput();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], "fight-log 0 banner");
    fillPool(4);
    EXPECT_EQ(effect_A2_init(), -1);
}

// Read past its last pair, the table would run off its end: the last pair
// is held instead.
TEST_F(BannerTest, TheColourPointerStopsAtTheLastPair) {
    ASSERT_EQ(effect_A2_init(), 0);
    WORK* wk = firstOf(4, kBanner);
    ASSERT_NE(wk, nullptr);
    for (int f = 0; f < 30; ++f) step();
    ASSERT_EQ(wk->routine_no[0], 3);
    hnc_pointer = sizeof hnc_color_tbl - 4;
    hnc_timer = 1;
    for (int f = 0; f < 5; ++f) {
        step();
        EXPECT_EQ(hnc_pointer, sizeof hnc_color_tbl - 2);
        EXPECT_EQ(hnc_col, 20);
    }
    EXPECT_EQ(hnc_timer, 255 - 4);
    hnc_timer = 1;
    const Drawn d = step();
    EXPECT_EQ(hnc_pointer, sizeof hnc_color_tbl - 2);
    EXPECT_EQ(d.texWord, texWord(1, ppgScrPal, 20));
}

class PictureTest : public EffectObjectTest {
protected:
    static constexpr s16 kCameraX = 700, kCameraY = 40;
    void SetUp() override {
        EffectObjectTest::SetUp();
        Appear_Kv = 0;
        base_y_pos = 32;
        BG_LAYER& l = bg_w.bgw[1];
        bg_pos_whole(l.xy[0], kCameraX);
        bg_pos_whole(l.wxy[0], kCameraX);
        bg_pos_whole(l.xy[1], kCameraY);
    }
    void TearDown() override {
        Appear_Kv = 0;
        EffectObjectTest::TearDown();
    }
};

TEST_F(PictureTest, FliesInStopsPastItsPointStandsStillAndFliesOut) {
    ASSERT_EQ(effect_81_init(30), 0);
    EXPECT_EQ(Appear_Kv, 1);
    WORK* wk = firstOf(4, kPicture);
    ASSERT_NE(wk, nullptr);
    const s16 slot = effect_slot_of(wk);
    EXPECT_EQ(wk->work_id, 16);
    EXPECT_EQ(wk->my_col_code, 8336);
    EXPECT_EQ(wk->my_family, 2);
    EXPECT_EQ(wk->position_z, 8);
    EXPECT_EQ(wk->my_mts, 14);
    EXPECT_EQ(wk->my_mr_flag, 1);
    EXPECT_EQ(wk->my_mr.x, 127);
    EXPECT_EQ(wk->my_mr.y, 127);
    EXPECT_EQ(wk->char_table[0], _sel_pl_char_table);
    EXPECT_EQ(wk->cg_number, 27207);  // step 8 of animation 16
    // Hidden through the delay; placed on its 30th frame.
    for (int f = 1; f < 30; ++f) {
        move_effect_work(4);
        ASSERT_EQ(wk->disp_flag, 0) << f;
    }
    move_effect_work(4);
    EXPECT_EQ(wk->disp_flag, 1);
    EXPECT_EQ(wk->position_x, kCameraX - 416);
    EXPECT_EQ(wk->position_y, kCameraY - 24 + 32 - 1);
    // 14 pixels, one more each frame: 405 after 18 frames, past the point
    // at -16, where it stays.
    s32 x = kCameraX - 416, speed = 14;
    for (int f = 1; f <= 18; ++f) {
        move_effect_work(4);
        x += speed++;
        ASSERT_EQ(wk->position_x, x) << f;
        ASSERT_EQ(wk->routine_no[0], f < 18 ? 1 : 2) << f;
    }
    EXPECT_EQ(x, kCameraX - 11);
    for (int f = 1; f <= 39; ++f) {
        move_effect_work(4);
        ASSERT_EQ(wk->position_x, x) << f;
    }
    // On, as fast as it came, until 433 pixels right of the camera.
    int out = 0;
    while (wk->disp_flag && out < 40) {
        move_effect_work(4);
        x += speed++;
        ++out;
        ASSERT_EQ(wk->position_x, x) << out;
    }
    EXPECT_EQ(out, 12);
    EXPECT_GE(x - kCameraX - 240, 193);
    EXPECT_LT(x - (speed - 1) - kCameraX - 240, 193);
    EXPECT_TRUE(effect_slot_taken(slot));
    move_effect_work(4);
    EXPECT_FALSE(effect_slot_taken(slot));
}

TEST_F(PictureTest, ARefusedPictureStillRaisesTheFlag) {
    fillPool(4);
    EXPECT_EQ(effect_81_init(30), -1);
    EXPECT_EQ(Appear_Kv, 1);
}

}  // namespace
