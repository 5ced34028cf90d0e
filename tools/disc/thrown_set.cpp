#include "tools/disc/thrown_set.h"

#include <cmath>

namespace disc {

namespace {

constexpr const char* kProps = "_etc_char_table";
constexpr const char* kCompanions = "_etc3_char_table";

// The pictures, by pattern offset from kThrownFirstPattern.
enum Picture : u32 {
    kHeld, kLifting, kFlung,                   // cast off the shoulder
    kRipple0, kRipple1, kRipple2, kRipple3,    // fluttering down
    kSettling, kLying,                         // landing
    kBundle0, kBundle1, kBundle2, kBundle3,    // the thrown bundle turning over
    kBundleDown,
    kPictures
};
static_assert(kThrownFirstPattern + kPictures - 1 <= kThrownLastPattern);

u32 pat(u32 p) { return kThrownFirstPattern + p; }

using P = PlacedChip;

// A sheet of cloth: `columns` columns of `rows` cells from `left`, each
// column's top given by `top` (column index), a hanging corner under the
// last column.
template <class Top>
std::vector<P> sheet(s32 left, u32 columns, u32 rows, Top top) {
    std::vector<P> out;
    for (u32 i = 0; i < columns; ++i)
        for (u32 r = 0; r < rows; ++r)
            out.push_back({left + 8 * static_cast<s32>(i), top(i) - 8 * static_cast<s32>(r), kCellClothFill});
    const s32 last = left + 8 * static_cast<s32>(columns - 1);
    out.push_back({last, top(columns - 1) - 8 * static_cast<s32>(rows), kCellClothTipL});
    return out;
}

// The cloth rippling: a wave that travels along it a quarter turn a phase.
std::vector<P> ripple(u32 phase) {
    return sheet(-20, 5, 2, [phase](u32 i) {
        const double a = (static_cast<double>(i) * 0.5 + static_cast<double>(phase) * 0.5) * 3.14159265358979;
        return 24 + static_cast<s32>(std::lround(5.0 * std::sin(a)));
    });
}

// The bundle: a square of cloth with one corner flapping, turned a quarter
// a phase.
std::vector<P> bundle(u32 phase) {
    std::vector<P> out = {{-8, 16, kCellClothFill}, {0, 16, kCellClothFill}, {-8, 8, kCellClothFill}, {0, 8, kCellClothFill}};
    static const P kFlap[4] = {{8, 16, kCellClothTipL}, {0, 24, kCellClothTipR}, {-16, 8, kCellClothTipR}, {-8, 0, kCellClothTipL}};
    out.push_back(kFlap[phase & 3]);
    return out;
}

std::vector<P> pictureOf(u32 p) {
    switch (p) {
        // Hanging from the shoulder, peeling off, then thrown out level in
        // front (a picture faces -x), where the flutter takes it over.
        case kHeld: return sheet(-16, 2, 4, [](u32 i) { return 122 + 2 * static_cast<s32>(i); });
        case kLifting: return sheet(-32, 4, 2, [](u32 i) { return 124 - 4 * static_cast<s32>(i); });
        case kFlung: return sheet(-42, 5, 2, [](u32 i) { return 120 - 2 * static_cast<s32>(i & 1); });
        case kRipple0: case kRipple1: case kRipple2: case kRipple3: return ripple(p - kRipple0);
        case kSettling: return sheet(-24, 6, 1, [](u32 i) { return 12 + 2 * static_cast<s32>(i & 1); });
        case kLying: return sheet(-28, 7, 1, [](u32 i) { return i == 3 ? 10 : 8; });
        case kBundle0: case kBundle1: case kBundle2: case kBundle3: return bundle(p - kBundle0);
        default: return {{-16, 8, kCellClothFill}, {-8, 8, kCellClothFill}, {0, 8, kCellClothFill}, {8, 8, kCellClothTipL}, {-8, 16, kCellClothFill}};
    }
}

using Frames = std::vector<BuiltinFrame>;
BuiltinFrame f(u8 type, u8 steps, u32 picture) { return {type, steps, pat(picture)}; }

// A companion's act: it plays, gives its owner the sign (type 1), plays on
// and ends held on 255.
Frames act(u8 steps) { return {{0, steps}, {0, steps}, {1, steps}, {0, steps}, {0, steps}, {255, 1}}; }

}  // namespace

std::vector<DrawnAnimation> thrownAnimations() {
    Frames bundle;
    // Tumbling for the 44 frames of its arc, then held on the landed frame
    // (type 1) until the prop is down, and lying.
    for (u32 i = 0; i < 11; ++i) bundle.push_back(f(0, 4, kBundle0 + i % 4));
    bundle.push_back(f(1, 4, kBundleDown));
    bundle.push_back(f(255, 1, kBundleDown));
    return {
        {kProps, 14, {f(0, 6, kHeld), f(0, 6, kLifting), f(1, 4, kFlung), f(255, 1, kFlung)}},
        {kProps, 15, {f(0, 6, kRipple0), f(0, 6, kRipple1), f(0, 6, kRipple2), f(0, 6, kRipple3)}},
        {kProps, 16, {f(0, 6, kSettling), f(0, 4, kLying), f(255, 1, kLying)}},
        {kProps, 17, bundle},
        {kCompanions, 4, act(10)},
        {kCompanions, 8, act(12)},
    };
}

const std::vector<std::pair<u32, std::vector<TrsChip>>>& thrownPictures() {
    static const auto k = [] {
        std::vector<std::pair<u32, std::vector<TrsChip>>> out;
        for (u32 p = 0; p < kPictures; ++p) out.emplace_back(pat(p), chipList(pictureOf(p)));
        return out;
    }();
    return k;
}

}  // namespace disc
