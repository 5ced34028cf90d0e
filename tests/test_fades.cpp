// Fades, wipes, tone-down, panels, the red band, the fade controller and
// the new-challenger banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Source/Game/resources/sc_sub.h"
#include "sheet_fixture.h"

namespace {

// Each test drives the game's own draw calls and then reads back what they queued, through helpers
// that sort the flat quads into the full-screen panel and the wipe stripes. Progress of a fade or
// wipe lives in game globals, so a test calls the matching init first and steps the effect once
// per call. The queue adds up between calls, which is why the loops run clearDrawn() before a step
// whose quads they count.
class FadeTest : public SheetTest {
protected:
    // The one flat quad the last call queued.
    static const NJDP2D_PRIM& onlyFlat() {
        // A wrong count is reported but does not stop the test. The returned reference points into
        // the live queue, so read it before the next clearDrawn() or draw call.
        EXPECT_EQ(njdp2d_w.total, 1);
        return njdp2d_w.prim[0];
    }
    // Corners are compared in table order, so a quad with the right shape but its corners queued
    // in another order fails too.
    static void expectCorners(const NJDP2D_PRIM& p, const s16 (&tbl)[4][2], f32 zoom = 1.0f) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(p.v[i].x, tbl[i][0] * zoom) << "corner " << i;
            EXPECT_FLOAT_EQ(p.v[i].y, tbl[i][1] * zoom) << "corner " << i;
        }
    }
    // The queued flat quads that are not the full-screen panel.
    static std::vector<NJDP2D_PRIM> stripes() {
        std::vector<NJDP2D_PRIM> out;
        // The right edge tells the two apart: the panel's second corner is at x 640, while
        // horizontal stripes end at 384 and slanted bands start no further right than that.
        for (const NJDP2D_PRIM& p : flatQuads())
            if (p.v[1].x != 640.0f) out.push_back(p);
        return out;
    }
    static bool hasPanel() {
        const std::vector<NJDP2D_PRIM> all = flatQuads();
        return std::any_of(all.begin(), all.end(), [](const NJDP2D_PRIM& p) {
            // Colour and priority are part of the match, so a wide quad that is translucent or at
            // another depth does not count as the panel.
            return p.v[1].x == 640.0f && p.col == 0xFF000000u && p.v[0].z == PrioBase[0];
        });
    }
};

struct FadeCase {
    // The calls are 255 divided by the step, rounded up: 255 / 16 is 15.9, so step 16 needs 16
    // calls.
    u8 step;
    s32 calls;  // the call that completes
};

TEST_F(FadeTest, FadesCompleteOnTheCallTheirStepGives) {
    for (const FadeCase c : {FadeCase{16, 16}, {8, 32}, {4, 64}, {2, 128}, {255, 1}}) {
        SCOPED_TRACE(c.step);
        for (const bool out : {true, false}) {
            FadeInit();
            for (s32 n = 1; n <= c.calls; ++n) {
                clearDrawn();
                const s32 done = out ? FadeOut(1, c.step, 22) : FadeIn(1, c.step, 22);
                ASSERT_EQ(done, n == c.calls ? 1 : 0) << "call " << n;
                // The last level is pinned at 255 because the plain product overshoots the byte:
                // 16 calls of 16 make 256, which would spill out of the alpha.
                const u32 level = n == c.calls ? 255u : static_cast<u32>(n * c.step);
                const NJDP2D_PRIM& p = onlyFlat();
                // A fade in is the mirror of a fade out. After one call with step 16 the alpha is
                // 16 going out and 255 - 16 = 239 coming in.
                EXPECT_EQ(p.col, (out ? level : 255 - level) << 24) << "call " << n;
            }
        }
    }
}

TEST_F(FadeTest, BlackFadeOutWithStep16DrawsItsAlphasOverTheWholeScreen) {
    FadeInit();
    std::vector<u32> alphas;
    s32 done = 0;
    // The cap of 20 ends the loop if the fade never reports completion; the list comparison below
    // then fails.
    while (!done && alphas.size() < 20) {
        clearDrawn();
        done = FadeOut(1, 16, 7);
        const NJDP2D_PRIM& p = onlyFlat();
        expectCorners(p, Fade_Pos_tbl);
        EXPECT_EQ(p.v[0].z, PrioBase[7]);
        EXPECT_EQ(p.col & 0xFFFFFF, 0u);
        alphas.push_back(p.col >> 24);
    }
    std::vector<u32> expected;
    // Fifteen even steps from 16 to 240, then the clamped 255, make the 16 calls.
    for (u32 a = 16; a <= 240; a += 16) expected.push_back(a);
    expected.push_back(255);
    EXPECT_EQ(alphas, expected);
    // A finished fade stays finished.
    clearDrawn();
    // There is no FadeInit here on purpose: the call must find the finished count, report 1 again
    // and still draw full black, so the screen stays covered.
    EXPECT_EQ(FadeOut(1, 16, 7), 1);
    EXPECT_EQ(onlyFlat().col, 0xFF000000u);
}

