/*
 * Builds TIM2, BMP, PIC and APX files with imgw, hands them to the flCreateTextureFrom readers and
 * checks the pixel copy that a texture or palette record keeps. A reader's result packs two
 * numbers that count from 1: the texture in the low 16 bits and the palette in the high 16, with 0
 * for a refusal. The tests therefore subtract 1 before they index flTexture or flPalette, then
 * look through copyOf. Numbers are given out in order, so the tests of refused files end by
 * loading a good one and expecting 2.
 */
#include <cstring>
#include <fstream>
#include <vector>

#include "UlmSDK/ps2/flps2vram.h"
#include "started_console.h"
#include "tools/imagewriters/image_writers.h"

namespace {

using TextureFileTest = StartedConsoleTest;

// Makes a one-level TIM2 file. The table type is set only when a table is passed, so a truecolour
// picture leaves clutType at its default. Both vectors are taken by value and moved on, which
// leaves the caller's own copies usable for the comparison afterwards.
std::vector<u8> tim2Of(u8 type, u16 w, u16 h, std::vector<u8> level, std::vector<u8> clut = {}) {
    imgw::Tim2Picture p;
    p.imageType = type;
    p.width = w;
    p.height = h;
    p.levels.push_back(std::move(level));
    if (!clut.empty()) {
        p.clutType = 3;
        p.clut = std::move(clut);
    }
    return imgw::tim2(p);
}

void writeDisc(const std::filesystem::path& p, const std::vector<u8>& bytes) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
}

TEST_F(TextureFileTest, ExtensionChoosesTheReader) {
    // The same valid 32-bit TIM2 bytes go under every name, so a refusal can come only from the
    // extension. The accepted names also show that case is ignored and that the last dot counts,
    // as in a.b.Tm2.
    std::vector<u8> file = tim2Of(3, 32, 32, std::vector<u8>(32 * 32 * 4, 0x40));
    struct Case {
        const char* name;
        bool accepted;
    };
    const Case cases[] = {{"FONT8_8.TM2", true}, {"font8_8.tm2", true}, {"a.b.Tm2", true},
                          {"a.TM3", false},      {"a.BMX", false},      {"noext", false}};
    for (const Case& c : cases) {
        writeDisc(disc() / "KOVAL" / c.name, file);
        u32 r = flCreateTextureFromFile(c.name, 0);
        EXPECT_EQ(r != 0, c.accepted) << c.name;
        EXPECT_LT(r, 0x10000u) << c.name;  // no palette for 32-bit pixels
    }
    EXPECT_EQ(flCreateTextureFromFile("missing.tm2", 0), 0u);
}

TEST_F(TextureFileTest, IndexedTim2CarriesItsPaletteAndTruecolourItsAlpha) {
    std::vector<u8> clut(256 * 4);
    // Entry i holds i in its first byte, so an entry found in the copy tells which one it was. Had
    // the reader swapped entries 8 and 16, as CLUT order does for a linear table, byte 8 * 4 would
    // read 16.
    for (u32 i = 0; i < 256; ++i) clut[i * 4] = static_cast<u8>(i);
    std::vector<u8> idx(32 * 32, 7);
    std::vector<u8> file = tim2Of(5, 32, 32, idx, clut);
    u32 r = flCreateTextureFromTim2_mem(file.data(), file.size(), 0);
    ASSERT_NE(r >> 16, 0u);
    const flTextureRec& pal = flPalette[(r >> 16) - 1];
    // A TIM2 table is already in CLUT order: copied as it stands.
    EXPECT_EQ(copyOf(pal)[8 * 4], 8);
    EXPECT_EQ(copyOf(pal)[16 * 4], 16);

    std::vector<u8> px(32 * 32 * 4, 0);
    // Bytes 3, 7 and 11 are the alphas of the first three pixels. The expected results match (a +
    // 1) / 2 rounded down: 255 gives 128, 1 gives 1 and 100 gives 50. A plain halving would turn
    // 255 into 127 and 1 into 0.
    px[3] = 255;
    px[7] = 1;
    px[11] = 100;
    std::vector<u8> tc = tim2Of(3, 32, 32, px);
    u32 t = flCreateTextureFromTim2_mem(tc.data(), tc.size(), 0);
    ASSERT_NE(t, 0u);
    const u8* c = copyOf(flTexture[(t & 0xFFFF) - 1]);
    EXPECT_EQ(c[3], 128);
    EXPECT_EQ(c[7], 1);
    EXPECT_EQ(c[11], 50);
}

