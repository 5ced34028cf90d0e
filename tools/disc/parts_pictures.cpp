#include "tools/disc/parts_pictures.h"

namespace disc {

namespace {

using P = PlacedChip;

// A column of solid cells from `top` down, n high, at `left`.
void column(std::vector<P>* out, s32 left, s32 top, s32 n) {
    for (s32 i = 0; i < n; ++i) out->push_back({left, top - 8 * i, kCellPartFill});
}

std::vector<TrsChip> flame(bool high) {
    // Tongues over a disc, centred on (0, 0); the high phase reaches up.
    std::vector<P> c{{-4, high ? 24 : 16, kCellPartFill}, {-8, 8, kCellPartDisc}};
    if (high) c.push_back({-12, 16, kCellPartFill});
    else c.push_back({4, 12, kCellPartFill});
    return chipList(c);
}

std::vector<TrsChip> pennant(bool up) {
    // A pole from (0, 0) up with a flag at its top, lifted or hanging.
    std::vector<P> c;
    column(&c, -4, 64, 8);
    if (up) {
        c.push_back({4, 64, kCellPartFill});
        c.push_back({12, 64, kCellPartFill});
        c.push_back({20, 60, kCellPartFill});
    } else {
        c.push_back({4, 64, kCellPartFill});
        c.push_back({8, 56, kCellPartFill});
        c.push_back({12, 48, kCellPartFill});
    }
    return chipList(c);
}

std::vector<TrsChip> dust(int phase) {
    // Rings that spread along the floor from (0, 0).
    std::vector<P> c;
    const s32 spread = 8 * phase;
    c.push_back({-8 - spread, 16, kCellPartRing});
    if (phase > 0) c.push_back({-8 + spread, 16, kCellPartRing});
    if (phase > 1) c.push_back({-4, 24, kCellPartFill});
    return chipList(c);
}

std::vector<TrsChip> spark(int phase) {
    // A point that opens into a cross, then a ring.
    std::vector<P> c;
    if (phase == 2) return chipList({{-8, 8, kCellPartRing}});
    c.push_back({-4, 4, kCellPartFill});
    if (phase == 1)
        for (auto [x, y] : {std::pair{-12, 4}, {4, 4}, {-4, 12}, {-4, -4}}) c.push_back({x, y, kCellPartFill});
    return chipList(c);
}

std::vector<TrsChip> blaze(int phase) {
    // Two discs, one over the other, swapping sides.
    const s32 d = phase ? 4 : -4;
    return chipList({{-8 + d, 8, kCellPartDisc}, {-8 - d, 20, kCellPartDisc}, {-4, 28, kCellPartFill}});
}

std::vector<TrsChip> ring(int phase) {
    if (phase == 0) return chipList({{-8, 8, kCellPartRing}});
    return chipList({{-16, 8, kCellPartRing}, {0, 8, kCellPartRing}, {-8, 16, kCellPartRing}});
}

std::vector<TrsChip> streak() {
    std::vector<P> c;
    for (s32 i = 0; i < 6; ++i) c.push_back({-24 + 8 * i, 4, kCellPartFill});
    return chipList(c);
}

}  // namespace

const std::map<u32, std::vector<TrsChip>>& partsPictures() {
    static const std::map<u32, std::vector<TrsChip>> k = {
        {kFlameHigh, flame(true)}, {kFlameLow, flame(false)}, {kPennantUp, pennant(true)},
        {kPennantDown, pennant(false)}, {kDust0, dust(0)},    {kDust1, dust(1)},
        {kDust2, dust(2)},         {kSpark0, spark(0)},       {kSpark1, spark(1)},
        {kSpark2, spark(2)},       {kBlaze0, blaze(0)},       {kBlaze1, blaze(1)},
        {kRing0, ring(0)},         {kRing1, ring(1)},         {kStreak, streak()},
    };
    return k;
}

}  // namespace disc
