#pragma once
// A started game whose archive holds a small score-screen sheet as file 10,
// loaded by Scrscreen_Init, with every drawn quad recorded at its draw call.
#include <cstring>
#include <functional>
#include <vector>

#include "Source/Common/PPGFile.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/resources/sc_sub.h"
#include "UlmSDK/ps2/ps2Quad.h"
#include "loop_fixture.h"
#include "tools/afs/afs_writer.h"
#include "tools/ppg/ppg_writer.h"

namespace sheet_fixture {

constexpr u32 kSheetFile = 10;

// Palettes per section: main, face (13 per character), shot, opt.
inline constexpr u16 kSectionPalettes[4] = {32, 13 * 21, 4, 4};

// A 4-bit texture of w x h texels; each 8 x 8 cell holds (cx + cy) & 15.
inline ppgw::Texture sheetTexture(u32 w, u32 h) {
    ppgw::Texture t;
    t.width = static_cast<u8>(w / 16);
    t.height = static_cast<u8>(h / 16);
    t.pixelCode = 0;
    t.method = ppgw::kZlib;
    const u32 pitch = ppgw::pitchOf(t);
    t.pixels.assign(static_cast<size_t>(pitch) * h, 0);
    for (u32 y = 0; y < h; ++y)
        for (u32 x = 0; x < w; x += 2) {
            const u8 v = static_cast<u8>(((x / 8) + (y / 8)) & 15);
            t.pixels[y * pitch + x / 2] = static_cast<u8>(v | v << 4);
        }
    return t;
}

// Palette section s: colour i of palette p is (r i x 17, g p, b 64 s), colour 0 clear.
inline ppgw::Palettes sheetPalettes(u32 s, u16 count) {
    ppgw::Palettes p;
    p.colourMode = 0;
    p.method = ppgw::kZlib;
    p.count = count;
    std::vector<u32> colours;
    for (u32 n = 0; n < count; ++n)
        for (u32 i = 0; i < 16; ++i)
            colours.push_back(ppgw::packColour(0x8888, static_cast<u8>(i * 17), static_cast<u8>(n),
                                               static_cast<u8>(64 * s), i == 0 ? 0 : 0xFF));
    p.colours = ppgw::le32(colours);
    return p;
}

// The sheet: textures 0-4 of 256 x 256, the rest 256 x 128, then palette
// sections (fewer textures or sections make a damaged sheet).
inline std::vector<u8> sheetFile(u32 textures = 7, u32 sections = 4) {
    std::vector<std::vector<u8>> chunks;
    for (u32 i = 0; i < textures; ++i) chunks.push_back(ppgw::textureChunk(sheetTexture(256, i < 5 ? 256 : 128)));
    for (u32 s = 0; s < sections; ++s) chunks.push_back(ppgw::paletteChunk(sheetPalettes(s, kSectionPalettes[s])));
    chunks.push_back(ppgw::endChunk());
    return ppgw::stream(chunks);
}

// A quad as it reached the quad layer: corners (sprites fill 0 and 3 only),
// texture coordinates, colour, and the texture word (texture handle low,
// palette handle high; 0 for flat quads).
struct Quad {
    flVec3 v[4];
    f32 t[4][2];
    u32 col;
    u32 texWord;
    bool textured;

    f32 x0() const { return v[0].x; }
    f32 y0() const { return v[0].y; }
    f32 x1() const { return v[3].x; }
    f32 y1() const { return v[3].y; }
    f32 z() const { return v[0].z; }
    // Texture coordinates of corners 0 and 3 in texels of a 256-texel side.
    f32 u0() const { return t[0][0] * 256.0f; }
    f32 v0() const { return t[0][1] * 256.0f; }
    f32 u1() const { return t[3][0] * 256.0f; }
    f32 v1() const { return t[3][1] * 256.0f; }
    u16 texture() const { return static_cast<u16>(texWord); }
    u16 palette() const { return static_cast<u16>(texWord >> 16); }
};

// A block of sheet cells drawn at a screen cell: attribute (palette and
// mirror bits), texture, sheet cell and size in cells.
struct Cells {
    u16 x, y;
    u8 atr, page, cx, cy, w, h;
};

}  // namespace sheet_fixture

class SheetTest : public LoopTest {
protected:
    using Quad = sheet_fixture::Quad;
    using Cells = sheet_fixture::Cells;

    // Every quad drawn since the last clear.
    static inline std::vector<Quad> quads;
    // The logic step run by frame().
    static inline std::function<void()> stepBody;

    static void tap(const seqsQuad& q, u32 col, u32 texWord, bool textured) {
        Quad r{};
        std::memcpy(r.v, q.v, sizeof r.v);
        std::memcpy(r.t, q.t, sizeof r.t);
        r.col = col;
        r.texWord = textured ? texWord : 0;
        r.textured = textured;
        quads.push_back(r);
    }
    static void stepTask(_TASK*) {
        if (stepBody) stepBody();
    }