TEST_F(FadeTest, TypeZeroFadesWithWhite) {
    FadeInit();
    FadeOut(0, 16, 22);
    // The alpha is the top byte and the colour the lower three: 16 is 0x10 for the fade out, and
    // 255 - 16 is 0xEF for the fade in below.
    EXPECT_EQ(onlyFlat().col, 0x10FFFFFFu);
    clearDrawn();
    FadeInit();
    FadeIn(0, 16, 22);
    EXPECT_EQ(onlyFlat().col, 0xEFFFFFFFu);
}

TEST_F(FadeTest, FadesDoNotMoveOnStepsThatDoNotDraw) {
    FadeInit();
    No_Trans = 1;
    for (int n = 0; n < 300; ++n) {
        // Step 255 would complete on its first counted call, so one miscounted step among the 300
        // shows at once.
        ASSERT_EQ(FadeOut(1, 255, 22), 0);
        ASSERT_EQ(FadeIn(1, 16, 22), 0);
    }
    EXPECT_EQ(njdp2d_w.total, 0);
    No_Trans = 0;
    EXPECT_EQ(FadeOut(1, 16, 22), 0);
    // The first drawing step starts at 16, which proves that nothing piled up while drawing was
    // off.
    EXPECT_EQ(onlyFlat().col, 0x10000000u);
}

TEST_F(FadeTest, HorizontalWipeOutGrowsStripesThenHoldsTheBlackPanel) {
    WipeInit();
    for (s32 n = 1; n <= 12; ++n) {
        clearDrawn();
        const s32 done = WipeOut(0);
        // Calls 1 to 8 widen the stripes, call 9 adds the panel over stripes of full width, and
        // from call 10 the panel stands alone and the wipe reports done.
        EXPECT_EQ(done, n >= 10 ? 1 : 0) << "call " << n;
        EXPECT_EQ(hasPanel(), n >= 9) << "call " << n;
        const std::vector<NJDP2D_PRIM> s = stripes();
        if (n >= 10) {
            EXPECT_TRUE(s.empty()) << "call " << n;
            continue;
        }
        // 28 stripes spaced 8 lines apart cover the 224 lines of the screen once they are 8 lines
        // high.
        ASSERT_EQ(s.size(), 28u) << "call " << n;
        const f32 width = static_cast<f32>(std::min(n, 8));
        for (size_t i = 0; i < s.size(); ++i) {
            // Stripes are queued from the bottom up and grow upwards from a fixed lower edge. On
            // call 3 the first one spans 221 to 224, and the last one's lower edge is at 8.
            const f32 bottom = 224.0f - 8.0f * static_cast<f32>(i);
            EXPECT_EQ(s[i].col, 0xFF000000u);
            EXPECT_EQ(s[i].v[0].z, PrioBase[0]);
            EXPECT_FLOAT_EQ(s[i].v[0].x, 0.0f);
            EXPECT_FLOAT_EQ(s[i].v[1].x, 384.0f);
            EXPECT_FLOAT_EQ(s[i].v[0].y, bottom - width) << "call " << n;
            EXPECT_FLOAT_EQ(s[i].v[3].y, bottom) << "call " << n;
        }
    }
}