TEST_F(TextureFileTest, BmpRowsAreTurnedTheRightWayUp) {
    std::vector<u8> rgb(32 * 32 * 3, 0);
    // Row 31 is the last from the top, and byte 2 of an RGB triple is blue.
    for (u32 x = 0; x < 32; ++x) rgb[(31 * 32 + x) * 3 + 2] = 255;  // bottom row blue: the file's first row
    std::vector<u8> file = imgw::bmp24(32, 32, rgb);
    u32 t = flCreateTextureFromBMP_mem(file.data(), file.size(), 0);
    ASSERT_NE(t, 0u);
    // No mask is needed before the subtraction: a 24-bit picture has no palette, so the high half
    // of the result is 0.
    const u8* c = copyOf(flTexture[t - 1]);
    // 24-bit pixels are kept as 4-byte words.
    const u8* last = c + 31 * 32 * 4;
    for (u32 x = 0; x < 32; ++x) {
        EXPECT_EQ(last[x * 4 + 2], 255) << x;
        EXPECT_EQ(last[x * 4], 0) << x;
    }
    // The top row must have stayed black; if the rows were not turned, the blue row would be here.
    EXPECT_EQ(c[2], 0);
}

TEST_F(TextureFileTest, PicLongRunFillsTheRow) {
    std::vector<u8> px(256 * 32 * 3, 0);
    // Only row 0 is painted, in one colour across 256 pixels, so it can be stored as one run
    // longer than a 7-bit count can express.
    for (u32 x = 0; x < 256; ++x) {
        px[x * 3] = 0x11;
        px[x * 3 + 1] = 0x22;
        px[x * 3 + 2] = 0x33;
    }
    std::vector<u8> file = imgw::pic(256, 32, false, px);
    u32 t = flCreateTextureFromPIC_mem(file.data(), file.size(), 0);
    ASSERT_NE(t, 0u);
    const u8* c = copyOf(flTexture[t - 1]);
    // One pixel at the start, one just past 127 and one at the end, so that a run which stops
    // short or loses its place is noticed.
    for (u32 x : {0u, 128u, 255u}) {
        EXPECT_EQ(c[x * 4], 0x11);
        EXPECT_EQ(c[x * 4 + 2], 0x33);
    }
}

TEST_F(TextureFileTest, CutFilesAreRefusedAndTakeNoNumber) {
    std::vector<u8> rgb(32 * 32 * 3, 9);
    const std::vector<u8> files[] = {
        tim2Of(3, 32, 32, std::vector<u8>(32 * 32 * 4, 1)),
        imgw::bmp24(32, 32, rgb),
        imgw::pic(32, 32, false, rgb),
    };
    // The readers stand in the same order as the files above, since one index picks both. They
    // share a signature, which lets them sit in one table.
    u32 (*const readers[])(void*, size_t, u32) = {flCreateTextureFromTim2_mem, flCreateTextureFromBMP_mem,
                                                  flCreateTextureFromPIC_mem};
    for (int i = 0; i < 3; ++i) {
        // Seven bytes go from the end, so the header stays whole and still promises the full size;
        // the reader has to notice that the data runs out.
        std::vector<u8> cut(files[i].begin(), files[i].end() - 7);
        EXPECT_EQ(readers[i](cut.data(), cut.size(), 0), 0u) << i;
    }
    std::vector<u8> ok = files[0];
    // Number 1 is the debug font's; 2 was never taken.
    EXPECT_EQ(flCreateTextureFromTim2_mem(ok.data(), ok.size(), 0), 2u);
}

