// The hit-mark spot table's stand-in: the rows known, {0, 0} in the rest.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "Source/Game/effects/hit_mark_hosei.h"

TEST(HitMarkHosei, HoldsTheKnownRowsAndZeroElsewhere) {
    const std::map<int, std::pair<s16, s16>> known{{1, {-16, 84}},  {2, {-82, 70}},   {26, {-72, 0}},
                                                   {27, {72, 0}},   {45, {-143, 67}}, {72, {0, -4}}};
    for (int r = 0; r < kHitMarkHoseiRows; ++r) {
        const auto at = known.find(r);
        const std::pair<s16, s16> want = at == known.end() ? std::pair<s16, s16>{0, 0} : at->second;
        EXPECT_EQ(hit_mark_hosei_table[r][0], want.first) << "row " << r;
        EXPECT_EQ(hit_mark_hosei_table[r][1], want.second) << "row " << r;
    }
}
