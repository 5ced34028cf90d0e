/*
 * Exercises texture and palette records from creation through eviction, reload, locking and
 * release. Small helpers build a context and a block of patterned pixels, and the tests then look
 * at the record's fields, at the log file, or at pixels read back from the chip and compared with
 * the copy the record keeps. The fixture gives back the debug font's texture first, so that handle
 * numbers start at 1 and placement starts at 8960. Uploads are queued, so the tests that read the
 * chip flip a few frames before they compare.
 */
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "UlmSDK/ps2/flps2vram.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "started_console.h"

namespace {

// A context of `bytes` per pixel (0 and 1 indexed) in the chip's layout.
plContext context(s32 w, s32 h, s32 bytes, void* ptr) {
    plContext c{};
    c.width = w;
    c.height = h;
    c.bitdepth = bytes;
    c.ptr = ptr;
    // Both indexed depths carry bit 4 in desc and the 4-bit one adds 0x10; direct colour carries
    // neither.
    c.desc = bytes == 1 ? 4u : bytes == 0 ? 0x14u : 0u;
    // A depth of 0 would make the general formula give no pitch, so 4-bit rows are worked out
    // apart: 32 pixels take 16 bytes.
    c.pitch = bytes == 0 ? w / 2 : w * bytes;
    // Indexed pixels have no channels, so their pixelformat stays zeroed.
    if (bytes >= 2) plSetSynthesizerPixelFormat(&c.pixelformat, bytes);
    return c;
}

// Pixel bytes in console memory, filled from `seed`.
u8* pixels(u32 len, u32 seed) {
    auto* p = static_cast<u8*>(eeMemalign(16, len));
    // Scrambles index and seed so that neighbouring bytes and blocks of different seeds differ; a
    // record uploaded to the wrong place is then very unlikely to compare equal.
    for (u32 i = 0; i < len; ++i) p[i] = static_cast<u8>((i * 2654435761u + seed * 40503u) >> 13);
    return p;
}

// Pixel `i` of a level as the record's copy holds it.
u32 copyPixel(const u8* p, u32 format, u32 i) {
    // Format 1 still spends four bytes per pixel in the copy, as format 0 does, but its top byte
    // is no part of the pixel and is masked off.
    switch (format) {
        case 0x00: { u32 v; std::memcpy(&v, p + 4 * i, 4); return v; }
        case 0x01: { u32 v; std::memcpy(&v, p + 4 * i, 4); return v & 0xFFFFFF; }
        case 0x02: return static_cast<u32>(p[2 * i] | p[2 * i + 1] << 8);
        case 0x13: return p[i];
        // Two pixels share a byte with the even one in the low half: 0xA3 holds 3 for pixel 0 and
        // 10 for pixel 1.
        default: return i & 1 ? p[i / 2] >> 4 : p[i / 2] & 15u;
    }
}

// Pixels of a w x h level at `tbp` that the chip holds differently from `p`.
u32 chipMismatches(const u8* p, u32 format, u32 tbp, u32 w, u32 h) {
    // The buffer width counts in units of 64 pixels and must not be 0: 128 pixels give 2, and a 32
    // pixel level still gives 1.
    const u32 bw = w / 64 ? w / 64 : 1;
    u32 bad = 0;
    for (u32 y = 0; y < h; ++y)
        for (u32 x = 0; x < w; ++x)
            if (hostGsReadPixel(tbp, bw, format, x, y) != copyPixel(p, format, y * w + x)) ++bad;
    // The full count is returned instead of stopping at the first difference, so a failure shows
    // whether a few pixels or a whole level went wrong.
    return bad;
}

class VramTest : public StartedConsoleTest {
public:
    // Set in the constructor because it has to be in place before the base class's SetUp runs.
    VramTest() { reads_pixels_ = true; }

protected:
    // Numbers and video memory start empty: the debug font gives its
    // texture back and the overlay goes without it.
    void SetUp() override {
        StartedConsoleTest::SetUp();
        flReleaseTextureHandle(flhDebugStr);
        flhDebugStr = 0;
    }
    std::string log() const {
        // Opened anew on every call, so the text includes whatever was logged up to now. It is
        // cumulative: a search also finds lines from earlier in the same test.
        std::ifstream f(save() / "ulmout.txt");
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
};

using TextureHandleTest = VramTest;
using PaletteHandleTest = VramTest;
using TextureConvertTest = VramTest;
using TextureLockTest = VramTest;

TEST_F(TextureHandleTest, NumbersRunOutAfter256) {
    u8* px = pixels(32 * 32 / 2, 1);
    plContext c = context(32, 32, 0, px);
    // ASSERT rather than EXPECT: the lines below rely on the table being exactly full.
    for (u32 i = 1; i <= kTextureHandles; ++i) ASSERT_EQ(flCreateTextureHandle(&c, 1), i);
    EXPECT_EQ(flCTNum, 256);
    EXPECT_EQ(flReleaseTextureHandle(100), 1);
    // Number n lives in slot n - 1, so 100 is slot 99; 0 is left over to mean no handle.
    EXPECT_EQ(flTexture[99].be_flag, 0);
    // 100 is the only free number, so creation has to find it. That fills the table again for the
    // fatal case on the next line.
    EXPECT_EQ(flCreateTextureHandle(&c, 1), 100u);
    EXPECT_EQ(fatalMessage([&] { flCreateTextureHandle(&c, 1); }), "ERROR flPS2GetTextureHandle flps2vram");
}

TEST_F(PaletteHandleTest, NumbersRunOutAfter1088) {
    u8* px = pixels(16 * 4, 2);
    plContext c = context(16, 1, 4, px);
    // Palettes have a number range of their own, counted in flPTNum and not in flCTNum.
    for (u32 i = 1; i <= kPaletteHandles; ++i) ASSERT_EQ(flCreatePaletteHandle(&c, 1), i);
    EXPECT_EQ(flPTNum, 1088);
    EXPECT_EQ(fatalMessage([&] { flCreatePaletteHandle(&c, 1); }), "ERROR flPS2GetPaletteHandle flps2vram");
}

TEST_F(TextureHandleTest, BadNumbersStop) {
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // Covers both ends of the range (0 and one past the last number) and numbers inside it that no
    // record uses. The calls are wrapped in lambdas because each one stops and has to run inside
    // fatalMessage.
    const Case cases[] = {
        {[] { flReleaseTextureHandle(0); }, "ERROR flReleaseTextureHandle flps2vram"},
        {[] { flReleaseTextureHandle(257); }, "ERROR flReleaseTextureHandle flps2vram"},
        {[] { flReleaseTextureHandle(3); }, "ERROR flReleaseTextureHandle flps2vram"},  // not in use
        {[] { flReleasePaletteHandle(0); }, "ERROR flReleasePaletteHandle flps2vram"},
        {[] { flReleasePaletteHandle(1089); }, "ERROR flReleasePaletteHandle flps2vram"},
        {[] { flPS2PurgeTextureFromVRAM(0); }, "assertion failed: flps2vram"},
        {[] { flPS2PurgePaletteFromVRAM(7); }, "assertion failed: flps2vram"},
    };
    for (const Case& c : cases) {
        // The previous case ended in a fatal stop, so the state is reset before the next call is
        // judged by its own message.
        hostFatalReset();
        EXPECT_EQ(fatalMessage(c.call), c.message);
    }
    plContext ctx{};
    // Locking and unlocking treat a bad number differently from release and purge: they return 0
    // and the program goes on.
    EXPECT_EQ(flLockTexture(nullptr, 0, &ctx, 2), 0);
    EXPECT_EQ(flLockPalette(nullptr, 1, &ctx, 2), 0);
    EXPECT_EQ(flUnlockTexture(0), 0);
    EXPECT_EQ(flUnlockPalette(1089), 0);
}

// A description that ends early fails the creation and frees the number.
TEST_F(TextureHandleTest, EarlyEndingDescriptionFreesTheNumber) {
    u8* px = pixels(64 * 64 * 4, 3);
    struct Case {
        bool palette;
        plContext c;
        const char* line;
    };
    // For textures a width of 48 and a height of 2048 are refused. For palettes the second row of
    // a 16 x 2 context is refused, and so is a depth of 1 byte, since entries must be colours and
    // not indices.
    const Case cases[] = {
        {false, context(48, 32, 4, px), "Not supported width...48 @flPS2GetTextureInfoFromContext\r\n"},
        {false, context(32, 2048, 1, nullptr), "Not supported height...2048 @flPS2GetTextureInfoFromContext\r\n"},
        {true, context(16, 2, 4, px), "Supported only 1 palette. Unallocatable. @flCreatePaletteHandle\r\n"},
        {true, context(256, 1, 1, px), "Not supported texture bit depth @flCreatePaletteHandle\r\n"},
    };
    for (const Case& k : cases) {
        plContext c = k.c;
        if (k.palette) {
            EXPECT_EQ(flCreatePaletteHandle(&c, 0), 0u);
            EXPECT_EQ(flPalette[0].be_flag, 0);
        } else {
            EXPECT_EQ(flCreateTextureHandle(&c, 0), 0u);
            EXPECT_EQ(flTexture[0].be_flag, 0);
        }
        // The log keeps the earlier cases' lines too, but the four expected lines all differ, so a
        // hit belongs to this case.
        EXPECT_NE(log().find(k.line), std::string::npos) << k.line;
    }
    EXPECT_EQ(flCTNum, 0);
    EXPECT_EQ(flPTNum, 0);
    EXPECT_EQ(flVramNum, 0);
    plContext good = context(32, 32, 4, px);
    // Getting number 1 for both kinds shows that the failures above left no slot taken.
    EXPECT_EQ(flCreateTextureHandle(&good, 0), 1u);
    plContext pal = context(16, 1, 4, px);
    EXPECT_EQ(flCreatePaletteHandle(&pal, 0), 1u);
}

TEST_F(PaletteHandleTest, StoredInClutOrder) {
    auto* px = static_cast<u32*>(eeMemalign(16, 256 * 4));
    for (u32 i = 0; i < 256; ++i) px[i] = 0xFF000000u | i;  // red = entry
    plContext c = context(256, 1, 4, px);
    const u32 n = flCreatePaletteHandle(&c, 1);
    const flTextureRec& r = flPalette[n - 1];
    // 256 entries are stored as a 16 x 16 image of 4 byte pixels, hence 1024 bytes, although the
    // source was a single row.
    EXPECT_EQ(r.width, 16);
    EXPECT_EQ(r.height, 16);
    EXPECT_EQ(r.size, 1024u);
    const u8* copy = copyOf(r);
    auto red = [&](u32 pos) { return copy[4 * pos]; };
    // Within each run of 32 entries the chip's order swaps 8-15 with 16-23 and leaves 0-7 and
    // 24-31 alone. Position 16 therefore holds entry 8, and in the next run position 48 holds
    // entry 40.
    EXPECT_EQ(red(16), 8);
    EXPECT_EQ(red(8), 16);
    EXPECT_EQ(red(48), 40);
    EXPECT_EQ(red(40), 48);
    EXPECT_EQ(red(0), 0);
    EXPECT_EQ(red(7), 7);
    EXPECT_EQ(red(31), 31);
    EXPECT_EQ(copy[4 * 5 + 3], 128);  // alpha on the chip's scale
}

TEST_F(TextureConvertTest, AlphaGoesToTheChipScale) {
    struct Case {
        u8 in, out;
    };
    // Alpha is halved and truncated (254 to 127, 3 to 1) with two exceptions: 255 becomes a full
    // 128 instead of 127, and 1 stays 1 instead of vanishing to 0.
    const Case cases[] = {{255, 128}, {254, 127}, {128, 64}, {3, 1}, {2, 1}, {1, 1}, {0, 0}};
    auto* px = static_cast<u32*>(eeMemalign(16, 32 * 32 * 4));
    // The seven alphas repeat over the image, so its first seven pixels cover the whole table; the
    // constant colour below them must come through unchanged.
    for (u32 i = 0; i < 32 * 32; ++i) px[i] = static_cast<u32>(cases[i % 7].in) << 24 | 0x123456;
    plContext c = context(32, 32, 4, px);
    const u32 n = flCreateTextureHandle(&c, 1);
    const u8* copy = copyOf(flTexture[n - 1]);
    for (u32 i = 0; i < 7; ++i) {
        EXPECT_EQ(copy[4 * i + 3], cases[i].out) << int(cases[i].in);
        EXPECT_EQ(copy[4 * i], 0x56);
        EXPECT_EQ(copy[4 * i + 2], 0x12);
    }
    // Out of the chip's layout: 128 becomes 255, others double.
    u32 chip[3] = {0x80000000u, 0x40000000u, 0}, back[3] = {};
    plContext src = context(3, 1, 4, chip), dst = context(3, 1, 4, back);
    flPS2ConvertContext(&src, &dst, 1, 0);
    EXPECT_EQ(back[0] >> 24, 255u);
    EXPECT_EQ(back[1] >> 24, 128u);
    EXPECT_EQ(back[2] >> 24, 0u);
}

TEST_F(TextureConvertTest, ChannelsMoveToTheChipLayout) {
    // Blue, green, red bytes (red at bit 16) and a 5-5-5-1 pixel of red 31.
    u8 bgr[3] = {0x11, 0x22, 0x33}, rgb[3] = {};
    plContext src = context(1, 1, 3, bgr), dst = context(1, 1, 3, rgb);
    // Replaces the layout that context() chose, so source and destination disagree on the place of
    // red and blue and the conversion has to swap them.
    plSetRGB8PixelFormat(&src.pixelformat, 16, 8, 0, -1);
    flPS2ConvertContext(&src, &dst, 0, 0);
    EXPECT_EQ(rgb[0], 0x33);
    EXPECT_EQ(rgb[1], 0x22);
    EXPECT_EQ(rgb[2], 0x11);
    u16 c16 = 0x801F;
    u32 c32 = 0;
    plContext s16 = context(1, 1, 2, &c16), d32 = context(1, 1, 4, &c32);
    flPS2ConvertContext(&s16, &d32, 0, 0);
    // 31 << 3 is 248, or 0xF8: the low three bits stay 0 and are not filled up to 255.
    EXPECT_EQ(c32 & 0xFF, 0xF8u);  // 5 bits scaled up to 8
    EXPECT_EQ((c32 >> 8) & 0xFFFF, 0u);
    // The set alpha bit already becomes 0x80, full on the chip's scale; halving it again would
    // leave 0x40.
    EXPECT_EQ(c32 >> 24, 0x80u);  // a 1-bit alpha is not rescaled a second time
}

// Video memory 8960..16384 filled by 29 textures of 8 pages each, without
// pixels so that they are placed at creation: immediate I, on demand O.
class VramEvictionTest : public VramTest {
protected:
    void SetUp() override {
        VramTest::SetUp();
        const char modes[] = "IOIOO";
        for (int i = 0; i < 29; ++i) {
            plContext c = context(128, 128, 4, nullptr);
            // The first five follow the pattern, numbers 2, 4 and 5 being on demand; the other 24
            // are immediate.
            u32 flag = i < 5 && modes[i] == 'O' ? 1 : 0;
            ASSERT_EQ(flCreateTextureHandle(&c, flag), static_cast<u32>(i + 1));
            // 128 x 128 x 4 bytes are 65536, which is 256 blocks of 256 bytes, so the records sit
            // back to back. The 29 of them take 7424 blocks, exactly 16384 - 8960.
            ASSERT_EQ(flTexture[i].tbp, 8960 + 256 * i);
        }
        ASSERT_EQ(flTexture[28].tbp + flTexture[28].block_size, 16384);
        big_ = pixels(128 * 256 * 4, 9);
        plContext x = context(128, 256, 4, big_);
        // Needs 512 blocks, the room of two neighbouring records. It has pixels and is on demand,
        // so creation only makes the record and leaves the placing to a reload.
        x_ = flCreateTextureHandle(&x, 1);
        ASSERT_EQ(flTexture[x_ - 1].block_size, 512);
        ASSERT_EQ(flTexture[x_ - 1].vram_on_flag, 0);
    }
    // Takes the 1-based handle number, as the tests speak of textures 1 to 29.
    const flTextureRec& t(u32 n) const { return flTexture[n - 1]; }
    u8* big_ = nullptr;
    u32 x_ = 0;
};

TEST_F(VramEvictionTest, FilledToTheEndNoPixelTextureStops) {
    EXPECT_EQ(flPS2GetVramSize(), 16384 - 8960);
    plContext c = context(32, 32, 4, nullptr);
    EXPECT_EQ(fatalMessage([&] { flCreateTextureHandle(&c, 0); }), "assertion failed: flps2vram");
    EXPECT_NE(log().find("Coundn't allocate texture. Need to call Compact function. @flCreateTextureHandle\r\n"),
              std::string::npos);
}

TEST_F(VramEvictionTest, FirstPassTakesOnlyOnDemandRuns) {
    // O2 cannot start a run (I3 follows within reach); O4 and O5 can.
    EXPECT_EQ(flReloadTexture(1, &x_), 1);
    EXPECT_EQ(t(x_).vram_on_flag, 1);
    // Textures 4 and 5 are the only two on-demand neighbours, and 4 starts three records above the
    // bottom, at 9728.
    EXPECT_EQ(t(x_).tbp, 8960 + 256 * 3);
    for (u32 n : {4u, 5u}) {
        EXPECT_EQ(t(n).vram_on_flag, 0) << n;
        EXPECT_EQ(t(n).wkVram, nullptr);
        EXPECT_EQ(t(n).flag, 4u);
    }
    for (u32 n : {1u, 2u, 3u, 6u}) EXPECT_EQ(t(n).vram_on_flag, 1) << n;
    // 29 resident records minus the two evicted plus the new one.
    EXPECT_EQ(flVramNum, 28);
    EXPECT_EQ(t(x_).wkVram->tex_ptr, &t(x_));
}

TEST_F(VramEvictionTest, SecondPassTakesAnyNodeButTheRequested) {
    // With O4 and O5 in the request nothing on demand will do; the second
    // pass starts at the lowest address.
    const u32 list[3] = {x_, 4, 5};
    EXPECT_EQ(flReloadTexture(3, list), 1);
    // Textures 1 and 2 are the lowest pair outside the request, so the new record takes their
    // place although 1 was immediate.
    EXPECT_EQ(t(x_).tbp, 8960);
    EXPECT_EQ(t(1).vram_on_flag, 0);
    EXPECT_EQ(t(1).flag, 4u);  // evicted immediate records load on demand from now on
    EXPECT_EQ(t(2).vram_on_flag, 0);
    for (u32 n : {3u, 4u, 5u}) EXPECT_EQ(t(n).vram_on_flag, 1) << n;
    // Texture 1 back again, with every record in the request: no room.
    u32 every[30] = {x_};
    // Fills elements 1 to 29 after the x_ in element 0, so the request names each of the 30
    // records and no node may be evicted for texture 1.
    for (u32 n = 1; n <= 29; ++n) every[n] = n;
    EXPECT_EQ(fatalMessage([&] { flReloadTexture(30, every); }), "ERROR flPS2ReloadTexture flps2vram");
}

TEST_F(VramTest, ReloadOfResidentRecordsQueuesNothing) {
    u8* px = pixels(32 * 32 * 4, 4);
    plContext c = context(32, 32, 4, px);
    const u32 n = flCreateTextureHandle(&c, 0);
    ASSERT_EQ(flTexture[n - 1].vram_on_flag, 1);
    const u32 before = flDebugAQNum;
    // Returns 0 when nothing had to be loaded; the unchanged packet count confirms that not even
    // an end packet was queued.
    EXPECT_EQ(flReloadTexture(1, &n), 0);
    EXPECT_EQ(flDebugAQNum, before);
    // An on-demand record is uploaded by its reload, with one end packet.
    plContext d = context(32, 32, 4, px);
    const u32 m = flCreateTextureHandle(&d, 4);
    EXPECT_EQ(flDebugAQNum, before);
    const u32 word = m;
    EXPECT_EQ(flReloadTexture(1, &word), 1);
    // Two packets: the record's upload and the end packet behind it.
    EXPECT_EQ(flDebugAQNum, before + 2);
    EXPECT_EQ(flDebugRTNum, 1u);
}

// Records of every format and several sizes, resident at once: each one's
// pixels reach the chip and none overwrites another.
TEST_F(VramTest, MixedRecordsDoNotOverlapInTheChip) {
    struct Item {
        bool palette;
        s32 w, h, bytes;
    };
    const Item items[] = {
        {false, 32, 32, 4},   {true, 256, 1, 4},   {false, 64, 32, 3},  {true, 16, 1, 4},
        {true, 16, 1, 2},     {false, 128, 64, 2}, {true, 256, 1, 2},   {false, 128, 128, 1},
        {false, 32, 64, 1},   {true, 256, 1, 4},   {false, 256, 128, 0}, {false, 32, 32, 0},
        {true, 16, 1, 4},     {false, 64, 64, 4},  {false, 64, 128, 3}, {true, 256, 1, 3},
    };
    // Pointers into the global record tables stay good while further records are created.
    std::vector<const flTextureRec*> recs;
    u32 seed = 10;
    for (const Item& it : items) {
        const u32 len = static_cast<u32>(it.bytes == 0 ? it.w * it.h / 2 : it.w * it.h * it.bytes);
        // A new seed for each record makes the blocks differ, so one record written over another
        // shows up as mismatches.
        plContext c = context(it.w, it.h, it.bytes, pixels(len, seed++));
        if (it.palette)
            recs.push_back(&flPalette[flCreatePaletteHandle(&c, 0) - 1]);
        else
            recs.push_back(&flTexture[flCreateTextureHandle(&c, 0) - 1]);
    }
    // A two-level texture made the way image files are.
    u8* lv0 = pixels(64 * 64 * 4, seed++);
    u8* lv1 = pixels(32 * 32 * 4, seed++);
    plContext levels[2] = {context(64, 64, 4, lv0), context(32, 32, 4, lv1)};
    const u32 th = flPS2GetTextureHandle();
    // The steps build on each other: the number is taken first, the levels are described under it,
    // the pixels are converted into the record's copy, and the last call places and uploads it.
    ASSERT_EQ(flPS2GetTextureInfoFromContext(levels, 2, th, 0), 1);
    flPS2ConvertTextureFromContext(levels, th);
    flPS2CreateTextureHandle(th, 0);
    const flTextureRec& mip = flTexture[th - 1];
    for (const flTextureRec* r : recs) ASSERT_EQ(r->vram_on_flag, 1);
    ASSERT_EQ(mip.vram_on_flag, 1);
    // Lets the queued uploads reach the chip before it is read.
    for (int i = 0; i < 3; ++i) flFlip(0);
    for (size_t i = 0; i < recs.size(); ++i) {
        const flTextureRec& r = *recs[i];
        EXPECT_EQ(chipMismatches(copyOf(r), r.format, static_cast<u32>(r.tbp), static_cast<u32>(r.width),
                                 static_cast<u32>(r.height)),
                  0u)
            << "record " << i << " format " << r.format << " at " << r.tbp;
    }
    EXPECT_EQ(chipMismatches(copyOf(mip), 0, static_cast<u32>(mip.tbp), 64, 64), 0u);
    // In the copy level 1 follows the 16384 bytes of level 0, while in the chip it has an address
    // of its own.
    EXPECT_EQ(chipMismatches(copyOf(mip) + 64 * 64 * 4, 0, static_cast<u32>(flPS2GetVramTransAdrs(&mip, 1)), 32, 32),
              0u);
}

TEST_F(TextureLockTest, UnlockUploadsOrDropsResidency) {
    plContext c = context(32, 32, 4, nullptr);
    const u32 n = flCreateTextureHandle(&c, 0);
    plContext lk{};
    ASSERT_EQ(flLockTexture(nullptr, n, &lk, 3), 1);
    EXPECT_EQ(lk.bitdepth, 4);
    EXPECT_EQ(lk.pitch, 128);
    // Bit 2 of desc is up while the texture is locked and goes down again at the unlock.
    EXPECT_EQ(lk.desc & 2, 2u);
    EXPECT_EQ(lk.pixelformat.as, 24);
    auto* w = static_cast<u32*>(lk.ptr);
    // Gives each of the 1024 pixels a different value, so a shifted upload cannot pass.
    for (u32 i = 0; i < 32 * 32; ++i) w[i] = i * 0x01010101u;
    EXPECT_EQ(flUnlockTexture(n), 1);
    EXPECT_EQ(flTexture[n - 1].desc & 2, 0u);
    flFlip(0);
    flFlip(0);
    const flTextureRec& r = flTexture[n - 1];
    EXPECT_EQ(chipMismatches(copyOf(r), 0, static_cast<u32>(r.tbp), 32, 32), 0u);
    // On demand: the unlock gives up residency, the next reload restores it.
    r.wkVram->flag = 1;
    flTexture[n - 1].flag = 1;
    ASSERT_EQ(flLockTexture(nullptr, n, &lk, 2), 1);
    EXPECT_EQ(flUnlockTexture(n), 1);
    EXPECT_EQ(r.vram_on_flag, 0);
    EXPECT_EQ(r.flag, 4u);
    EXPECT_EQ(flReloadTexture(1, &n), 1);
    EXPECT_EQ(r.vram_on_flag, 1);
    // A palette locks as one row.
    plContext p = context(16, 1, 2, nullptr);
    const u32 pn = flCreatePaletteHandle(&p, 0);
    ASSERT_EQ(flLockPalette(nullptr, pn, &lk, 2), 1);
    EXPECT_EQ(lk.width, 16);
    EXPECT_EQ(lk.height, 1);
    // 16 entries of 2 bytes; their alpha is a single bit.
    EXPECT_EQ(lk.pitch, 32);
    EXPECT_EQ(lk.pixelformat.al, 1);
}

TEST_F(VramTest, ReleaseAndStaticAreaDropResidency) {
    u8* px = pixels(32 * 32 * 4, 5);
    plContext c = context(32, 32, 4, px);
    const u32 a = flCreateTextureHandle(&c, 0);
    const u32 b = flCreateTextureHandle(&c, 0);
    // The 4096 bytes fill only 16 blocks, yet the next record starts a whole page of 32 blocks on.
    EXPECT_EQ(flTexture[b - 1].tbp, 8960 + 32);
    const u32 handles = flDebugSysMemHandleNum;
    EXPECT_EQ(flReleaseTextureHandle(a), 1);
    // Release also gives back the system memory that held the record's copy.
    EXPECT_EQ(flDebugSysMemHandleNum, handles - 1);
    EXPECT_EQ(flCTNum, 1);
    EXPECT_EQ(flVramNum, 1);
    EXPECT_EQ(flVramList->tex_ptr, &flTexture[b - 1]);
    // The freed room at the bottom is found again by first fit.
    EXPECT_EQ(flTexture[flCreateTextureHandle(&c, 0) - 1].tbp, 8960);
    // A static area taken now (as if the depth buffer had none) takes the
    // bottom and drops every residency.
    flVramStatic[2] = flVramStaticArea{};
    flVramStaticNum = 2;
    EXPECT_EQ(flPS2GetStaticVramArea(100), 8960u);
    // 8960 + 32: textures now start one page above the area just taken, which is why residency
    // below that line could not be kept.
    EXPECT_EQ(flPs2State.TextureStartAdrs, 8992u);
    EXPECT_EQ(flVramList, nullptr);
    EXPECT_EQ(flVramNum, 0);
    EXPECT_EQ(flTexture[b - 1].vram_on_flag, 0);
    // The slot emptied above has been used, and a further request stops.
    EXPECT_EQ(fatalMessage([] { flPS2GetStaticVramArea(100); }), "ERROR flPS2GetStaticVramArea flpsvram");
}

}  // namespace
