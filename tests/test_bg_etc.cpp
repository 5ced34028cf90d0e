/*
 * Checks the backgrounds used outside fights and in endings, from the layer set-up to the textures
 * that reach the screen. The tests put a built file under a key or on the boot disc, load it, then
 * compare texture lists, chunks or drawn quads with the game's own tables. The state lives in
 * globals such as bg_w and the texture lists, and the loaders read the screen numbers from bg_w,
 * so a test that calls a loader directly must set them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>
#include <vector>

#include "Source/Game/stages/bg_draw.h"
#include "Source/Game/stages/bg_etc.h"
#include "Source/Game/stages/bg_zoom.h"
#include "bg_fixture.h"

namespace {

// The chunks of the non-fight file: enough for every conversion entry.
u32 etcChunks() {
    // A chunk number v needs a file of v + 1 chunks, so a highest entry of 7 asks for 8.
    u32 n = 0;
    for (const auto& row : etcBgGixCnvTable)
        for (u8 v : row) n = std::max<u32>(n, v + 1u);
    return n;
}

class BgEtcTest : public BgStageTest {};

TEST_F(BgEtcTest, TheSelectBackgroundIsOneStillLayer) {
    // The file must be under its key before the set-up call, which loads the textures from it.
    bg_fixture::key(bg_fixture::file(etcChunks()), 24);
    bg_etc_write(2);
    EXPECT_EQ(bg_w.scno, 1);
    EXPECT_EQ(bg_w.scrno, 1);
    const BG_LAYER& l = bg_w.bgw[0];
    EXPECT_EQ(l.xy[0].disp.pos, 256);
    EXPECT_EQ(l.wxy[0].disp.pos, 256);
    EXPECT_EQ(l.xy[1].disp.pos, 0);
    EXPECT_EQ(l.pos_x_work, 256);
    EXPECT_EQ(l.speed_x, 0x10000);
    EXPECT_EQ(l.speed_y, 0x10000);
    EXPECT_FLOAT_EQ(scr_sc, 1.0f);
    EXPECT_EQ(Screen_Switch, 1);
    EXPECT_EQ(bg_priority[0], 0x54);
    // The offset is 144 plus the background's own share, which is 0 here and 43 for background 1
    // in a later test.
    EXPECT_EQ(bgPalCodeOffset[0], 144);
    EXPECT_EQ(base_y_pos, 40);
}

TEST_F(BgEtcTest, TheMenuBackdropSetsUpLayerZeroAloneAndKeepsTheTextures) {
    // What a stage left, and what bg_etc_write(2) would change: the screen
    // switch, the display mask, the layer counts, the texture state.
    Screen_Switch = Screen_Switch_Buffer = 7;
    bg_disp_off = 1;
    bg_w.scno = bg_w.scrno = 3;
    bg_priority[0] = 0x11;
    bgPalCodeOffset[0] = 5;
    const u16 map = 0;
    scr_bcm[0] = &map;
    ending_flag = 1;
    scr_sc = 2.0f;
    bg_w.chase_flag = 0x11;
    bg_w.quake_x_index = 3;
    bg_w.max_x = 2;
    bg_w.bg_f_x = 10;
    for (s16 i = 0; i < kBgLayers; ++i) {
        BG_LAYER& l = bg_w.bgw[i];
        // Odd values go into each layer so that a field left untouched shows up, both where layer
        // 0 is set and where the others are cleared.
        l.xy[0].cal = l.xy[1].cal = l.wxy[0].cal = l.hos_xy[1].cal = 0x123456;
        l.speed_x = l.speed_y = 0x20000;
        l.pos_x_work = l.pos_y_work = 99;
        l.fam_no = 6;
        l.rewrite_flag = 1;
        l.zuubun = 4;
    }
    // Gathers the state that the call must leave alone, so that one comparison covers it before
    // and after.
    auto kept = [] {
        return std::tuple{Screen_Switch, Screen_Switch_Buffer, bg_disp_off, bg_w.scno,  bg_w.scrno,
                          bg_priority[0], bgPalCodeOffset[0],  scr_bcm[0],  ending_flag};
    };
    const auto before = kept();
    const PPG_TEXTURE tex = ppgBgTex[0];
    bg_etc_write_ex(2);
    EXPECT_EQ(kept(), before);
    EXPECT_EQ(std::memcmp(&tex, &ppgBgTex[0], sizeof tex), 0);
    // The pointer refers to a local of this test and must not outlive it.
    scr_bcm[0] = nullptr;

    const BG_LAYER& l = bg_w.bgw[0];
    // The position is fixed point with 16 fraction bits, so 256 << 16 is the same place that
    // disp.pos reads as 256.
    for (const BG_POS* p : {&l.xy[0], &l.wxy[0], &l.hos_xy[0]}) EXPECT_EQ(p->cal, 256 << 16);
    for (const BG_POS* p : {&l.xy[1], &l.wxy[1], &l.hos_xy[1]}) EXPECT_EQ(p->cal, 0);
    // x, old x, y; speeds; limit, frame step, family.
    EXPECT_EQ((std::vector<s32>{l.pos_x_work, l.old_pos_x, l.pos_y_work, l.speed_x, l.speed_y, l.max_x_limit,
                                l.frame_deff, l.fam_no}),
              (std::vector<s32>{256, 256, 0, 0x10000, 0x10000, 8 << 16, 64, 0}));
    for (s16 i = 1; i < kBgLayers; ++i) {
        SCOPED_TRACE(i);
        const BG_LAYER& o = bg_w.bgw[i];
        for (const BG_POS* p : {&o.xy[0], &o.xy[1], &o.wxy[0], &o.wxy[1], &o.hos_xy[0], &o.hos_xy[1]})
            EXPECT_EQ(p->cal, 0);
        // The fields are joined with OR, so the result is 0 only when each of them is 0.
        EXPECT_EQ(o.speed_x | o.speed_y | o.pos_x_work | o.pos_y_work | o.rewrite_flag | o.zuubun, 0);
        // The family number is not cleared with the rest: each layer gets its own index back in
        // place of the 6 set above.
        EXPECT_EQ(o.fam_no, i);
    }
    EXPECT_FLOAT_EQ(scr_sc, 1.0f);
    // Chase, shake, step, zoom step, opacity, half width; the backdrop's y.
    EXPECT_EQ((std::vector<s32>{bg_w.chase_flag, bg_w.quake_x_index, bg_w.max_x, bg_w.bg_f_x, bg_w.bg_opaque,
                                bg_w.pos_offset, base_y_pos}),
              (std::vector<s32>{0, 0, 8, 64, 0xE0, 192, 40}));

    // A screen outside the table stops before anything changes.
    bg_w.max_x = 3;
    // The bad number must be refused before the first write; max_x would otherwise go from 3 to
    // the 8 seen above.
    EXPECT_EQ(fatalMessage([] { bg_etc_write_ex(7); }), "bg_etc_write_ex: background 7 is outside the table");
    EXPECT_EQ(bg_w.max_x, 3);
}

TEST_F(BgEtcTest, EachChipTakesTheChunkItsConversionEntryNames) {
    bg_fixture::key(bg_fixture::file(etcChunks()), 24);
    // bg_etc_write is not used here, so the screen count it would have set is given by hand.
    bg_w.scno = 1;
    Bg_Texture_Load2(1);
    std::vector<s32> made;
    for (s32 t = 100; t < 164; ++t)
        if (ppgCheckTextureNumber(&ppgBgTex[0], t)) made.push_back(t);
    // Chips are numbered from 100, eight to a row, so these are the first four columns of rows 6
    // and 7. The list is in rising order, which pairs its i-th number with entry i of the table
    // row.
    EXPECT_EQ(made, (std::vector<s32>{148, 149, 150, 151, 156, 157, 158, 159}));
    for (s32 i = 0; i < 8; ++i) EXPECT_EQ(bg_fixture::chunkOf(ppgBgTex[0], made[i]), etcBgGixCnvTable[1][i]);
    EXPECT_EQ(bgPalCodeOffset[0], 43 + 144);
    EXPECT_EQ(bg_priority[0], 0x5E);
}

TEST_F(BgEtcTest, WithoutItsFileTheScreenLogsAndStops) {
    // No file has been put under a key here, so the load has to stop with its message.
    bg_w.scno = 1;
    const std::string msg = fatalMessage([] { Bg_Texture_Load2(0); });
    EXPECT_EQ(msg, "背景用テクスチャが読み込まれていませんでした。");
    EXPECT_NE(log().find("背景用テクスチャが読み込まれていませんでした。\r\n"), std::string::npos);
}

}  // namespace

namespace {

// Ending e's file: its screens' chips, tile textures and extras in load
// order, a palette chunk for the extras.
u32 endingExtras(s16 e) { return e == 14 ? 24u : e == 19 ? 1u : 0u; }
// Builds a file just long enough for ending e. Each set bit of the screen masks stands for one
// chip, so a mask of 7 adds three chunks to those of the tile textures and extras.
std::vector<u8> endingFile(s16 e) {
    u32 n = ending_rewrite_scr[e] + endingExtras(e);
    for (s32 w = 0; w < 2 * end_use_real_scr[e]; ++w) n += static_cast<u32>(std::popcount(bgtex_ending_gbix[e][w]));
    return bg_fixture::file(n, endingExtras(e) ? 1 : 0);
}

class BgEndingTest : public BgStageTest {
protected:
    // Each ending's file goes to the slot its table names, because the loader finds it by that
    // number; the other slots stay empty.
    void prepareDisc() override {
        std::vector<std::vector<u8>> files(74);
        for (s16 e = 0; e < kEndings; ++e) files[bgtex_ending_file[e]] = endingFile(e);
        writeBootArchive(disc(), files);
    }
    void loadEnding(s16 e) {
        // The loader takes the number of screens from here, so it has to be set before the call.
        bg_w.scrno = end_use_real_scr[e];
        Bg_Texture_Load_Ending(e);
    }
    // Returns the texture numbers in drawing order; a quad whose handle is in none of the lists
    // adds nothing. The view is 224 high on a map of 1024, so y 800 starts at row 0 and y 288 at
    // 512, which is row 4.
    std::vector<s32> drawChip(s16 n, s16 x, s16 y) {
        bg_prm[n] = {static_cast<u16>(x), static_cast<u16>(y)};
        bg_fixture::tapped.clear();
        scr_trans(n);
        std::vector<s32> out;
        for (const auto& q : bg_fixture::tapped) {
            const u16 h = static_cast<u16>(q.texWord & 0xFFFF);
            for (PPG_TEXTURE* t : {&ppgBgTex[0], &ppgRwBgTex, &ppgAkeTex})
                for (s32 i = 0; t->be && i < t->total; ++i)
                    if (t->handle[i].handle == h) out.push_back(t->ixNum1st + i);
        }
        return out;
    }
};

TEST_F(BgEndingTest, EachEndingSetsItsModeAndLists) {
    struct Case {
        s16 e;
        u8 mode;
        u8 tiles;
    };
    for (const Case c : {Case{0, 7, 0}, Case{14, 5, 0}, Case{15, 6, 0}, Case{19, 7, 0}}) {
        SCOPED_TRACE(c.e);
        // Counts the keys in use before the load, so that one kept by mistake shows as a
        // difference afterwards.
        s32 keys = 0;
        for (const RCKEY_WORK& k : rckey_work) keys += k.use;
        loadEnding(c.e);
        EXPECT_EQ(ending_flag, 1);
        EXPECT_EQ(tokusyu_stage, c.mode);
        EXPECT_EQ(rw_num, c.tiles);
        s32 after = 0;
        for (const RCKEY_WORK& k : rckey_work) after += k.use;
        EXPECT_EQ(after, keys);  // the file's key is given back
        // The lists lost the stream: their chips draw whole.
        EXPECT_EQ(ppgBgTex[0].srcAdrs, nullptr);
        // The four priorities are packed in one word with screen 0 in the top byte: screen 0
        // shifts by 24 and screen 3 by 0.
        for (s32 i = 0; i < 4; ++i) EXPECT_EQ(bg_priority[i], static_cast<u8>(ending_priority >> (24 - 8 * i)));
        Bg_Close();
    }
}

TEST_F(BgEndingTest, EndingFourteenSwapsItsCornerAndAnimatesTheReplacements) {
    loadEnding(14);
    EXPECT_EQ(rw_dat[0].rwgbix, 416);
    EXPECT_EQ(rw_dat[19].rwgbix, 163);
    EXPECT_EQ(rashe_end_gbix[5], 109);
    EXPECT_EQ(ppgCheckTextureNumber(&ppgRwBgTex, 411), 1);
    EXPECT_EQ(ppgCheckTextureNumber(&ppgAkeTex, 439), 1);
    const std::vector<s32> plain = drawChip(0, 0, 800);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain[0], 100);
    nosekae = 1;
    EXPECT_EQ(drawChip(0, 0, 800)[0], 416);  // from the extras
    r_kakikae[0] = 1;
    r_number[0] = 2;
    EXPECT_EQ(drawChip(0, 0, 800)[0], 304);  // entry 0's third frame, a tile texture
    // The swap switch rules over the animation: with it off, chip 100 returns although
    // r_kakikae[0] is still set.
    nosekae = 0;
    EXPECT_EQ(drawChip(0, 0, 800)[0], 100);
}

TEST_F(BgEndingTest, EndingFifteenSwapsRowsByItsSwitch) {
    loadEnding(15);
    // Rows 4 and 5, columns 0 to 3: chip 132 at the top left of the view.
    s_kakikae = 2;
    // s_number stays at 1 for both draws, so only the change of s_kakikae from 2 to 1 can turn
    // chip 132 into 164.
    s_number = 1;
    EXPECT_EQ(drawChip(0, 0, 800 - 512)[0], 132);
    s_kakikae = 1;
    EXPECT_EQ(drawChip(0, 0, 800 - 512)[0], 164);
}

}  // namespace
