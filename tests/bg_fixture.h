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
#include "tools/ppg/ppg_writer.h"

namespace bg_fixture {

// A 4-bit 128 x 128 chip of one colour index, with one cell over the whole
// chip taking palette offset `pal` (or no cell table).
inline ppgw::Texture chip(u8 index, u8 pal = 0, bool cells = true) {
    ppgw::Texture t;
    t.width = t.height = 8;
    t.pixelCode = 0;
    t.method = ppgw::kZlib;
    t.pixels.assign(64 * 128, static_cast<u8>(index | index << 4));
    if (cells) t.cells = {{pal, 0, 0x77}};
    return t;
}

// Palettes of 16 grey colours each.
inline ppgw::Palettes greys(u16 count) {
    ppgw::Palettes p;
    p.colourMode = 0;
    p.count = count;
    p.colours = ppgw::le32(std::vector<u32>(16u * count, 0xFF808080u));
    return p;
}

// `textures` chips, then a palette chunk when `palettes` is non-zero.
inline std::vector<u8> file(u32 textures, u16 palettes = 0) {
    std::vector<std::vector<u8>> chunks;
    for (u32 i = 0; i < textures; ++i) chunks.push_back(ppgw::textureChunk(chip(static_cast<u8>(1 + i % 15))));
    if (palettes) chunks.push_back(ppgw::paletteChunk(greys(palettes)));
    chunks.push_back(ppgw::endChunk());
    return ppgw::stream(chunks);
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
