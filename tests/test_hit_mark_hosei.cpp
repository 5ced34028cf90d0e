// The hit-mark spot table: the rows known, and our own in front of the
// attacker at a body's height.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "Source/Game/effects/hit_mark_hosei.h"

TEST(HitMarkHosei, HoldsTheKnownRowsAndSpotsInFrontElsewhere) {
    const std::map<int, std::pair<s16, s16>> known{{0, {0, 0}},     {1, {-16, 84}},   {2, {-82, 70}},  {26, {-72, 0}},
                                                   {27, {72, 0}},   {45, {-143, 67}}, {72, {0, -4}}};
    for (int r = 0; r < kHitMarkHoseiRows; ++r) {
        SCOPED_TRACE(r);
        const s16 x = hit_mark_hosei_table[r][0], y = hit_mark_hosei_table[r][1];
        const auto at = known.find(r);
        if (at != known.end()) {
            EXPECT_EQ(x, at->second.first);
            EXPECT_EQ(y, at->second.second);
            continue;
        }
        // x toward the attacker's back: in front is below 0.
        EXPECT_LE(x, -16);
        EXPECT_GE(x, -100);
        EXPECT_GE(y, 8);
        EXPECT_LE(y, 110);
    }
}
