#include "tools/disc/timed_set.h"

namespace disc {

namespace {
constexpr const char* kPlef = "_plef_char_table";
constexpr const char* kEtc3 = "_etc3_char_table";
constexpr const char* kEtc = "_etc_char_table";

// Three frames of `steps` steps on the animation's own box, then its end.
std::vector<BuiltinFrame> oneShot(u8 steps) { return {{0, steps}, {0, steps}, {0, steps}, {255, 1}}; }

// Dust spreads low along the floor; smoke climbs in a column.
enum Picture : u32 { kDust0, kDust1, kDust2, kSmoke0, kSmoke1, kSmoke2, kPictures };
static_assert(kTimedFirstPattern + kPictures - 1 <= kTimedLastPattern);
u32 pat(u32 p) { return kTimedFirstPattern + p; }

std::vector<PlacedChip> pictureOf(u32 p) {
    switch (p) {
        case kDust0: return {{-4, 6, kCellTimedPuff}};
        case kDust1: return {{-9, 6, kCellTimedPuff}, {1, 6, kCellTimedPuff}, {-4, 10, kCellTimedPuff}};
        case kDust2:
            return {{-14, 5, kCellTimedPuff}, {6, 5, kCellTimedPuff}, {-8, 11, kCellTimedPuff}, {0, 11, kCellTimedPuff}};
        case kSmoke0: return {{-4, 8, kCellTimedPuff}};
        case kSmoke1: return {{-4, 8, kCellTimedPuff}, {-6, 15, kCellTimedPuff}};
        default: return {{-3, 10, kCellTimedPuff}, {-6, 17, kCellTimedPuff}, {-3, 24, kCellTimedPuff}};
    }
}

// The phases a, b, c of `steps` steps each, c held on 255.
std::vector<BuiltinFrame> phases(u32 a, u32 b, u32 c, u8 steps) {
    return {{0, steps, pat(a)}, {0, steps, pat(b)}, {0, steps, pat(c)}, {255, 1, pat(c)}};
}
}  // namespace

const std::vector<std::pair<u32, std::vector<TrsChip>>>& timedPictures() {
    static const auto k = [] {
        std::vector<std::pair<u32, std::vector<TrsChip>>> out;
        for (u32 p = 0; p < kPictures; ++p) out.emplace_back(pat(p), chipList(pictureOf(p)));
        return out;
    }();
    return k;
}

std::vector<DrawnAnimation> timedAnimations() {
    std::vector<DrawnAnimation> out;
    for (u32 a = 92; a <= 113; ++a)
        if (a < 100 || a > 104) out.push_back({kPlef, a, oneShot(4)});
    for (u32 a = 163; a <= 165; ++a) out.push_back({kPlef, a, oneShot(4)});
    out.push_back({kPlef, 31, phases(kDust0, kDust1, kDust2, 3)});
    out.push_back({kPlef, 21, phases(kSmoke0, kSmoke1, kSmoke2, 5)});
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
