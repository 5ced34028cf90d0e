// Demo pictures: the text glyphs every texture group holds, and the words
// made of them.
#include <gtest/gtest.h>

#include <cstring>

#include "cell_rows.h"
#include "tools/disc/text_pictures.h"

namespace {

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
