#include "tools/disc/swallow_anims.h"

namespace disc {

namespace {

BuiltinFrame shown(u8 type, u8 steps, bool flipped) {
    BuiltinFrame f{type, steps};
    f.flip = flipped ? 1 : 0;
    return f;
}

}  // namespace

std::vector<DrawnAnimation> swallowAnimations() {
    constexpr const char* kSet = "_bg15_char_table";
    constexpr bool L = false, R = true;  // facing left (as drawn) or mirrored
    // It sits long enough to be caught by a blow, looking both ways, and
    // ends facing the way it flies next.
    const std::vector<BuiltinFrame> nestA = {shown(0, 60, R), shown(0, 60, L), shown(0, 60, L), shown(255, 1, L)};
    const std::vector<BuiltinFrame> nestB = {shown(0, 30, L), shown(0, 30, R), shown(0, 30, L), shown(255, 1, L)};
    const std::vector<BuiltinFrame> perch = {shown(0, 30, L), shown(0, 30, R), shown(0, 30, R), shown(255, 1, R)};
    auto once = [](bool flipped) {
        return std::vector<BuiltinFrame>{shown(0, 6, flipped), shown(0, 6, flipped), shown(255, 1, flipped)};
    };
    // The flights loop until the swallow's own count ends them.
    auto flight = [](bool flipped) { return std::vector<BuiltinFrame>{shown(0, 4, flipped), shown(0, 4, flipped)}; };
    return {
        {kSet, 28, nestA},     {kSet, 44, nestB},    {kSet, 29, perch},     {kSet, 30, once(L)},
        {kSet, 31, flight(L)}, {kSet, 32, once(L)},  {kSet, 33, once(R)},   {kSet, 34, flight(R)},
        {kSet, 35, once(R)},   {kSet, 45, flight(L)}, {kSet, 46, flight(R)},
    };
}

}  // namespace disc
