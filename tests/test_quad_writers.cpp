#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "Source/Common/PPGWork.h"
#include "Source/Compress/zlibApp.h"
#include "Source/Game/resources/UlmUtil.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "ppg_fixture.h"
#include "tools/ppg/ppg_writer.h"

namespace {

// A sprite as queued: its corners in game-picture pixels, their texture
// coordinates and the TEX0 it was drawn with.
struct Sprite {
    s32 x0, y0, x1, y1;
    f32 s0, t0, s1, t1;
    u64 tex0;
};

class QuadWriterTest : public PpgConsoleTest {
protected:
    void SetUp() override {
        PpgConsoleTest::SetUp();
        dctex_linear = eePtrT<u8>(0x70000800);
        ppgMakeConvTableTexDC();
    }
    static u8* place(const std::vector<u8>& bytes) {
        auto* p = static_cast<u8*>(eeMemalign(16, bytes.size() + 16));
        std::memcpy(p, bytes.data(), bytes.size());
        return p;
    }
    // Numbers 0.. of a record over `stream`, all made.
    static void make(PPG_TEXTURE* rec, const std::vector<u8>& stream, s32 numbers) {
        u8* s = place(stream);
        ASSERT_EQ(ppgSetupTexChunk_1st(rec, s, static_cast<u32>(stream.size()), 0, numbers, 0, 0), 1);
        for (s32 i = 0; i < numbers; ++i) ppgSetupTexChunk_2nd(rec, i);
        for (s32 i = 0; i < numbers; ++i) ASSERT_EQ(ppgSetupTexChunk_3rd(rec, i, 1), 1);
    }
    // The sprites of the list being filled, in queue order, following each
    // entry's chain (packets queued one after another are joined into it).
    std::vector<Sprite> sprites() const {
        constexpr u64 kSpriteRegs =
            GS_PRIM | GS_RGBAQ << 4 | GS_ST << 8 | GS_XYZ2 << 12 | GS_ST << 16 | u64{GS_XYZ2} << 20;
        std::vector<Sprite> out;
        u64 tex0 = 0;
        const s32 ox = flPs2State.D2dOffsetX, oy = flPs2State.D2dOffsetY;
        auto px = [](u64 xyz, s32 off) { return static_cast<s32>(xyz & 0xFFFF) / 16 - off; };
        auto f = [](u64 st, int half) { return std::bit_cast<f32>(static_cast<u32>(st >> (32 * half))); };
        for (u32 i = 0; i < queuedEntries(); ++i) {
            u32 addr = entry(i) & 0x0FFFFFFF;
            for (int guard = 0; guard < 100000 && addr != 0; ++guard) {
                const u128* q = static_cast<const u128*>(eePtr(addr));
                if (q[1].hi == GIF_AD && q[4].hi == GS_TEX0_1) tex0 = q[4].lo;
                if (q[1].hi == kSpriteRegs && q[2].lo == 0x56)
                    out.push_back({px(q[3].hi, ox), px(q[3].hi >> 16, oy), px(q[4].hi, ox), px(q[4].hi >> 16, oy),
                                   f(q[3].lo, 0), f(q[3].lo, 1), f(q[4].lo, 0), f(q[4].lo, 1), tex0});
                const u64 tag = q[0].lo;
                const u32 id = (tag >> 28) & 7, qwc = tag & 0xFFFF;
                if (id == 1) addr += 16 * (1 + qwc);
                else if (id == 2) addr = static_cast<u32>(tag >> 32) & 0x0FFFFFFF;
                else if (id == 3 || id == 4) addr += 16;
                else break;
            }
        }
        return out;
    }
};

// Corners 0 and 3 of a rectangle; the others are not read.
std::vector<VERTEX_ST> rect(f32 x0, f32 y0, f32 x1, f32 y1) {
    return {{x0, y0, 0.5f, 0, 0}, {}, {}, {x1, y1, 0.5f, 1, 1}};
}

// A 32 x 32 texture in quarters: red, green / blue, white (32-bit).
ppgw::Texture quarters() {
    ppgw::Texture t;
    std::vector<u32> px(32 * 32);
    for (u32 y = 0; y < 32; ++y)
        for (u32 x = 0; x < 32; ++x)
            px[y * 32 + x] = y < 16 ? (x < 16 ? 0xFFFF0000u : 0xFF00FF00u) : (x < 16 ? 0xFF0000FFu : 0xFFFFFFFFu);
    t.pixels = ppgw::le32(px);
    return t;
}

std::vector<u8> streamOf(const std::vector<ppgw::Texture>& ts) {
    std::vector<std::vector<u8>> chunks;
    for (const auto& t : ts) chunks.push_back(ppgw::textureChunk(t));
    chunks.push_back(ppgw::endChunk());
    return ppgw::stream(chunks);
}

TEST_F(QuadWriterTest, PictureSetQuadLandsOnItsPixels) {
    PPG_TEXTURE rec{};
    make(&rec, streamOf({quarters()}), 1);
    PPG_LIST list{&rec, nullptr};
    std::vector<VERTEX_ST> plain = rect(40, 20, 72, 52), mirrored = rect(100, 20, 132, 52);
    // One frame of the game's: its render states, the quads, the flip; the
    // picture is shown two flips later.
    flFlip(0);
    initRenderState(0);
    setFilterMode(0);
    render_start();
    ppgWriteQuadWithST_B2(plain.data(), 0xFFFFFFFFu, &list, 0, -1);
    EXPECT_EQ(ppgWriteQuadUseTrans(mirrored.data(), 0xFFFFFFFFu, &list, 0, -1, 1, 0), 1);
    render_end();
    flFlip(0);
    flFlip(0);
    std::vector<u32> pic;
    hostGsShownPicture(&pic);
    auto at = [&](u32 x, u32 y) { return pic[y * 512 + x] & 0xFFFFFF; };
    struct Case {
        u32 x, y, rgb;  // 0xBBGGRR; the frame buffer keeps red's lowest bit
    };
    const Case cases[] = {
        {40, 20, 0x0000FE}, {55, 35, 0x0000FE}, {56, 20, 0x00FF00}, {71, 35, 0x00FF00},
        {40, 36, 0xFF0000}, {71, 51, 0xFFFFFE}, {39, 30, 0x000000}, {72, 30, 0x000000},
        {40, 52, 0x000000},
        // Mirrored: green on the left, red on the right, blue under white.
        {100, 20, 0x00FF00}, {115, 35, 0x00FF00}, {116, 20, 0x0000FE}, {131, 35, 0x0000FE},
        {100, 51, 0xFFFFFE}, {131, 51, 0xFF0000},
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), c.rgb) << c.x << ", " << c.y;
}

