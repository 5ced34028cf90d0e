// Demo pictures: the black finish's sign mirrors with the winner's facing,
// so it must read the same both ways round; the sign and its pictures
// stand above their spot at the screen's foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "tools/disc/finish_anims.h"

namespace {

// Each chip's rectangle {left, top, right, bottom}, y up.
std::set<std::tuple<s32, s32, s32, s32>> rectangles(const std::vector<disc::TrsChip>& chips, bool mirrored) {
    std::set<std::tuple<s32, s32, s32, s32>> out;
    s32 x = 0, y = 0;
    for (const disc::TrsChip& c : chips) {
        x -= c.x;
        y += c.y;
        const u8 wh = disc::texGroupCells().at(c.code)[0];
        const s32 w = (wh >> 5) * 8, h = ((wh >> 2) & 7) * 8;
        out.insert(mirrored ? std::tuple{-x - w, y, -x, y - h} : std::tuple{x, y, x + w, y - h});
    }
    return out;
}

TEST(FinishPicturesTest, TheSignReadsTheSameBothWaysRound) {
    const auto pictures = disc::finishPictures();
    for (u32 p : {disc::kFinishSignSmall, disc::kFinishSignLarge, disc::kFinishSignFramed}) {
        const auto it = std::find_if(pictures.begin(), pictures.end(), [p](const auto& e) { return e.first == p; });
        ASSERT_NE(it, pictures.end()) << p;
        EXPECT_EQ(rectangles(it->second, false), rectangles(it->second, true)) << p;
    }
    for (const auto& [p, chips] : pictures) {
        if (p == disc::kFinishSpark || p == disc::kFinishSparkTurned) continue;
        for (const auto& [left, top, right, bottom] : rectangles(chips, false)) EXPECT_GE(bottom, -8) << p;
    }
}

}  // namespace
