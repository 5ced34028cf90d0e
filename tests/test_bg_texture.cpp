/*
 * Checks how a stage's background textures are loaded, numbered, animated and given back. Most
 * tests load a stage through the fixture and then read the global texture lists, the screen switch
 * bits and the file chunk behind a texture number. The tile tests skip the load and drive the
 * replacement records directly, either from a script or from a stage number. Since the lists are
 * globals, leaks are judged by comparing counts of held records before a load and after a close.
 */
#include <bit>
#include <gtest/gtest.h>

#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_tex_tables.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "Source/Game/frontend/screens.h"
#include "bg_fixture.h"

namespace {

s32 heldTextures() {
    s32 n = 0;
    for (const flTextureRec& t : flTexture) n += t.be_flag ? 1 : 0;
    return n;
}

using BgTextureTest = BgStageTest;

TEST_F(BgTextureTest, StageZeroMasksMakeExactlyTheirTexturesInFileOrder) {
    load(0);
    u32 chunk = 0;
    for (s32 s = 0; s < 2; ++s)
        for (s32 j = 0; j < 32; ++j) {
            // Bit j of the mask, counted from the top, stands for texture 132 + 64 * s + j: bit
            // 0x40000000 of screen 1 is 132 + 64 + 1 = 197.
            const s32 num = 132 + 64 * s + j;
            const bool present = bgtex_stage_gbix[0][s] & (0x80000000u >> j);
            EXPECT_EQ(ppgCheckTextureNumber(&ppgBgTex[s], num), present ? 1 : 0) << num;
            // Screen 1's first texture takes the chunk after screen 0's last.
            if (present) EXPECT_EQ(bg_fixture::chunkOf(ppgBgTex[s], num), chunk++) << num;
        }
    EXPECT_EQ(ppgBgTex[2].be, 0);
    EXPECT_EQ(ppgRwBgTex.be, 0);
    // One bit per screen: screens 0 and 1 give 1 + 2 = 3, which agrees with the third list staying
    // empty.
    EXPECT_EQ(Screen_Switch, 3);
    EXPECT_EQ(bg_priority[0], 0x5E);
    EXPECT_EQ(bg_priority[1], 0x54);
    EXPECT_EQ(bg_priority[2], 0x68);
    EXPECT_EQ(bg_priority[3], 70);
    for (s32 o : bgPalCodeOffset) EXPECT_EQ(o, 300);
    // The special layer: its first three textures and palettes.
    for (s32 i = 0; i < 3; ++i) {
        EXPECT_EQ(ppgCheckTextureNumber(&ppgAkeTex, i), 1);
        EXPECT_NE(ppgGetUsingPaletteHandle(&ppgAkePal, i), 0);
    }
}

TEST_F(BgTextureTest, TileTexturesAndTheFloorFollowTheScreens) {
    load(7);
    // Counting back from the file's total gives the first tile chunk: twelve tile chunks, then
    // three more, end the file.
    const u32 screens = bg_fixture::chunksOf(7) - 12 - 3;
    // Twelve tile textures numbered from the screen after the stage's two.
    for (s32 j = 0; j < 12; ++j) {
        ASSERT_EQ(ppgCheckTextureNumber(&ppgRwBgTex, 228 + j), 1) << j;
        EXPECT_EQ(bg_fixture::chunkOf(ppgRwBgTex, 228 + j), screens + j);
    }
    // The twelve tiles end at 228 + 11 = 239, so 240 must be unknown to the list.
    EXPECT_EQ(ppgCheckTextureNumber(&ppgRwBgTex, 240), 0);
    for (s32 i = 0; i < 3; ++i) EXPECT_EQ(ppgCheckTextureNumber(&ppgFloorTex, i), 1);
    EXPECT_NE(ppgGetUsingPaletteHandle(&ppgFloorPal, 2), 0);
    // The floor strips are screen 2.
    EXPECT_EQ(Screen_Switch, 7);
}

TEST_F(BgTextureTest, BonusStagesLoadNoSpecialLayer) {
    for (s8 stage : {20, 21}) {
        SCOPED_TRACE(stage);
        load(stage);
        EXPECT_EQ(ppgAkeTex.be, 0);
        EXPECT_EQ(ppgAkePal.be, 0);
        Bg_Close();
    }
}

TEST_F(BgTextureTest, OneScreenStagesUseSlotOne) {
    load(1);
    EXPECT_EQ(Screen_Switch, 2);
    EXPECT_EQ(ppgBgTex[0].be, 0);
    // The count of leading zero bits is the index of the first texture present: a mask starting at
    // 0x20000000 gives 2, hence number 198. The mask is in column 0 although the textures go to
    // slot 1, whose numbers start at 196.
    const u32 first = static_cast<u32>(std::countl_zero(bgtex_stage_gbix[1][0]));
    EXPECT_EQ(ppgCheckTextureNumber(&ppgBgTex[1], static_cast<s32>(196 + first)), 1);
}

TEST_F(BgTextureTest, CloseReturnsEveryHandleAndSwitchesTheScreensOff) {
    const s32 before = heldTextures();
    load(7);
    EXPECT_GT(heldTextures(), before);
    Bg_Close();
    EXPECT_EQ(heldTextures(), before);
    EXPECT_EQ(Screen_Switch, 0);
    EXPECT_EQ(Screen_Switch_Buffer, 0);
    for (const PPG_TEXTURE* t : {&ppgBgTex[0], &ppgBgTex[1], &ppgRwBgTex, &ppgAkeTex, &ppgFloorTex}) EXPECT_EQ(t->be, 0);
    EXPECT_EQ(ppgFloorPal.be, 0);
    // A second close finds empty lists and must leave the count of held records unchanged.
    Bg_Close();
    EXPECT_EQ(heldTextures(), before);
}

// A load over lists that still hold handles (a soft reset in a fight, no
// close before the next stage) gives them back first.
TEST_F(BgTextureTest, ALoadWithoutACloseLeaksNothing) {
    const s32 before = heldTextures();
    load(7);
    const s32 loaded = heldTextures();
    // The same stage is loaded twice so that the two counts can be compared directly; handles kept
    // from the first load would raise the second.
    load(7);
    EXPECT_EQ(heldTextures(), loaded);
    Bg_TexInit();
    EXPECT_EQ(heldTextures(), before);
}

TEST_F(BgTextureTest, ATileScriptShowsEachTextureForItsFrames) {
    // The script is pairs of frame count and texture number, closed by the end mark.
    static const s16 script[] = {6, 158, 6, 228, kTileScriptEnd};
    rw_num = 1;
    bg_rw_entry_set(0, 0, 158, script);
    std::vector<s16> shown;
    for (s32 f = 0; f < 18; ++f) {
        // The texture is read before the update, so the first sample is what the entry set-up
        // chose. Frames 0-5 show 158, 6-11 show 228, and 12-17 show 158 again because the end mark
        // restarts the script.
        shown.push_back(rw_dat[0].gbix);
        bgRWWorkUpdate();
    }
    std::vector<s16> want(6, 158);
    want.insert(want.end(), 6, 228);
    want.insert(want.end(), 6, 158);
    EXPECT_EQ(shown, want);
}

TEST_F(BgTextureTest, TileSetUpByStage) {
    bg_w.stage = 7;
    Bg_Kakikae_Set();
    EXPECT_EQ(tokusyu_stage, 4);
    EXPECT_EQ(rw_num, 4);
    EXPECT_EQ(rw_bg_flag[0], 1);
    EXPECT_EQ(rw_dat[0].rwgbix, 158);
    EXPECT_EQ(rw_dat[0].gbix, 158);
    EXPECT_EQ(rw_dat[0].rw_cnt, 6);

    // Stages 3, 10 and 19 drive their tiles through their own modes.
    Bg_Close();
    for (s8 stage : {3, 10, 19}) {
        bg_w.stage = stage;
        Bg_Kakikae_Set();
        EXPECT_EQ(rw_num, 0) << int(stage);
    }
    // These values belong to stage 19, the last one the loop set up.
    EXPECT_EQ(tokusyu_stage, 3);
    EXPECT_EQ(rw_dat[0].brw_ptr, rw190);
    EXPECT_EQ(rw_dat[0].rw_cnt, 2);
    EXPECT_EQ(rw_gbix[3], 226);
    bg_w.stage = 3;
    Bg_Kakikae_Set();
    EXPECT_EQ(tokusyu_stage, 1);
    EXPECT_EQ(rw3col_ptr, rw30col);
    EXPECT_EQ(rw_gbix[12], 223);
    EXPECT_EQ(rw_dat[1].rwgbix, static_cast<s16>(bgrw_data_tbl[bgrw_on[3][0]].replaced));
}

}  // namespace

namespace {

// The next fight's stage is queued with the stage before closed and its
// file released, so the next load reads the new stage's file.
TEST_F(BgTextureTest, TheNextStageIsLoadedFromItsOwnFile) {
    load(0);
    ASSERT_NE(Search_ramcnt_type(18), 0);
    queue_stage_files(2);
    // The old file must be gone before the load; otherwise the lookup by type 18 would still find
    // stage 0's data.
    EXPECT_EQ(Search_ramcnt_type(18), 0);
    EXPECT_EQ(Screen_Switch, 0);
    EXPECT_EQ(ppgBgTex[0].be, 0);
    load(2);
    EXPECT_EQ(Screen_Switch, 7);
    EXPECT_EQ(ppgBgTex[2].srcAdrs, Get_ramcnt_address(Search_ramcnt_type(18)));
}

}  // namespace