// Cells are placed by their index and size, mirrored with the flips, and
// drawn with the palette their entry names.
TEST_F(QuadWriterTest, CellWriterPlacesFlipsAndColoursCells) {
    const f32 a = 1.0f / 128;  // sadd and tadd of a 64-pixel quad over 2 cells
    struct Case {
        const char* what;
        std::vector<ppgw::Cell> cells;
        s32 flip;
        f32 x0, x1;
        std::vector<Sprite> want;
    };
    const Case cases[] = {
        {"two columns flipped horizontally", {{0, 0, 0x01}, {0, 1, 0x01}}, 1, 100, 164,
         {{132, 50, 164, 114, 0.5f - a, a, -a, 1 + a, 0}, {100, 50, 132, 114, 1 - a, a, 0.5f - a, 1 + a, 0}}},
        {"two rows flipped vertically", {{0, 0, 0x10}, {0, 2, 0x10}}, 2, 100, 164,
         {{100, 82, 164, 114, a, 0.5f - a, 1 + a, -a, 0}, {100, 50, 164, 82, a, 1 - a, 1 + a, 0.5f - a, 0}}},
        {"one cell of four, both flips", {{0, 3, 0x00}}, 3, 100, 164,
         {{100, 50, 132, 82, 1 - a, 1 - a, 0.5f - a, 0.5f - a, 0}}},
        // Vertex 3 at x = 0: the quad is taken, the cell wholly left of the
        // picture is not drawn.
        {"left edge", {{0, 0, 0x01}, {0, 1, 0x01}}, 0, -64, 0, {{-31, 50, 0, 114, 0.5f + a, a, 1 + a, 1 + a, 0}}},
    };
    for (const Case& c : cases) {
        ppgw::Texture t = quarters();
        t.cells = c.cells;
        PPG_TEXTURE rec{};
        make(&rec, streamOf({t}), 1);
        PPG_LIST list{&rec, nullptr};
        std::vector<VERTEX_ST> v = rect(c.x0, 50, c.x1, 114);
        flFlip(0);
        EXPECT_EQ(ppgWriteQuadUseTrans(v.data(), 0xFFFFFFFFu, &list, 0, 0, c.flip, 0), 1) << c.what;
        const std::vector<Sprite> got = sprites();
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            const Sprite &g = got[i], &w = c.want[i];
            EXPECT_EQ(g.x0, w.x0) << c.what << " cell " << i;
            EXPECT_EQ(g.y0, w.y0) << c.what << " cell " << i;
            EXPECT_EQ(g.x1, w.x1) << c.what << " cell " << i;
            EXPECT_EQ(g.y1, w.y1) << c.what << " cell " << i;
            EXPECT_FLOAT_EQ(g.s0, w.s0) << c.what << " cell " << i;
            EXPECT_FLOAT_EQ(g.t0, w.t0) << c.what << " cell " << i;
            EXPECT_FLOAT_EQ(g.s1, w.s1) << c.what << " cell " << i;
            EXPECT_FLOAT_EQ(g.t1, w.t1) << c.what << " cell " << i;
        }
        ppgReleaseTextureHandle(&rec, -1);
    }

    // An 8-bit texture: each cell takes palette (offset + base), numbered
    // from the palette record's first number.
    ppgw::Texture t;
    t.pixelCode = 1;
    t.pixels.assign(32 * 32, 1);
    t.cells = {{0, 0, 0x01}, {2, 1, 0x01}};
    PPG_TEXTURE rec{};
    make(&rec, streamOf({t}), 1);
    ppgw::Palettes p;
    p.count = 3;
    p.colours = ppgw::le32(std::vector<u32>(3 * 256, 0xFF808080u));
    const std::vector<u8> ps = ppgw::stream({ppgw::paletteChunk(p), ppgw::endChunk()});
    PPG_PALETTE pal{};
    ASSERT_EQ(ppgSetupPalChunk(&pal, place(ps), static_cast<u32>(ps.size()), 300, 0), 1);
    PPG_LIST list{&rec, &pal};
    std::vector<VERTEX_ST> v = rect(10, 10, 74, 74);
    flFlip(0);
    EXPECT_EQ(ppgWriteQuadUseTrans(v.data(), 0xFFFFFFFFu, &list, 0, 0, 0, 300), 1);
    const std::vector<Sprite> got = sprites();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ((got[0].tex0 >> 37) & 0x3FFF, static_cast<u64>(flPalette[pal.handle[0] - 1].tbp));
    EXPECT_EQ((got[1].tex0 >> 37) & 0x3FFF, static_cast<u64>(flPalette[pal.handle[2] - 1].tbp));
    // Without the palette record an indexed texture is not drawn.
    PPG_LIST bare{&rec, nullptr};
    EXPECT_EQ(ppgWriteQuadUseTrans(v.data(), 0xFFFFFFFFu, &bare, 0, 0, 0, 300), 0);
}

