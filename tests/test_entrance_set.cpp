// The entrance objects' animations on the demo disc: each gives the
// frame types its object waits for, in order, and shows a picture of the
// set's own.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "tools/disc/entrance_set.h"

namespace {

// The non-zero frame types of an animation, in order.
std::vector<u8> marks(const disc::DrawnAnimation& d) {
    std::vector<u8> out;
    for (const disc::BuiltinFrame& f : d.frames)
        if (f.type != 0) out.push_back(f.type);
    return out;
}

TEST(EntranceSetTest, EachAnimationGivesTheTypesItsObjectWaitsFor) {
    const struct Case {
        const char* table;
        u32 animation;
        std::vector<u8> types;
    } cases[] = {
        // The vehicles' stops let the fighter out, then end; the drivers'
        // heads and the thrown prop end on type 1.
        {"_etc_char_table", 9, {2, 1}},   {"_etc_char_table", 104, {2, 1}}, {"_etc_char_table", 11, {1}},
        {"_etc_char_table", 19, {1}},     {"_etc_char_table", 106, {1}},    {"_etc_char_table", 13, {1}},
        // The look-alike's take-off and flight.
        {"_etc_char_table", 108, {1, 2}},
        // The one-shots.
        {"_etc_char_table", 18, {255}},   {"_etc2_char_table", 47, {255}},  {"_etc2_char_table", 18, {255}},
        {"_etc2_char_table", 54, {255}},  {"_etc3_char_table", 13, {255}},
        // The creature runs from a marked frame on.
        {"_etc2_char_table", 44, {1}},    {"_etc2_char_table", 45, {1}},
        // The loops mark nothing.
        {"_etc_char_table", 8, {}},       {"_etc_char_table", 103, {}},     {"_etc_char_table", 10, {}},
        {"_etc_char_table", 105, {}},     {"_etc_char_table", 12, {}},      {"_etc_char_table", 44, {}},
        {"_etc_char_table", 45, {}},      {"_etc2_char_table", 43, {}},     {"_etc2_char_table", 25, {}},
        {"_etc2_char_table", 52, {}},     {"_etc2_char_table", 55, {}},     {"_etc3_char_table", 12, {}},
        // The cat's run (_etc2_ 26) is the pose objects' set's.
    };
    const std::vector<disc::DrawnAnimation> all = disc::entranceAnimations();
    EXPECT_EQ(all.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << " " << c.animation);
        const disc::DrawnAnimation* d = nullptr;
        for (const disc::DrawnAnimation& a : all)
            if (std::strcmp(a.table, c.table) == 0 && a.animation == c.animation) d = &a;
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(marks(*d), c.types);
    }
    // The prop has a frame to match each of its fighter's.
    for (const disc::DrawnAnimation& a : all) {
        if (std::strcmp(a.table, "_etc_char_table") == 0 && a.animation == 12) {
            EXPECT_EQ(a.frames.size(), disc::kEntrancePropFrames);
        }
    }
}

TEST(EntranceSetTest, EveryFrameShowsAPictureOfTheSetsOwnAndNoTwoPicturesAreAlike) {
    std::map<u32, std::vector<disc::TrsChip>> pictures;
    for (auto& [p, chips] : disc::entrancePictures()) {
        EXPECT_GE(p, disc::kEntranceFirstPattern);
        EXPECT_LE(p, disc::kEntranceLastPattern);
        EXPECT_FALSE(chips.empty()) << p;
        EXPECT_TRUE(pictures.emplace(p, chips).second) << p;
    }
    std::set<std::vector<std::tuple<s16, s16, u16>>> shapes;
    for (const auto& [p, chips] : pictures) {
        std::vector<std::tuple<s16, s16, u16>> at;
        for (const disc::TrsChip& c : chips) at.emplace_back(c.x, c.y, c.code);
        EXPECT_TRUE(shapes.insert(at).second) << p;
    }
    for (const disc::DrawnAnimation& a : disc::entranceAnimations())
        for (const disc::BuiltinFrame& f : a.frames) EXPECT_EQ(pictures.count(f.pattern), 1u) << a.table << " " << a.animation;
}

}  // namespace
