// Demo pictures that show the command slot their frame belongs to.
#include <gtest/gtest.h>

#include "tools/disc/charset_builder.h"
#include "tools/disc/charset_demo.h"
#include "tools/disc/demo_frames.h"
#include "tools/disc/texgroup_file.h"

namespace {

// A chip where it is drawn: its cell's rectangle, y up.
struct Placed {
    s32 left, top, right, bottom;
    u16 cell;
};

// The list's chips at their places (the list gives steps from the chip
// before).
std::vector<Placed> placed(const std::vector<disc::TrsChip>& chips) {
    std::vector<Placed> out;
    s32 x = 0, y = 0;
    for (const disc::TrsChip& c : chips) {
        x -= c.x;
        y += c.y;
        const u8 wh = disc::texGroupCells().at(c.code)[0];
        out.push_back({x, y, x + (wh >> 5) * 8, y - ((wh >> 2) & 7) * 8, c.code});
    }
    return out;
}

bool overlap(const Placed& a, const Placed& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

TEST(NumberedPictures, TheSlotIsWrittenClearOfTheFigureAndItsBoxes) {
    disc::MorePictures more;
    more.add("stand", 0, 1);
    more.add("stand", 0, 1, 29);
    EXPECT_EQ(more.lines, disc::text("picture +%d stand 0 hit=1\npicture +%d stand 0 hit=1 slot=29\n",
                                     disc::kAllSprites, disc::kAllSprites + 1));
    disc::CharsetBuild b;
    std::string error;
    ASSERT_TRUE(disc::buildCharset(disc::demoCharset("standing") + more.lines, 500, &b, &error)) << error;
    ASSERT_GE(b.pictures.size(), 2u);
    const disc::CharsetPicture& bare = b.pictures[b.pictures.size() - 2];
    const disc::CharsetPicture& numbered = b.pictures.back();
    EXPECT_EQ(bare.slot, -1);
    ASSERT_EQ(numbered.slot, 29);
    ASSERT_FALSE(numbered.boxes.empty());
    // The numbered picture drawn as its sprite would be without the slot.
    const auto draw = [&numbered](s32 slot) {
        return placed(disc::fighterPicture(numbered.sprite, numbered.pose, numbered.phase, numbered.boxes, slot));
    };
    const auto without = draw(bare.slot), with = draw(numbered.slot);
    // The same chips, then the two digits in the corner, touching none.
    ASSERT_EQ(with.size(), without.size() + 2);
    for (size_t i = 0; i < without.size(); ++i) {
        EXPECT_EQ(with[i].left, without[i].left) << i;
        EXPECT_EQ(with[i].top, without[i].top) << i;
        EXPECT_EQ(with[i].cell, without[i].cell) << i;
    }
    for (int d = 0; d < 2; ++d) {
        const Placed& digit = with[without.size() + d];
        EXPECT_EQ(digit.cell, disc::kCellSlotDigit0 + (d ? 9 : 2));
        EXPECT_EQ(digit.left, disc::kSlotLeft + 8 * d);
        EXPECT_EQ(digit.top, disc::kSlotTop);
        for (const Placed& other : without) EXPECT_FALSE(overlap(digit, other)) << other.left << "," << other.top;
    }
}

TEST(NumberedPictures, TheBuilderRefusesASlotThatIsNone) {
    const struct {
        const char* extra;
        const char* message;
    } kCases[] = {{"slot=56", "line 1: slot= takes a command slot 0-55, not '56'"},
                  {"slot=-1", "line 1: slot= takes a command slot 0-55, not '-1'"},
                  {"slot=x", "line 1: slot= takes a command slot 0-55, not 'x'"},
                  {"slot=", "line 1: slot= takes a command slot 0-55, not ''"},
                  {"slots=3", "line 1: picture +k POSE PHASE hit=R [slot=N]"}};
    for (const auto& k : kCases) {
        disc::CharsetBuild b;
        std::string error;
        EXPECT_FALSE(disc::buildCharset(std::string("picture +0 stand 0 hit=1 ") + k.extra +
                                            "\ntable 0\nanim a 2\nframe ctr=1\ncmd comm_end 0 0 1\n",
                                        0, &b, &error));
        EXPECT_EQ(error, k.message);
    }
}

}  // namespace
