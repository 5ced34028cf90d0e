// Demo pictures: the text glyphs every texture group holds, and the words
// made of them.
#include <gtest/gtest.h>

#include <cstring>

#include "Source/Game/resources/LzExt.h"
#include "tools/disc/text_pictures.h"

namespace {

// The glyph cell's texels, row by row (the stored order is twiddled).
std::vector<u8> cellRows(u16 cell, u32 side) {
    const std::vector<u8>& c = disc::texGroupCells().at(cell);
    const s32 n = static_cast<s32>(side * side);
    std::vector<u8> stored(static_cast<size_t>(n + kLzExtMargin));
    EXPECT_EQ(lz_ext_p6_fx(c.data() + 1, stored.data(), n, static_cast<u32>(c.size() - 1)), 1);
    std::vector<u8> rows(side * side);
    for (u32 i = 0; i < side * side; ++i) {
        u32 x = 0, y = 0;
        for (u32 b = 0; b < 16; ++b) {
            if (b & 1) x |= ((i >> b) & 1) << (b / 2);
            else y |= ((i >> b) & 1) << (b / 2);
        }
        rows[y * side + x] = stored[i];
    }
    return rows;
}

u16 glyph(char c) { return static_cast<u16>(std::strchr(disc::kTextGlyphs, c) - disc::kTextGlyphs); }

// The letter L: its upright stroke down the left, its foot along the bottom.
TEST(TextPicturesTest, GlyphCellsDrawTheLetterInEachStyle) {
    const auto large = cellRows(static_cast<u16>(disc::kCellText0 + glyph('L')), 32);
    EXPECT_EQ(large[10 * 32 + 2], disc::kTexelText);   // the stroke, 4 wide
    EXPECT_EQ(large[10 * 32 + 4], 0);
    EXPECT_EQ(large[26 * 32 + 19], disc::kTexelText);  // the foot's end
    EXPECT_EQ(large[26 * 32 + 20], 0);
    EXPECT_EQ(large[28 * 32 + 0], 0);                  // 28 rows tall
    const auto edge = cellRows(static_cast<u16>(disc::kCellTextEdge0 + glyph('L')), 32);
    EXPECT_EQ(edge[10 * 32 + 0], disc::kTexelTextEdge);
    EXPECT_EQ(edge[10 * 32 + 3], disc::kTexelTextEdge);
    EXPECT_EQ(edge[10 * 32 + 1], 0);  // hollow inside
    const auto small = cellRows(static_cast<u16>(disc::kCellTextSmall0 + glyph('L')), 16);
    EXPECT_EQ(small[5 * 16 + 1], disc::kTexelText);
    EXPECT_EQ(small[5 * 16 + 2], 0);
    EXPECT_EQ(small[13 * 16 + 9], disc::kTexelText);
    EXPECT_EQ(small[14 * 16 + 0], 0);
}

TEST(TextPicturesTest, AWordIsCentredOnItsSpot) {
    const auto chips = disc::textChips("Ab #", disc::TextStyle::Large, -46, 14);
    ASSERT_EQ(chips.size(), 3u);  // the space takes its place, draws nothing
    EXPECT_EQ(chips[0].cell, disc::kCellText0 + glyph('A'));
    EXPECT_EQ(chips[1].cell, disc::kCellText0 + glyph('B'));
    EXPECT_EQ(chips[2].cell, disc::kCellText0 + glyph('?'));  // no glyph of its own
    EXPECT_EQ(chips[1].left, -46 + 24);
    EXPECT_EQ(chips[2].left, -46 + 72);
    EXPECT_EQ(disc::textWidth("Ab #", disc::TextStyle::Large), 92);
    EXPECT_EQ(disc::textWidth("12", disc::TextStyle::Small), 22);
    // The picture's steps lead to the same places.
    const auto picture = disc::textPicture("Ab #", disc::TextStyle::Large);
    ASSERT_EQ(picture.size(), 3u);
    EXPECT_EQ(-picture[0].x, -46);
    EXPECT_EQ(picture[0].y, 14);
    EXPECT_EQ(-picture[1].x, 24);
    EXPECT_EQ(picture[1].y, 0);
}

}  // namespace
