#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "UlmSDK/common/pltim2.h"
#include "test_paths.h"
#include "tools/imagewriters/debug_font.h"

namespace {

// The built demo disc carries the font the debug overlay reads.
TEST(DebugFontTest, DiscFontIsA128SquareTim2OfGlyphCells) {
    std::ifstream f(std::string(kTestDisc) + "/KOVAL/IOP/FONT8_8.TM2", std::ios::binary);
    std::vector<u8> file((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_EQ(file, debugFontTim2());
    plContext ctx[7] = {};
    ASSERT_EQ(plTIM2GetMipmapTextureNum(file.data(), file.size()), 0);
    ASSERT_EQ(plTIM2SetContextFromImage(ctx, file.data(), file.size()), 1);
    EXPECT_EQ(ctx[0].width, 128);
    EXPECT_EQ(ctx[0].height, 128);
    EXPECT_EQ(ctx[0].bitdepth, 4);
    const u8* px = static_cast<const u8*>(plTIM2GetPixelAddressFromImage(file.data(), 0, file.size()));
    ASSERT_NE(px, nullptr);
    auto alpha = [&](u32 x, u32 y) { return px[(y * 128 + x) * 4 + 3]; };
    // 'A' (0x41) sits at column 1, row 4: its apex is in the cell's top row.
    EXPECT_EQ(alpha(8 + 3, 32), 255);
    EXPECT_EQ(alpha(8 + 0, 32), 0);
    // The space cell and the cells below 0x20 are empty.
    for (u32 y = 0; y < 16; ++y)
        for (u32 x = 0; x < 128; ++x) EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
    for (u32 y = 16; y < 24; ++y)
        for (u32 x = 0; x < 8; ++x) EXPECT_EQ(alpha(x, y), 0);
}

}  // namespace