TEST_F(FadeTest, DiagonalWipeOutDrawsSlantedBandsUntilThePanel) {
    WipeInit();
    clearDrawn();
    WipeOut(1);
    std::vector<NJDP2D_PRIM> s = stripes();
    // Bands start 8 pixels apart from -224, so the last of 76 starts at -224 + 75 * 8 = 376. The
    // start lies off screen because each band leans 224 pixels to the right on its way down.
    ASSERT_EQ(s.size(), 76u);
    // The first band: one pixel wide, 45 degrees from x -224.
    EXPECT_FLOAT_EQ(s[0].v[0].x, -224.0f);
    EXPECT_FLOAT_EQ(s[0].v[1].x, -223.0f);
    EXPECT_FLOAT_EQ(s[0].v[2].x, 0.0f);
    EXPECT_FLOAT_EQ(s[0].v[3].x, 1.0f);
    EXPECT_FLOAT_EQ(s[0].v[2].y, 224.0f);
    EXPECT_FLOAT_EQ(s.back().v[0].x, 376.0f);
    for (int n = 2; n <= 8; ++n) WipeOut(1);
    clearDrawn();
    EXPECT_EQ(WipeOut(1), 0);  // the ninth: the panel alone
    EXPECT_TRUE(hasPanel());
    EXPECT_TRUE(stripes().empty());
    clearDrawn();
    EXPECT_EQ(WipeOut(1), 1);
}

TEST_F(FadeTest, WipesKeepTimeOnStepsThatDoNotDraw) {
    WipeInit();
    No_Trans = 1;
    // A wipe, unlike a fade, counts steps that do not draw, so it completes on the tenth call with
    // nothing queued.
    for (int n = 1; n <= 9; ++n) ASSERT_EQ(WipeOut(0), 0);
    EXPECT_EQ(WipeOut(0), 1);
    EXPECT_EQ(njdp2d_w.total, 0);
    No_Trans = 0;
    // Drawing resumes at the point the count has reached, so the finished wipe shows its panel at
    // once.
    EXPECT_EQ(WipeOut(0), 1);
    EXPECT_TRUE(hasPanel());

    WipeInit();
    No_Trans = 1;
    for (int n = 1; n <= 9; ++n) ASSERT_EQ(WipeIn(1), 0);
    No_Trans = 0;
    EXPECT_EQ(WipeIn(1), 1);
}

TEST_F(FadeTest, WipeInShrinksItsStripesAndEndsOnTheTenthCall) {
    WipeInit();
    for (s32 n = 1; n <= 10; ++n) {
        clearDrawn();
        EXPECT_EQ(WipeIn(0), n == 10 ? 1 : 0) << "call " << n;
        const std::vector<NJDP2D_PRIM> s = stripes();
        // Call 9 draws nothing yet does not report done; the wipe in ends one call after its last
        // stripes.
        if (n >= 9) {
            EXPECT_EQ(njdp2d_w.total, 0) << "call " << n;
            continue;
        }
        ASSERT_EQ(s.size(), 28u);
        EXPECT_FLOAT_EQ(s[0].v[0].y, 0.0f);
        // Here the upper edge is fixed and the height falls from 7 on call 1 to 0 on call 8, where
        // the 28 flat quads are still queued.
        EXPECT_FLOAT_EQ(s[0].v[3].y, static_cast<f32>(8 - n)) << "call " << n;
        EXPECT_FLOAT_EQ(s.back().v[0].y, 216.0f);
    }
}

TEST_F(FadeTest, ToneDownIsOneBlackQuadOfItsAlphaAndNothingOnANonDrawingStep) {
    ToneDown(0x80, 21);
    const NJDP2D_PRIM& p = onlyFlat();
    EXPECT_EQ(p.col, 0x80000000u);
    EXPECT_EQ(p.v[0].z, PrioBase[21]);
    EXPECT_EQ(p.type, 0u);
    expectCorners(p, Fade_Pos_tbl);
    clearDrawn();
    No_Trans = 1;
    // All three calls must respect No_Trans, so one shared count of zero covers them.
    ToneDown(0x80, 21);
    overwrite_panel(0xFF123456, 3);
    Akaobi();
    EXPECT_EQ(njdp2d_w.total, 0);
}

TEST_F(FadeTest, PanelsAndTheRedBand) {
    overwrite_panel(0x40123456, 3);
    EXPECT_EQ(onlyFlat().col, 0x40123456u);
    EXPECT_EQ(onlyFlat().v[0].z, PrioBase[3]);
    EXPECT_EQ(ppg_w.cur, &ppgScrList);
    clearDrawn();
    // The band follows the frame zoom; the fade quad is large enough not to.
    Frame_Zoom_X = Frame_Zoom_Y = 0.5f;
    Akaobi();
    EXPECT_EQ(onlyFlat().col, 0xA0D00000u);
    EXPECT_EQ(onlyFlat().v[0].z, PrioBase[2]);
    // At zoom 0.5 a table corner at 100 is expected at 50.
    expectCorners(onlyFlat(), Akaobi_Pos_tbl, 0.5f);
    clearDrawn();
    ToneDown(1, 0);
    // The zoom is still 0.5 here, yet the corners must match the table unscaled.
    expectCorners(onlyFlat(), Fade_Pos_tbl);
}

