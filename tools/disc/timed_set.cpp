#include "tools/disc/timed_set.h"

namespace disc {

namespace {
constexpr const char* kPlef = "_plef_char_table";
constexpr const char* kEtc3 = "_etc3_char_table";
constexpr const char* kEtc = "_etc_char_table";

// Three steps of four frames on the animation's own box, then its end.
std::vector<BuiltinFrame> oneShot(u8 steps) { return {{0, steps}, {0, steps}, {0, steps}, {255, 1}}; }
}  // namespace

std::vector<DrawnAnimation> timedAnimations() {
    std::vector<DrawnAnimation> out;
    for (u32 a = 92; a <= 113; ++a)
        if (a < 100 || a > 104) out.push_back({kPlef, a, oneShot(4)});
    for (u32 a = 163; a <= 165; ++a) out.push_back({kPlef, a, oneShot(4)});
    out.push_back({kPlef, 31, oneShot(3)});
    out.push_back({kPlef, 21, oneShot(5)});
    // The walk loops; the walk off starts it from its third frame.
    out.push_back({kEtc3, 0, {{0, 6}, {0, 6}, {0, 6}, {0, 6}}});
    out.push_back({kEtc3, 1, {{0, 8}, {0, 8}, {255, 1}}});
    for (u32 a = 55; a <= 57; ++a) {
        std::vector<BuiltinFrame> act = {{0, 8}, {0, 8}, {9, 8}, {0, 8}, {255, 1}};
        out.push_back({kEtc, a, act, {}, a == 55 ? "cmd comm_exec 12 29 0\n" : ""});
    }
    return out;
}

}  // namespace disc
