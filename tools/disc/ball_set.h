#pragma once
// The animations of _plef_char_table that character 12's ball and the rose
// play, with their pictures (patterns 30015-30034 of the resident group,
// drawn through texture-cache slot 14): the ball flying in (117), thrown
// (118) and bouncing (119), and the rose flying, then landing (124), all
// with the boxes and attacks of character set 11, which the objects
// install; and the rose's petal (125).
#include <map>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/builtin_tables.h"

namespace disc {

constexpr u32 kBallFirstPattern = 30015, kBallLastPattern = 30034;
enum BallPattern : u32 {
    kBallSpin0 = kBallFirstPattern,  // its seam across
    kBallSpin1,                      // its seam upright
    kBallFlat,                       // flattened on the floor
    kRoseFly0,
    kRoseFly1,
    kRoseLanded,
    kRosePetalPicture,
};
// Set 11's box-set row and attack row the ball's and the rose's frames
// name: the orb's boxes and its light attack; the small shot's for the
// rose.
constexpr u16 kBallBoxes = 7, kRoseBoxes = 1;
constexpr s16 kBallAttack = 10, kRoseAttack = 1;

// The rows of drawnAnimations() for the ball and the rose.
std::vector<DrawnAnimation> ballAnimations();
// Every picture, by pattern.
const std::map<u32, std::vector<TrsChip>>& ballPictures();

}  // namespace disc