struct ControllerCase {
    u16 number;
    u32 firstColour;
    u8 priority;
};

TEST_F(FadeTest, TheControllerRunsTheTableFadeOfItsNumber) {
    // The first colour shows the direction and step of each table entry: 0xEF is 255 - 16, a fade
    // in by 16; 0xF7 is 255 - 8, a fade in by 8; 0x10 and 0x08 are fades out by 16 and 8.
    for (const ControllerCase c : {ControllerCase{0, 0xEF000000, 22}, {1, 0x10000000, 22}, {2, 0xF7FFFFFF, 22},
                                   {3, 0x08FFFFFF, 22}, {7, 0x10000000, 18}, {9, 0x08000000, 18}}) {
        SCOPED_TRACE(c.number);
        clearDrawn();
        Fade_Number = c.number;
        Fade_Flag = 1;
        fade_cont_init();
        fade_cont_main();
        EXPECT_EQ(onlyFlat().col, c.firstColour);
        EXPECT_EQ(onlyFlat().v[0].z, PrioBase[c.priority]);
        // None of these fades completes in one frame, so the flag must still be up.
        EXPECT_EQ(Fade_Flag, 1);
    }
}

TEST_F(FadeTest, ControllerFadeFiveCompletesOnItsFirstFrameAndClearsTheFlag) {
    Fade_Number = 5;
    Fade_Flag = 1;
    fade_cont_init();
    EXPECT_EQ(FadeLimit, 1);
    fade_cont_main();
    EXPECT_EQ(onlyFlat().col, 0xFF000000u);
    EXPECT_EQ(Fade_Flag, 0);
}

TEST_F(FadeTest, ControllerFadeClearsTheFlagOnlyWhenItCompletes) {
    Fade_Number = 1;  // black out, step 16
    Fade_Flag = 1;
    fade_cont_init();
    // Fifteen frames bring the alpha to 240; the sixteenth completes the fade and drops the flag.
    for (int n = 1; n < 16; ++n) fade_cont_main();
    EXPECT_EQ(Fade_Flag, 1);
    fade_cont_main();
    EXPECT_EQ(Fade_Flag, 0);
}

TEST_F(FadeTest, AFadeNumberOutsideTheTableIsAFatalStop) {
    // The number 9 is accepted above, so 10 tests the first one past the end.
    Fade_Number = 10;
    EXPECT_NE(fatalMessage([] { fade_cont_init(); }), "");
}

TEST_F(FadeTest, BannerOpensFromItsCentre) {
    hnc_set(3, 0x45);
    const std::vector<Quad> q = texturedQuads();
    ASSERT_EQ(q.size(), 2u);
    const u32 word = texWord(1, ppgScrPal, 5);
    EXPECT_NE(texHandle(1), 0);
    for (const Quad& s : q) {
        EXPECT_EQ(s.texWord, word);
        EXPECT_EQ(s.col, 0xFFFFFFFFu);
        EXPECT_EQ(s.z(), PrioBase[2]);
        EXPECT_FLOAT_EQ(s.y0(), 88.0f);
        EXPECT_FLOAT_EQ(s.y1(), 112.0f);
    }
    // The two halves meet at x 184 and each shows the 24 pixels next to it. The left half samples
    // its own end, from 160.5, and the right half its beginning, from 0.5, one 24-line row further
    // down the texture.
    EXPECT_FLOAT_EQ(q[0].x0(), 160.0f);
    EXPECT_FLOAT_EQ(q[0].x1(), 184.0f);
    EXPECT_FLOAT_EQ(q[0].u0(), 160.5f);
    EXPECT_FLOAT_EQ(q[0].v0(), 72.5f);
    EXPECT_FLOAT_EQ(q[0].v1(), 96.5f);
    EXPECT_FLOAT_EQ(q[1].x0(), 184.0f);
    EXPECT_FLOAT_EQ(q[1].x1(), 208.0f);
    EXPECT_FLOAT_EQ(q[1].u0(), 0.5f);
    EXPECT_FLOAT_EQ(q[1].u1(), 24.5f);
    EXPECT_FLOAT_EQ(q[1].v0(), 96.5f);
}

