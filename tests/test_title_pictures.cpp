/*
 * Checks the pictures of the opening and title screens: the scrolling background, the sheen over a
 * logo, the caption and name blocks, the release of their textures and a colour copy. The drawing
 * tests set the global zoom, region or no-draw flag, clear the recorded quads, call one drawing
 * function and compare the corners, texture coordinates and handles it left behind. The release
 * tests first build real handles and memory keys, then look at which of them survive. Since these
 * inputs are globals, the fixture resets the shared ones before each test, and the no-draw flag is
 * put back right after use.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "Source/Common/PPGWork.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/op_sub.h"
#include "Source/Game/stages/bg_zoom.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "picture_records.h"
#include "sheet_fixture.h"

namespace {

struct Pt {
    f32 x, y;
};

}  // namespace

class TitlePictureTest : public SheetTest {
protected:
    // The base set-up runs first and these values are laid over it. The texture and palette sets
    // are globals that outlive a test, so they are emptied here; a handle from an earlier test
    // would otherwise look like one made by the current test.
    void SetUp() override {
        SheetTest::SetUp();
        scr_sc = 1.0f;
        Country = 0;
        title_tex_flag = 0;
        ppgOpnBgTex = ppgTitleTex = ppgWarTex = ppgVorLogoTex = PPG_TEXTURE{};
        ppgWarPal = ppgAdxPal = ppgVorLogoPal = PPG_PALETTE{};
        // As the opening's start-up pairs them.
        ppgOpnBgList = {&ppgOpnBgTex, palGetChunkGhostVX9()};
    }
};

// The map: priority 80, block (k, m) picture 602 + (4k + m) % 3, flip
// (k + m) & 3, colour naming the block; word 1 and the high half of word 2
// carry values the drawing must not take.
std::vector<u32> openingMap() {
    // Three header words, then 4 x 4 blocks of four words, 67 in all. Block (2, 3) starts at 3 +
    // 32 + 12 = 47 and names picture 602 + 11 % 3 = 604, with colour FF000203.
    std::vector<u32> map(3 + 64, 0);
    map[2] = 80;
    for (u32 k = 0; k < 4; ++k)
        for (u32 m = 0; m < 4; ++m) {
            u32* b = &map[3 + 16 * k + 4 * m];
            b[0] = 602 + (4 * k + m) % 3;
            b[1] = 7;
            b[2] = ((k + m) & 3) | 0x10000;
            b[3] = 0xFF000000u | k << 8 | m;
        }
    return map;
}

TEST_F(TitlePictureTest, OpeningBackgroundDrawsTheVisibleBlocks) {
    picture_records::makeTextures(&ppgOpnBgTex, 602, 3, 29);
    const u16 pal300 = palGetChunkGhostVX9()->handle[300];
    // Without a real handle the texture words compared below could agree although no palette had
    // been chosen.
    ASSERT_NE(pal300, 0);
    struct Block {
        u32 k, m;
    };
    struct Case {
        const char* what;
        s16 x, y;
        f32 sc, fzx, fzy;
        std::vector<Block> empty;
        std::vector<Block> drawn;
    };
    // At x 640 the columns 2 and 3 start at 512 - 640 = -128 and 768 - 640 = 128. At 300, 300 the
    // corner of four blocks is in view, so four are drawn. 2000 is first clamped to 1023, which is
    // still past the 640 and 800 where drawing ends.
    const Case cases[] = {
        {"far corner", 640, 800, 1, 1, 1, {}, {{2, 3}, {3, 3}}},
        {"origin", 0, 0, 1, 1, 1, {}, {{0, 0}, {1, 0}}},
        {"clamped to the origin", -40, -3, 1, 1, 1, {}, {{0, 0}, {1, 0}}},
        {"empty block skipped", 0, 0, 1, 1, 1, {{1, 0}}, {{0, 0}}},
        {"middle, zoomed", 300, 300, 0.75f, 2, 1, {}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"x past 640", 641, 0, 1, 1, 1, {}, {}},
        {"y past 800", 0, 801, 1, 1, 1, {}, {}},
        {"clamped past the end", 2000, 2000, 1, 1, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<u32> map = openingMap();
        for (const Block& b : c.empty) map[3 + 16 * b.k + 4 * b.m] = 0;
        scr_sc = c.sc;
        Frame_Zoom_X = c.fzx;
        Frame_Zoom_Y = c.fzy;
        clearDrawn();
        opbg_trans(map.data(), c.x, c.y);
        const f32 z = depth(80);
        const std::vector<Quad> q = texturedQuads();
        ASSERT_EQ(q.size(), c.drawn.size());
        const s32 x = std::clamp<s32>(c.x, 0, 1023), y = std::clamp<s32>(c.y, 0, 1023);
        const f32 zx = c.sc * c.fzx, zy = c.sc * c.fzy;
        for (const Block& b : c.drawn) {
            SCOPED_TRACE(testing::Message() << "block " << b.k << ", " << b.m);
            const u32 col = 0xFF000000u | b.k << 8 | b.m;
            // Blocks are found by their colour, so the drawing order is free. Together with the
            // size check this proves that exactly the expected blocks were drawn.
            auto it = std::find_if(q.begin(), q.end(), [&](const Quad& d) { return d.col == col; });
            ASSERT_NE(it, q.end());
            const f32 sx = static_cast<f32>(256 * static_cast<s32>(b.k) - x);
            // Map rows count upwards while the screen counts down from its top, 224 lines high.
            // Row 0 at y 0 therefore starts at 224 - 256 = -32 and ends on the bottom line. The
            // zoom is applied after this, to both position and size.
            const f32 sy = static_cast<f32>(y + 224 - (256 * static_cast<s32>(b.m) + 256));
            EXPECT_FLOAT_EQ(it->x0(), sx * zx);
            EXPECT_FLOAT_EQ(it->y0(), sy * zy);
            EXPECT_FLOAT_EQ(it->x1(), (sx + 256) * zx);
            EXPECT_FLOAT_EQ(it->y1(), (sy + 256) * zy);
            EXPECT_FLOAT_EQ(it->z(), z);
            const u16 tex = ppgGetUsingTextureHandle(&ppgOpnBgTex, static_cast<s32>(602 + (4 * b.k + b.m) % 3));
            EXPECT_EQ(it->texWord, tex | static_cast<u32>(pal300) << 16);
            // Bit 0 mirrors the picture sideways and bit 1 upside down. Block (1, 2) has 1 + 2 = 3
            // and so is turned both ways; the higher bits put into the map word must not matter.
            const u32 flip = (b.k + b.m) & 3;
            EXPECT_EQ(it->t[0][0], (flip & 1) ? 1.0f : 0.0f);
            EXPECT_EQ(it->t[0][1], (flip & 2) ? 1.0f : 0.0f);
        }
    }
}

TEST_F(TitlePictureTest, OpeningBackgroundDrawsNothingOnANoDrawStep) {
    picture_records::makeTextures(&ppgOpnBgTex, 602, 3, 29);
    const std::vector<u32> map = openingMap();
    No_Trans = 1;
    opbg_trans(map.data(), 0, 0);
    No_Trans = 0;
    EXPECT_TRUE(texturedQuads().empty());
}

TEST_F(TitlePictureTest, TexReleaseFreesTheSetOfItsNumber) {
    struct Case {
        u32 number;
        bool title, logo, notice;  // the sets it must release
    };
    const Case cases[] = {
        {601, true, false, false}, {600, false, true, false}, {590, false, false, true},
        {0, false, false, false},  {602, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        picture_records::makeTextures(&ppgTitleTex, 0, 2);
        picture_records::makeTextures(&ppgVorLogoTex, 0, 2);
        picture_records::makePalettes(&ppgVorLogoPal, 2);
        picture_records::makeTextures(&ppgWarTex, 0, 2);
        picture_records::makePalettes(&ppgWarPal, 2);
        picture_records::makePalettes(&ppgAdxPal, 2);
        title_tex_flag = 1;

        TexRelease(c.number);

        // True while at least one of the two handles is left, so a set that was released by half
        // does not pass as released.
        auto tex = [](PPG_TEXTURE& r) {
            return ppgGetUsingTextureHandle(&r, 0) != 0 || ppgGetUsingTextureHandle(&r, 1) != 0;
        };
        auto pal = [](PPG_PALETTE& r) {
            return ppgGetUsingPaletteHandle(&r, 0) != 0 || ppgGetUsingPaletteHandle(&r, 1) != 0;
        };
        EXPECT_EQ(tex(ppgTitleTex), !c.title);
        EXPECT_EQ(title_tex_flag, c.title ? 0 : 1);
        EXPECT_EQ(tex(ppgVorLogoTex), !c.logo);
        EXPECT_EQ(pal(ppgVorLogoPal), !c.logo);
        EXPECT_EQ(tex(ppgWarTex), !c.notice);
        EXPECT_EQ(pal(ppgWarPal), !c.notice);
        EXPECT_EQ(pal(ppgAdxPal), !c.notice);

        // Frees what this case was meant to leave alone; -1 stands for every handle of the set.
        // The memory keys go as well, so the next case builds its sets from nothing.
        for (PPG_TEXTURE* r : {&ppgTitleTex, &ppgVorLogoTex, &ppgWarTex}) ppgReleaseTextureHandle(r, -1);
        for (PPG_PALETTE* r : {&ppgVorLogoPal, &ppgWarPal, &ppgAdxPal}) ppgReleasePaletteHandle(r, -1);
        Purge_memory_of_kind_of_key(picture_records::kStreamKind);
    }
}

TEST_F(TitlePictureTest, TexReleaseOpFreesEverythingTheOpeningUsed) {
    picture_records::makeTextures(&ppgOpnBgTex, 602, 3, 29);
    // A second key of kind 29 that belongs to no texture. It must go too, which shows that the
    // whole kind is freed and not just the background's own key; the kind 2 key beside it must
    // stay.
    const s16 second29 = Pull_ramcnt_key(64, 29, 0, 0);
    const s16 kept = Pull_ramcnt_key(64, 2, 0, 0);
    TEXGRP_LDS& group = texgrplds[obj_group_table[35904]];
    group.key = Pull_ramcnt_key(64, 12, 0, 0);
    group.ok = 1;
    // Copied before the release, because the group's own field can't be relied on afterwards to
    // name the key that was freed.
    const s16 groupKey = group.key;
    make_texcash_work(9);
    ASSERT_TRUE(mts_ok[9].be);
    PPG_PALETTE* ghost = palGetChunkGhostVX9();
    const u16 ghost300 = ghost->handle[300];

    TexRelease_OP();

    EXPECT_EQ(Search_ramcnt_type(29), 0);
    EXPECT_FALSE(rckey_work[second29].use);
    EXPECT_TRUE(rckey_work[kept].use);
    EXPECT_EQ(ppgGetUsingTextureHandle(&ppgOpnBgTex, 602), 0);
    EXPECT_EQ(ppgOpnBgTex.srcAdrs, nullptr);
    EXPECT_EQ(group.ok, 0);
    EXPECT_FALSE(rckey_work[groupKey].use);
    EXPECT_FALSE(mts_ok[9].be);
    // The ghost palettes the list pointed at stay.
    ASSERT_NE(ghost->handle, nullptr);
    EXPECT_EQ(ghost->handle[300], ghost300);
}

TEST_F(TitlePictureTest, ColourCopyTakesSixteenColourGroups) {
    struct Case {
        u8 dst, colcd, n;
    };
    const Case cases[] = {{16, 12, 4}, {48, 68, 4}, {1, 5, 1}};
    u16* ram = &ColorRAM[0][0];
    // 7 is odd, so i * 7 takes a different value for each of the 32768 entries and a copy from the
    // wrong place cannot match. The top bit keeps them all apart from the filler 0x1234.
    for (u32 i = 0; i < 512 * 64; ++i) ram[i] = static_cast<u16>(0x8000 | (i * 7 & 0x7FFF));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << +c.dst << " " << +c.colcd << " " << +c.n);
        std::fill(std::begin(colPalBuffDC), std::end(colPalBuffDC), u16{0x1234});
        COLOR_COPYn(c.dst, c.colcd, c.n);
        // All three numbers count groups of 16 colours: the first case copies 64 entries from 192
        // to 256. The entries just before and after the target must keep the filler, so the first
        // target group is 1 and not 0.
        const u32 d = 16u * c.dst, s = 16u * c.colcd, len = 16u * c.n;
        for (u32 i = 0; i < len; ++i) ASSERT_EQ(colPalBuffDC[d + i], ram[s + i]) << i;
        EXPECT_EQ(colPalBuffDC[d - 1], 0x1234);
        EXPECT_EQ(colPalBuffDC[d + len], 0x1234);
    }
}

TEST_F(TitlePictureTest, LogoSheenBandsFollowTheStep) {
    struct Case {
        s16 step;
        f32 fzx, fzy;
        u32 quad;  // 0-5 the left part, 6-15 the middle, 16-21 the right
        Pt c[4];
    };
    // The bands slant one pixel across for each pixel down and are cut off at the edges of the
    // logo. Their width is 0 at step 0, 5 at step 5, 4 at step 12 and 0 again at step 16, yet all
    // 22 quads are still drawn. Corners are given before zooming.
    const Case cases[] = {
        {0, 1, 1, 6, {{128, 80}, {128, 80}, {176, 128}, {176, 128}}},
        {5, 1, 1, 5, {{128, 88}, {128, 83}, {168, 128}, {173, 128}}},
        {5, 1, 1, 21, {{248, 80}, {253, 80}, {256, 88}, {256, 83}}},
        {12, 2, 1.5f, 15, {{204, 80}, {208, 80}, {252, 128}, {256, 128}}},
        {12, 2, 1.5f, 16, {{212, 80}, {216, 80}, {256, 124}, {256, 120}}},
        {16, 1, 1, 0, {{128, 120}, {128, 120}, {136, 128}, {136, 128}}},
        {16, 1, 1, 6, {{136, 80}, {136, 80}, {184, 128}, {184, 128}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " quad " << c.quad);
        Frame_Zoom_X = c.fzx;
        Frame_Zoom_Y = c.fzy;
        clearDrawn();
        KB7_logo(c.step);
        const f32 z = depth(2);
        const std::vector<Quad> q = texturedQuads();
        ASSERT_EQ(q.size(), 22u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(q[c.quad].v[i].x, c.c[i].x * c.fzx) << i;
            EXPECT_FLOAT_EQ(q[c.quad].v[i].y, c.c[i].y * c.fzy) << i;
        }
        // Every corner lies in the logo's rectangle and shows the texel 112 below it.
        for (const Quad& d : q) {
            EXPECT_EQ(d.col, 0xFFFFFFFFu);
            EXPECT_EQ(d.texWord, texWord(0, ppgScrPal, 29));
            EXPECT_FLOAT_EQ(d.z(), z);
            for (int i = 0; i < 4; ++i) {
                // Dividing by the zoom brings each corner back to the logo's own coordinates.
                // Corner (128, 80) must then show u 128 / 256 = 0.5 and v 192 / 256 = 0.75,
                // whatever the zoom.
                const f32 x = d.v[i].x / c.fzx, y = d.v[i].y / c.fzy;
                EXPECT_TRUE(x >= 128 && x <= 256 && y >= 80 && y <= 128) << x << ", " << y;
                EXPECT_FLOAT_EQ(d.t[i][0] * 256, x);
                EXPECT_FLOAT_EQ(d.t[i][1] * 256, y + 112);
            }
        }
    }
}

TEST_F(TitlePictureTest, LogoDrawsNothingOutsideItsStepsOrOnANoDrawStep) {
    // Valid steps run from 0 to 16, and these two lie just outside. Step 4 is valid, so in the
    // third call it is the no-draw flag that stops it.
    KB7_logo(-1);
    KB7_logo(17);
    No_Trans = 1;
    KB7_logo(4);
    No_Trans = 0;
    EXPECT_TRUE(texturedQuads().empty());
}

TEST_F(TitlePictureTest, CaptionBlockComesFromItsTableRow) {
    for (u8 n : {u8{0}, u8{3}}) {
        SCOPED_TRACE(+n);
        clearDrawn();
        ci_set(n, 4);
        // The row counts in cells of 8 pixels: the first two bytes are the place in the texture,
        // the next two the size, the last two the place on the screen.
        const u8* e = ci_tbl[n];
        const std::vector<Quad> q = texturedQuads();
        ASSERT_EQ(q.size(), 1u);
        EXPECT_FLOAT_EQ(q[0].x0(), 8.0f * e[4]);
        EXPECT_FLOAT_EQ(q[0].y0(), 8.0f * e[5]);
        EXPECT_FLOAT_EQ(q[0].x1(), 8.0f * (e[4] + e[2]));
        EXPECT_FLOAT_EQ(q[0].y1(), 8.0f * (e[5] + e[3]));
        EXPECT_NEAR(q[0].u0(), 8.0f * e[0], 1.0f);
        EXPECT_NEAR(q[0].v0(), 8.0f * e[1], 1.0f);
        EXPECT_EQ(q[0].texWord, texWord(cip_tbl[n], ppgScrPal, 4));
    }
    clearDrawn();
    ci_set(7, 4);
    EXPECT_TRUE(texturedQuads().empty());
}

TEST_F(TitlePictureTest, NameBlockTakesTheRegionalAlias) {
    // The alias entry must differ from the plain one for the case to tell them apart.
    ASSERT_NE(std::memcmp(nwdata_tbl[14], nwdata_tbl[20], 6), 0);
    struct Case {
        u8 ch, country, entry;
    };
    // Character 14 uses entry 20 in region 2 and its own entry in region 0, while character 3 has
    // no alias even in region 2.
    const Case cases[] = {{14, 2, 20}, {14, 0, 14}, {3, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << +c.ch << " in region " << +c.country);
        Country = c.country;
        clearDrawn();
        nw_set(c.ch, 5);
        const u8* e = nwdata_tbl[c.entry];
        const std::vector<Quad> q = texturedQuads();
        ASSERT_EQ(q.size(), 2u);
        EXPECT_FLOAT_EQ(q[0].x0(), 8.0f * e[3]);
        EXPECT_FLOAT_EQ(q[0].y0(), 72.0f);
        EXPECT_FLOAT_EQ(q[0].x1(), 8.0f * (e[3] + e[2]));
        EXPECT_FLOAT_EQ(q[0].y1(), 104.0f);
        EXPECT_NEAR(q[0].u0(), 8.0f * e[0], 1.0f);
        EXPECT_NEAR(q[0].v0(), 8.0f * e[1], 1.0f);
        EXPECT_EQ(q[0].texWord, texWord(e[4], ppgScrPal, 5));
        // The fixed word beside it.
        EXPECT_FLOAT_EQ(q[1].x0(), 8.0f * e[5]);
        EXPECT_FLOAT_EQ(q[1].x1(), 8.0f * (e[5] + 13));
        EXPECT_FLOAT_EQ(q[1].y1(), 104.0f);
        EXPECT_NEAR(q[1].u0(), 136.0f, 1.0f);
        EXPECT_NEAR(q[1].v0(), 176.0f, 1.0f);
        EXPECT_EQ(q[1].texWord, texWord(2, ppgScrPal, 5));
    }
}