TEST_F(QuadWriterTest, UseTransRejectsAndFlipsWholeTextures) {
    PPG_TEXTURE rec{};
    make(&rec, streamOf({quarters()}), 1);
    PPG_LIST list{&rec, nullptr};
    struct Case {
        s32 flip;
        f32 s0, t0, s1, t1;
    };
    const Case cases[] = {{0, 0, 0, 1, 1}, {1, 1, 0, 0, 1}, {2, 0, 1, 1, 0}, {3, 1, 1, 0, 0}, {7, 1, 1, 0, 0}};
    for (const Case& c : cases) {
        std::vector<VERTEX_ST> v = rect(10, 10, 42, 42);
        flFlip(0);
        EXPECT_EQ(ppgWriteQuadUseTrans(v.data(), 0xFFFFFFFFu, &list, 0, -1, c.flip, 0), 1);
        const std::vector<Sprite> got = sprites();
        ASSERT_EQ(got.size(), 1u) << c.flip;
        EXPECT_EQ(got[0].s0, c.s0) << c.flip;
        EXPECT_EQ(got[0].t0, c.t0) << c.flip;
        EXPECT_EQ(got[0].s1, c.s1) << c.flip;
        EXPECT_EQ(got[0].t1, c.t1) << c.flip;
    }
    struct Off {
        f32 x0, y0, x1, y1;
        s32 tix;
    };
    const Off off[] = {{384, 0, 400, 16, 0}, {-20, 0, -0.5f, 16, 0}, {0, 224, 16, 240, 0}, {0, -20, 16, -1, 0},
                       {0, 0, 16, 16, 1}, {0, 0, 16, 16, -1}};
    for (const Off& o : off) {
        std::vector<VERTEX_ST> v = rect(o.x0, o.y0, o.x1, o.y1);
        flFlip(0);
        EXPECT_EQ(ppgWriteQuadUseTrans(v.data(), 0xFFFFFFFFu, &list, o.tix, -1, 0, 0), 0) << o.x0 << ", " << o.y0;
        EXPECT_TRUE(sprites().empty()) << o.x0 << ", " << o.y0;
    }
}