TEST_F(FadeTest, BannerWipeInitDrawsBothHalvesFromTheTable) {
    // A leftover value, so that the zero below can come only from the init.
    Hnc_Num = 5;
    hnc_wipeinit(2);
    EXPECT_EQ(Hnc_Num, 0);
    const std::vector<Quad> q = texturedQuads();
    ASSERT_EQ(q.size(), 52u);
    for (int h = 0; h < 2; ++h)
        for (int k = 0; k < 4; ++k) {
            // The 52 quads are 26 for the left half and then 26 for the right, so h * 26 is the
            // first of each.
            const Quad& s = q[static_cast<size_t>(h * 26)];
            const f32 tx = hnc_wipe_tbl1[0][k * 2], ty = hnc_wipe_tbl1[0][k * 2 + 1];
            EXPECT_FLOAT_EQ(s.v[k].x, tx + 184.0f * h);
            EXPECT_FLOAT_EQ(s.v[k].y, ty + 16.0f);
            // Multiplying by 256 turns the coordinate back into texels. Both halves read the same
            // columns, offset by half a texel, while the right half reads 24 rows lower.
            EXPECT_FLOAT_EQ(s.t[k][0] * 256.0f, tx + 0.5f);
            EXPECT_FLOAT_EQ(s.t[k][1] * 256.0f, ty + 24.0f * h + 0.5f);
        }
}

TEST_F(FadeTest, BannerWipeOutNarrowsItsSlicesAndEndsOnTheEighthCall) {
    hnc_wipeinit(0);
    for (s32 n = 1; n <= 10; ++n) {
        clearDrawn();
        // The eighth call still draws its last slices while it reports done; later calls report
        // done and draw nothing.
        ASSERT_EQ(hnc_wipeout(0), n >= 8 ? 1 : 0) << "call " << n;
        const std::vector<Quad> q = texturedQuads();
        if (n > 8) {
            EXPECT_TRUE(q.empty()) << "call " << n;
            continue;
        }
        // 23 slices for each half and two closing quads at the end make 48.
        ASSERT_EQ(q.size(), 48u) << "call " << n;
        // The slice width runs from 8 on call 1 down to 1 on call 8.
        const f32 s = static_cast<f32>(9 - n);
        // The first slice of each half, and the half's texture row.
        for (int h = 0; h < 2; ++h) {
            const Quad& sl = q[static_cast<size_t>(h * 23)];
            EXPECT_FLOAT_EQ(sl.v[0].x, 8.0f + 184.0f * h);
            EXPECT_FLOAT_EQ(sl.v[1].x, 8.0f - s + 184.0f * h);
            EXPECT_FLOAT_EQ(sl.v[3].x, 24.0f - s + 184.0f * h);
            EXPECT_FLOAT_EQ(sl.v[3].y, 112.0f);
            EXPECT_FLOAT_EQ(sl.t[0][0] * 256.0f, 8.5f);
            EXPECT_FLOAT_EQ(sl.t[0][1] * 256.0f, 72.5f + 24.0f * h);
        }
        // The right half's slices all lie right of the centre.
        for (size_t i = 23; i < 46; ++i) EXPECT_GE(q[i].v[1].x, 184.0f);
        const Quad& close = q[46];
        EXPECT_FLOAT_EQ(close.v[0].x, 184.0f);
        // The slant moves 16 pixels across for 24 down, so a width of s costs 1.5 * s lines: 88 +
        // 12 = 100 on call 1 and 89.5 on call 8.
        EXPECT_FLOAT_EQ(close.v[1].y, 88.0f + 1.5f * s);
        EXPECT_FLOAT_EQ(close.v[2].x, 200.0f);
        EXPECT_FLOAT_EQ(close.v[3].x, 200.0f - s);
        EXPECT_FLOAT_EQ(q[47].v[2].y, 112.0f);
    }
}

TEST_F(FadeTest, BannerWipeOutCountsOnStepsThatDoNotDraw) {
    No_Trans = 1;
    hnc_wipeinit(0);
    // Seven silent steps must count for the eighth to report done.
    for (int n = 1; n < 8; ++n) ASSERT_EQ(hnc_wipeout(0), 0);
    EXPECT_EQ(hnc_wipeout(0), 1);
    EXPECT_TRUE(quads.empty());
}

}  // namespace