TEST_F(TextureFileTest, PicOfASizeNoTextureTakesIsRefusedBeforeItsPixelsAreDecoded) {
    // Headers and their packet words, no rows: the records refuse the size
    // first, and the header's sizes alone make no buffer (65,535 x 65,535
    // RGBA would be 16 GiB).
    struct Case {
        u16 w, h;
        bool alpha;
        const char* line;
    };
    const Case cases[] = {{2048, 32, false, "Not supported width...2048"},
                          {32, 4096, false, "Not supported height...4096"},
                          {65535, 65535, true, "Not supported width...65535"}};
    for (const Case& c : cases) {
        // The writer gets a height of 1 and the real height is patched in afterwards. Encoding
        // 65,535 full rows here would need the very buffer the test wants to avoid; one row of
        // 65,535 RGBA pixels takes just 262,140 bytes.
        std::vector<u8> file = imgw::pic(c.w, 1, c.alpha, std::vector<u8>(c.w * (c.alpha ? 4u : 3u), 5));
        // The header's height is big-endian: 4096 is 0x1000, so byte 94 becomes 0x10 and byte 95
        // becomes 0.
        file[94] = static_cast<u8>(c.h >> 8);
        file[95] = static_cast<u8>(c.h);
        // A packet word takes 4 bytes after the 104-byte header. Colour alone needs one, which
        // gives 108; separate alpha adds a second, which gives 112.
        file.resize(c.alpha ? 112 : 108);
        // The log keeps growing over the cases, so the length before the call marks where this
        // call's own lines begin.
        const size_t before = log().size();
        EXPECT_EQ(flCreateTextureFromPIC_mem(file.data(), file.size(), 0), 0u) << c.line;
        const std::string lines = log().substr(before);
        EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
        // The decoder's name in the new lines would mean the rows had been tried before the size
        // was refused.
        EXPECT_EQ(lines.find("plPICDecodeImage"), std::string::npos) << lines;
    }
    std::vector<u8> rgb(32 * 32 * 3, 9);
    std::vector<u8> ok = imgw::pic(32, 32, false, rgb);
    EXPECT_EQ(flCreateTextureFromPIC_mem(ok.data(), ok.size(), 0), 2u);  // no number was kept
}

// Alpha of entry or pixel i of the pictures below: one of each rescaling
// case, 100 elsewhere.
u8 alphaOf(u32 i) { return i == 8 ? 255 : i == 16 ? 1 : i == 40 ? 2 : i == 0 ? 0 : 100; }

