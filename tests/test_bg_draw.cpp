#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Source/Game/debug/debug.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_draw.h"
#include "Source/Game/stages/bg_zoom.h"
#include "bg_fixture.h"

namespace {

// The texture number a tapped quad drew, from the lists a screen uses; -1
// when none holds its handle.
s32 numberOf(u32 texWord) {
    const u16 h = static_cast<u16>(texWord & 0xFFFF);
    for (PPG_TEXTURE* t : {&ppgBgTex[0], &ppgBgTex[1], &ppgBgTex[2], &ppgRwBgTex, &ppgAkeTex, &ppgFloorTex}) {
        if (!t->be) continue;
        for (s32 i = 0; i < t->total; ++i)
            if (t->handle[i].handle == h) return t->ixNum1st + i;
    }
    return -1;
}

std::vector<s32> drawnNumbers() {
    std::vector<s32> out;
    for (const auto& q : bg_fixture::tapped) out.push_back(numberOf(q.texWord));
    return out;
}

// The next value of the stage's random stream is `v`.
void nextBgRandom(s16 v) {
    for (s16 i = 0; i < 64; ++i)
        if (random_tbl_16_bg[(i + 1) & 63] == v) {
            Random_ix16_bg = i;
            return;
        }
    FAIL() << "no " << v << " in the stage's random table";
}

class BgDrawTest : public BgStageTest {
protected:
    void SetUp() override {
        BgStageTest::SetUp();
        scr_sc = 1.0f;
        Debug_w[42] = 0;
    }
    // Screen n drawn with its view's left edge at x and bottom at y.
    void draw(s16 n, s16 x, s16 y) {
        bg_prm[n] = {static_cast<u16>(x), static_cast<u16>(y)};
        bg_fixture::tapped.clear();
        scr_trans(n);
    }
};

TEST_F(BgDrawTest, TheWindowCoversWhatTheViewCanTouch) {
    s32 xx[2], yy[2];
    bg_prm[0] = {0, 16};
    bgVisibleWindow(0, xx, yy);
    EXPECT_EQ(xx[0], 0);
    EXPECT_EQ(xx[1], 768);  // columns 0 to 5
    EXPECT_EQ(yy[0], 768);  // rows 6 and 7
    EXPECT_EQ(yy[1], 1023);
    // Zoomed out, the window widens but stays on the map.
    scr_sc = 0.25f;
    bg_prm[0] = {static_cast<u16>(-300), 900};
    bgVisibleWindow(0, xx, yy);
    EXPECT_EQ(xx[0], 0);
    EXPECT_EQ(xx[1], 1023);
    EXPECT_EQ(yy[0], 0);
    EXPECT_EQ(yy[1], 1023);
}

TEST_F(BgDrawTest, ChipsLandAtTheScreensDepthAndPlace) {
    load(0);
    draw(0, 0, 16);
    // Columns 0-3 of each row exist; column 3 starts at x 384 and is dropped.
    EXPECT_EQ(drawnNumbers(), (std::vector<s32>{148, 149, 150, 156, 157, 158}));
    ASSERT_EQ(bg_fixture::tapped.size(), 6u);
    const seqsQuad& first = bg_fixture::tapped[0].q;
    EXPECT_FLOAT_EQ(first.v[0].x, 0.0f);
    EXPECT_FLOAT_EQ(first.v[0].y, -16.0f);
    EXPECT_FLOAT_EQ(first.v[3].x, 128.0f);
    EXPECT_FLOAT_EQ(first.v[3].y, 112.0f);
    EXPECT_FLOAT_EQ(first.v[0].z, PrioBase[0x5E]);
    EXPECT_NEAR(first.t[0][0], 0.0f, 1.0f / 128);
    EXPECT_NEAR(first.t[3][1], 1.0f, 1.0f / 128);
    EXPECT_EQ(bg_fixture::tapped[0].col, 0xFFFFFFFFu);
    // The quad of the last chip visited: texel centres across the chip.
    EXPECT_FLOAT_EQ(scrDrawPos[0].s, 0.5f / 128);
    EXPECT_FLOAT_EQ(scrDrawPos[3].s, 128.5f / 128);
    // The family's matrix is the screen's view.
    EXPECT_FLOAT_EQ(BgMATRIX[1].m[3][1], 224.0f + 16.0f);
}

TEST_F(BgDrawTest, NothingIsDrawnUnderNoTransOrTheMatrixOnlySwitch) {
    load(0);
    No_Trans = 1;
    draw(0, 0, 16);
    EXPECT_TRUE(bg_fixture::tapped.empty());
    No_Trans = 0;
    Debug_w[42] = 1;
    BgMATRIX[1].m[3][1] = 0;
    draw(0, 0, 16);
    EXPECT_TRUE(bg_fixture::tapped.empty());
    EXPECT_FLOAT_EQ(BgMATRIX[1].m[3][1], 240.0f);
}

TEST_F(BgDrawTest, TilesStepOncePerFrameAndStandStillInPauses) {
    load(7);
    Bg_Kakikae_Set();
    auto shows158 = [&] {
        draw(0, 0, 16);
        const std::vector<s32> n = drawnNumbers();
        for (s32 t : {158, 228, 232, 236})
            if (std::find(n.begin(), n.end(), t) != n.end()) return t;
        return -1;
    };
    std::vector<s32> seen;
    for (s32 f = 0; f < 12; ++f) seen.push_back(shows158());
    EXPECT_EQ(seen, (std::vector<s32>{158, 158, 158, 158, 158, 158, 228, 228, 228, 228, 228, 228}));
    Game_pause = 1;
    for (s32 f = 0; f < 10; ++f) EXPECT_EQ(shows158(), 232);
    Game_pause = 0;
    EXE_flag = 1;
    for (s32 f = 0; f < 10; ++f) EXPECT_EQ(shows158(), 232);
    EXE_flag = 0;
}

TEST_F(BgDrawTest, TheSpecialLayerCoversThePictureUnscrolled) {
    load(0);
    scr_sc = 0.5f;
    draw(3, 200, 100);
    ASSERT_EQ(bg_fixture::tapped.size(), 3u);
    for (s32 i = 0; i < 3; ++i) {
        EXPECT_EQ(numberOf(bg_fixture::tapped[i].texWord), i);
        EXPECT_FLOAT_EQ(bg_fixture::tapped[i].q.v[0].x, 128.0f * i);
        EXPECT_FLOAT_EQ(bg_fixture::tapped[i].q.v[3].y, 224.0f);
        EXPECT_FLOAT_EQ(bg_fixture::tapped[i].q.t[3][1], 0.875f);
        EXPECT_FLOAT_EQ(bg_fixture::tapped[i].q.v[0].z, PrioBase[70]);
    }
    // Under an ending's background screen 3 is an ordinary screen: its own
    // list, empty here.
    ending_flag = 1;
    draw(3, 200, 100);
    EXPECT_TRUE(bg_fixture::tapped.empty());
    ending_flag = 0;
}

// Stage 3: the lamps of screen 1 swap to the current record and take its
// tint; at the sequence's end the stage's random stream may start a flash.
TEST_F(BgDrawTest, StageThreeLampsFlashByChance) {
    load(3);
    Bg_Kakikae_Set();
    // Two frames of the first record, then the second's textures and tint.
    draw(1, 0, 16);
    draw(1, 0, 16);
    draw(1, 0, 16);
    ASSERT_FALSE(bg_fixture::tapped.empty());
    for (size_t i = 0; i < bg_fixture::tapped.size(); ++i) {
        const s32 chip = std::vector<s32>{212, 213, 214, 220, 221, 222}[i];
        const s32 k = static_cast<s32>(std::find(rw_gbix, rw_gbix + 13, chip) - rw_gbix);
        EXPECT_EQ(numberOf(bg_fixture::tapped[i].texWord), rw30[14 + 1 + k]) << chip;
        EXPECT_EQ(bg_fixture::tapped[i].col, rw30col[1]) << chip;
    }
    // Run the normal sequence out with a 12 drawn: the flash table's entry 12 is 3.
    for (s32 f = 0; f < 400 && rw_dat[0].brw_ptr == rw30; ++f) {
        if (rw_dat[0].rw_cnt == 1 && rw_dat[0].rwd_ptr[14] == kTileScriptEnd) nextBgRandom(12);
        draw(1, 0, 16);
    }
    EXPECT_EQ(rw_dat[0].brw_ptr, rw31);
    EXPECT_EQ(stage_flash, 3);
    EXPECT_EQ(stage_ftimer, 3);
    EXPECT_EQ(rw3col_ptr, rw31col);
    EXPECT_EQ(rw_dat[0].rw_cnt, 2);
}

TEST_F(BgDrawTest, StageTenRaisesItsTexturesEveryFourFramesAndTintsOnTheJudgement) {
    load(10);
    Bg_Kakikae_Set();
    std::vector<s32> plus;
    for (s32 f = 0; f < 9; ++f) {
        draw(1, 0, 16);
        plus.push_back(liro_ix_plus);
    }
    EXPECT_EQ(plus, (std::vector<s32>{0, 0, 0, 32, 32, 32, 32, 64, 64}));
    // Raised textures come from the tile list.
    const std::vector<s32> n = drawnNumbers();
    ASSERT_FALSE(n.empty());
    for (s32 t : n) EXPECT_GE(t, 228 + 32) << t;
    judge_flag = 1;
    draw(1, 0, 16);
    for (const auto& q : bg_fixture::tapped) EXPECT_EQ(q.col, 0xFFA0A0A0u);
    judge_flag = 0;
}

TEST_F(BgDrawTest, StageNineteenChoosesItsNextListByTheRandomStream) {
    load(19);
    Bg_Kakikae_Set();
    struct Case {
        s16 r1;
        const s16* list;
        s16 count;
    };
    for (const Case c : {Case{1, rw191, 1}, Case{3, rw192, 1}, Case{9, rw190, 2}}) {
        SCOPED_TRACE(c.r1);
        stage_ftimer = 1;
        rw_dat[0].rwd_ptr = rw_dat[0].brw_ptr;
        while (rw_dat[0].rwd_ptr[5] != kTileScriptEnd) rw_dat[0].rwd_ptr += 5;
        rw_dat[0].rw_cnt = 1;
        nextBgRandom(c.r1);
        draw(1, 0, 16);
        EXPECT_EQ(rw_dat[0].brw_ptr, c.list);
        EXPECT_EQ(rw_dat[0].rw_cnt, c.count);
        EXPECT_EQ(stage_flash, c.r1);
    }
}

TEST_F(BgDrawTest, StageSevenFloorStripsShearByHalfTheScroll) {
    load(7);
    Bg_Kakikae_Set();
    for (const auto [scroll, shear] : {std::pair{320, 0}, std::pair{520, -100}}) {
        bg_pos[2].scr_x_buff.word_pos.h = static_cast<s16>(scroll);
        draw(2, 0, 16);
        EXPECT_FLOAT_EQ(bgpoly[0].x - bgpoly[2].x, static_cast<f32>(shear)) << scroll;
        EXPECT_FLOAT_EQ(bgpoly[1].x - bgpoly[3].x, static_cast<f32>(shear)) << scroll;
    }
    // The three strips, each with its own texture.
    std::set<s32> strips;
    for (const auto& q : bg_fixture::tapped) strips.insert(numberOf(q.texWord));
    EXPECT_EQ(strips, (std::set<s32>{0, 1, 2}));
}

}  // namespace
