/*
 * Drives the emulated graphics chip the way a program does, with GIF packets, and compares the
 * local memory it leaves behind with values worked out by hand or by a second drawing path. The
 * helpers build on each other: ad() packs register writes, upload() adds image data, sprite()
 * draws a rectangle, and pixelAt() and zpx() read the frame and depth buffers back. The chip state
 * is global, so the fixture resets it before each test, and tests call SetUp() again where a case
 * needs empty memory. The last part covers transfers, the shown picture, interrupts, runs without
 * pixel work and the library's image upload call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Host/gs/gs.h"
#include "Host/gs/gs_internal.h"
#include "Host/gs/libgraph.h"
#include "console_fixture.h"

namespace {

// Frame 512 wide at block 0, 32-bit depth right after it, textures from 2 MiB.
constexpr u32 kFbw = 8;
// The frame takes 512 x 448 x 4 bytes, or 112 pages of 8 KiB, so depth starts at page 0x70 = 112.
// It is as large again and ends at block 7168, below the textures at block 8192. Functions that
// take a block number need kZbp * 32.
constexpr u32 kZbp = 0x70;  // in 32-block units
constexpr u32 kTbp = 8192;
// Vertices are sent with this much added and XYOFFSET takes it off again, so tests can think in
// window pixels.
constexpr u32 kOfs = 2048 * 16;  // XYOFFSET in 12.4

// Repeatable scrambled test data. Each step can be undone, so different inputs give different
// outputs and a swapped pixel cannot go unnoticed. Input 0 gives 0, which is why some tests set
// the lowest bit to keep their texels apart from an empty frame.
u32 mix(u32 i) {
    i ^= i >> 16;
    i *= 0x7FEB352Du;
    i ^= i >> 15;
    i *= 0x846CA68Bu;
    i ^= i >> 16;
    return i;
}

void send(const std::vector<u128>& q) { hostGsGifWrite(q.data(), static_cast<u32>(q.size())); }

void ad(std::initializer_list<std::pair<u32, u64>> regs) {
    // One packed tag with a single address-and-data descriptor, looped once per register. The
    // writes take effect in list order, which callers rely on: a vertex uses the colour and UV
    // written before it.
    std::vector<u128> q{{gsGifTagLo(static_cast<u32>(regs.size()), 1, 0, 0, kGifPacked, 1), GIF_AD}};
    for (const auto& [r, v] : regs) q.push_back({v, r});
    send(q);
}

void startUpload(u32 dbp, u32 dbw, u32 psm, u32 x, u32 y, u32 w, u32 h) {
    // TRXDIR comes last because writing it starts the transfer with the buffer, position and size
    // set just before. The image data must follow in a separate tag.
    ad({{GS_BITBLTBUF, u64(dbp) << 32 | u64(dbw) << 48 | u64(psm) << 56},
        {GS_TRXPOS, u64(x) << 32 | u64(y) << 48},
        {GS_TRXREG, w | u64(h) << 32},
        {GS_TRXDIR, 0}});
}

std::vector<u128> quadwords(const std::vector<u8>& bytes) {
    // Rounded up to whole quadwords with zero padding: 45 bytes become 3 quadwords, the last 3
    // bytes of them zero.
    std::vector<u128> data((bytes.size() + 15) / 16, u128{0, 0});
    std::memcpy(data.data(), bytes.data(), bytes.size());
    return data;
}

void upload(u32 dbp, u32 dbw, u32 psm, u32 x, u32 y, u32 w, u32 h, const std::vector<u8>& bytes) {
    startUpload(dbp, dbw, psm, x, y, w, h);
    const std::vector<u128> data = quadwords(bytes);
    // The transfer runs on across tags, so only the first piece needs startUpload. The 512 x 256
    // texture of the full-screen test is 32768 quadwords, one more than a tag can hold, and goes
    // out in two pieces.
    for (size_t done = 0; done < data.size();) {  // NLOOP holds at most 0x7FFF
        const u32 n = static_cast<u32>(std::min<size_t>(data.size() - done, 0x7FFF));
        send({{gsGifTagLo(n, 1, 0, 0, kGifImage, 0), 0}});
        hostGsGifWrite(data.data() + done, n);
        done += n;
    }
}

std::vector<u8> wordBytes(const std::vector<u32>& w) {
    std::vector<u8> b(w.size() * 4);
    std::memcpy(b.data(), w.data(), b.size());
    return b;
}

u64 tex0(u32 tbp, u32 tbw, u32 psm, u32 tw, u32 th, u32 tcc, u32 tfx, u32 cbp = 0, u32 cpsm = 0, u32 cld = 0) {
    // Each field is widened before its shift, since the fields reach up to bit 63. The sizes tw
    // and th are powers of two, so 4 means 16 texels. With cld left at 0 the write loads no
    // palette.
    return u64(tbp) | u64(tbw) << 14 | u64(psm) << 20 | u64(tw) << 26 | u64(th) << 30 | u64(tcc) << 34 |
           u64(tfx) << 35 | u64(cbp) << 37 | u64(cpsm) << 51 | u64(cld) << 61;
}
u64 test(u32 ate, u32 atst, u32 aref, u32 afail, u32 zte, u32 ztst) {
    return u64(ate) | u64(atst) << 1 | u64(aref) << 4 | u64(afail) << 12 | u64(zte) << 16 | u64(ztst) << 17;
}
u64 xyz(u32 x, u32 y, u32 z) { return u64(x) | u64(y) << 16 | u64(z) << 32; }
u64 uv(u32 u, u32 v) { return u64(u) | u64(v) << 16; }

u32 pixelAt(u32 x, u32 y) { return hostGsReadPixel(0, kFbw, GS_PSMCT32, x, y); }
u32 zpx(u32 x, u32 y) { return hostGsReadPixel(kZbp * 32, kFbw, GS_PSMZ32, x, y); }

class GsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears local memory as well as the registers; many tests take a pixel of 0 to mean that
        // nothing was drawn there. The values below make a plain 512 x 448 target whose depth test
        // passes everything. TEXA gets two different alphas, 0x55 and 0xAA, so a test can tell
        // which one was used.
        hostGsChipReset();
        hostGsSetPixelWork(true);  // a suite before may have left it off
        ad({{GS_FRAME_1, u64(kFbw) << 16 | u64(GS_PSMCT32) << 24},
            {GS_ZBUF_1, kZbp | u64(0) << 24},
            {GS_XYOFFSET_1, u64(kOfs) | u64(kOfs) << 32},
            {GS_SCISSOR_1, u64(511) << 16 | u64(447) << 48},
            {GS_TEST_1, test(0, 1, 0, 0, 1, 1)},
            {GS_PRMODECONT, 1},
            {GS_COLCLAMP, 1},
            {GS_TEXA, 0x55 | u64(0xAA) << 32}});
    }
    // Sprite from window pixel (x0, y0) to (x1, y1), in 1/16 pixel.
    static void sprite(u32 prim, s32 x0, s32 y0, s32 x1, s32 y1, u32 rgba, u32 z = 0, u64 uv0 = 0, u64 uv1 = 0) {
        // The second XYZ2 write draws the sprite, so each corner's UV has to be written before its
        // vertex. Q is 1.0. In the primitive numbers used here 6 is a plain sprite, 0x10 adds
        // texturing, 0x40 blending and 0x100 UV coordinates. With ALPHA at 0 the blend is (Cs -
        // Cs) * As + Cs, so 0x156 still writes the plain source colour.
        ad({{GS_PRIM, prim},
            {GS_RGBAQ, rgba | u64(0x3F800000) << 32},
            {GS_UV, uv0},
            {GS_XYZ2, xyz(static_cast<u32>(kOfs + x0), static_cast<u32>(kOfs + y0), z)},
            {GS_UV, uv1},
            {GS_XYZ2, xyz(static_cast<u32>(kOfs + x1), static_cast<u32>(kOfs + y1), z)}});
    }
    static void fillFrame(u32 w, u32 h, u32 v) {
        // Writes memory directly, past the scissor and the pixel tests. Tests use it to wipe the
        // frame between cases when textures and registers must stay.
        for (u32 y = 0; y < h; ++y)
            for (u32 x = 0; x < w; ++x) hostGsWritePixel(0, kFbw, GS_PSMCT32, x, y, v);
    }
};

// ---- memory layout --------------------------------------------------------

bool onlyIn(u32 begin, u32 end) {
    // Fails only on a nonzero byte outside the range. Zeros inside are accepted, so this shows
    // that nothing was written elsewhere, and a caller that needs data inside checks that
    // separately.
    const u8* m = hostGsLocalMemory();
    for (u32 i = 0; i < kGsLocalMemorySize; ++i)
        if ((m[i] != 0) != (i >= begin && i < end && m[i] != 0)) return false;
    return true;
}

TEST_F(GsTest, BlockAlignedRectanglesFillTheLowestBlocksOfAPage) {
    const u32 page = 5 * 32;
    // 16 x 16 pixels of 32 bits are 1024 bytes, exactly four blocks, and every byte of them must
    // be set. Page 5 starts at block 160.
    upload(page, 1, GS_PSMCT32, 0, 0, 16, 16, std::vector<u8>(16 * 16 * 4, 0xFF));
    const u8* m = hostGsLocalMemory() + page * 256;
    for (u32 i = 0; i < 4 * 256; ++i) ASSERT_EQ(m[i], 0xFF) << i;
    EXPECT_TRUE(onlyIn(page * 256, page * 256 + 1024));

    // Reset between uploads, or the bytes of the one before would lie outside the next range.
    hostGsChipReset();
    // 8 x 2 entries of 4 bytes are 64 bytes and stay within block 77, which is not at the start of
    // a page.
    upload(77, 1, GS_PSMCT32, 0, 0, 8, 2, std::vector<u8>(8 * 2 * 4, 0xFF));  // 16-entry palette
    EXPECT_TRUE(onlyIn(77 * 256, 78 * 256));

    hostGsChipReset();
    upload(96, 1, GS_PSMCT16, 0, 0, 16, 16, std::vector<u8>(16 * 16 * 2, 0xFF));  // 256 16-bit entries
    EXPECT_TRUE(onlyIn(96 * 256, 100 * 256));

    hostGsChipReset();
    upload(128, 1, GS_PSMT4, 0, 0, 32, 16, std::vector<u8>(32 * 16 / 2, 0xFF));  // one 4-bit block
    EXPECT_TRUE(onlyIn(128 * 256, 129 * 256));
}

TEST_F(GsTest, PagesLieRowMajorByBufferWidth) {
    struct Case {
        // The page expected for pixel (x, y) with buffer width bw, counted in units of 64 pixels.
        // In the 32-bit format a page is 64 x 32, so (130, 33) at width 3 is column 2 of row 1,
        // page 1 * 3 + 2 = 5. Pages of the 8-bit and 4-bit formats are 128 wide, so two units make
        // one page and an odd width rounds up: width 3 has 2 pages in a row.
        u32 psm, bw, x, y, page;
    } cases[] = {
        {GS_PSMCT32, 1, 0, 32, 1},  {GS_PSMCT32, 2, 64, 0, 1}, {GS_PSMCT32, 2, 0, 32, 2},
        {GS_PSMCT32, 3, 130, 33, 5}, {GS_PSMCT16, 1, 0, 64, 1}, {GS_PSMCT16, 2, 0, 64, 2},
        {GS_PSMT8, 1, 0, 64, 1},    {GS_PSMT8, 2, 0, 64, 1},  {GS_PSMT8, 3, 0, 64, 2},
        {GS_PSMT8, 3, 128, 0, 1},   {GS_PSMT4, 2, 0, 128, 1}, {GS_PSMT4, 4, 0, 128, 2},
    };
    for (const Case& c : cases) {
        hostGsChipReset();
        hostGsWritePixel(0, c.bw, c.psm, c.x, c.y, 0xFFFFFFFF);
        EXPECT_TRUE(onlyIn(c.page * 8192, (c.page + 1) * 8192)) << c.psm << " bw " << c.bw << " " << c.x << "," << c.y;
        // All ones are written in every format, and the read must give only as many bits as the
        // format stores.
        EXPECT_EQ(hostGsReadPixel(0, c.bw, c.psm, c.x, c.y), c.psm == GS_PSMT4 ? 15u : c.psm == GS_PSMT8 ? 255u : c.psm == GS_PSMCT16 ? 0xFFFFu : 0xFFFFFFFFu);
    }
}

TEST_F(GsTest, AddressesWrapAtFourMegabytes) {
    // Block 16384 times 256 bytes is 4 MiB, the size of local memory, so the write lands at block
    // 0.
    hostGsWritePixel(16384, 1, GS_PSMCT32, 3, 0, 0x11223344);
    EXPECT_EQ(hostGsReadPixel(0, 1, GS_PSMCT32, 3, 0), 0x11223344u);
}

// ---- textures, one per format, drawn 1:1 --------------------------------

// Palette storage position of entry i for a 256-entry CSM1 palette.
u32 csm1Position(u32 i) { return (i & ~0x18u) | ((i & 0x08) << 1) | ((i & 0x10) >> 1); }

u32 expand16(u32 c, u32 ta0, u32 ta1) {
    // Five bits become eight by a shift alone, so 31 turns into 248 and not 255. The top bit
    // chooses the alpha: with 0x55 and 0xAA, 0x8001 becomes 0xAA000008.
    return ((c & 0x1F) << 3) | ((c >> 5 & 0x1F) << 11) | ((c >> 10 & 0x1F) << 19) | (((c & 0x8000) ? ta1 : ta0) << 24);
}

TEST_F(GsTest, EachTextureFormatDrawsBackItsPixels) {
    struct Case {
        const char* name;
        u32 psm, cpsm, tfx;
    } cases[] = {
        {"CT32 decal", GS_PSMCT32, 0, 1},   {"CT32 modulate", GS_PSMCT32, 0, 0}, {"CT24", GS_PSMCT24, 0, 1},
        {"CT16", GS_PSMCT16, 0, 1},         {"T8 CT32", GS_PSMT8, GS_PSMCT32, 1}, {"T8 CT16", GS_PSMT8, GS_PSMCT16, 1},
        {"T4 CT32", GS_PSMT4, GS_PSMCT32, 1},
    };
    // The palette goes one page after the texture, so the two cannot overlap in any of the
    // formats.
    constexpr u32 kN = 16, kCbp = kTbp + 32;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const u32 bits = c.psm == GS_PSMCT32 ? 32 : c.psm == GS_PSMCT24 ? 24 : c.psm == GS_PSMCT16 ? 16 : c.psm == GS_PSMT8 ? 8 : 4;
        std::vector<u8> img(kN * kN * bits / 8);
        // The seed is shifted by the bit depth, so the formats do not all start with the same
        // bytes.
        for (u32 i = 0; i < img.size(); ++i) img[i] = static_cast<u8>(mix(i + bits));
        upload(kTbp, 1, c.psm, 0, 0, kN, kN, img);

        // The palette, stored by position; colour of position p.
        const u32 entries = c.psm == GS_PSMT8 ? 256 : 16;
        auto posColour = [&](u32 p) { return c.cpsm == GS_PSMCT16 ? mix(p + 7) & 0xFFFF : mix(p + 7); };
        if (c.psm == GS_PSMT8 || c.psm == GS_PSMT4) {
            // A 256-entry palette is stored as 16 x 16 pixels and a 16-entry one as 8 x 2.
            const u32 pw = entries == 256 ? 16 : 8, ph = entries / pw;
            std::vector<u8> pal(entries * (c.cpsm == GS_PSMCT16 ? 2 : 4));
            for (u32 p = 0; p < entries; ++p) {
                const u32 v = posColour(p);
                std::memcpy(&pal[p * (c.cpsm == GS_PSMCT16 ? 2 : 4)], &v, c.cpsm == GS_PSMCT16 ? 2 : 4);
            }
            upload(kCbp, 1, c.cpsm, 0, 0, pw, ph, pal);
        }
        // The last argument loads the palette during this write, so the palette has to be in
        // memory by now.
        ad({{GS_TEX0_1, tex0(kTbp, 1, c.psm, 4, 4, 1, c.tfx, kCbp, c.cpsm, 1)}});
        // UV 8 is the centre of texel 0, and 16 units per pixel step one texel. The vertex colour
        // is 0x80, which counts as 1.0 when modulating, so the modulate case must also return the
        // texels unchanged.
        sprite(0x156, 0, 0, kN * 16, kN * 16, 0x80808080, 0, uv(8, 8), uv(kN * 16 + 8, kN * 16 + 8));

        for (u32 y = 0; y < kN; ++y)
            for (u32 x = 0; x < kN; ++x) {
                const u32 i = y * kN + x;
                u32 want = 0;
                switch (c.psm) {
                    case GS_PSMCT32: std::memcpy(&want, &img[i * 4], 4); break;
                    // Pixels of 24 bits have no alpha of their own and take the first TEXA value.
                    case GS_PSMCT24: std::memcpy(&want, &img[i * 3], 3); want |= 0x55u << 24; break;
                    case GS_PSMCT16: {
                        u16 h;
                        std::memcpy(&h, &img[i * 2], 2);
                        want = expand16(h, 0x55, 0xAA);
                        break;
                    }
                    default: {
                        // In the 4-bit format the even texel is the low half of the byte.
                        const u32 idx = c.psm == GS_PSMT8 ? img[i] : (img[i / 2] >> (i % 2 * 4)) & 15;
                        // Only the 256-entry palette has its entries stored out of order; with 16
                        // entries index and position are the same.
                        const u32 e = posColour(entries == 256 ? csm1Position(idx) : idx);
                        want = c.cpsm == GS_PSMCT16 ? expand16(e, 0x55, 0xAA) : e;
                    }
                }
                ASSERT_EQ(pixelAt(x, y), want) << x << "," << y;
            }
        // The pixels just right of and just below the sprite must stay empty.
        EXPECT_EQ(pixelAt(kN, 0), 0u);
        EXPECT_EQ(pixelAt(0, kN), 0u);
    }
}

TEST_F(GsTest, Csm1PaletteSwapsEntries8To15With16To23) {
    // Position p of the stored 16x16 palette holds colour p; a 16x16 T8
    // texture holds index i at texel i.
    std::vector<u32> pal(256);
    // Each colour carries its own storage position in the low byte, so a drawn pixel tells where
    // its index was looked up.
    for (u32 p = 0; p < 256; ++p) pal[p] = p | 0xFF000000;
    upload(kTbp + 32, 1, GS_PSMCT32, 0, 0, 16, 16, wordBytes(pal));
    std::vector<u8> img(256);
    for (u32 i = 0; i < 256; ++i) img[i] = static_cast<u8>(i);
    upload(kTbp, 1, GS_PSMT8, 0, 0, 16, 16, img);
    ad({{GS_TEX0_1, tex0(kTbp, 1, GS_PSMT8, 4, 4, 1, 1, kTbp + 32, GS_PSMCT32, 1)}});
    sprite(0x156, 0, 0, 256, 256, 0x80808080, 0, uv(8, 8), uv(264, 264));
    // Index 8 is found at position 16 and index 16 at position 8, while 0 to 7 and 24 to 31 stay
    // put. The pair 40 and 48 shows that the swap repeats in every group of 32.
    const std::pair<u32, u32> indexToPosition[] = {{0, 0},   {7, 7},   {8, 16},  {15, 23},  {16, 8},
                                                   {23, 15}, {24, 24}, {40, 48}, {48, 40}, {255, 255}};
    for (const auto& [index, pos] : indexToPosition) EXPECT_EQ(pixelAt(index % 16, index / 16) & 0xFF, pos) << index;
}

TEST_F(GsTest, ClutLoadControlReloadsOnlyWhenTold) {
    const u32 cbpA = kTbp + 32, cbpB = kTbp + 33;
    // 16 entries of 4 bytes fill 64 bytes of a block, so the palettes in neighbouring blocks do
    // not touch.
    upload(cbpA, 1, GS_PSMCT32, 0, 0, 8, 2, wordBytes(std::vector<u32>(16, 0xFF0000AA)));
    upload(cbpB, 1, GS_PSMCT32, 0, 0, 8, 2, wordBytes(std::vector<u32>(16, 0xFF0000BB)));
    // All texels are index 0, so the drawn pixel shows entry 0 of whichever palette is loaded.
    upload(kTbp, 1, GS_PSMT4, 0, 0, 2, 2, std::vector<u8>(2, 0));
    struct Step {
        u32 cbp, cld, want;
        bool rewriteB;  // before the step, B's memory changes to 0xCC
    } steps[] = {
        {cbpA, 2, 0xAA, false},  // load, CBP0 = A
        {cbpB, 0, 0xAA, false},  // keep
        {cbpB, 4, 0xBB, false},  // B differs from CBP0: load, CBP0 = B
        {cbpB, 4, 0xBB, true},   // B == CBP0: no load
        {cbpB, 1, 0xCC, false},  // always load
    };
    // There is no reset between steps: each depends on the palette and the remembered base left by
    // the ones before, so their order matters. In the fourth step memory already holds 0xCC, and a
    // pixel of 0xBB proves that nothing was loaded again.
    for (const Step& s : steps) {
        if (s.rewriteB) upload(cbpB, 1, GS_PSMCT32, 0, 0, 8, 2, wordBytes(std::vector<u32>(16, 0xFF0000CC)));
        ad({{GS_TEX0_1, tex0(kTbp, 1, GS_PSMT4, 1, 1, 1, 1, s.cbp, GS_PSMCT32, s.cld)}});
        sprite(0x156, 0, 0, 16, 16, 0x80808080, 0, uv(8, 8), uv(24, 24));
        EXPECT_EQ(pixelAt(0, 0) & 0xFF, s.want) << "cbp " << s.cbp << " cld " << s.cld;
    }
}

// ---- sprite coverage and texel mapping ----------------------------------

TEST_F(GsTest, SpriteCoversPixelsWhoseCentresLieInside) {
    // The centre of pixel x lies at 16 * x + 8. The lower edge takes a centre lying on it and the
    // upper edge does not: 8 to 24 covers pixel 0 but not pixel 1, whose centre is 24, and 7 to 8
    // covers none. The fifth case gives its corners in reverse and must cover the same pixels.
    struct Case {
        s32 x0, x1;
        u32 first, end;  // covered pixels [first, end)
    } cases[] = {
        {0, 16, 0, 1}, {8, 24, 0, 1}, {9, 24, 1, 1}, {9, 25, 1, 2}, {16 * 5, 16 * 2, 2, 5}, {7, 8, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        sprite(6, c.x0, 0, c.x1, 16, 0xFFFFFFFF);
        for (u32 x = 0; x < 8; ++x) EXPECT_EQ(pixelAt(x, 0) != 0, x >= c.first && x < c.end) << c.x0 << "-" << c.x1 << " @" << x;
    }
}

TEST_F(GsTest, FullScreenSpriteMapsTexelIToPixelI) {
    std::vector<u32> img(512 * 256);
    // The lowest bit is set so that no texel is 0, the value expected outside the sprite.
    for (u32 i = 0; i < img.size(); ++i) img[i] = mix(i) | 1;
    upload(kTbp, 8, GS_PSMCT32, 0, 0, 512, 256, wordBytes(img));
    ad({{GS_TEX0_1, tex0(kTbp, 8, GS_PSMCT32, 9, 8, 1, 1)}});
    sprite(0x156, 0, 0, 384 * 16, 224 * 16, 0x80808080, 0, uv(8, 8), uv(384 * 16 + 8, 224 * 16 + 8));
    // Two rows and columns past the sprite are checked too, to catch one drawn too large.
    for (u32 y = 0; y < 226; ++y)
        for (u32 x = 0; x < 386; ++x) {
            const u32 want = (x < 384 && y < 224) ? img[y * 512 + x] : 0;
            ASSERT_EQ(pixelAt(x, y), want) << x << "," << y;
        }
}

// A mirrored cell gives its end texels' centres, t1 - 0.5 down to t0 - 0.5:
// pixel i shows texel t1 - 1 - i, never the next one along, nearest or
// bilinear, along u or v, the corners in either order; so does a nearest
// one given the end texels' edges, t1 down to t0.
TEST_F(GsTest, MirroredSpriteMapsTexelsInReverse) {
    std::vector<u32> img(16 * 16);
    for (u32 i = 0; i < img.size(); ++i) img[i] = mix(i) | 1;
    upload(kTbp, 1, GS_PSMCT32, 0, 0, 16, 16, wordBytes(img));
    // Texels 4..11 of row and column 4..11, 8 x 8 pixels.
    const u32 lo = 4 * 16 + 8, hi = 12 * 16 - 8, mid = 4 * 16 + 8;
    const struct Case {
        const char* name;
        u64 uv0, uv1;
        bool swapCorners, mirrorU, mirrorV, nearestOnly;
    } cases[] = {
        {"u", uv(hi, mid), uv(lo - 16, mid + 8 * 16), false, true, false, false},
        {"v", uv(mid, hi), uv(mid + 8 * 16, lo - 16), false, false, true, false},
        {"both", uv(hi, hi), uv(lo - 16, lo - 16), false, true, true, false},
        {"u, corners swapped", uv(lo - 16, mid + 8 * 16), uv(hi, mid), true, true, false, false},
        {"u and v from the edges", uv(12 * 16, 12 * 16), uv(4 * 16, 4 * 16), false, true, true, true},
    };
    for (u32 tex1 : {0u, 0x60u})
        for (const Case& c : cases) {
            // With bilinear filtering a sample on a texel's edge would mix two texels, so the case
            // given by edges runs with nearest filtering only.
            if (tex1 && c.nearestOnly) continue;
            SCOPED_TRACE(std::string(c.name) + (tex1 ? " bilinear" : " nearest"));
            // Wipes just the drawn area; a full reset would also drop the texture.
            fillFrame(8, 8, 0);
            ad({{GS_TEX0_1, tex0(kTbp, 1, GS_PSMCT32, 4, 4, 1, 1)}, {GS_TEX1_1, tex1}});
            // The corners are given bottom right first, each with its own UV, so the picture must
            // come out the same as unswapped.
            if (c.swapCorners) sprite(0x156, 8 * 16, 8 * 16, 0, 0, 0x80808080, 0, c.uv0, c.uv1);
            else sprite(0x156, 0, 0, 8 * 16, 8 * 16, 0x80808080, 0, c.uv0, c.uv1);
            for (u32 y = 0; y < 8; ++y)
                for (u32 x = 0; x < 8; ++x) {
                    // Mirrored, pixel 0 shows texel 11 and pixel 7 shows texel 4.
                    const u32 tu = c.mirrorU ? 11 - x : 4 + x, tv = c.mirrorV ? 11 - y : 4 + y;
                    ASSERT_EQ(pixelAt(x, y), img[tv * 16 + tu]) << x << "," << y;
                }
        }
}

TEST_F(GsTest, StSpriteMatchesTheSameUvSprite) {
    std::vector<u32> img(64 * 64);
    for (u32 i = 0; i < img.size(); ++i) img[i] = mix(i);
    upload(kTbp, 1, GS_PSMCT32, 0, 0, 64, 64, wordBytes(img));
    ad({{GS_TEX0_1, tex0(kTbp, 1, GS_PSMCT32, 6, 6, 1, 1)}});
    // Texels 2.5 .. 34.5 over 32 pixels (step 1), then 0.5 .. 64.5 over 32 (step 2).
    sprite(0x156, 0, 0, 32 * 16, 32 * 16, 0x80808080, 0, uv(40, 8), uv(552, 1032));
    std::vector<u32> a;
    for (u32 y = 0; y < 32; ++y)
        for (u32 x = 0; x < 32; ++x) a.push_back(pixelAt(x, y));
    EXPECT_EQ(a[0], img[64 + 2]);  // v at the centre: 0.5 + 0.5 * 2, less half a texel
    // Row 1, pixel 31: v is 0.5 + 1.5 * 2 - 0.5 = 3, and u is 2 + 31 = 33.
    EXPECT_EQ(a[32 + 31], img[3 * 64 + 33]);
    // Wiped so that the comparison below cannot pass on pixels left by the UV sprite.
    fillFrame(32, 32, 0);
    // S and T are multiplied by Q, so the picture matches only if the chip divides by Q again. A Q
    // of 1 would not show that.
    const float q = 2.0f;  // S/Q carries the texture coordinate
    auto st = [](float s, float t) { return u64(std::bit_cast<u32>(s)) | u64(std::bit_cast<u32>(t)) << 32; };
    // The same sprite without the UV bit, so the coordinates come from ST. They are fractions of
    // the texture size, hence the division by 64.
    ad({{GS_PRIM, 0x56},
        {GS_RGBAQ, 0x80808080 | u64(std::bit_cast<u32>(q)) << 32},
        {GS_ST, st(2.5f / 64 * q, 0.5f / 64 * q)},
        {GS_XYZ2, xyz(kOfs, kOfs, 0)},
        {GS_ST, st(34.5f / 64 * q, 64.5f / 64 * q)},
        {GS_XYZ2, xyz(kOfs + 512, kOfs + 512, 0)}});
    for (u32 y = 0; y < 32; ++y)
        for (u32 x = 0; x < 32; ++x) ASSERT_EQ(pixelAt(x, y), a[y * 32 + x]) << x << "," << y;
}

TEST_F(GsTest, BilinearWeighsTheFourNeighboursInSixteenths) {
    // A black column beside a white one, the same in both rows, so only the horizontal weight
    // shows.
    upload(kTbp, 1, GS_PSMCT32, 0, 0, 2, 2, wordBytes({0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}));
    ad({{GS_TEX0_1, tex0(kTbp, 1, GS_PSMCT32, 1, 1, 1, 1)}, {GS_TEX1_1, 1u << 5 | 1u << 6}, {GS_CLAMP_1, 1 | 1 << 2}});
    // Two pixels at one texel each, starting at u0 (1/16 texel).
    const struct {
        u32 u0, first;
    } cases[] = {{8, 0x00}, {12, 0x3F}, {16, 0x7F}, {20, 0xBF}};
    // The weight of the white texel is (u0 - 8) / 16: at u0 = 12 it is 4 sixteenths, and 255 * 4 /
    // 16 = 63.75 is cut to 0x3F. The second pixel lies at or past the last texel's centre, where
    // clamping keeps it white.
    for (const auto& c : cases) {
        sprite(0x156, 0, 0, 32, 16, 0x80808080, 0, uv(c.u0, 8), uv(c.u0 + 32, 8));
        EXPECT_EQ(pixelAt(0, 0), 0xFF000000u | c.first * 0x010101u) << c.u0;
        EXPECT_EQ(pixelAt(1, 0), 0xFFFFFFFFu) << c.u0;
    }
}

TEST_F(GsTest, NearestEnlargementRepeatsEveryTexelTwice) {
    upload(kTbp, 1, GS_PSMCT32, 0, 0, 4, 1, wordBytes({1, 2, 3, 4}));
    ad({{GS_TEX0_1, tex0(kTbp, 1, GS_PSMCT32, 2, 0, 1, 1)}, {GS_CLAMP_1, 1 | 1 << 2}});
    // Four texels over eight pixels is half a texel per pixel, so pixels 0 and 1 show the first
    // texel, 2 and 3 the second, and so on.
    sprite(0x156, 0, 0, 8 * 16, 16, 0x80808080, 0, uv(8, 8), uv(4 * 16 + 8, 8));
    for (u32 x = 0; x < 8; ++x) EXPECT_EQ(pixelAt(x, 0), x / 2 + 1) << x;
}

TEST_F(GsTest, RepeatAndRegionClampWrapTheCoordinate) {
    std::vector<u32> img(8 * 8);
    for (u32 i = 0; i < img.size(); ++i) img[i] = i + 1;
    upload(kTbp, 1, GS_PSMCT32, 0, 0, 8, 8, wordBytes(img));
    ad({{GS_TEX0_1, tex0(kTbp, 1, GS_PSMCT32, 3, 3, 1, 1)}});
    sprite(0x156, 0, 0, 20 * 16, 16, 0x80808080, 0, uv(8, 8), uv(20 * 16 + 8, 8));  // REPEAT
    for (u32 x = 0; x < 20; ++x) EXPECT_EQ(pixelAt(x, 0), img[x % 8]) << x;
    // The v axis uses the same mode with both limits at 0, so it stays on row 0. Along u the texel
    // number is held in the range: pixels 0 to 2 show texel 2, pixels 5 to 19 show texel 5.
    ad({{GS_CLAMP_1, 2 | 2 << 2 | 2 << 4 | 5 << 14}});  // REGION_CLAMP u in [2, 5]
    sprite(0x156, 0, 0, 20 * 16, 16, 0x80808080, 0, uv(8, 8), uv(20 * 16 + 8, 8));
    for (u32 x = 0; x < 20; ++x) EXPECT_EQ(pixelAt(x, 0), img[std::clamp<u32>(x, 2, 5)]) << x;
}

// ---- per-pixel operations -------------------------------------------------

TEST_F(GsTest, BlendingFollowsTheAlphaEquation) {
    // Source over, traced with As = 0x40: red (0 - 0x80) * 0x40 >> 7 + 0x80 = 0x40, green 0x40,
    // blue 0xFF * 0x40 >> 7 = 0x7F. Adding 0xC0 and 0x80 gives 0x140, which COLCLAMP holds at 0xFF
    // and which otherwise wraps to 0x40. With PABE a source alpha below 0x80 is written unblended;
    // at 0xC0 the blend gives 0x20 * 0xC0 >> 7 + 0x20 = 0x50.
    struct Case {
        const char* name;
        u64 alpha;
        u32 colclamp, pabe, src, dst, want;
    } cases[] = {
        // (Cs - Cd) * As >> 7 + Cd; the written alpha is As.
        {"source over", 0x44, 1, 0, 0x40FF8000, 0x80000080, 0x407F4040},
        {"add clamps", 0x68 | u64(0x80) << 32, 1, 0, 0x80C0C0C0, 0x80808080, 0x80FFFFFF},
        {"add wraps", 0x68 | u64(0x80) << 32, 0, 0, 0x80C0C0C0, 0x80808080, 0x80404040},
        {"subtract clamps", 0xA1 | u64(0x80) << 32, 1, 0, 0x80C0C0C0, 0x80101010, 0x80000000},  // (Cd - Cs) * FIX + 0
        {"PABE skips low alpha", 0x44, 1, 1, 0x40404040, 0x80202020, 0x40404040},
        {"PABE blends high alpha", 0x44, 1, 1, 0xC0404040, 0x80202020, 0xC0505050},
    };
    for (const Case& c : cases) {
        SetUp();
        // Written after SetUp, whose reset would clear it again.
        hostGsWritePixel(0, kFbw, GS_PSMCT32, 0, 0, c.dst);
        ad({{GS_ALPHA_1, c.alpha}, {GS_COLCLAMP, c.colclamp}, {GS_PABE, c.pabe}});
        sprite(0x46, 0, 0, 16, 16, c.src);  // sprite, ABE
        EXPECT_EQ(pixelAt(0, 0), c.want) << c.name;
    }
}

TEST_F(GsTest, BlendedSpanWritesOnlyItsPassingPixels) {
    // Row 0 of frame and depth prefilled; a sprite over x 3..12 whose
    // texture alpha alternates 0x80 / 0 under ATE GREATER 0, blended with
    // As = 0x80 (so a written pixel takes the source colour), depth
    // GEQUAL 50 against stored depths that alternate in pairs.
    std::vector<u32> img(16);
    for (u32 i = 0; i < 16; ++i) img[i] = (i % 2 ? 0 : 0x80000000u) | 0x00A0B0C0u;
    upload(kTbp, 1, GS_PSMCT32, 0, 0, 16, 1, wordBytes(img));
    for (u32 x = 0; x < 16; ++x) {
        // Each pixel starts with a different colour, so a write that lands on a neighbour is
        // caught.
        hostGsWritePixel(0, kFbw, GS_PSMCT32, x, 0, 0x11000000 + x);
        hostGsWritePixel(kZbp * 32, kFbw, GS_PSMZ32, x, 0, (x / 2) % 2 ? 60 : 40);
    }
    ad({{GS_TEX0_1, tex0(kTbp, 1, GS_PSMCT32, 4, 0, 1, 1)}, {GS_ALPHA_1, 0x44}, {GS_TEST_1, test(1, 6, 0, 0, 1, 2)}});
    sprite(0x156, 3 * 16, 0, 13 * 16, 16, 0x80808080, 50, uv(3 * 16 + 8, 8), uv(13 * 16 + 8, 8));
    for (u32 x = 0; x < 16; ++x) {
        // Only x = 4, 8 and 12 pass everything. Odd pixels fail the alpha test, and x = 6 and 10
        // pass it but meet a stored depth of 60, which 50 does not reach. Failed pixels must keep
        // colour and depth both.
        const bool drawn = x >= 3 && x < 13 && x % 2 == 0 && (x / 2) % 2 == 0;
        EXPECT_EQ(pixelAt(x, 0), drawn ? img[x] : 0x11000000 + x) << x;
        EXPECT_EQ(zpx(x, 0), drawn ? 50u : ((x / 2) % 2 ? 60u : 40u)) << x;
    }
}

TEST_F(GsTest, AlphaTestFailActions) {
    struct Case {
        const char* name;
        u64 test;
        u32 srcAlpha;
        bool fbWritten, zWritten;
    } cases[] = {
        {"gequal passes", test(1, 5, 0x80, 0, 1, 1), 0x80, true, true},
        {"gequal fails, keep", test(1, 5, 0x80, 0, 1, 1), 0x7F, false, false},
        {"fails, fb only", test(1, 5, 0x80, 1, 1, 1), 0x7F, true, false},
        {"fails, zb only", test(1, 5, 0x80, 2, 1, 1), 0x7F, false, true},
        {"0x31001: never, fb only", 0x31001, 0xFF, true, false},
        {"0x30003: always", 0x30003, 0x00, true, true},
        {"0x3000F: notequal 0 passes", 0x3000F, 0x01, true, true},
        {"0x3000F: notequal 0 fails, keep", 0x3000F, 0x00, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        ad({{GS_TEST_1, c.test}});
        // The colour bits are nonzero even when the alpha is 0, so a written frame pixel can be
        // told from an empty one. The depth 0x777 does the same for the depth buffer.
        sprite(6, 0, 0, 16, 16, 0x123456 | c.srcAlpha << 24, 0x777);
        EXPECT_EQ(pixelAt(0, 0) != 0, c.fbWritten) << c.name;
        EXPECT_EQ(zpx(0, 0) == 0x777, c.zWritten) << c.name;
    }
}

TEST_F(GsTest, RgbOnlyFailKeepsDestinationAlpha) {
    hostGsWritePixel(0, kFbw, GS_PSMCT32, 0, 0, 0xAB000000);
    // The alpha test never passes and its failure writes only red, green and blue: the alpha 0xAB
    // stays and the depth stays 0.
    ad({{GS_TEST_1, test(1, 0, 0, 3, 1, 1)}});
    sprite(6, 0, 0, 16, 16, 0x11223344, 5);
    EXPECT_EQ(pixelAt(0, 0), 0xAB223344u);
    EXPECT_EQ(zpx(0, 0), 0u);
}

TEST_F(GsTest, DepthTest) {
    // The ztst values are 0 never, 1 always, 2 greater or equal and 3 greater. In the last case
    // the depth mask stops only the write: the comparison still decides the pixel, and the stored
    // 100 survives.
    struct Case {
        u32 ztst, zmsk, stored, incoming;
        bool drawn;
    } cases[] = {
        {2, 0, 100, 100, true},  {2, 0, 100, 99, false}, {3, 0, 100, 100, false},
        {3, 0, 100, 101, true},  {1, 0, 100, 5, true},   {0, 0, 0, 5, false},
        {3, 1, 100, 101, true},
    };
    for (const Case& c : cases) {
        SetUp();
        hostGsWritePixel(kZbp * 32, kFbw, GS_PSMZ32, 0, 0, c.stored);
        ad({{GS_TEST_1, test(0, 1, 0, 0, 1, c.ztst)}, {GS_ZBUF_1, kZbp | u64(c.zmsk) << 32}});
        sprite(6, 0, 0, 16, 16, 0x80FFFFFF, c.incoming);
        EXPECT_EQ(pixelAt(0, 0) != 0, c.drawn) << "ztst " << c.ztst << " " << c.stored << " vs " << c.incoming;
        EXPECT_EQ(zpx(0, 0), c.drawn && !c.zmsk ? c.incoming : c.stored);
    }
}

TEST_F(GsTest, SecondSpriteAtEqualDepthFailsGreater) {
    ad({{GS_TEST_1, test(0, 1, 0, 0, 1, 3)}});
    sprite(6, 0, 0, 32, 32, 0x80000011, 0x500);
    sprite(6, 0, 0, 32, 32, 0x80000022, 0x500);
    EXPECT_EQ(pixelAt(1, 1), 0x80000011u);
    sprite(6, 0, 0, 32, 32, 0x80000033, 0x501);
    EXPECT_EQ(pixelAt(1, 1), 0x80000033u);
}

TEST_F(GsTest, SixteenBitDepthClampsAndCompares) {
    ad({{GS_ZBUF_1, kZbp | u64(0xA) << 24}, {GS_TEST_1, test(0, 1, 0, 0, 1, 2)}});
    // 0x12345 does not fit in 16 bits and must be stored as 0xFFFF. Cut to its low half it would
    // be 0x2345, and the second sprite at 0xFFFE would then pass and overwrite the colour.
    sprite(6, 0, 0, 16, 16, 0x80000001, 0x12345);
    EXPECT_EQ(hostGsReadPixel(kZbp * 32, kFbw, GS_PSMZ16S, 0, 0), 0xFFFFu);
    sprite(6, 0, 0, 16, 16, 0x80000002, 0xFFFE);
    EXPECT_EQ(pixelAt(0, 0), 0x80000001u);
}

TEST_F(GsTest, FrameMaskKeepsMaskedBitsAndFbaSetsAlpha) {
    hostGsWritePixel(0, kFbw, GS_PSMCT32, 0, 0, 0x00000001);
    // A set mask bit protects that bit of the frame, so the old lowest bit survives beside the new
    // colour. The second FRAME write drops the mask, and FBA turns on the top alpha bit: 0x10
    // becomes 0x90.
    ad({{GS_FRAME_1, u64(kFbw) << 16 | u64(1) << 32}});
    sprite(6, 0, 0, 16, 16, 0x10203040);
    EXPECT_EQ(pixelAt(0, 0), 0x10203041u);
    ad({{GS_FRAME_1, u64(kFbw) << 16}, {GS_FBA_1, 1}});
    sprite(6, 0, 0, 16, 16, 0x10203040);
    EXPECT_EQ(pixelAt(0, 0), 0x90203040u);
}

TEST_F(GsTest, TwentyFourAndSixteenBitFrames) {
    hostGsWritePixel(0, kFbw, GS_PSMCT24, 0, 0, 0);
    // The 24-bit format leaves the fourth byte of a pixel unused. A value is planted there to show
    // that drawing does not touch it; pixelAt reads all 32 bits.
    hostGsLocalMemory()[3] = 0x5A;  // alpha byte of pixel (0, 0)
    ad({{GS_FRAME_1, u64(kFbw) << 16 | u64(GS_PSMCT24) << 24}});
    sprite(6, 0, 0, 16, 16, 0x80123456);
    EXPECT_EQ(pixelAt(0, 0), 0x5A123456u);

    ad({{GS_FRAME_1, u64(kFbw) << 16 | u64(GS_PSMCT16) << 24}});
    sprite(6, 0, 0, 16, 16, 0x80F80808);
    // Each colour is cut to its top five bits: 0x08 gives 1 and 0xF8 gives 0x1F. The alpha 0x80
    // sets the top bit.
    EXPECT_EQ(hostGsReadPixel(0, kFbw, GS_PSMCT16, 0, 0), 0x8000u | 1 | 1 << 5 | 0x1F << 10);

    // Source over a 16-bit destination (red 0x80, alpha bit set).
    hostGsWritePixel(0, kFbw, GS_PSMCT16, 1, 0, 0x8000 | 0x10);
    // The stored red 0x10 widens to 0x80 before blending. At half strength red and green come to
    // 0x40, stored as 8, and blue to 0x7F, stored as 15. The source alpha 0x40 leaves the alpha
    // bit clear.
    ad({{GS_ALPHA_1, 0x44}});
    sprite(0x46, 16, 0, 32, 16, 0x40FF8000);
    EXPECT_EQ(hostGsReadPixel(0, kFbw, GS_PSMCT16, 1, 0), 8u | 8u << 5 | 15u << 10);
}

TEST_F(GsTest, ScissorLimitsDrawing) {
    // Both limits are inclusive: columns 2 to 4 and rows 1 to 2 are drawn.
    ad({{GS_SCISSOR_1, 2 | u64(4) << 16 | u64(1) << 32 | u64(2) << 48}});
    sprite(6, 0, 0, 16 * 8, 16 * 8, 0x80FFFFFF);
    for (u32 y = 0; y < 8; ++y)
        for (u32 x = 0; x < 8; ++x) EXPECT_EQ(pixelAt(x, y) != 0, x >= 2 && x <= 4 && y >= 1 && y <= 2) << x << "," << y;
}

// ---- triangles -------------------------------------------------------------

TEST_F(GsTest, TriangleStripQuadCoversEachPixelOnce) {
    // Corners in 1/16 pixel. With half-pixel corners, centres lie on every
    // edge and on the diagonal: the top-left rule must take each once.
    struct Case {
        // In the second case the corners run from 2.5 to 10.5, so the centre of pixel 2 lies on
        // the left edge and is taken, while that of pixel 10 lies on the right edge and is not.
        u32 x0, y0, x1, y1;
        u32 first, endX, top, endY;  // covered pixels
    } cases[] = {
        {3 * 16, 2 * 16, 13 * 16, 11 * 16, 3, 13, 2, 11},
        {2 * 16 + 8, 2 * 16 + 8, 10 * 16 + 8, 10 * 16 + 8, 2, 10, 2, 10},
    };
    for (const Case& c : cases) {
        SetUp();
        // Additive blend: a pixel drawn twice would read 2.
        ad({{GS_ALPHA_1, 0x68 | u64(0x80) << 32}});
        const u32 q[4][2] = {{c.x0, c.y0}, {c.x1, c.y0}, {c.x0, c.y1}, {c.x1, c.y1}};
        // The first tag sets a blended triangle strip. The second loops four times over colour and
        // position, so every vertex brings both.
        std::vector<u128> p{{gsGifTagLo(1, 0, 0, 0, kGifPacked, 1), GIF_AD}, {0x44, GS_PRIM},
                            {gsGifTagLo(4, 1, 0, 0, kGifPacked, 2), GIF_RGBAQ | GIF_XYZ2 << 4}};
        for (const auto& v : q) {
            p.push_back({1, u64(0x80) << 32});  // R = 1, A = 0x80
            p.push_back({u64(kOfs + v[0]) | u64(kOfs + v[1]) << 32, 0});
        }
        send(p);
        for (u32 y = 0; y < 14; ++y)
            for (u32 x = 0; x < 16; ++x) {
                const bool in = x >= c.first && x < c.endX && y >= c.top && y < c.endY;
                // A pixel missed along the diagonal reads 0 and one drawn by both triangles reads
                // 2; only 1 is right inside the quad.
                ASSERT_EQ(pixelAt(x, y) & 0xFF, in ? 1u : 0u) << c.x0 << ": " << x << "," << y;
            }
    }
}

TEST_F(GsTest, TriangleShading) {
    auto tri = [](u32 prim) {
        ad({{GS_PRIM, prim},
            {GS_RGBAQ, 0x80000000}, {GS_XYZ2, xyz(kOfs, kOfs, 0)},
            {GS_RGBAQ, 0x800000FF}, {GS_XYZ2, xyz(kOfs + 256 * 16, kOfs, 0)},
            {GS_RGBAQ, 0x80FF0000}, {GS_XYZ2, xyz(kOfs, kOfs + 256 * 16, 0)}});
    };
    // The three corners are black, red and blue. Flat shading takes the whole triangle from the
    // last one sent, blue.
    tri(3);  // flat: the last vertex's colour
    EXPECT_EQ(pixelAt(10, 10), 0x80FF0000u);
    EXPECT_EQ(pixelAt(200, 20), 0x80FF0000u);
    tri(3 | 1 << 3);  // Gouraud, at pixel centres, rounded down
    EXPECT_EQ(pixelAt(0, 0), 0x80000000u);
    EXPECT_EQ(pixelAt(128, 0), 0x8000007Fu);   // 255 * 128.5 / 256
    EXPECT_EQ(pixelAt(64, 128), 0x807F0040u);  // red 255 * 64.5 / 256, blue 255 * 128.5 / 256
}

TEST_F(GsTest, TexturedTrianglesMatchTheSameSprite) {
    std::vector<u32> img(64 * 64);
    for (u32 i = 0; i < img.size(); ++i) img[i] = mix(i);
    upload(kTbp, 1, GS_PSMCT32, 0, 0, 64, 64, wordBytes(img));
    constexpr u32 kW = 24, kH = 20, kDu = 24, kDv = 20;  // 1.5 and 1.25 texels a pixel
    // Takes one column and one row more than the quad, so a path that draws too far differs from
    // the other.
    auto grab = [] {
        std::vector<u32> v;
        for (u32 y = 0; y < kH + 1; ++y)
            for (u32 x = 0; x < kW + 1; ++x) v.push_back(pixelAt(x, y));
        return v;
    };
    auto vtx = [](u32 x, u32 y) { return xyz(kOfs + x * 16, kOfs + y * 16, 0); };
    // For each filter the sprite gives the wanted picture and the strip with the same corners and
    // UVs must match it exactly.
    for (u32 tex1 : {0u, 0x60u}) {
        SCOPED_TRACE(tex1 ? "bilinear" : "nearest");
        fillFrame(kW + 1, kH + 1, 0);
        ad({{GS_TEX0_1, tex0(kTbp, 1, GS_PSMCT32, 6, 6, 1, 1)}, {GS_TEX1_1, tex1}});
        sprite(0x116, 0, 0, kW * 16, kH * 16, 0x80808080, 0, uv(0, 0), uv(kW * kDu, kH * kDv));
        const std::vector<u32> want = grab();
        fillFrame(kW + 1, kH + 1, 0);
        ad({{GS_PRIM, 0x114}, {GS_RGBAQ, 0x80808080},
            {GS_UV, uv(0, 0)}, {GS_XYZ2, vtx(0, 0)},
            {GS_UV, uv(kW * kDu, 0)}, {GS_XYZ2, vtx(kW, 0)},
            {GS_UV, uv(0, kH * kDv)}, {GS_XYZ2, vtx(0, kH)},
            {GS_UV, uv(kW * kDu, kH * kDv)}, {GS_XYZ2, vtx(kW, kH)}});
        EXPECT_EQ(grab(), want);
        if (tex1 != 0) continue;
        // The S/Q path with Q = 2: its samples stay 1/8 texel or more
        // away from texel edges, so rounding cannot move them.
        fillFrame(kW + 1, kH + 1, 0);
        // Turns sixteenths of a texel into a fraction of the 64-texel texture, then multiplies by
        // Q, as ST coordinates require.
        auto st = [](u32 u16, u32 v16) {
            const float q = 2.0f, s = static_cast<float>(u16) / 16 / 64 * q, t = static_cast<float>(v16) / 16 / 64 * q;
            return u64(std::bit_cast<u32>(s)) | u64(std::bit_cast<u32>(t)) << 32;
        };
        ad({{GS_PRIM, 0x14}, {GS_RGBAQ, 0x80808080 | u64(std::bit_cast<u32>(2.0f)) << 32},
            {GS_ST, st(0, 0)}, {GS_XYZ2, vtx(0, 0)},
            {GS_ST, st(kW * kDu, 0)}, {GS_XYZ2, vtx(kW, 0)},
            {GS_ST, st(0, kH * kDv)}, {GS_XYZ2, vtx(0, kH)},
            {GS_ST, st(kW * kDu, kH * kDv)}, {GS_XYZ2, vtx(kW, kH)}});
        EXPECT_EQ(grab(), want);
    }
}

// ---- GIF ---------------------------------------------------------------------

TEST_F(GsTest, ImageDataMaySpanCallsAndExtraDataIsDropped) {
    // 8 x 4 pixels of 4 bytes are 8 quadwords. The tag announces 9 and they arrive in calls of 3,
    // 1 and 5, so the chip has to remember both the open tag and its place in the rectangle
    // between calls.
    std::vector<u32> img(8 * 4);
    for (u32 i = 0; i < img.size(); ++i) img[i] = mix(i);
    startUpload(kTbp, 1, GS_PSMCT32, 0, 0, 8, 4);
    std::vector<u128> data = quadwords(wordBytes(img));
    data.push_back({0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF});  // beyond the rectangle
    send({{gsGifTagLo(static_cast<u32>(data.size()), 0, 0, 0, kGifImage, 0), 0}});
    hostGsGifWrite(data.data(), 3);
    hostGsGifWrite(data.data() + 3, 1);
    hostGsGifWrite(data.data() + 4, static_cast<u32>(data.size()) - 4);
    for (u32 i = 0; i < img.size(); ++i) EXPECT_EQ(hostGsReadPixel(kTbp, 1, GS_PSMCT32, i % 8, i / 8), img[i]);
    // The extra quadword is counted against the tag but must not be written below the rectangle.
    EXPECT_EQ(hostGsReadPixel(kTbp, 1, GS_PSMCT32, 0, 4), 0u);
    // The next quadword is a tag again.
    ad({{GS_FOGCOL, 0x123}});
    EXPECT_EQ(hostGsRegister(GS_FOGCOL), 0x123u);
}

TEST_F(GsTest, TwentyFourBitPixelsStraddleQuadwords) {
    // 45 bytes. The sixth pixel takes bytes 15 to 17 and so crosses from the first quadword into
    // the second.
    std::vector<u8> bytes(5 * 3 * 3);
    for (u32 i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<u8>(mix(i));
    startUpload(kTbp, 1, GS_PSMCT24, 0, 0, 5, 3);
    const std::vector<u128> data = quadwords(bytes);
    send({{gsGifTagLo(static_cast<u32>(data.size()), 0, 0, 0, kGifImage, 0), 0}});
    // One quadword per call, so the part of a pixel left at the end of one call has to be kept for
    // the next.
    for (const u128& q : data) hostGsGifWrite(&q, 1);
    for (u32 i = 0; i < 15; ++i) {
        u32 want = 0;
        std::memcpy(&want, &bytes[i * 3], 3);
        EXPECT_EQ(hostGsReadPixel(kTbp, 1, GS_PSMCT24, i % 5, i / 5), want) << i;
    }
    // Read back through a local-to-host transfer: the same packed bytes.
    ad({{GS_BITBLTBUF, u64(kTbp) | u64(1) << 16 | u64(GS_PSMCT24) << 24}, {GS_TRXPOS, 0}, {GS_TRXREG, 5 | u64(3) << 32},
        {GS_TRXDIR, 1}});
    std::vector<u128> back(data.size());
    hostGsReadImage(back.data(), static_cast<u32>(back.size()));
    // Only the 45 image bytes are compared; what follows them in the last quadword is padding.
    EXPECT_EQ(std::memcmp(back.data(), bytes.data(), bytes.size()), 0);
}

TEST_F(GsTest, FourBitReadBackPacksLowNibbleFirst) {
    std::vector<u8> bytes(16 * 4 / 2);
    for (u32 i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<u8>(mix(i));
    upload(kTbp, 1, GS_PSMT4, 0, 0, 16, 4, bytes);
    // The first pixel is the low half of the first byte and the second pixel the high half.
    EXPECT_EQ(hostGsReadPixel(kTbp, 1, GS_PSMT4, 0, 0), bytes[0] & 15u);
    EXPECT_EQ(hostGsReadPixel(kTbp, 1, GS_PSMT4, 1, 0), bytes[0] >> 4u);
    ad({{GS_BITBLTBUF, u64(kTbp) | u64(1) << 16 | u64(GS_PSMT4) << 24}, {GS_TRXPOS, 0}, {GS_TRXREG, 16 | u64(4) << 32},
        {GS_TRXDIR, 1}});
    std::vector<u128> back(2);
    hostGsReadImage(back.data(), 2);
    EXPECT_EQ(std::memcmp(back.data(), bytes.data(), bytes.size()), 0);
}

TEST_F(GsTest, ReglistAndPackedDescriptors) {
    // REGLIST, 3 registers: the second quadword's upper half is padding.
    send({{gsGifTagLo(1, 0, 0, 0, kGifReglist, 3), GIF_FOG | GIF_UV << 4 | GIF_NOP << 8},
          {u64(0x42) << 56, uv(5, 6)},
          {0x999, 0xDEAD},
          {gsGifTagLo(1, 0, 0, 0, kGifPacked, 1), GIF_AD},
          {0x77, GS_FOGCOL}});
    // The register list has three entries of 64 bits. FOG and UV take theirs, the third is a
    // no-op, and 0xDEAD is padding. The later FOGCOL write shows that the chip found the next tag
    // after it.
    EXPECT_EQ(hostGsRegister(GS_FOG), u64(0x42) << 56);
    EXPECT_EQ(hostGsRegister(GS_UV), uv(5, 6));
    EXPECT_EQ(hostGsRegister(GS_FOGCOL), 0x77u);

    // PACKED ST then RGBAQ: Q comes from the ST quadword; XYZF2 fields.
    send({{gsGifTagLo(1, 0, 1, 6, kGifPacked, 3), GIF_ST | GIF_RGBAQ << 4 | GIF_XYZF3 << 8},
          {0x1111 | u64(0x2222) << 32, 0x40000000},
          {1 | u64(2) << 32, 3 | u64(4) << 32},
          {10 | u64(20) << 32, u64(0xABCDEF) << 4 | u64(0x5A) << 36}});
    // The tag itself carries the primitive, so PRIM is set without a write of its own. In RGBAQ
    // the four colours, one per 32-bit part, are packed into bytes. XYZF3 moves depth and fog from
    // their packed places to bits 32 and 56.
    EXPECT_EQ(hostGsRegister(GS_PRIM), 6u);  // PRE
    EXPECT_EQ(hostGsRegister(GS_RGBAQ), 0x04030201u | u64(0x40000000) << 32);
    EXPECT_EQ(hostGsRegister(GS_XYZF3), 10u | 20u << 16 | u64(0xABCDEF) << 32 | u64(0x5A) << 56);

    // A tag with NLOOP 0 carries nothing.
    send({{gsGifTagLo(0, 0, 0, 0, kGifPacked, 1), GIF_AD}, {gsGifTagLo(1, 0, 0, 0, kGifPacked, 1), GIF_AD}, {5, GS_FOGCOL}});
    EXPECT_EQ(hostGsRegister(GS_FOGCOL), 5u);
}

TEST_F(GsTest, AdcSuppressesTheDrawingKick) {
    auto vtx = [](u32 x, u32 y, bool adc) {
        // Bit 47 of the upper half, bit 111 of the quadword, is the flag that stops a vertex from
        // drawing.
        return u128{u64(kOfs + x * 16) | u64(kOfs + y * 16) << 32, u64(adc) << 47};
    };
    send({{gsGifTagLo(1, 0, 1, 6, kGifPacked, 1), GIF_RGBAQ}, {0xFF, 0x80u | u64(0x80) << 32},
          {gsGifTagLo(4, 1, 0, 0, kGifPacked, 1), GIF_XYZ2}, vtx(0, 0, false), vtx(4, 4, true), vtx(8, 8, false),
          vtx(12, 12, false)});
    // The flagged vertex still completes its pair. Were it ignored, the corner at (0, 0) would
    // pair with the one at (8, 8) and this pixel would be drawn.
    EXPECT_EQ(pixelAt(1, 1), 0u);  // first pair: no kick
    EXPECT_NE(pixelAt(9, 9), 0u);
}

TEST(GsRegisterFields, DecodeTheValuesTheProgramWrites) {
    // Needs no chip state, only the decoders, so it runs without the fixture. For example 0x316 is
    // a sprite (6) with 0x10 for texture, 0x100 for UV and 0x200 for the second context.
    struct PrimCase {
        u64 v;
        u32 type, tme, abe, fst, ctxt;
    } prims[] = {{0x54, 4, 1, 1, 0, 0}, {0x56, 6, 1, 1, 0, 0}, {0x156, 6, 1, 1, 1, 0}, {0x316, 6, 1, 0, 1, 1}};
    for (const PrimCase& c : prims) {
        const gsi::PrimFields f = gsi::decodePrim(c.v);
        EXPECT_EQ(f.type, c.type) << c.v;
        EXPECT_EQ(f.tme, c.tme) << c.v;
        EXPECT_EQ(f.abe, c.abe) << c.v;
        EXPECT_EQ(f.fst, c.fst) << c.v;
        EXPECT_EQ(f.ctxt, c.ctxt) << c.v;
    }
    struct TestCase {
        u64 v;
        u32 ate, atst, afail, zte, ztst;
    } tests[] = {{0x30003, 1, 1, 0, 1, 1}, {0x3000F, 1, 7, 0, 1, 1}, {0x31001, 1, 0, 1, 1, 1}};
    for (const TestCase& c : tests) {
        const gsi::TestFields f = gsi::decodeTest(c.v);
        EXPECT_EQ(f.ate, c.ate) << c.v;
        EXPECT_EQ(f.atst, c.atst) << c.v;
        EXPECT_EQ(f.afail, c.afail) << c.v;
        EXPECT_EQ(f.zte, c.zte) << c.v;
        EXPECT_EQ(f.ztst, c.ztst) << c.v;
    }
}

TEST_F(GsTest, ContextTwoUsesItsOwnRegisters) {
    // The second context draws to page 200 with no offset, so its vertices are plain window
    // positions, and its depth writes are masked off.
    ad({{GS_FRAME_2, 200 | u64(1) << 16}, {GS_XYOFFSET_2, 0}, {GS_SCISSOR_2, u64(63) << 16 | u64(63) << 48},
        {GS_TEST_2, test(0, 1, 0, 0, 1, 1)}, {GS_ZBUF_2, 300 | u64(1) << 32}});
    // Bit 9 of PRIM selects the second context. The corner 32 is 2 pixels, so pixel (1, 1) is
    // inside. The same pixel of the first context's frame must stay empty.
    ad({{GS_PRIM, 6 | 1 << 9}, {GS_RGBAQ, 0x80ABCDEF}, {GS_XYZ2, xyz(0, 0, 0)}, {GS_XYZ2, xyz(32, 32, 0)}});
    EXPECT_EQ(hostGsReadPixel(200 * 32, 1, GS_PSMCT32, 1, 1), 0x80ABCDEFu);
    EXPECT_EQ(pixelAt(1, 1), 0u);
}

// ---- transfers, display, interrupts --------------------------------------------

TEST_F(GsTest, LocalCopyRelaysOutARectangleAtAnotherWidth) {
    // The source starts at (16, 8) and not at the corner, so a copy that ignores the source
    // position gives other values.
    for (u32 y = 0; y < 224; ++y)
        for (u32 x = 0; x < 384; ++x) hostGsWritePixel(0, kFbw, GS_PSMCT32, x + 16, y + 8, mix(y * 384 + x));
    // The copy goes to the depth area, which begins where the frame ends, so source and
    // destination do not overlap. The width changes from 8 units to 6, just enough for 384 pixels.
    const u32 dbp = kZbp * 32;
    ad({{GS_BITBLTBUF, u64(0) | u64(kFbw) << 16 | u64(dbp) << 32 | u64(6) << 48},
        {GS_TRXPOS, 16 | u64(8) << 16},
        {GS_TRXREG, 384 | u64(224) << 32},
        {GS_TRXDIR, 2}});
    for (u32 y = 0; y < 224; ++y)
        for (u32 x = 0; x < 384; ++x) ASSERT_EQ(hostGsReadPixel(dbp, 6, GS_PSMCT32, x, y), mix(y * 384 + x));
}

TEST_F(GsTest, ShownPictureReadsTheDisplayBuffer) {
    const u32 fbp = 10;
    hostGsWritePixel(fbp * 32, kFbw, GS_PSMCT32, 5, 7, 0x11223344);
    hostGsWritePixel(fbp * 32, kFbw, GS_PSMCT32, 7, 10, 0x55667788);
    // The display starts at (2, 3) inside the buffer, so buffer pixel (5, 7) is shown at (3, 4)
    // and (7, 10) at (5, 7).
    hostGsPrivWrite(GS_DISPFB2, fbp | u64(kFbw) << 9 | u64(GS_PSMCT32) << 15 | u64(2) << 32 | u64(3) << 43);
    std::vector<u32> pic;
    hostGsShownPicture(&pic);
    ASSERT_EQ(pic.size(), size_t{512} * 448);
    EXPECT_EQ(pic[4 * 512 + 3], 0x11223344u);
    EXPECT_EQ(pic[7 * 512 + 5], 0x55667788u);
    EXPECT_EQ(pic[0], 0u);
}

// A flat fill may wait for the next primitive, which drops it when it sets
// every pixel itself; anything else that reads or writes local memory, or
// a primitive that leaves some of its pixels, sees the fill done.
TEST_F(GsTest, AHeldBackClearIsThereForWhateverComesNext) {
    constexpr u32 kOld = 0x11111111, kClear = 0x40302010, kTexel = 0x0A0B0C0D;
    struct Case {
        // Each row gives what follows the clear, the pixel to look at and its expected value. A
        // wanted value of 24 bits or less means that only the colour counts, as the alpha then
        // comes from the vertex.
        const char* what;
        void (*next)();  // what follows a clear of pixels (0, 0)-(64, 32)
        u32 x, y, want;
    } cases[] = {
        {"a copy of every pixel", [] { sprite(0x116, 0, 0, 64 * 16, 32 * 16, 0x80808080, 0, uv(8, 8), uv(1032, 520)); },
         63, 31, kTexel},
        {"a copy of some pixels", [] { sprite(0x116, 0, 0, 32 * 16, 32 * 16, 0x80808080, 0, uv(8, 8), uv(520, 520)); },
         40, 5, kClear},
        {"a blended copy", [] {
             // The texture's own alpha is left out here, so the source alpha is the vertex's 0.
             // The blend then gives back the destination colour, which must be that of the clear.
             ad({{GS_ALPHA_1, 0x44}, {GS_TEX0_1, tex0(kTbp + 128, 2, GS_PSMCT32, 9, 9, 0, 1)}});
             sprite(0x156, 0, 0, 64 * 16, 32 * 16, 0x00808080, 0, uv(8, 8), uv(1032, 520));
         }, 3, 3, kClear & 0xFFFFFF},
        {"a copy of the cleared pixels themselves", [] {
             // The frame is its own texture: the copy covers every cleared pixel but also reads
             // them, so the clear cannot be dropped.
             ad({{GS_TEX0_1, tex0(0, kFbw, GS_PSMCT32, 9, 9, 0, 1)}});
             sprite(0x116, 0, 0, 64 * 16, 32 * 16, 0x80808080, 0, uv(8, 8), uv(1032, 520));
         }, 10, 10, kClear & 0xFFFFFF},
        {"a read-back", [] {
             ad({{GS_BITBLTBUF, u64(0) | u64(kFbw) << 16 | u64(GS_PSMCT32) << 24}, {GS_TRXPOS, 0},
                 {GS_TRXREG, 4 | u64(1) << 32}, {GS_TRXDIR, 1}});
             u128 back{};
             hostGsReadImage(&back, 1);
             // Puts the value read back into a free pixel of the frame, so the common check at the
             // end can look at it.
             hostGsWritePixel(0, kFbw, GS_PSMCT32, 100, 100, static_cast<u32>(back.lo));
         }, 100, 100, kClear},
        {"an upload over part of it", [] { upload(0, kFbw, GS_PSMCT32, 0, 0, 2, 1, wordBytes({kTexel, kTexel})); },
         1, 0, kTexel},
        {"a palette load from it", [] {
             // The palette base is block 0, the start of the frame, so entry 0 is the first
             // cleared pixel.
             ad({{GS_TEX0_1, tex0(kTbp, 1, GS_PSMT4, 1, 1, 1, 1, 0, GS_PSMCT32, 1)}});
             sprite(0x116, 100 * 16, 100 * 16, 116 * 16, 116 * 16, 0x80808080, 0, uv(8, 8), uv(24, 24));
         }, 100, 100, kClear},
    };
    for (const Case& c : cases) {
        SetUp();
        ad({{GS_ZBUF_1, kZbp | u64(1) << 32}});  // the clears write no depth
        fillFrame(128, 64, kOld);
        upload(kTbp, 1, GS_PSMT4, 0, 0, 2, 2, std::vector<u8>(2, 0));
        upload(kTbp + 128, 2, GS_PSMCT32, 0, 0, 64, 32, wordBytes(std::vector<u32>(64 * 32, kTexel)));
        // The texture is set before the clear, so a plain copy is the very next thing the chip
        // gets after it.
        ad({{GS_TEX0_1, tex0(kTbp + 128, 2, GS_PSMCT32, 9, 9, 1, 1)}});
        sprite(6, 0, 0, 64 * 16, 32 * 16, kClear);
        c.next();
        // With the short form of a wanted value the alpha byte is masked away. The check after it
        // makes sure that the pixel right of the cleared area kept its old colour.
        EXPECT_EQ(pixelAt(c.x, c.y) & (c.want > 0xFFFFFF ? ~0u : 0xFFFFFFu), c.want) << c.what;
        EXPECT_EQ(pixelAt(64, 0), kOld) << c.what;
    }
}

int g_irqs = 0;
void countIrq() { ++g_irqs; }

TEST_F(GsTest, FinishRaisesTheEventAndTheUnmaskedInterrupt) {
    // The counter is global, so it has to start from 0 in each run of the test.
    g_irqs = 0;
    hostGsSetInterruptHook(countIrq);
    // Masking holds back only the interrupt: the event bit in CSR is set all the same.
    ad({{GS_FINISH, 0}});  // masked after reset
    EXPECT_EQ(hostGsPrivRead(GS_CSR) & 2, 2u);
    EXPECT_EQ(g_irqs, 0);
    // Writing a 1 to the event bit clears it. It must be clear before the second FINISH, or the
    // last check could pass on the old event.
    hostGsPrivWrite(GS_CSR, 2);
    EXPECT_EQ(hostGsPrivRead(GS_CSR) & 2, 0u);
    // Clears only the FINISH mask bit, 0x200, and leaves the others masked.
    hostGsPrivWrite(GS_IMR, 0x7F00 & ~0x200);
    ad({{GS_FINISH, 0}});
    EXPECT_EQ(g_irqs, 1);
    EXPECT_EQ(hostGsPrivRead(GS_CSR) & 2, 2u);
    // Takes the hook out again so that later tests do not count into this one.
    hostGsSetInterruptHook(nullptr);
    hostGsPrivWrite(GS_PMODE, 0x7F27);
    EXPECT_EQ(hostGsPrivRead(GS_PMODE), 0x7F27u);
}

// A run that shows no picture: primitives, uploads and local copies leave
// local memory alone, while registers and the FINISH event go on; reading
// pixels back from it is a fatal stop.
class GsNoPixelWorkTest : public GsTest {
protected:
    void TearDown() override {
        // Both settings are global and outlast the test. Restoring them here works even when a
        // failed assertion leaves the test early.
        hostGsSetPixelWork(true);
        hostFatalReset();
    }
};

TEST_F(GsNoPixelWorkTest, PrimitivesAndTransfersLeaveLocalMemoryAlone) {
    // Fatal stops become exceptions, so the test can expect them instead of ending the program.
    hostSetFatalMode(HostFatalMode::Throw);
    hostGsSetPixelWork(false);
    sprite(6, 0, 0, 64 * 16, 32 * 16, 0x80402010, 5);
    upload(kTbp, 1, GS_PSMCT32, 0, 0, 4, 1, wordBytes({1, 2, 3, 4}));
    ad({{GS_BITBLTBUF, u64(kTbp) | u64(1) << 16 | u64(0) << 48}, {GS_TRXPOS, 0}, {GS_TRXREG, 4 | u64(1) << 32},
        {GS_TRXDIR, 2}, {GS_FINISH, 0}});
    EXPECT_EQ(hostGsRegister(GS_PRIM), 6u);
    EXPECT_EQ(hostGsPrivRead(GS_CSR) & 2, 2u);
    // The transfer is set up outside the expectation, so the stop has to come from the TRXDIR
    // write that starts the read.
    ad({{GS_BITBLTBUF, u64(kTbp) | u64(1) << 16}, {GS_TRXPOS, 0}, {GS_TRXREG, 4 | u64(1) << 32}});
    EXPECT_THROW(ad({{GS_TRXDIR, 1}}), HostFatalError);
    std::vector<u32> shown;
    EXPECT_THROW(hostGsShownPicture(&shown), HostFatalError);
    EXPECT_THROW(hostGsReadPixel(kTbp, 1, GS_PSMCT32, 0, 0), HostFatalError);
    EXPECT_THROW(hostGsLocalMemory(), HostFatalError);
    // Needed before the memory can be looked at. Every byte must still be 0, which covers the
    // sprite, the upload and the copy at once.
    hostGsSetPixelWork(true);
    const u8* m = hostGsLocalMemory();
    EXPECT_TRUE(std::all_of(m, m + kGsLocalMemorySize, [](u8 b) { return b == 0; }));
    // The same sprite draws once the work is on again.
    SetUp();
    sprite(6, 0, 0, 64 * 16, 32 * 16, 0x80402010, 5);
    EXPECT_EQ(pixelAt(63, 31), 0x80402010u);
}

class GsLoadImageTest : public ConsoleTest {
public:
    // Set in the constructor because that runs before SetUp, so the base class finds it in time.
    GsLoadImageTest() { reads_pixels_ = true; }
};

TEST_F(GsLoadImageTest, ExecLoadImageUploadsThroughTheChip) {
    // 5 x 3 at 24 bits: 45 bytes, so the source ends inside a quadword.
    u8* src = static_cast<u8*>(eeMemalign(16, 64));
    // No source byte is 0, so a missing pixel cannot look right. The buffer has 64 bytes, enough
    // for the 3 whole quadwords that hold the 45.
    for (u32 i = 0; i < 45; ++i) src[i] = static_cast<u8>(i + 1);
    sceGsLoadImage li;
    sceGsSetDefLoadImage(&li, kTbp, 1, GS_PSMCT24, 2, 1, 5, 3);
    sceGsExecLoadImage(&li, reinterpret_cast<const u128*>(src));
    // The call leaves a record of the upload as well as sending it to the chip; the pixels below
    // are read from the chip's memory.
    ASSERT_EQ(hostGsImageLoads().size(), 1u);
    for (u32 i = 0; i < 15; ++i) {
        u32 want = 0;
        std::memcpy(&want, src + i * 3, 3);
        EXPECT_EQ(hostGsReadPixel(kTbp, 1, GS_PSMCT24, 2 + i % 5, 1 + i / 5), want);
    }
    // The pixel just right of the 5-wide rectangle that starts at x = 2.
    EXPECT_EQ(hostGsReadPixel(kTbp, 1, GS_PSMCT24, 7, 1), 0u);
    eeFree(src);
}

TEST_F(GsLoadImageTest, OnlyTheFirstUploadsAreRecorded) {
    u32* src = static_cast<u32*>(eeMemalign(16, 16));
    // The loop runs up to and including this number, which makes three uploads more than are
    // recorded.
    const u32 last = kHostGsImageLoadRecords + 2;
    sceGsLoadImage li;
    for (u32 i = 0; i <= last; ++i) {
        src[0] = i;
        // The position runs through one row of 64 pixels and starts over, so later uploads
        // overwrite earlier ones. The value of each is its own number.
        sceGsSetDefLoadImage(&li, kTbp, 1, GS_PSMCT32, static_cast<short>(i % 64), 0, 1, 1);
        sceGsExecLoadImage(&li, reinterpret_cast<const u128*>(src));
    }
    const auto& loads = hostGsImageLoads();
    ASSERT_EQ(loads.size(), kHostGsImageLoadRecords);
    // The last record is upload number kHostGsImageLoadRecords - 1: the first ones are kept, and
    // later ones do not push them out.
    EXPECT_EQ(loads.back().desc.x, (kHostGsImageLoadRecords - 1) % 64);
    // Unrecorded uploads still reach the chip.
    EXPECT_EQ(hostGsReadPixel(kTbp, 1, GS_PSMCT32, last % 64, 0), last);
    // The reset empties the record list too, so the next user starts counting from the first
    // upload.
    hostGsReset();
    EXPECT_TRUE(hostGsImageLoads().empty());
    eeFree(src);
}

}  // namespace