TEST_F(TextureFileTest, ApxTablesGoIntoClutOrderWithTheirAlphaRescaled) {
    // Entry names a table index in the file and the position where the copy must hold it. For 256
    // entries the two differ by swapping bits 3 and 4: 40 is 101000 and goes to 110000, which is
    // 48; 23 goes to 15; 24 has both bits set and stays.
    struct Entry {
        u32 entry, position;
        u8 alpha;  // 32-bit entries: as stored in the copy
    };
    struct Case {
        const char* what;
        u16 bits, clutBits, entries;
        u32 texFormat, palFormat;
        s16 palW, palH;
        std::vector<Entry> want;
    };
    const Case cases[] = {
        {"8-bit indices, 32-bit table", 8, 32, 256, 0x13, 0, 16, 16,
         {{8, 16, 128}, {16, 8, 1}, {40, 48, 1}, {0, 0, 0}, {23, 15, 50}, {24, 24, 50}, {255, 255, 50}}},
        {"8-bit indices, 16-bit table", 8, 16, 256, 0x13, 2, 16, 16,
         {{8, 16, 0}, {16, 8, 0}, {40, 48, 0}, {0, 0, 0}, {23, 15, 0}, {255, 255, 0}}},
        // A 16-entry table is copied as it stands.
        {"4-bit indices, 32-bit table", 4, 32, 16, 0x14, 0, 8, 2,
         {{8, 8, 128}, {0, 0, 0}, {1, 1, 50}, {15, 15, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const u32 entryBytes = c.clutBits / 8;
        std::vector<u8> table(c.entries * entryBytes);
        for (u32 i = 0; i < c.entries; ++i) {
            u8* e = &table[i * entryBytes];
            if (entryBytes == 4) {
                // The first two bytes depend on i, so an entry that landed in the wrong place
                // cannot pass for its neighbour.
                e[0] = static_cast<u8>(i);
                e[1] = static_cast<u8>(255 - i);
                e[2] = 7;
                e[3] = alphaOf(i);
            } else {
                // i * 0x21 stays below 0x8000, so the values remain distinct with the top bit set.
                // Entry 8 becomes 0x8108 and is stored low byte first, as 08 81.
                const u16 v = static_cast<u16>(0x8000 | i * 0x21);  // any 16-bit entry is kept
                e[0] = static_cast<u8>(v);
                e[1] = static_cast<u8>(v >> 8);
            }
        }
        imgw::ApxImage img;
        img.bits = c.bits;
        img.width = img.height = 32;
        // Bits per pixel over 8 gives the level's bytes: 1024 for 8-bit indices and 512 for 4-bit
        // ones.
        img.levels = {imgw::pattern(32 * 32 * c.bits / 8, 3)};
        img.clutBits = c.clutBits;
        img.tables = {table, imgw::pattern(table.size(), 77)};  // only the first table is used
        std::vector<u8> file = imgw::apx(img);
        const u32 r = flCreateTextureFromApx_mem(file.data(), file.size(), 0);
        ASSERT_NE(r & 0xFFFF, 0u);
        ASSERT_NE(r >> 16, 0u);
        const flTextureRec& tex = flTexture[(r & 0xFFFF) - 1];
        EXPECT_EQ(tex.format, c.texFormat);
        // The GS swaps the same two index bits when it looks up an 8-bit table, so moving the
        // entries is enough and the indices must stay byte for byte.
        EXPECT_EQ(std::memcmp(copyOf(tex), img.levels[0].data(), img.levels[0].size()), 0);  // indices unchanged
        const flTextureRec& pal = flPalette[(r >> 16) - 1];
        EXPECT_EQ(pal.format, c.palFormat);
        EXPECT_EQ(pal.width, c.palW);
        EXPECT_EQ(pal.height, c.palH);
        const u8* copy = copyOf(pal);
        for (const Entry& e : c.want) {
            const u8* at = copy + e.position * entryBytes;
            const u8* from = &table[e.entry * entryBytes];
            if (entryBytes == 4) {
                EXPECT_EQ(at[0], from[0]) << e.entry;
                EXPECT_EQ(at[1], from[1]) << e.entry;
                EXPECT_EQ(at[2], from[2]) << e.entry;
                EXPECT_EQ(at[3], e.alpha) << e.entry;
            } else {
                // A 16-bit entry has no separate alpha byte to rescale, so both bytes must arrive
                // untouched; the alpha column is not used here.
                EXPECT_EQ(std::memcmp(at, from, 2), 0) << e.entry;
            }
        }
    }
}

TEST_F(TextureFileTest, ApxTruecolourLevelsFollowEachOtherWithTheirAlphaRescaled) {
    imgw::ApxImage img;
    img.bits = 32;
    img.width = img.height = 64;
    for (u32 side : {64u, 32u}) {
        // The side doubles as the pattern's seed, so the two levels differ and a copy of the wrong
        // one shows.
        std::vector<u8> level = imgw::pattern(side * side * 4, static_cast<u8>(side));
        for (u32 i = 0; i < side * side; ++i) level[i * 4 + 3] = alphaOf(i);
        img.levels.push_back(level);
    }
    std::vector<u8> file = imgw::apx(img);
    const u32 r = flCreateTextureFromApx_mem(file.data(), file.size(), 0);
    ASSERT_NE(r, 0u);
    EXPECT_LT(r, 0x10000u);
    const flTextureRec& tex = flTexture[r - 1];
    EXPECT_EQ(tex.format, 0u);
    EXPECT_EQ(tex.tex_num, 2u);
    EXPECT_EQ(tex.size, (64u * 64 + 32 * 32) * 4);
    // The level picks the source picture, and the offset says where that level starts in the copy:
    // the second follows the 64 x 64 x 4 = 16,384 bytes of the first.
    struct Pixel {
        u32 level, offset, index;
        u8 alpha;
    };
    const Pixel pixels[] = {{0, 0, 8, 128}, {0, 0, 16, 1}, {0, 0, 40, 1}, {0, 0, 0, 0}, {0, 0, 4095, 50},
                            {1, 64 * 64 * 4, 8, 128}, {1, 64 * 64 * 4, 40, 1}, {1, 64 * 64 * 4, 1023, 50}};
    for (const Pixel& p : pixels) {
        const u8* at = copyOf(tex) + p.offset + p.index * 4;
        const u8* from = img.levels[p.level].data() + p.index * 4;
        // Three bytes are compared with the source because the fourth is the rescaled alpha,
        // checked on its own below.
        EXPECT_EQ(std::memcmp(at, from, 3), 0) << p.level << " " << p.index;
        EXPECT_EQ(at[3], p.alpha) << p.level << " " << p.index;
    }
}

TEST_F(TextureFileTest, PicRgbaRowsKeepTheirColoursAndRescaledAlpha) {
    // 256 x 32: row 0 has a pixel of its own at x 0..63 (literal runs),
    // the other rows one colour and one alpha each (256-pixel repeat runs).
    const u32 w = 256, h = 32;
    std::vector<u8> px(w * h * 4);
    for (u32 y = 0; y < h; ++y)
        for (u32 x = 0; x < w; ++x) {
            u8* p = &px[(y * w + x) * 4];
            const bool own = y == 0 && x < 64;
            p[0] = own ? static_cast<u8>(x) : 0x11;
            // Outside the first 64 pixels green carries the row number, so a row decoded into the
            // wrong place is caught: row 30 has 0x3E and row 31 has 0x3F. Within them x * 3
            // reaches 189 at most and does not wrap.
            p[1] = own ? static_cast<u8>(x * 2) : static_cast<u8>(0x20 + y);
            p[2] = own ? static_cast<u8>(x * 3) : 0x33;
            p[3] = own ? alphaOf(x) : y == 31 ? 1 : 255;
        }
    std::vector<u8> file = imgw::pic(static_cast<u16>(w), static_cast<u16>(h), true, px);
    const u32 t = flCreateTextureFromPIC_mem(file.data(), file.size(), 0);
    ASSERT_NE(t, 0u);
    const flTextureRec& tex = flTexture[t - 1];
    EXPECT_EQ(tex.format, 0u);  // 32-bit
    EXPECT_EQ(tex.bitdepth, 4u);
    struct Pixel {
        u32 x, y;
        u8 r, g, b, a;
    };
    // The first five pixels cover the literal runs with each alpha case. Pixel 64 of row 0 is the
    // first after them, where a miscounted run would shift the colours; the rest sample the repeat
    // runs at their starts, middles and ends.
    const Pixel pixels[] = {{8, 0, 8, 16, 24, 128}, {16, 0, 16, 32, 48, 1},  {40, 0, 40, 80, 120, 1},
                            {0, 0, 0, 0, 0, 0},     {63, 0, 63, 126, 189, 50}, {64, 0, 0x11, 0x20, 0x33, 128},
                            {255, 0, 0x11, 0x20, 0x33, 128}, {0, 1, 0x11, 0x21, 0x33, 128},
                            {255, 30, 0x11, 0x3E, 0x33, 128}, {128, 31, 0x11, 0x3F, 0x33, 1}};
    for (const Pixel& p : pixels) {
        const u8* at = copyOf(tex) + (p.y * w + p.x) * 4;
        EXPECT_EQ(at[0], p.r) << p.x << ", " << p.y;
        EXPECT_EQ(at[1], p.g) << p.x << ", " << p.y;
        EXPECT_EQ(at[2], p.b) << p.x << ", " << p.y;
        EXPECT_EQ(at[3], p.a) << p.x << ", " << p.y;
    }
}

}  // namespace
