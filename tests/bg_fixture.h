#pragma once
// Background files made by the picture writer and put into memory keys of
// the kinds the stage loaders look for, and the quads the screens draw.
#include <cstring>
#include <vector>

#include <algorithm>
#include <bit>

#include "Source/Compress/zlibApp.h"
#include "Source/Game/resources/RAMCNT.h"
#include "UlmSDK/ps2/flps2.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_tex_tables.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/ps2Quad.h"
#include "loop_fixture.h"
#include "stage_fixture.h"
#include "tools/disc/stage_pictures.h"

namespace bg_fixture {

// `textures` chips of one colour entry each, with their cell on palette
// offset 0, then a palette chunk of `palettes` grey 16-colour palettes
// when non-zero.
inline std::vector<u8> file(u32 textures, u16 palettes = 0) {
    std::vector<disc::ChipPicture> chips(textures);
    for (u32 i = 0; i < textures; ++i) {
        chips[i].texels.assign(chips[i].texels.size(), static_cast<u8>(1 + i % 15));
        chips[i].palette = 0;
    }
    std::vector<std::vector<u8>> tail;
    if (palettes) tail.push_back(disc::paletteChunk16(std::vector<u32>(16u * palettes, 0xFF808080u), palettes));
    return disc::chipStream(chips, tail);
}

// A memory key of kind `kind` holding `bytes`.
inline s16 key(const std::vector<u8>& bytes, u8 kind) {
    const s16 k = Pull_ramcnt_key(static_cast<u32>(bytes.size()), kind, 0, 0);
    std::memcpy(Get_ramcnt_address(k), bytes.data(), bytes.size());
    Set_size_data_ramcnt_key(k, static_cast<u32>(bytes.size()));
    return k;
}

// Every textured quad drawn while a tap is set.
struct TappedQuad {
    seqsQuad q;
    u32 col;
    u32 texWord;
};
inline std::vector<TappedQuad> tapped;
inline void tap(const seqsQuad& q, u32 col, u32 texWord, bool textured) {
    if (textured) tapped.push_back({q, col, texWord});
}

inline s32 screensOf(s8 stage) { return use_real_scr[bg_index_tbl[stage][0]]; }

// The stage file's texture chunks: the present chips, the tile textures
// and stage 7's floor.
inline u32 chunksOf(s8 stage) {
    u32 n = rewrite_scr[stage] + (stage == 7 ? 3u : 0u);
    for (s32 i = 0; i < screensOf(stage); ++i) n += static_cast<u32>(std::popcount(bgtex_stage_gbix[stage][i]));
    return n;
}

// The chunk a texture number was given.
inline u32 chunkOf(const PPG_TEXTURE& tex, s32 num) { return tex.handle[num - tex.ixNum1st].state & 0xFFFu; }

// Stage and special-layer files that fit every stage's load, in their keys.
inline void anyStageFiles() {
    u32 most = 0;
    for (s8 st = 0; st < kStages; ++st) most = std::max(most, chunksOf(st));
    key(file(most, 3), 18);
    key(file(3, 3), 31);
}

// For fixtures that do not boot the game: the console started, the picture
// and inflate heaps and the memory keys set up, and files for any stage.
inline void stageLoadLayers() {
    ASSERT_EQ(flInitialize(), 1);
    ppg_Initialize(eeMemalign(16, 0x60000), 0x60000);
    zlib_Initialize(eeMemalign(16, 0x10000), 0x10000);
    Init_ram_control_work(eeMemalign(64, 0x100000), 0x100000);
    anyStageFiles();
}

}  // namespace bg_fixture

// A booted game with a stage's files in their keys; the quads drawn are
// tapped.
class BgStageTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        freshStage();
        Screen_Switch = Screen_Switch_Buffer = 0;
        No_Trans = 0;
        bg_fixture::tapped.clear();
        ps2QuadTap = bg_fixture::tap;
    }
    void TearDown() override {
        ps2QuadTap = nullptr;
        LoopTest::TearDown();
    }
    // The stage's file and the special layer's in their keys, then the load.
    void load(s8 stage) {
        bg_fixture::key(bg_fixture::file(bg_fixture::chunksOf(stage), stage == 7 ? 3 : 0), 18);
        bg_fixture::key(bg_fixture::file(3, 3), 31);
        bg_w.stage = stage;
        bg_w.area = 0;
        bg_w.scrno = static_cast<u8>(bg_fixture::screensOf(stage));
        Bg_Texture_Load_EX();
    }
};
