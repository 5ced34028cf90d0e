/*
 * Builds small chunk streams in memory, feeds them to the ppg loader, and reads the result back
 * from the emulated graphics chip, the log file and the loader's heap. Textures go through three
 * calls in order: the first opens the stream and the record, the second gives a number its chunk,
 * and the third decodes that chunk and makes the handle. Palettes and blobs take a single call.
 * The tests share one global heap and the global texture and palette tables, so several of them
 * end by checking that the free space and the live counts are back where they began. Bad input is
 * expected to end in a stop whose text fatalMessage returns, with an empty string meaning that no
 * stop happened.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Source/Common/PPGFile.h"
#include "Source/Compress/zlibApp.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "demo_disc.h"
#include "ppg_fixture.h"
#include "tools/ppg/ppg_writer.h"

namespace {

class PpgTest : public PpgConsoleTest {
protected:
    void SetUp() override {
        PpgConsoleTest::SetUp();
        ppgWorkInitializeApprication();
        // The baseline is read only after the loader's heap has been set up. Tests compare the
        // heap with it after their releases, so a table or buffer left behind shows up as a
        // smaller remainder.
        free_ = mmGetRemainder(&ppg_w.mm);
    }
    // A copy of the bytes in console memory, as a loaded file would be.
    static u8* place(const std::vector<u8>& bytes) {
        // The 16 extra bytes keep the request above zero for an empty stream, which one of the
        // damaged cases uses. The copy is skipped for that stream because data() of an empty
        // vector may be null.
        auto* p = static_cast<u8*>(eeMemalign(16, bytes.size() + 16));
        if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
        return p;
    }
    std::string log() const {
        // The whole file is read again on each call, so a caller can take its length before an
        // action and look only at what was added after it.
        std::ifstream f(save() / "ulmout.txt");
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    // Texture number `ix` (of a one-texture-per-number record from 0) made.
    static u16 make(PPG_TEXTURE* rec, const std::vector<u8>& stream, s32 numbers = 1) {
        u8* s = place(stream);
        // EXPECT is used here because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a handle.
        EXPECT_EQ(ppgSetupTexChunk_1st(rec, s, static_cast<u32>(stream.size()), 0, numbers, 0, 0), 1);
        for (s32 i = 0; i < numbers; ++i) ppgSetupTexChunk_2nd(rec, i);
        // Only number 0 is created. With a larger `numbers` the others would have a chunk assigned
        // but no texture behind them.
        EXPECT_EQ(ppgSetupTexChunk_3rd(rec, 0, 1), 1);
        return ppgGetUsingTextureHandle(rec, 0);
    }
    // Makes a texture resident and lets its upload reach the chip.
    static void upload(u16 th) {
        // flReloadTexture takes a list of 32-bit words, so the 16-bit handle is widened into one
        // before its address is passed.
        u32 word = th;
        flReloadTexture(1, &word);
        flFlip(0);
        flFlip(0);
    }
    // Texel (x, y) of a resident texture as the chip holds it.
    static u32 chipAt(u16 th, u32 x, u32 y) {
        // Handles count from 1, so handle 1 is flTexture[0]. Handle 0 means no texture and must
        // not reach this line, as the index would wrap below the table.
        const flTextureRec& r = flTexture[th - 1];
        // The chip counts buffer width in units of 64 pixels. A 512-pixel texture gives 8, while a
        // 32-pixel one gives 0 by integer division and is raised to 1.
        return hostGsReadPixel(static_cast<u32>(r.tbp), std::max(r.width / 64, 1), r.format, x, y);
    }
    static u32 texel(u16 th, u32 x, u32 y) {
        upload(th);
        return chipAt(th, x, y);
    }
    // Entry `i` (in linear order) of a palette as the chip holds it.
    static u32 colour(u16 ph, u32 i) {
        flFlip(0);
        flFlip(0);
        const flTextureRec& r = flPalette[ph - 1];
        // A 256-entry palette is held as 16 x 16 in the chip's own shuffled order, so the linear
        // entry is mapped first. A 16-entry palette is 8 wide and stays linear: entry 15 is read
        // at column 7, row 1.
        const u32 pos = r.width == 16 ? plCLUTIndex(i) : i;
        return hostGsReadPixel(static_cast<u32>(r.tbp), 1, r.format, pos % static_cast<u32>(r.width),
                               pos / static_cast<u32>(r.width));
    }
    s32 free_ = 0;
};

// The closing chunk is needed even for a single texture, since a stream without one is refused as
// damaged.
std::vector<u8> one(const ppgw::Texture& t) { return ppgw::stream({ppgw::textureChunk(t), ppgw::endChunk()}); }

// A 32 x 32 texture whose first two pixels are given, the rest 0.
ppgw::Texture direct(u8 code, u16 form, u32 p0, u32 p1, bool le = false) {
    ppgw::Texture t;
    t.pixelCode = code;
    t.formARGB = form;
    t.littleEndian = le;
    std::vector<u32> px(32 * 32, 0);
    px[0] = p0;
    px[1] = p1;
    // The bytes are laid out little-endian whatever `le` says; the flag only travels with the
    // texture to the writer. Code 2 stores two bytes a pixel, and other codes here store four.
    t.pixels = code == 2 ? ppgw::le16(px) : ppgw::le32(px);
    return t;
}

// Pixels (240, 136, 16, 255) and (8, 64, 200, 0) in each colour layout,
// stored with each direct-colour code, land in the chip's layout: 32-bit
// 0xAABBGGRR with alpha 255 as 128, 16-bit with red at bit 0.
TEST_F(PpgTest, DirectColourLayoutsReachTheChip) {
    struct Case {
        u8 code;
        u16 form;
        bool le;
        u32 chip0, chip1;
    };
    // Worked through for the first pixel as 0x1555 with code 2: red 240 becomes 30, green 136
    // becomes 17, blue 16 becomes 2 and alpha becomes 1. The chip then holds 0x8000 + (2 << 10) +
    // (17 << 5) + 30 = 0x8A3E. In 32 bits the 4-bit alpha 15 widens to 240 and is halved to 120,
    // the 0x78 of the 0x4444 row. Layout 0x0565 has no alpha, so that channel reads 0.
    const Case cases[] = {
        {3, 0x8888, false, 0x801088F0u, 0x00C84008u}, {3, 0x4444, false, 0x781080F0u, 0x00C04000u},
        {3, 0x0565, false, 0x001088F0u, 0x00C84008u}, {3, 0x1555, false, 0x401088F0u, 0x00C84008u},
        {2, 0x8888, false, 0x0A20u, 0x6500u},         {2, 0x4444, false, 0x8A1Eu, 0x6100u},
        {2, 0x0565, false, 0x0A3Eu, 0x6501u},         {2, 0x1555, false, 0x8A3Eu, 0x6501u},
        // Already little-endian: taken as stored.
        {3, 0x8888, true, 0x801088F0u, 0x00C84008u},  {2, 0x1555, true, 0x8A3Eu, 0x6501u},
        // An unknown layout has no channels.
        {2, 0x1234, false, 0u, 0u},
    };
    for (const Case& c : cases) {
        // The unknown layout is packed as 0x1555 so that its first pixel has bits set. A zero on
        // the chip then comes from the layout and not from blank input, while the texture header
        // still carries 0x1234.
        const u16 form = c.form == 0x1234 ? 0x1555 : c.form;
        u32 p0 = ppgw::packColour(form, 240, 136, 16, 255), p1 = ppgw::packColour(form, 8, 64, 200, 0);
        // A 16-bit pixel keeps only the low half of the packed colour. For 0x8888 that leaves
        // green and blue, 0x8810 for the first pixel, so red and alpha reach the chip as 0 and the
        // result is 0x0A20.
        if (c.code == 2) {
            p0 &= 0xFFFF;
            p1 &= 0xFFFF;
        }
        // The record has to start zeroed in each pass, because the first setup call refuses one
        // that is already in use.
        PPG_TEXTURE rec{};
        const u16 th = make(&rec, one(direct(c.code, c.form, p0, p1, c.le)));
        ASSERT_NE(th, 0) << std::hex << c.form;
        // Bit 0x4000 of the state stays clear for direct colour and is set for indexed pixels,
        // which the next test checks from the other side.
        EXPECT_EQ(rec.handle[0].state & 0x4000, 0);
        EXPECT_EQ(texel(th, 0, 0), c.chip0) << "code " << int(c.code) << std::hex << " form " << c.form;
        EXPECT_EQ(texel(th, 1, 0), c.chip1) << "code " << int(c.code) << std::hex << " form " << c.form;
        // Number -1 releases the whole record at once, tables included, which the heap check after
        // the loop relies on.
        ppgReleaseTextureHandle(&rec, -1);
    }
    EXPECT_EQ(mmGetRemainder(&ppg_w.mm), free_);
}

TEST_F(PpgTest, IndexedPixelsAreNotTurned) {
    struct Case {
        u8 code;
        bool variant;
        u32 psm, desc;
        u32 first[4];
    };
    // Four-bit texels are read low nibble first, so the bytes 0x01 0x23 give 1, 0, 3, 2. Eight-bit
    // texels come out as the bytes stand.
    const Case cases[] = {{1, false, GS_PSMT8, 4, {0x01, 0x23, 0x45, 0x67}},
                          {0, true, GS_PSMT4, 0x24, {1, 0, 3, 2}}};
    for (const Case& c : cases) {
        ppgw::Texture t;
        t.pixelCode = c.code;
        t.variant4 = c.variant;
        t.pixels.assign(ppgw::pitchOf(t) * 32, 0);
        const u8 head[4] = {0x01, 0x23, 0x45, 0x67};
        std::copy(head, head + 4, t.pixels.begin());
        PPG_TEXTURE rec{};
        const u16 th = make(&rec, one(t));
        EXPECT_EQ(rec.handle[0].state & 0x4000, 0x4000);
        EXPECT_EQ(flTexture[th - 1].format, c.psm);
        EXPECT_EQ(flTexture[th - 1].desc, c.desc);
        for (u32 x = 0; x < 4; ++x) EXPECT_EQ(texel(th, x, 0), c.first[x]) << "code " << int(c.code) << " x " << x;
    }
}

TEST_F(PpgTest, EveryChunkMethodDecodes) {
    ppgw::Texture t;
    t.pixelCode = 1;
    t.width = t.height = 4;
    t.pixels.resize(64 * 64);
    // Runs of eight equal bytes give the packers something to shorten, and each row is 3 higher
    // than the one above, so a misplaced row is noticed. The largest value is 63 * 3 + 7 = 196, so
    // no value wraps.
    for (size_t i = 0; i < t.pixels.size(); ++i) t.pixels[i] = static_cast<u8>((i / 64) * 3 + (i % 64) / 8);
    for (u8 method : {ppgw::kStored, ppgw::kLZ77, ppgw::kZlib}) {
        t.method = method;
        PPG_TEXTURE rec{};
        const u16 th = make(&rec, one(t));
        // One upload serves all 4,096 reads. Calling texel() in the loop would reload the texture
        // and flip twice for each pixel.
        upload(th);
        // Mismatches are counted so that a broken decoder gives one failure line for each method
        // instead of thousands.
        u32 wrong = 0;
        for (u32 y = 0; y < 64; ++y)
            for (u32 x = 0; x < 64; ++x) wrong += chipAt(th, x, y) != t.pixels[y * 64 + x];
        EXPECT_EQ(wrong, 0u) << "method " << int(method);
        ppgReleaseTextureHandle(&rec, -1);
    }
}

TEST_F(PpgTest, PalettesOf16_64And256Colours) {
    // 16 colours, 16-bit: palette p entry i is red i, green p, blue 31 - i.
    ppgw::Palettes p16;
    p16.colourMode = 0;
    p16.formARGB = 0x1555;
    p16.count = 2;
    std::vector<u32> c16;
    // Red and blue run in opposite directions so that swapped channels cannot pass. Entry 3 of
    // palette 0 is stored as 0x8C1C, with red 3 at bit 10 and blue 28 at bit 0, and must read
    // 0xF003 on the chip, where red is lowest.
    for (u32 p = 0; p < 2; ++p)
        for (u32 i = 0; i < 16; ++i) c16.push_back(0x8000u | i << 10 | p << 5 | (31 - i));
    p16.colours = ppgw::le16(c16);
    // 64 colours, 32-bit, LZ77: palette p entry i is red i, green p.
    ppgw::Palettes p64;
    p64.colourMode = 1;
    p64.count = 2;
    p64.method = ppgw::kLZ77;
    std::vector<u32> c64;
    for (u32 p = 0; p < 2; ++p)
        for (u32 i = 0; i < 64; ++i) c64.push_back(0xFF000033u | i << 16 | p << 8);
    p64.colours = ppgw::le32(c64);
    // 256 colours, 32-bit, zlib: entry i is red i.
    ppgw::Palettes p256;
    p256.method = ppgw::kZlib;
    std::vector<u32> c256;
    for (u32 i = 0; i < 256; ++i) c256.push_back(0xFF001122u | i << 16);
    p256.colours = ppgw::le32(c256);
    const std::vector<u8> s = ppgw::stream(
        {ppgw::paletteChunk(p16), ppgw::paletteChunk(p64), ppgw::paletteChunk(p256), ppgw::endChunk()});
    u8* src = place(s);

    PPG_PALETTE a{}, b{}, c{};
    // The fourth argument is the number of the record's first palette and the last one picks the
    // palette chunk, counted from 0. This record therefore answers to numbers 10 and 11.
    ASSERT_EQ(ppgSetupPalChunk(&a, src, static_cast<u32>(s.size()), 10, 0), 1);
    ASSERT_EQ(ppgSetupPalChunk(&b, src, static_cast<u32>(s.size()), 0, 1), 1);
    ASSERT_EQ(ppgSetupPalChunk(&c, src, static_cast<u32>(s.size()), 0, 2), 1);
    PPG_PALETTE d{};
    // Asking for a chunk past the last one returns -1 without a stop, so a caller can tell an
    // absent palette from a damaged stream.
    EXPECT_EQ(ppgSetupPalChunk(&d, src, static_cast<u32>(s.size()), 0, 3), -1);
    EXPECT_EQ(a.total, 2);
    EXPECT_EQ(flPalette[a.handle[0] - 1].width, 8);  // 16 entries
    EXPECT_EQ(flPalette[b.handle[0] - 1].width, 16);  // 256 entries
    EXPECT_EQ(ppgGetUsingPaletteHandle(&a, 11), a.handle[1]);
    EXPECT_EQ(ppgGetUsingPaletteHandle(&a, 9), 0);

    struct Case {
        u16 handle;
        u32 entry, chip;
    };
    // Entry 70 of the first 64-colour handle lies 6 past its own colours, so it shows entry 6 of
    // palette 1, hence the 01 in the green byte. Both palettes together fill 128 entries, so entry
    // 200 has no data behind it. The second palette has no successor and turns to zero from entry
    // 64.
    const Case cases[] = {
        {a.handle[0], 3, 0x8000u | 28u << 10 | 0u << 5 | 3u},
        {a.handle[1], 15, 0x8000u | 16u << 10 | 1u << 5 | 15u},
        {b.handle[0], 5, 0x80330005u},
        // A 64-colour palette's handle has 256 entries: the next palette's
        // colours, then zeros past the data.
        {b.handle[0], 70, 0x80330106u},
        {b.handle[0], 200, 0u},
        {b.handle[1], 63, 0x8033013Fu},
        {b.handle[1], 64, 0u},
        {c.handle[0], 8, 0x80221108u},
        {c.handle[0], 16, 0x80221110u},
        {c.handle[0], 40, 0x80221128u},
        {c.handle[0], 255, 0x802211FFu},
    };
    for (const Case& k : cases) EXPECT_EQ(colour(k.handle, k.entry), k.chip) << "entry " << k.entry;
}

TEST_F(PpgTest, StoredPalettesTurnOnceInPlace) {
    ppgw::Palettes p;
    p.colourMode = 0;
    std::vector<u32> cols(16, 0xFF102030u);
    p.colours = ppgw::le32(cols);
    const std::vector<u8> s = ppgw::stream({ppgw::paletteChunk(p), ppgw::endChunk()});
    u8* src = place(s);
    // Both passes read the same buffer. The first reorders the stored colours inside the stream
    // and marks them done in bit 4 of byte 11; the second must see the mark and leave them alone,
    // or the colour would differ between passes.
    for (int pass = 0; pass < 2; ++pass) {
        PPG_PALETTE rec{};
        ASSERT_EQ(ppgSetupPalChunk(&rec, src, static_cast<u32>(s.size()), 0, 0), 1);
        EXPECT_EQ(src[11] & 4, 4) << pass;
        EXPECT_EQ(colour(rec.handle[0], 7), 0x80302010u) << pass;
        EXPECT_EQ(ppgReleasePaletteHandle(&rec, -1), 0);
    }
    EXPECT_EQ(mmGetRemainder(&ppg_w.mm), free_);
}

TEST_F(PpgTest, BlobChunksDecodeByNumber) {
    std::vector<u8> first(300), second(5000);
    for (size_t i = 0; i < first.size(); ++i) first[i] = static_cast<u8>(i * 7);
    for (size_t i = 0; i < second.size(); ++i) second[i] = static_cast<u8>(i / 40);
    ppgw::Texture t = direct(3, 0x8888, 0, 0);
    // The blobs carry 1 and 2 in their first field, yet the calls below find them as 0 and 1. The
    // lookup goes by position among the blob chunks, and the texture chunk between them is not
    // counted.
    const std::vector<u8> s =
        ppgw::stream({ppgw::blobChunk({1, ppgw::kStored, first}), ppgw::textureChunk(t),
                      ppgw::blobChunk({2, ppgw::kZlib, second}), ppgw::endChunk(true)});
    u8* src = place(s);
    std::vector<u8> out(5000);
    EXPECT_EQ(ppgSetupCmpChunk(src, 1, out.data(), static_cast<u32>(s.size()), 5000), 1);
    EXPECT_EQ(out, second);
    EXPECT_EQ(ppgSetupCmpChunk(src, 0, out.data(), static_cast<u32>(s.size()), 5000), 1);
    // Only the first 300 bytes are compared, since the buffer is larger than this blob.
    EXPECT_TRUE(std::equal(first.begin(), first.end(), out.begin()));
    EXPECT_EQ(ppgSetupCmpChunk(src, 2, out.data(), static_cast<u32>(s.size()), 5000), -1);
    // No room for the blob: refused before a byte is written.
    std::vector<u8> small(4999, 0xEE);
    // The room offered is one byte short of the 5,000 the blob unpacks to, the tightest case that
    // must fail.
    EXPECT_EQ(fatalMessage([&] { ppgSetupCmpChunk(src, 1, small.data(), static_cast<u32>(s.size()), 4999); }),
              "ppgSetupCmpChunk: the blob cannot be decoded");
    EXPECT_EQ(std::count(small.begin(), small.end(), 0xEE), 4999);
    EXPECT_NE(log().find("圧縮データの解凍に失敗しました。\r\n"), std::string::npos);
}

TEST_F(PpgTest, ChunksAreFoundPastOddSizesAndForeignTags) {
    // An 18-byte chunk of another tag: the next one starts at offset 20.
    std::vector<u8> other(18, 0);
    std::memcpy(other.data(), "pXYZ", 4);
    // Chunk sizes are big-endian in bytes 4 to 7, so setting the last byte alone gives 18.
    other[7] = 18;
    ppgw::Palettes p;
    p.colourMode = 0;
    p.colours = ppgw::le32(std::vector<u32>(16, 0xFF0000FFu));
    const std::vector<u8> s = ppgw::stream({other, ppgw::paletteChunk(p), ppgw::endChunk(true)});
    // Checks the writer's padding first, so that a failure further down points at the loader.
    ASSERT_EQ(std::memcmp(s.data() + 20, "pPAL", 4), 0);
    PPG_PALETTE rec{};
    EXPECT_EQ(ppgSetupPalChunk(&rec, place(s), static_cast<u32>(s.size()), 0, 0), 1);
    // A stream that is only "pEND".
    const std::vector<u8> end = ppgw::stream({ppgw::endChunk()});
    PPG_PALETTE none{};
    // A stream without palettes is an ordinary -1 and leaves the record unused, whereas the
    // texture setup below treats a stream without textures as a stop.
    EXPECT_EQ(ppgSetupPalChunk(&none, place(end), 16, 0, 0), -1);
    EXPECT_EQ(none.be, 0);
    PPG_TEXTURE tex{};
    EXPECT_EQ(fatalMessage([&] { ppgSetupTexChunk_1st(&tex, place(end), 16, 0, 4, 0, 0); }),
              "ppgSetupTexChunk_1st: the stream holds no texture");
    EXPECT_NE(log().find("テクスチャデータが見つかりませんでした。\r\n"), std::string::npos);
    EXPECT_EQ(tex.be, 0);
    EXPECT_EQ(tex.handle, nullptr);
}

// A damaged stream is a log line and a stop, with nothing of the record
// left behind.
TEST_F(PpgTest, DamagedStreamsStopWithoutAPartialRecord) {
    const std::vector<u8> good = one(direct(3, 0x8888, 1, 2));
    auto withSize = [&](u32 size) {
        std::vector<u8> s = good;
        // Writes the size high byte first: 12 becomes 0, 0, 0, 12.
        for (int i = 0; i < 4; ++i) s[4 + i] = static_cast<u8>(size >> (24 - 8 * i));
        return s;
    };
    std::vector<u8> cellsPast = good;
    cellsPast[14] = 0x10;  // 4,096 cell entries in a chunk of 4,112 bytes
    cellsPast[15] = 0;
    struct Case {
        const char* what;
        std::vector<u8> bytes;
    };
    // The good stream is a 4,112-byte chunk (16 of header and 4,096 of pixels) and a 16-byte end
    // chunk. A size of 4,129 therefore runs one byte past the whole stream, and cutting 13 bytes
    // leaves just three of the end tag.
    const Case cases[] = {
        {"size below 16", withSize(12)},
        {"chunk past the data", withSize(static_cast<u32>(good.size()) + 1)},
        {"no end chunk", std::vector<u8>(good.begin(), good.end() - 16)},
        {"end tag cut short", std::vector<u8>(good.begin(), good.end() - 13)},
        {"cell table past the chunk", cellsPast},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        u8* src = place(c.bytes);
        const u32 len = static_cast<u32>(c.bytes.size());
        PPG_TEXTURE tex{};
        EXPECT_NE(fatalMessage([&] { ppgSetupTexChunk_1st(&tex, src, len, 0, 2, 0, 0); }).find("damaged chunk stream"),
                  std::string::npos)
            << c.what;
        // The record must look untouched after the stop, so that a later release or setup does not
        // act on half-built tables.
        EXPECT_EQ(tex.be, 0) << c.what;
        EXPECT_EQ(tex.handle, nullptr) << c.what;
        EXPECT_EQ(tex.offset, nullptr) << c.what;
        PPG_PALETTE pal{};
        // Any stop will do for palettes and blobs; only the texture call has its wording checked.
        EXPECT_NE(fatalMessage([&] { ppgSetupPalChunk(&pal, src, len, 0, 0); }), "") << c.what;
        EXPECT_EQ(pal.be, 0) << c.what;
        EXPECT_EQ(pal.handle, nullptr) << c.what;
        std::vector<u8> out(16);
        EXPECT_NE(fatalMessage([&] { ppgSetupCmpChunk(src, 0, out.data(), len, 16); }), "") << c.what;
        EXPECT_EQ(mmGetRemainder(&ppg_w.mm), free_) << c.what;
    }
    EXPECT_NE(log().find("チャンクデータが不正です。オフセット：0\r\n"), std::string::npos);
    EXPECT_EQ(flCTNum, 0);
    EXPECT_EQ(flPTNum, 0);
}

TEST_F(PpgTest, StoredDataOfTheWrongLengthIsRefused) {
    // A 32 x 32 texture of four bytes a pixel needs exactly 4,096 bytes, so 4,095 and 4,097 are
    // tried. The stream itself is well formed, which is why the first two calls succeed and the
    // length is refused only when the texture is created.
    for (s32 delta : {-1, 1}) {
        ppgw::Texture t = direct(3, 0x8888, 1, 2);
        t.pixels.resize(static_cast<size_t>(static_cast<s32>(t.pixels.size()) + delta), 0);
        const std::vector<u8> s = one(t);
        PPG_TEXTURE rec{};
        ASSERT_EQ(ppgSetupTexChunk_1st(&rec, place(s), static_cast<u32>(s.size()), 0, 1, 0, 0), 1);
        ppgSetupTexChunk_2nd(&rec, 0);
        EXPECT_EQ(fatalMessage([&] { ppgSetupTexChunk_3rd(&rec, 0, 1); }),
                  "ppgSetupTexChunk_3rd: the texture data cannot be decoded")
            << delta;
        // Unlike a stop in the first call, this one leaves a set-up record, which the caller still
        // has to release to get its memory back.
        EXPECT_EQ(ppgReleaseTextureHandle(&rec, -1), 0);
    }
    EXPECT_NE(log().find("テクスチャデータの解凍に失敗しました。\r\n"), std::string::npos);
    EXPECT_EQ(mmGetRemainder(&ppg_w.mm), free_);
}

TEST_F(PpgTest, ContextsFromHeaders) {
    PPG_HEADER h{};
    h.width = 2;
    h.height = 1;
    plContext c;
    // Header sizes count blocks of 16 pixels, so 2 by 1 means 32 x 16. At four bits a pixel a row
    // takes 32 / 2 = 16 bytes; with pixel code 3 further down it takes 32 * 4 = 128.
    ppgSetupContextFromPPG(&h, &c);  // 4-bit
    EXPECT_EQ(c.width, 32);
    EXPECT_EQ(c.height, 16);
    EXPECT_EQ(c.pitch, 16);
    EXPECT_EQ(c.pitch * c.height, 256);
    EXPECT_EQ(c.desc, 0x14u);
    h.pixel = 3;
    ppgSetupContextFromPPG(&h, &c);
    EXPECT_EQ(c.pitch, 128);
    EXPECT_EQ(c.pixelformat.rl, 0);  // layout 0: no channels
    PPL_HEADER p{};
    p.c_mode = 1;
    p.formARGB[0] = 0x12;  // unknown: the 32-bit layout, but 2 bytes a colour
    // Colour mode 1 gives a 256-entry context, and two bytes a colour make the pitch 512. The red
    // shift of 16 shows that the channels still follow the 32-bit layout.
    ppgSetupContextFromPPL(&p, &c);
    EXPECT_EQ(c.width, 256);
    EXPECT_EQ(c.height, 1);
    EXPECT_EQ(c.bitdepth, 2);
    EXPECT_EQ(c.pitch, 512);
    EXPECT_EQ(c.pixelformat.rs, 16);
}

// Numbers are assigned chunks one by one, created lazily, released singly;
// the last release frees the tables.
TEST_F(PpgTest, TextureLifecycle) {
    // The two textures differ in pixel size, so the chip format alone tells which chunk a number
    // received.
    ppgw::Texture a = direct(3, 0x8888, 0xFF0000FFu, 0), b = direct(2, 0x1555, 0x801F, 0);
    const std::vector<u8> s = ppgw::stream({ppgw::textureChunk(a), ppgw::textureChunk(b), ppgw::endChunk()});
    PPG_TEXTURE rec{};
    // Three numbers from 100 are reserved for a stream of two textures. The spare one keeps state
    // 0x8000, meaning that no chunk has been assigned.
    ASSERT_EQ(ppgSetupTexChunk_1st(&rec, place(s), static_cast<u32>(s.size()), 100, 3, 0, 0), 1);
    EXPECT_EQ(rec.textures, 2);
    EXPECT_EQ(rec.handle[2].state, 0x8000);
    // Chunks are handed out in the order of the calls and not of the numbers: 102 is asked for
    // first and takes chunk 0, and 100 then takes chunk 1.
    EXPECT_EQ(ppgSetupTexChunk_2nd(&rec, 102), 1);
    EXPECT_EQ(ppgSetupTexChunk_2nd(&rec, 100), 2);
    EXPECT_EQ(ppgGetUsingTextureHandle(&rec, 102), 0);  // not created yet
    ASSERT_EQ(ppgSetupTexChunk_3rd(&rec, 102, 1), 1);
    ASSERT_EQ(ppgSetupTexChunk_3rd(&rec, 100, 1), 1);
    const u16 first = ppgGetUsingTextureHandle(&rec, 102);
    // A repeated create call succeeds and keeps the same handle, so callers may ask again without
    // making a second texture.
    EXPECT_EQ(ppgSetupTexChunk_3rd(&rec, 102, 1), 1);  // already made
    EXPECT_EQ(ppgGetUsingTextureHandle(&rec, 102), first);
    EXPECT_EQ(flTexture[first - 1].format, 0u);  // chunk 0, 32-bit
    EXPECT_EQ(flTexture[ppgGetUsingTextureHandle(&rec, 100) - 1].format, 2u);
    EXPECT_EQ(ppgGetUsingTextureHandle(&rec, 99), 0);
    EXPECT_EQ(ppgGetUsingTextureHandle(&rec, 103), 0);
    EXPECT_EQ(ppgCheckTextureNumber(&rec, 101), 0);
    // The current list stands in for a null record.
    PPG_LIST list{&rec, nullptr};
    ppgSetupCurrentDataList(&list);
    EXPECT_EQ(ppgGetUsingTextureHandle(nullptr, 100), ppgGetUsingTextureHandle(&rec, 100));

    // The result says whether the record is still in use: 1 while a texture remains, 0 once the
    // last has gone and the tables are freed.
    EXPECT_EQ(ppgReleaseTextureHandle(&rec, 102), 1);
    EXPECT_EQ(ppgReleaseTextureHandle(&rec, 7), 1);  // outside: ignored
    EXPECT_EQ(ppgReleaseTextureHandle(&rec, 100), 0);
    EXPECT_EQ(rec.handle, nullptr);
    EXPECT_EQ(ppgCheckTextureNumber(&rec, 100), 0);
    EXPECT_EQ(flCTNum, 0);
    EXPECT_EQ(mmGetRemainder(&ppg_w.mm), free_);
}

TEST_F(PpgTest, MisuseStops) {
    const std::vector<u8> s = ppgw::stream(
        {ppgw::textureChunk(direct(3, 0x8888, 1, 2)), ppgw::textureChunk(direct(3, 0x8888, 3, 4)), ppgw::endChunk()});
    struct Case {
        const char* what;
        std::function<void(PPG_TEXTURE*, u8*)> call;
        const char* message;
        const char* line;  // nullptr: no log line
    };
    // The first case passes a length of only 4, which would count as damaged. Getting the message
    // about the record shows that the record is checked before the stream is read.
    const Case cases[] = {
        {"set up twice", [&](PPG_TEXTURE* r, u8* p) { ppgSetupTexChunk_1st(r, p, 4, 0, 1, 0, 0); },
         "ppgSetupTexChunk_1st: the record is already set up", nullptr},
        {"more numbers than chunks",
         [](PPG_TEXTURE* r, u8*) {
             // The record holds two chunks, so it is the third request that stops, even though
             // number 0 was valid before.
             ppgSetupTexChunk_2nd(r, 0);
             ppgSetupTexChunk_2nd(r, 1);
             ppgSetupTexChunk_2nd(r, 0);
         },
         "ppgSetupTexChunk_2nd: no texture chunk left",
         "ハンドル取得処理がテクスチャチャンクに格納されているデータ数以上に呼ばれました。\r\n"},
        {"number outside the record", [](PPG_TEXTURE* r, u8*) { ppgSetupTexChunk_2nd(r, 5); },
         "ppgSetupTexChunk_2nd: texture number 5 is outside the record", nullptr},
        {"created without a chunk", [](PPG_TEXTURE* r, u8*) { ppgSetupTexChunk_3rd(r, 1, 1); },
         "ppgSetupTexChunk_3rd: texture number 1 has no chunk", nullptr},
        {"stream released",
         [](PPG_TEXTURE* r, u8*) {
             ppgSetupTexChunk_2nd(r, 0);
             ppgSetupTexChunk_2nd(r, 1);
             ppgSetupTexChunk_3rd(r, 0, 1);
             ppgTexSrcDataReleased(r);  // number 0 keeps the record
             ppgSetupTexChunk_3rd(r, 1, 1);
         },
         "ppgSetupTexChunk_3rd: the stream was released", "テクスチャチャンクデータが既に失われています。\r\n"},
    };
    for (const Case& c : cases) {
        PPG_TEXTURE rec{};
        u8* p = place(s);
        ASSERT_EQ(ppgSetupTexChunk_1st(&rec, p, static_cast<u32>(s.size()), 0, 2, 0, 0), 1);
        // The log grows across the cases, so only the text added by this call is searched.
        // Otherwise a line left by an earlier case could satisfy a later one.
        const size_t before = log().size();
        EXPECT_EQ(fatalMessage([&] { c.call(&rec, p); }), c.message) << c.what;
        const std::string added = log().substr(std::min(before, log().size()));
        if (c.line) {
            EXPECT_NE(added.find(c.line), std::string::npos) << c.what;
        } else {
            EXPECT_EQ(added, "") << c.what;
        }
        ppgReleaseTextureHandle(&rec, -1);
        EXPECT_EQ(rec.be, 0) << c.what;
    }
    EXPECT_EQ(mmGetRemainder(&ppg_w.mm), free_);
}

// Mutated streams give a record or the defined stop, never a stray read
// or write, and every stop gives back what it took.
TEST_F(PpgTest, RandomChunkStreamsFailCleanly) {
    ppgw::Texture t = direct(3, 0x8888, 5, 6);
    t.method = ppgw::kZlib;
    t.cells = {{0, 0, 0x11}};
    ppgw::Texture i8;
    i8.pixelCode = 1;
    i8.method = ppgw::kLZ77;
    i8.pixels.assign(32 * 32, 9);
    ppgw::Palettes p;
    p.colourMode = 1;
    p.method = ppgw::kLZ77;
    p.count = 3;
    p.colours = ppgw::le32(std::vector<u32>(3 * 64, 0xFF123456u));
    const std::vector<u8> base =
        ppgw::stream({ppgw::textureChunk(t), ppgw::paletteChunk(p), ppgw::textureChunk(i8),
                      ppgw::blobChunk({0, ppgw::kZlib, std::vector<u8>(100, 3)}), ppgw::endChunk()});
    u32 seed = 12345;
    auto next = [&] {
        // The fixed seed makes each run replay the same streams, so a failing round can be
        // repeated. The low eight bits are dropped because they repeat with a short period in this
        // kind of generator.
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    u32 stops = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<u8> s = base;
        const u32 flips = 1 + next() % 6;
        for (u32 k = 0; k < flips; ++k) s[next() % s.size()] = static_cast<u8>(next());
        // About one stream in four is also cut to a random length, which may be zero.
        if (next() % 4 == 0) s.resize(next() % s.size());
        u8* src = place(s);
        const u32 len = static_cast<u32>(s.size());
        PPG_TEXTURE tex{};
        PPG_PALETTE pal{};
        std::vector<u8> out(256);
        // Either outcome is accepted, since a changed pixel or colour can still make a valid
        // stream. Stops are only counted, for the check after the loop.
        auto attempt = [&](const std::function<void()>& f) {
            if (!fatalMessage(f).empty()) ++stops;
        };
        // The calls run as one sequence, so a stop in any of them skips the rest and can leave the
        // record at any stage of its setup.
        attempt([&] {
            ppgSetupTexChunk_1st(&tex, src, len, 0, 2, 0, 0);
            ppgSetupTexChunk_2nd(&tex, 0);
            ppgSetupTexChunk_2nd(&tex, 1);
            ppgSetupTexChunk_3rd(&tex, 0, 1);
            ppgSetupTexChunk_3rd(&tex, 1, 1);
        });
        attempt([&] { ppgSetupPalChunk(&pal, src, len, 0, 0); });
        attempt([&] { ppgSetupCmpChunk(src, 0, out.data(), len, 256); });
        // Both releases run whatever happened before, so they must also cope with a record that
        // was never set up or has only some of its handles.
        ppgReleaseTextureHandle(&tex, -1);
        ppgReleasePaletteHandle(&pal, -1);
        ASSERT_EQ(mmGetRemainder(&ppg_w.mm), free_) << "round " << round;
        ASSERT_EQ(flCTNum, 0) << "round " << round;
        ASSERT_EQ(flPTNum, 0) << "round " << round;
    }
    // Out of 1,200 attempts more than 100 must stop. Without this the test could pass while the
    // mutations hardly touched anything that matters.
    EXPECT_GT(stops, 100u);
}

// The demo disc's title logo: one 512 x 256 direct-colour texture, drawn
// from the fixed title record and evicted by its purge set only.
TEST_F(PpgTest, TitleLogoOfTheDemoDisc) {
    const std::vector<u8>& file = demoDiscFiles()[78];
    ASSERT_FALSE(file.empty());
    u8* src = place(file);
    ASSERT_EQ(ppgSetupTexChunk_1st(&ppgTitleTex, src, static_cast<u32>(file.size()), 0, 1, 0, 0), 1);
    EXPECT_EQ(ppgTitleTex.textures, 1);
    ppgSetupTexChunk_2nd(&ppgTitleTex, 0);
    ASSERT_EQ(ppgSetupTexChunk_3rd(&ppgTitleTex, 0, 1), 1);
    const u16 th = ppgGetUsingTextureHandle(&ppgTitleTex, 0);
    EXPECT_EQ(flTexture[th - 1].width, 512);
    EXPECT_EQ(flTexture[th - 1].height, 256);
    EXPECT_EQ(texel(th, 20, 20), 0x801Fu);  // the red corner marker, opaque, inside the title's frame
    ASSERT_EQ(flTexture[th - 1].vram_on_flag, 1);
    // Sets 6 and 0 must leave the logo resident and only set 3 may evict it. Eviction clears the
    // video memory flag but keeps the handle alive.
    ppgPurgeFromVRAM(6);
    ppgPurgeFromVRAM(0);
    EXPECT_EQ(flTexture[th - 1].vram_on_flag, 1);
    ppgPurgeFromVRAM(3);
    EXPECT_EQ(flTexture[th - 1].vram_on_flag, 0);
    EXPECT_EQ(flTexture[th - 1].be_flag, 1);
    ppgTexSrcDataReleased(&ppgTitleTex);
    EXPECT_EQ(ppgTitleTex.be, 1);  // a handle is still held
    // The title record is global, so it has to be released here; a later setup of the same record
    // would otherwise be refused as already in use.
    EXPECT_EQ(ppgReleaseTextureHandle(&ppgTitleTex, -1), 0);
}

}  // namespace