// The B writers: a number's own texture, the palette chosen by the
// texture's kind, the current handles for a negative number.
TEST_F(QuadWriterTest, BWritersChooseTheTextureCode) {
    ppgw::Texture idx;
    idx.pixelCode = 1;
    idx.pixels.assign(32 * 32, 0);
    PPG_TEXTURE rec{};
    const std::vector<u8> stream = streamOf({quarters(), idx});
    ASSERT_EQ(ppgSetupTexChunk_1st(&rec, place(stream), static_cast<u32>(stream.size()), 0, 3, 0, 0), 1);
    ppgSetupTexChunk_2nd(&rec, 0);
    ppgSetupTexChunk_2nd(&rec, 1);
    ppgSetupTexChunk_3rd(&rec, 0, 1);
    ppgSetupTexChunk_3rd(&rec, 1, 1);
    ppgw::Palettes p;
    p.count = 2;
    p.colours = ppgw::le32(std::vector<u32>(2 * 256, 0xFF808080u));
    const std::vector<u8> ps = ppgw::stream({ppgw::paletteChunk(p), ppgw::endChunk()});
    PPG_PALETTE pal{};
    ASSERT_EQ(ppgSetupPalChunk(&pal, place(ps), static_cast<u32>(ps.size()), 50, 0), 1);
    PPG_LIST list{&rec, &pal};
    const u32 direct = rec.handle[0].handle, indexed = rec.handle[1].handle;
    ppg_w.hanTex = static_cast<u16>(direct);
    ppg_w.hanPal = pal.handle[0];
    struct Case {
        s32 tix, cix;
        u32 code;
    };
    const Case cases[] = {
        {0, 1, direct},                                   // direct colour: no palette
        {1, 1, indexed | static_cast<u32>(pal.handle[1]) << 16},  // palette 1 counted from 0
        {1, -1, indexed | static_cast<u32>(pal.handle[0]) << 16}, // the current palette
        {-1, 1, direct | static_cast<u32>(pal.handle[0]) << 16},  // the current handles
    };
    std::vector<VERTEX_ST> v = rect(0, 0, 32, 32);
    for (const Case& c : cases) {
        flCTH = 0;
        ppgWriteQuadWithST_B(v.data(), 0xFFFFFFFFu, &list, c.tix, c.cix);
        EXPECT_EQ(flCTH, c.code) << c.tix << " " << c.cix;
        flCTH = 0;
        ppgWriteQuadWithST_B2(v.data(), 0xFFFFFFFFu, &list, c.tix, c.cix);
        EXPECT_EQ(flCTH, c.code) << c.tix << " " << c.cix;
    }
    // A number without a texture draws nothing.
    flFlip(0);
    EXPECT_EQ(ppgWriteQuadWithST_B(v.data(), 0xFFFFFFFFu, &list, 2, 0), 0);
    EXPECT_TRUE(sprites().empty());
    // No set at all: the current handles.
    flCTH = 0;
    ppgWriteQuadWithST_B2(v.data(), 0xFFFFFFFFu, nullptr, 0, 0);
    EXPECT_EQ(flCTH, direct | static_cast<u32>(pal.handle[0]) << 16);
}

