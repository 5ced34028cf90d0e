#include "tools/disc/special_prop_set.h"

namespace disc {

namespace {

constexpr const char* kTable = "_etc_char_table";
// The runners' step forward each frame, in 1/256 pixel.
constexpr const char* kRunnerHead = "cmd comm_pa_x 0 1024 0\n";

}  // namespace

std::vector<DrawnAnimation> specialPropAnimations() {
    std::vector<DrawnAnimation> out = {
        {kTable, 25, {{0, 6}, {0, 6}, {1, 8}}},
        {kTable, 65, {{0, 3}, {0, 3}, {0, 3}, {1, 8}}},
        {kTable, 58, {{0, 4}, {0, 4}, {1, 4}}},
        {kTable, 62, {{0, 4}, {0, 4}, {255, 1}}},
        {kTable, 63, {{0, 4}, {0, 4}, {0, 4}, {255, 1}}},
        {kTable, 101, {{0, 4}, {0, 4}, {0, 4}, {9, 4}, {0, 4}, {0, 4}, {255, 1}}},
        {kTable, 107, {{0, 2}, {0, 3}, {0, 3}}},
    };
    // Each record of the copy lasts as many steps as its number, so a copy
    // shows which of the owner's records it holds.
    std::vector<BuiltinFrame> copy;
    for (u8 r = 1; r <= 24; ++r) copy.push_back({0, r});
    out.push_back({kTable, 61, copy});
    for (u32 a : {88u, 97u, 98u}) out.push_back({kTable, a, {{0, 6}, {0, 6}, {9, 2}, {0, 4}, {0, 4}}});
    for (u32 a = 20; a <= 23; ++a) out.push_back({kTable, a, {{0, 1}}, {}, kRunnerHead});
    return out;
}

}  // namespace disc
