#include "tools/disc/quake_prop_anims.h"

namespace disc {

namespace {

constexpr const char* kDropSet = "_bg07_char_table";
constexpr const char* kWobbleSet = "_bg15_char_table";
constexpr const char* kObjectSet = "_bg16_char_table";

// Pixels the landed prop walks ahead each two steps: 4 a step takes the
// farthest drop (288, facing +x) past the right edge in under three
// seconds.
constexpr s16 kWalkStride = 8;

}  // namespace

std::vector<DrawnAnimation> quakePropAnimations() {
    const std::vector<BuiltinFrame> wobble = {{0, 3}, {0, 3}, {0, 3}, {0, 3}, {255, 1}};
    // Four pixels towards +x a shake (it faces -x): eleven strong shakes
    // bring it from 408 to the edge at 452. Each animation's first record
    // is a frame, whose picture the stage's loads are checked by.
    const std::vector<BuiltinFrame> creep = {
        {0, 2}, {0, 3, 0, 0, 0, -1}, {0, 3, 0, 0, 0, -1}, {0, 3, 0, 0, 0, -1}, {0, 3, 0, 0, 0, -1}, {255, 1}};
    const std::vector<BuiltinFrame> tumble = {{0, 3}, {0, 3}};
    const std::vector<BuiltinFrame> gone = {{0, 4}, {0, 4}, {255, 1}};
    // A short rest where it landed, then the walk ahead, looping.
    const std::vector<BuiltinFrame> landing = {
        {0, 8}, {0, 2, 0, 0, 0, kWalkStride}, {0, 2, 0, 0, 0, kWalkStride}};
    // Shaking again while its type-9 frame shows restarts it.
    const std::vector<BuiltinFrame> shaken = {{0, 3}, {0, 3}, {9, 1}, {0, 3}, {0, 3}, {255, 1}};
    // Held on the first frame until it falls; it breaks and hides on the
    // marked frame.
    const std::vector<BuiltinFrame> falling = {{0, 6}, {0, 3}, {0, 3}, {1, 1}};
    return {
        {kWobbleSet, 52, wobble},  {kWobbleSet, 53, creep},     {kWobbleSet, 47, tumble},
        {kWobbleSet, 48, gone},    {kDropSet, 3, landing, {}, "", 1},
        {kObjectSet, 10, shaken},  {kObjectSet, 6, falling},
    };
}

}  // namespace disc