u32 twiddle(u32 x, u32 y) {
    u32 r = 0;
    for (u32 k = 0; k < 5; ++k) r |= ((x >> k) & 1) << (2 * k + 1) | ((y >> k) & 1) << (2 * k);
    return r;
}

s16 linearTexel(u32 y, u32 x) {
    s16 v;
    std::memcpy(&v, dctex_linear + 2 * (y * 32 + x), 2);
    return v;
}

TEST_F(QuadWriterTest, ConversionTableIsTheTwiddledOrder) {
    u32 wrong = 0;
    for (u32 y = 0; y < 32; ++y)
        for (u32 x = 0; x < 32; ++x) wrong += static_cast<u32>(linearTexel(y, x)) != twiddle(x, y);
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(linearTexel(0, 1), 2);
    EXPECT_EQ(linearTexel(1, 0), 1);
    EXPECT_EQ(linearTexel(3, 5), 39);
    EXPECT_EQ(linearTexel(31, 31), 1023);
}

class CacheTextureTest : public QuadWriterTest {
protected:
    // Two 256 x 256 16-bit images, numbers 40 and 41, made immediate.
    void SetUp() override {
        QuadWriterTest::SetUp();
        head_.width = head_.height = 16;
        head_.pixel = 2;
        head_.formARGB[0] = 0x15;
        head_.formARGB[1] = 0x55;
        // A third image's room after them stays untouched.
        images_ = static_cast<u8*>(eeMemalign(64, 3 * 131072));
        std::memset(images_, 0xAB, 3 * 131072);
        ASSERT_EQ(ppgSetupTexChunkSeqs(&rec_, &head_, images_, 40, 2, 0), 1);
    }
    u16 pixel(u32 image, u32 x, u32 y) const {
        u16 v;
        std::memcpy(&v, images_ + image * 131072 + (y * 256 + x) * 2, 2);
        return v;
    }
    // A 32 x 32 cell in twiddled order: texel (x, y) holds base + y * 32 + x.
    static std::vector<u16> cell(u16 base) {
        std::vector<u16> c(1024);
        for (u32 y = 0; y < 32; ++y)
            for (u32 x = 0; x < 32; ++x) c[twiddle(x, y)] = static_cast<u16>(base + y * 32 + x);
        return c;
    }
    PPG_HEADER head_{};
    u8* images_ = nullptr;
    PPG_TEXTURE rec_{};
};

