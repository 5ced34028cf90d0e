// The demo disc's round call: its three animations of _etc_char_table on
// pictures of their own, inside the patterns given to it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tools/disc/round_call_set.h"
#include "tools/disc/texgroup_file.h"

namespace {

TEST(RoundCallSet, ItsAnimationsShowItsOwnPictures) {
    std::map<u32, std::vector<disc::TrsChip>> pictures;
    for (const auto& [p, chips] : disc::roundCallPictures()) {
        EXPECT_GE(p, 30115u);
        EXPECT_LE(p, 30164u);
        EXPECT_TRUE(pictures.emplace(p, chips).second) << "two pictures on " << p;
    }
    const std::vector<disc::DrawnAnimation> all = disc::roundCallAnimations();
    std::map<u32, const disc::DrawnAnimation*> anims;
    for (const disc::DrawnAnimation& d : all) {
        EXPECT_EQ(std::string(d.table), "_etc_char_table");
        anims[d.animation] = &d;
        for (const disc::BuiltinFrame& f : d.frames) EXPECT_EQ(pictures.count(f.pattern), 1u) << f.pattern;
    }
    ASSERT_EQ(anims.size(), 3u);
    // The words a step each, the seven numerals, the vanishing letters
    // ending on a held frame.
    ASSERT_EQ(anims.count(2), 1u);
    ASSERT_EQ(anims.count(3), 1u);
    ASSERT_EQ(anims.count(4), 1u);
    EXPECT_EQ(anims[2]->frames.size(), 7u);
    EXPECT_EQ(anims[3]->frames.size(), 7u);
    EXPECT_EQ(anims[4]->frames.back().type, 255);
    for (const auto* a : {anims[2], anims[3]})
        for (const disc::BuiltinFrame& f : a->frames) EXPECT_NE(f.type, 255);
    // Step 1 is blank; every other picture of a step is a distinct one.
    EXPECT_TRUE(pictures[anims[2]->frames[0].pattern].empty());
    std::set<u32> shown;
    for (const auto* a : {anims[2], anims[3]})
        for (const disc::BuiltinFrame& f : a->frames) shown.insert(f.pattern);
    EXPECT_EQ(shown.size(), 14u);
    // Numeral n is one large digit n.
    for (u32 n = 1; n <= 7; ++n) {
        const auto& chips = pictures[anims[3]->frames[n - 1].pattern];
        ASSERT_EQ(chips.size(), 1u) << n;
        EXPECT_EQ(chips[0].code, disc::kCellText0 + n) << n;
    }
}

}  // namespace
