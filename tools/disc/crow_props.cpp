#include "tools/disc/crow_props.h"

namespace disc {

namespace {

constexpr const char* kCrowSet = "_bg02_char_table";
constexpr const char* kFlickerSet = "_bg03_char_table";
constexpr const char* kFigureSet = "_direct_03_char_table";

// Animation bases of the three flight directions (up, left, right).
constexpr u32 kFlightBases[] = {8, 18, 13};

}  // namespace

std::vector<DrawnAnimation> crowPropAnimations() {
    const std::vector<BuiltinFrame> idle = {{0, 12}, {0, 12}};
    const std::vector<BuiltinFrame> takeOff = {{0, 4}, {0, 4}, {0, 4}, {255, 1}};
    // As long as the 28 steps out, then held.
    std::vector<BuiltinFrame> out(7, BuiltinFrame{0, 4});
    out.push_back({255, 1});
    const std::vector<BuiltinFrame> hover = {{0, 3}, {0, 3}, {0, 3}, {255, 1}};
    // Wing beats, then the glide (type 2) well inside the 48 steps back.
    const std::vector<BuiltinFrame> back = {{0, 4}, {0, 4}, {0, 4}, {0, 4}, {2, 8}};
    // Its first frame is the one-frame box the still props of background 2
    // that show this animation hold.
    const std::vector<BuiltinFrame> landing = {{0, 16}, {0, 4}, {255, 1}};
    std::vector<DrawnAnimation> rows = {{kCrowSet, 4, idle}};
    for (u32 b : kFlightBases) {
        rows.push_back({kCrowSet, b, takeOff});
        rows.push_back({kCrowSet, b + 1, out});
        rows.push_back({kCrowSet, b + 2, hover});
        rows.push_back({kCrowSet, b + 3, back});
        rows.push_back({kCrowSet, b + 4, landing});
    }
    // The flicker pair: a few steps each, ending on a marked frame.
    rows.push_back({kFlickerSet, 8, {{0, 2}, {0, 4}, {1, 1}}});
    rows.push_back({kFlickerSet, 9, {{0, 3}, {0, 3}, {1, 1}}});
    // The figure's five watching poses, one script step each (it never
    // advances its animation); its win and lose poses, 1 and 2, are one
    // frame each already.
    rows.push_back({kFigureSet, 0, std::vector<BuiltinFrame>(5, BuiltinFrame{0, 1})});
    return rows;
}

}  // namespace disc
