#include "tools/disc/finish_anims.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace disc {

namespace {

static_assert(kFinishPatternsEnd - 1 <= kFinishLastPattern);

// The sign and the pictures stand on their spot near the screen's foot
// (y up), so they are drawn upward from it.
constexpr s32 kSignBase = 40;

// An outline {left, width, bottom, height} of 8 x 8 line cells.
void frame(std::vector<PlacedChip>* chips, s32 left, s32 width, s32 bottom, s32 height) {
    for (s32 x = left; x < left + width; x += 8) {
        chips->push_back({x, bottom + height, kCellLineH});
        chips->push_back({x, bottom + 8, kCellLineH});
    }
    for (s32 y = bottom + height; y > bottom; y -= 8) {
        chips->push_back({left, y, kCellLineV});
        chips->push_back({left + width - 8, y, kCellLineV});
    }
}

// A stroke of solid cells from one point to another, 6 apart.
void stroke(std::vector<PlacedChip>* chips, s32 x0, s32 y0, s32 x1, s32 y1) {
    const s32 n = std::max(1, std::max(std::abs(x1 - x0), std::abs(y1 - y0)) / 6);
    // Rounded half away from zero, so a stroke and its mirror image meet
    // the same cells.
    auto along = [n](s32 a, s32 b, s32 k) { return a + static_cast<s32>(std::lround((b - a) * k / static_cast<double>(n))); };
    for (s32 k = 0; k <= n; ++k) chips->push_back({along(x0, x1, k) - 4, along(y0, y1, k) + 4, kCellFill});
}

// The sign: an emblem of two bars over a spreading stroke, the same both
// ways round (the sign faces the winner's way), at `size` / 4 of full
// size; framed on its last picture.
std::vector<TrsChip> sign(s32 size, bool framed) {
    std::vector<PlacedChip> chips;
    const s32 cy = kSignBase + 56;
    auto at = [&](s32 v) { return v * size / 4; };
    stroke(&chips, at(-32), cy + at(44), at(32), cy + at(44));
    stroke(&chips, at(-56), cy + at(16), at(56), cy + at(16));
    stroke(&chips, 0, cy + at(44), 0, cy + at(16));
    stroke(&chips, 0, cy + at(16), at(-48), cy - at(40));
    stroke(&chips, 0, cy + at(16), at(48), cy - at(40));
    if (framed) frame(&chips, -80, 160, kSignBase - 8, 112);
    return chipList(chips);
}

// A spark: a core and four points, upright or turned by an eighth.
std::vector<TrsChip> spark(bool turned) {
    std::vector<PlacedChip> chips{{-4, 4, kCellMark}};
    for (const auto& [sx, sy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        const s32 dx = turned ? 6 * sx : (sy > 0 ? 8 * sx : 0), dy = turned ? 6 * sy : (sy > 0 ? 0 : 8 * sx);
        chips.push_back({dx - 4, dy + 4, kCellMark});
    }
    return chipList(chips);
}

// A standing figure beside the sign: head, body and legs outlined.
std::vector<TrsChip> figure() {
    std::vector<PlacedChip> chips;
    frame(&chips, 112, 24, 104, 24);  // head
    frame(&chips, 104, 40, 48, 56);   // body
    frame(&chips, 104, 16, 0, 48);    // legs
    frame(&chips, 128, 16, 0, 48);
    return chipList(chips);
}

// The backdrop: an outline 320 wide and 176 tall over the spot.
std::vector<TrsChip> backdrop() {
    std::vector<PlacedChip> chips;
    frame(&chips, -160, 320, 0, 176);
    return chipList(chips);
}

}  // namespace

std::vector<DrawnAnimation> finishAnimations() {
    return {
        {"_etc2_char_table", 17, {{0, 3, kFinishSpark}, {0, 3, kFinishSparkTurned}}},
        // About a second and a half, then held on its end.
        {"_etc2_char_table",
         49,
         {{0, 30, kFinishSignSmall}, {0, 30, kFinishSignLarge}, {0, 30, kFinishSignFramed}, {255, 1, kFinishSignFramed}}},
        {"_etc2_char_table", 48, {{0, 16, kFinishBackdrop}}},
        {"_etc2_char_table", 53, {{0, 16, kFinishFigure}}},
    };
}

const std::vector<std::pair<u32, std::vector<TrsChip>>>& finishPictures() {
    static const std::vector<std::pair<u32, std::vector<TrsChip>>> k = {
        {kFinishSpark, spark(false)},
        {kFinishSparkTurned, spark(true)},
        {kFinishSignSmall, sign(2, false)},
        {kFinishSignLarge, sign(4, false)},
        {kFinishSignFramed, sign(4, true)},
        {kFinishBackdrop, backdrop()},
        {kFinishFigure, figure()},
    };
    return k;
}

}  // namespace disc