TEST_F(CacheTextureTest, CellsLandInLinearOrderAtTheirPlace) {
    EXPECT_EQ(rec_.flags, 0x80);
    EXPECT_EQ(rec_.srcSize, 131072u);
    EXPECT_EQ(rec_.handle[1].state, 0);
    EXPECT_EQ(pixel(1, 100, 100), 0);  // zero-filled
    const std::vector<u16> c = cell(0x100);
    ppgRenewDotDataSeqs(&rec_, 41, c.data(), 9, 2048);
    EXPECT_EQ(rec_.handle[1].state & 0x2000, 0x2000);
    EXPECT_EQ(rec_.handle[0].state & 0x2000, 0);
    u32 wrong = 0;
    for (u32 y = 0; y < 32; ++y)
        for (u32 x = 0; x < 32; ++x) wrong += pixel(1, 32 + x, 32 + y) != 0x100 + y * 32 + x;
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(pixel(1, 31, 32), 0);
    EXPECT_EQ(pixel(1, 64, 32), 0);
    EXPECT_EQ(pixel(1, 32, 64), 0);
    EXPECT_EQ(pixel(0, 32, 32), 0);
    // An unknown size writes nothing but marks the image.
    ppgRenewDotDataSeqs(&rec_, 40, c.data(), 0, 100);
    EXPECT_EQ(rec_.handle[0].state & 0x2000, 0x2000);
    EXPECT_EQ(pixel(0, 0, 0), 0);
    // 8 x 8 cells of 16 bits sit on a 16-pixel grid: code 0x12 is (32, 16).
    ppgRenewDotDataSeqs(&rec_, 40, c.data(), 0x12, 128);
    EXPECT_EQ(pixel(0, 32 + 7, 16 + 7), 0x100 + 7 * 32 + 7);
    EXPECT_EQ(pixel(0, 32 + 8, 16), 0);
    // A number outside the record or a cell outside the image writes nothing.
    ppgRenewDotDataSeqs(&rec_, 42, c.data(), 0, 2048);
    ppgRenewDotDataSeqs(&rec_, 41, c.data(), 0xFFFF, 512);
    EXPECT_EQ(std::count(images_ + 2 * 131072, images_ + 3 * 131072, 0xAB), 131072);
}

TEST_F(CacheTextureTest, ChangedImagesUploadOnceEach) {
    const std::vector<u16> a = cell(0x200), b = cell(0x600);
    ppgRenewDotDataSeqs(&rec_, 41, a.data(), 9, 2048);
    ppgRenewDotDataSeqs(&rec_, 41, b.data(), 10, 2048);
    const u32 uploads = flDebugRTNum;
    EXPECT_EQ(ppgRenewTexChunkSeqs(&rec_), 1);
    EXPECT_EQ(flDebugRTNum, uploads + 1);  // one image changed, one copy
    EXPECT_EQ(rec_.handle[1].state & 0x2000, 0);
    EXPECT_EQ(ppgRenewTexChunkSeqs(&rec_), 1);
    EXPECT_EQ(flDebugRTNum, uploads + 1);
    flFlip(0);
    flFlip(0);
    const flTextureRec& r = flTexture[rec_.handle[1].handle - 1];
    ASSERT_EQ(r.vram_on_flag, 1);
    EXPECT_EQ(hostGsReadPixel(static_cast<u32>(r.tbp), 4, GS_PSMCT16, 32 + 5, 32 + 3), 0x200u + 3 * 32 + 5);
    EXPECT_EQ(hostGsReadPixel(static_cast<u32>(r.tbp), 4, GS_PSMCT16, 64 + 31, 32 + 31), 0x600u + 31 * 32 + 31);
    EXPECT_EQ(hostGsReadPixel(static_cast<u32>(r.tbp), 4, GS_PSMCT16, 0, 0), 0u);
    // Releasing a number clears the state word of a memory image.
    ppgRenewDotDataSeqs(&rec_, 40, a.data(), 0, 2048);
    EXPECT_EQ(ppgReleaseTextureHandle(&rec_, 40), 1);
    EXPECT_EQ(rec_.handle[0].state, 0);
    EXPECT_EQ(ppgReleaseTextureHandle(&rec_, -1), 0);
    EXPECT_EQ(rec_.handle, nullptr);
    EXPECT_EQ(ppgRenewTexChunkSeqs(&rec_), 0);
}

}  // namespace
