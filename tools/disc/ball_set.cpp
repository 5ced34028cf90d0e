#include "tools/disc/ball_set.h"

#include <string>

namespace disc {

namespace {

constexpr const char* kTable = "_plef_char_table";

// A looping flight whose attack starts anew with each round of the loop.
std::vector<BuiltinFrame> spinning(u32 first, u32 second, u16 boxes, s16 attack) {
    return {{0, 4, first, boxes, static_cast<s16>(-attack)}, {0, 4, second, boxes, attack}};
}

// Squashed on the floor, then spinning on with a new attack.
std::vector<BuiltinFrame> bouncing() {
    return {{0, 2, kBallFlat, kBallBoxes, static_cast<s16>(-kBallAttack)},
            {0, 4, kBallSpin1, kBallBoxes, kBallAttack},
            {0, 4, kBallSpin0, kBallBoxes, kBallAttack}};
}

std::vector<TrsChip> ball(u16 cell) { return chipList({{-16, 16, cell}}); }

std::vector<TrsChip> rose(bool tilted) {
    // The bloom ahead, the stem trailing behind it (facing -x).
    if (!tilted)
        return chipList({{-12, 8, kCellRoseBloom}, {4, 4, kCellRoseStemFlat}, {12, 4, kCellRoseStemFlat}});
    return chipList({{-8, 12, kCellRoseBloom}, {0, -4, kCellRoseStemUp}, {4, -12, kCellRoseStemUp}});
}

std::vector<TrsChip> landedRose() {
    return chipList({{-20, 16, kCellRoseBloom}, {-4, 8, kCellRoseStemFlat}, {4, 8, kCellRoseStemFlat},
                     {12, 8, kCellRoseStemFlat}});
}

}  // namespace

std::vector<DrawnAnimation> ballAnimations() {
    // The rose's first command registers its landing part, which the rose
    // reaches by that register when it touches the floor: after the head,
    // the flight and its restart.
    const std::vector<BuiltinFrame> roseFlight = spinning(kRoseFly0, kRoseFly1, kRoseBoxes, kRoseAttack);
    const std::string roseHead = "cmd comm_rja 0 a124 " + std::to_string(roseFlight.size() + 3) + "\n";
    return {
        {kTable, 117, spinning(kBallSpin0, kBallSpin1, kBallBoxes, kBallAttack)},
        {kTable, 118, spinning(kBallSpin0, kBallSpin1, kBallBoxes, kBallAttack)},
        {kTable, 119, bouncing()},
        // The ball game's balls: thrown, bouncing, parried, with the same
        // boxes and light attack as the called-in ball.
        {kTable, 137, spinning(kBallSpin0, kBallSpin1, kBallBoxes, kBallAttack)},
        {kTable, 138, bouncing()},
        {kTable, 139, spinning(kBallSpin1, kBallSpin0, kBallBoxes, kBallAttack)},
        {kTable, 124, roseFlight, {{0, 24, kRoseLanded}, {255, 1, kRoseLanded}}, roseHead},
        {kTable, 125, {{0, 6, kRosePetalPicture}, {0, 6, kRosePetalPicture}}},
    };
}

const std::map<u32, std::vector<TrsChip>>& ballPictures() {
    static const std::map<u32, std::vector<TrsChip>> k = {
        {kBallSpin0, ball(kCellBallSeamFlat)},
        {kBallSpin1, ball(kCellBallSeamUp)},
        {kBallFlat, ball(kCellBallSquashed)},
        {kRoseFly0, rose(false)},
        {kRoseFly1, rose(true)},
        {kRoseLanded, landedRose()},
        {kRosePetalPicture, chipList({{-4, 4, kCellRosePetal}})},
    };
    return k;
}

}  // namespace disc
