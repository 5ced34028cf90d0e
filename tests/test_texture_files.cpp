#include <fstream>

#include "UlmSDK/ps2/flps2vram.h"
#include "started_console.h"
#include "tools/imagewriters/image_writers.h"

namespace {

using TextureFileTest = StartedConsoleTest;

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

const u8* copyOf(const flTextureRec& r) { return static_cast<const u8*>(flPS2GetSystemBuffAdrs(r.mem_handle)); }

TEST_F(TextureFileTest, ExtensionChoosesTheReader) {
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
    for (u32 x = 0; x < 32; ++x) rgb[(31 * 32 + x) * 3 + 2] = 255;  // bottom row blue: the file's first row
    std::vector<u8> file = imgw::bmp24(32, 32, rgb);
    u32 t = flCreateTextureFromBMP_mem(file.data(), file.size(), 0);
    ASSERT_NE(t, 0u);
    const u8* c = copyOf(flTexture[t - 1]);
    // 24-bit pixels are kept as 4-byte words.
    const u8* last = c + 31 * 32 * 4;
    for (u32 x = 0; x < 32; ++x) {
        EXPECT_EQ(last[x * 4 + 2], 255) << x;
        EXPECT_EQ(last[x * 4], 0) << x;
    }
    EXPECT_EQ(c[2], 0);
}

TEST_F(TextureFileTest, PicLongRunFillsTheRow) {
    std::vector<u8> px(256 * 32 * 3, 0);
    for (u32 x = 0; x < 256; ++x) {
        px[x * 3] = 0x11;
        px[x * 3 + 1] = 0x22;
        px[x * 3 + 2] = 0x33;
    }
    std::vector<u8> file = imgw::pic(256, 32, false, px);
    u32 t = flCreateTextureFromPIC_mem(file.data(), file.size(), 0);
    ASSERT_NE(t, 0u);
    const u8* c = copyOf(flTexture[t - 1]);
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
    u32 (*const readers[])(void*, size_t, u32) = {flCreateTextureFromTim2_mem, flCreateTextureFromBMP_mem,
                                                  flCreateTextureFromPIC_mem};
    for (int i = 0; i < 3; ++i) {
        std::vector<u8> cut(files[i].begin(), files[i].end() - 7);
        EXPECT_EQ(readers[i](cut.data(), cut.size(), 0), 0u) << i;
    }
    std::vector<u8> ok = files[0];
    // Number 1 is the debug font's; 2 was never taken.
    EXPECT_EQ(flCreateTextureFromTim2_mem(ok.data(), ok.size(), 0), 2u);
}

}  // namespace