    // The archive's files before start-up; file 10 is the sheet.
    virtual void alterDisc(std::vector<std::vector<u8>>&) {}
    // False: the test calls Scrscreen_Init itself.
    virtual bool loadSheet() { return true; }

    void prepareDisc() override {
        std::vector<std::vector<u8>> files(sheet_fixture::kSheetFile + 1);
        files[sheet_fixture::kSheetFile] = sheet_fixture::sheetFile();
        // The read takes the size the game's table gives file 10: keep the sheet small.
        ASSERT_LE(files[sheet_fixture::kSheetFile].size(),
                  static_cast<size_t>(appFileSizes[sheet_fixture::kSheetFile]));
        alterDisc(files);
        writeBootArchive(disc(), files);
    }

    void SetUp() override {
        LoopTest::SetUp();
        if (loadSheet()) Scrscreen_Init();
        stepBody = nullptr;
        cpReadyTask(2, stepTask);
        // A task readied by start-up first runs two frames later.
        runIdle(2);
        No_Trans = 0;
        Frame_Zoom_X = Frame_Zoom_Y = 1.0f;
        njdp2d_init();
        quads.clear();
        ps2QuadTap = tap;
    }
    void TearDown() override {
        ps2QuadTap = nullptr;
        stepBody = nullptr;
        LoopTest::TearDown();
    }

    // Runs one frame whose logic step (task slot 2) runs `body`; the flat
    // quads queued are drawn at the frame's end and recorded untextured.
    void frame(std::function<void()> body) {
        stepBody = std::move(body);
        runIdle(1);
        stepBody = nullptr;
    }

    // The flat quads queued on the 2-D polygon queue, in request order.
    static std::vector<NJDP2D_PRIM> flatQuads() {
        return {njdp2d_w.prim, njdp2d_w.prim + njdp2d_w.total};
    }
    // The textured quads recorded.
    static std::vector<Quad> texturedQuads() {
        std::vector<Quad> out;
        for (const Quad& q : quads)
            if (q.textured) out.push_back(q);
        return out;
    }
    static void clearDrawn() {
        quads.clear();
        njdp2d_init();
    }

    // Handles of the sheet: texture n, palette n of a section, and the
    // texture word a quad of texture `tex` in palette `pal` of `section` carries.
    static u16 texHandle(s32 n) { return ppgGetUsingTextureHandle(&ppgScrTex, n); }
    static u16 palHandle(PPG_PALETTE& section, s32 n) { return ppgGetUsingPaletteHandle(&section, n); }
    static u32 texWord(s32 tex, PPG_PALETTE& section, s32 pal) {
        return texHandle(tex) | static_cast<u32>(palHandle(section, pal)) << 16;
    }
    static f32 depth(s32 priority) { return PrioBase[priority]; }

    // The textured quads one frame running `body` draws.
    std::vector<Quad> drawn(const std::function<void()>& body) {
        clearDrawn();
        frame(body);
        return texturedQuads();
    }
    // A block of the main list at zoom 1: its rectangle, texel centres (a
    // mirrored block swaps its ends and takes them from the other side),
    // palette and depth.
    static void expectCells(const Quad& q, const Cells& c, s32 priority = 2) {
        EXPECT_FLOAT_EQ(q.x0(), 8.0f * c.x);
        EXPECT_FLOAT_EQ(q.y0(), 8.0f * c.y);
        EXPECT_FLOAT_EQ(q.x1(), 8.0f * (c.x + c.w));
        EXPECT_FLOAT_EQ(q.y1(), 8.0f * (c.y + c.h));
        const f32 ua = 8.0f * c.cx, ub = 8.0f * (c.cx + c.w), va = 8.0f * c.cy, vb = 8.0f * (c.cy + c.h);
        const bool mx = (c.atr & 0x80) != 0, my = (c.atr & 0x40) != 0;
        EXPECT_FLOAT_EQ(q.u0(), mx ? ub - 0.5f : ua + 0.5f);
        EXPECT_FLOAT_EQ(q.u1(), mx ? ua - 0.5f : ub + 0.5f);
        EXPECT_FLOAT_EQ(q.v0(), my ? vb - 0.5f : va + 0.5f);
        EXPECT_FLOAT_EQ(q.v1(), my ? va - 0.5f : vb + 0.5f);
        EXPECT_EQ(q.texWord, texWord(c.page, ppgScrPal, c.atr & 63));
        EXPECT_FLOAT_EQ(q.z(), depth(priority));
    }
    // Blocks in drawing order.
    static void expectDrawn(const std::vector<Quad>& q, const std::vector<Cells>& want) {
        ASSERT_EQ(q.size(), want.size());
        for (size_t i = 0; i < q.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "block " << i);
            expectCells(q[i], want[i]);
        }
    }
};
